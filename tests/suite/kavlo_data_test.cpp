/*
 * Runs kavlo-data as a real process with arguments that it must refuse, and checks the exit status
 * and the start of the message for each.
 */
#include "tests/support/process.h"

namespace kavlo {
namespace {

using testing::StartsWith;

TEST(KavloDataTest, SaysWhatIsWrongOnOneLineWithTheNameReadable) {
  const Office office;
  const struct {
    Lines command;
    int status;
    std::string_view told;
  } cases[] = {
      {{"kavlo-data", "init", ""}, 2, "kavlo-data: init needs the name of a folder for the books, not an empty one"},
      {{"kavlo-data", "dump", "books", "AR\nTRANS"}, 1, "kavlo-data: AR\\x0ATRANS: That cannot be the name of a file."},
      {{"kavlo-data", "dump", "books", "AR\x1B[2JTRANS"}, 1, "kavlo-data: AR\\x1B[2JTRANS: That cannot be the name"},
  };
  for (const auto& [command, status, told] : cases) {
    Process kavlo_data(office, command);
    EXPECT_EQ(kavlo_data.finish(), status);
    EXPECT_THAT(kavlo_data.screen(), StartsWith(told));
    // An empty second line shows that the line feed in AR\nTRANS was written as \x0A and did not
    // split the message.
    EXPECT_EQ(lines_of(kavlo_data.screen())[1], "");
  }
}

}  // namespace
}  // namespace kavlo
