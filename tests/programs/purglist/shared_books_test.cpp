// The list of removed receipts in books that a group of users keeps, set up as the installation guide says, run by
// root or a member with Debian's umask 022 before somebody else of the group, as real programs.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

using testing::HasSubstr;

// Numbers that no user or group of the machine is likely to have.
constexpr gid_t kBookkeeping = 47'310;
const Account kMember{.user = 47'311, .group = 47'311, .other_groups = {kBookkeeping}};

// The removal that each run lists, by its check number.
std::string removal(std::string_view check) { return join("03102612261204     -20.101200.000100.00", check, " 00022"); }

class SharedBooksTest : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can run a program as another member of the group.";
    // Both run a copy in the office, and the sanitizer reads a copy of its list of leaks there: the build may lie in a
    // folder that no other user can enter, as root's home is.
    std::filesystem::create_directory(office.path("bin"));
    std::filesystem::copy_file(bin_folder() + "/PURGLIST", office.path("bin/PURGLIST"));
    std::filesystem::copy_file(source_folder() + "/tests/support/leaks.supp", office.path("leaks.supp"));
    // The office's own folder, with the chain files and the printer, is the group's as well.
    const std::string folder = office.path("");
    const std::string set_up = join("chgrp -R ", std::to_string(kBookkeeping), " '", folder, "' && chmod -R g+rwX,o= '",
                                    folder, "' && chmod g+s '", folder, "' '", office.books_path(), "'");
    ASSERT_EQ(std::system(set_up.c_str()), 0);
  }

  // Operator 101 lists one removal to the printer, or to the screen and into the report file.
  void list(mode_t mask, std::string_view check, std::string_view options, std::optional<Account> account = {}) {
    SCOPED_TRACE(join(account ? "the member" : "root", " lists ", check));
    office.load("ARAUDIT", {removal(check)});
    ChainBlock chain = office.sign_on();
    chain.report_options = options;
    const mode_t usual = umask(mask);
    // The printer is PRINTED.101 in the books.
    const Environment environment{{"KAVLO_PRINTER", ""}, {"LSAN_OPTIONS", "suppressions=" + office.path("leaks.supp")}};
    Process run(office, office.path("bin/PURGLIST"), chain, environment, account);
    umask(usual);
    ASSERT_FALSE(run.settle()) << run.screen();
    EXPECT_EQ(run.finish(), 0);
    EXPECT_EQ(run.loaded(), options == "S" ? "VQSDISPL" : "RCVPANEL");
  }

  Office office;
};

TEST_F(SharedBooksTest, WhatOneRunLeavesAtUmask022EveryOtherMemberCanUse) {
  list(022, "4411", "P001");
  list(022, "4412", "S");
  list(007, "4413", "P001", kMember);
  // A lock that gives the group no more than reading, as flock(1) at umask 022 makes it, is opened for reading alone,
  // which will do where the system keeps flock's locks itself.
  for (const char* lock : {"PURGLIST.LOCK", "ARGLT101.LOCK"})
    ASSERT_EQ(chmod(office.books_path(lock).c_str(), 0640), 0);
  list(007, "4414", "S", kMember);
  EXPECT_THAT(read_file(office.books_path("PRINTED.101")).value_or(""), HasSubstr(" 4413 "));
  EXPECT_THAT(office.report_file(), HasSubstr(" 4414 "));
}

}  // namespace
}  // namespace kavlo
