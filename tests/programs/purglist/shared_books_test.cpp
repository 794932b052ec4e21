// The list of removed receipts in books that a group of users keeps, set up as the installation guide says, run by
// root or a member with Debian's umask 022 before somebody else of the group, as real programs.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/files.h"
#include "tests/faults/fault.h"
#include "tests/support/process.h"

namespace kavlo {
namespace {

using testing::HasSubstr;
using testing::Not;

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
    // The office's own folder, with the chain files and what the member runs, is the group's as well.
    const std::string folder = office.path("");
    const std::string set_up = join("chgrp -R ", std::to_string(kBookkeeping), " '", folder, "' && chmod -R g+rwX,o= '",
                                    folder, "' && chmod g+s '", folder, "' '", office.books_path(), "'");
    ASSERT_EQ(std::system(set_up.c_str()), 0);
  }

  // Operator 101 lists one removal to the printer, or to the screen and into the report file.
  void list(mode_t mask, std::string_view check, std::string_view options, std::optional<Account> account = {}) {
    SCOPED_TRACE(join(account ? "the member" : "root", " lists ", check));
    const std::unique_ptr<Process> run = start(mask, check, options, account);
    ASSERT_FALSE(run->settle()) << run->screen();
    EXPECT_EQ(run->finish(), 0);
    EXPECT_EQ(run->loaded(), options == "S" ? "VQSDISPL" : "RCVPANEL");
  }

  std::unique_ptr<Process> start(mode_t mask, std::string_view check, std::string_view options,
                                 std::optional<Account> account, Environment environment = {}) {
    office.load("ARAUDIT", {removal(check)});
    ChainBlock chain = office.sign_on();
    chain.report_options = options;
    // The printer is PRINTED.101 in the books.
    environment.insert({{"KAVLO_PRINTER", ""}, {"LSAN_OPTIONS", "suppressions=" + office.path("leaks.supp")}});
    const mode_t usual = umask(mask);
    auto run = std::make_unique<Process>(office, office.path("bin/PURGLIST"), chain, environment, account);
    umask(usual);
    return run;
  }

  [[nodiscard]] std::string printed() const { return read_file(office.books_path("PRINTED.101")).value_or(""); }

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
  EXPECT_THAT(printed(), HasSubstr(" 4413 "));
  EXPECT_THAT(office.report_file(), HasSubstr(" 4414 "));
}

// A lock file that the member cannot use is an error that names it, and never a run without the lock. A network file
// system that keeps flock's locks as byte-range locks has them only on a file open for writing, so there even one that
// the member may only read will not do: the list's own lock, and that of its work file alike. One that the member
// cannot open at all, or that is no lock file of ours, keeps the work file from being made, with its number.
TEST_F(SharedBooksTest, ALockFileThatTheMemberCannotUseIsAnErrorThatNamesIt) {
  list(022, "4411", "P001");
  std::filesystem::copy_file(KAVLO_INJECTOR, office.path("bin/injector.so"));
  const std::string elsewhere = office.books_path("elsewhere");
  std::ofstream(elsewhere) << "";
  ASSERT_EQ(chmod(elsewhere.c_str(), 0660), 0);
  // As root made them, in the books' group.
  const auto plain = [](mode_t rights) {
    return [rights](const std::string& path) {
      std::ofstream(path) << "";
      ASSERT_EQ(chmod(path.c_str(), rights), 0);
    };
  };
  struct Case {
    std::string_view lock;
    std::string_view state;
    std::function<void(const std::string&)> make;
    bool on_the_network;
    std::string_view number;
    std::string_view detail;
  };
  const Case cases[] = {
      {"PURGLIST.LOCK", "readable", plain(0640), true, "57", "It cannot be locked: Bad file descriptor."},
      {"ARGLT101.LOCK", "readable", plain(0640), true, "57", "It cannot be locked: Bad file descriptor."},
      {"ARGLT101.LOCK", "root's alone", plain(0600), false, "75", "Permission denied"},
      {"ARGLT101.LOCK", "a symbolic link",
       [&](const std::string& path) { std::filesystem::create_symlink(elsewhere, path); }, false, "75",
       "It is a symbolic link"},
      {"ARGLT101.LOCK", "a pipe",
       [](const std::string& path) {
         ASSERT_EQ(mkfifo(path.c_str(), 0), 0);
         ASSERT_EQ(chmod(path.c_str(), 0660), 0);
       },
       false, "75", "It is a pipe or a device"},
      {"ARGLT101.LOCK", "a second name",
       [&](const std::string& path) { std::filesystem::create_hard_link(elsewhere, path); }, false, "75",
       "It has another name as well"},
  };
  for (int check = 4412; const Case& lock : cases) {
    SCOPED_TRACE(join(lock.lock, " ", lock.state));
    const std::string path = office.books_path(lock.lock);
    std::filesystem::remove(path);
    lock.make(path);
    const Fault network(office, "nfs", 1);
    Environment environment = network.environment();
    environment["LD_PRELOAD"] = office.path("bin/injector.so");
    if (lock.on_the_network) network.arm();
    const std::string listed = std::to_string(check++);
    const std::unique_ptr<Process> run = start(007, listed, "P001", kMember, environment);
    EXPECT_TRUE(run->shows(join("Error ", lock.number)));
    EXPECT_TRUE(run->shows(lock.detail));
    EXPECT_TRUE(run->shows(join("File:     ", path)));
    run->type(" ");
    EXPECT_EQ(run->finish(), 0);
    EXPECT_THAT(printed(), Not(HasSubstr(join(" ", listed, " "))));
    EXPECT_THAT(office.dump("ARAUDIT"), testing::Contains(HasSubstr(listed))) << "a removal was taken off unlisted";
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace kavlo
