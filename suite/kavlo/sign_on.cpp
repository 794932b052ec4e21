/*
 * Turns the words of the command line into the chain block that the first program of a session
 * receives. parse fills a CommandLine that starts out with the defaults, and sign_on_block then
 * checks and converts the values while it builds the block. The colours and the other settings are
 * packed into one text inside it. Whatever the operator got wrong, in an option's name or in its
 * value, leaves as a UsageError.
 */
#include "suite/kavlo/sign_on.h"

#include <map>

#include "platform/escapes.h"
#include "platform/installation.h"
#include "shell/shared_settings.h"

namespace kavlo {
namespace {

enum PcColor { kBlack = 0, kBlue = 1, kCyan = 3, kGrey = 7, kLightCyan = 11, kYellow = 14, kWhite = 15 };

constexpr std::size_t kLongestCompanyName = 30;

// The keys of the two maps are also the list of options that parse accepts, so a new option needs
// an entry here, with its default.
struct CommandLine {
  std::map<std::string, std::string> values{
      {"--books", "books"}, {"--operator", "101"}, {"--company", ""},
      {"--eject", "\\x0C"}, {"--page-setup", ""},  {"--report-end", ""},
  };
  std::map<std::string, bool> switches{{"--day-first", false}, {"--network", false}};

  // The default for --eject is the four characters \x0C, which become the single form feed byte
  // only here, just as a typed value would. An option that is not in the map makes at() throw.
  [[nodiscard]] std::string bytes(const std::string& option) const {
    const std::optional<std::string> text = unescaped(values.at(option));
    if (!text) throw UsageError("in " + option + ", a backslash must begin an escape of the form \\xHH");
    return *text;
  }
};

// An option's value is the word after it, or what follows its name and an equals sign in the same word.
CommandLine parse(const std::vector<std::string>& words) {
  CommandLine line;
  for (auto word = words.begin(); word != words.end(); ++word) {
    // Only the first equals sign divides the word, so --company=A=B gives the value "A=B". With no
    // equals sign, npos makes the substr below take the whole word.
    const std::size_t equals = word->starts_with("--") ? word->find('=') : std::string::npos;
    const std::string option = word->substr(0, equals);
    if (line.switches.contains(option)) {
      if (equals != std::string::npos) throw UsageError(option + " takes no value");
      line.switches[option] = true;
    } else if (!line.values.contains(option)) {
      throw UsageError("there is no option " + escaped(option));
    } else if (equals != std::string::npos) {
      line.values[option] = word->substr(equals + 1);
    } else if (++word == words.end()) {
      // The increment in the condition above moves on to the value, which is then taken as it
      // stands: in "--operator --network", the second word is the operator's code and not a
      // switch.
      throw UsageError(option + " needs a value");
    } else {
      line.values[option] = *word;
    }
  }
  return line;
}

std::string data_path(const std::string& folder) {
  if (folder.empty()) throw UsageError("--books needs the name of a folder");
  // The block's users append file names directly, so the path must end with a slash.
  return folder.ends_with('/') ? folder : folder + '/';
}

std::string oper_code(const std::string& typed) {
  std::optional<std::string> code = operator_code(typed);
  if (!code) throw UsageError("an operator's code is three digits or letters");
  return *code;
}

std::string company_name(const std::string& name) {
  // The name arrives with its escapes already resolved, so \x82 counts as one character of the 30
  // and not as four.
  if (name.size() > kLongestCompanyName) throw UsageError("the company's name can have 30 characters at most");
  return name;
}

SharedSettings shared_settings(const CommandLine& line) {
  return {
      .net_mode = line.switches.at("--network") ? 1 : 0,
      .oper_code = oper_code(line.values.at("--operator")),
      .frame = {kLightCyan, kBlue},
      .extra = {kLightCyan, kBlue},
      .frame_border = kBlue,
      .normal = {kGrey, kBlue},
      .input = {kBlack, kGrey},
      .message = {kYellow, kBlue},
      .title = {kWhite, kBlue},
      .date_order = line.switches.at("--day-first") ? DateOrder::kDayFirst : DateOrder::kMonthFirst,
      .company_name = company_name(line.bytes("--company")),
      .special_keys = "T\x85\x86U",  // Shift-F1, F11, F12, Shift-F2
  };
}

}  // namespace

ChainBlock sign_on_block(const std::vector<std::string>& words) {
  const CommandLine line = parse(words);
  return {
      .state = "1",
      .printer_error_msg = "The printer is not ready.  Press <Enter> to try again or <Esc> to give up.",
      .data_path = data_path(line.values.at("--books")),
      .gl_active = 1,
      .ar_active = 1,
      .entry_color4 = kCyan,
      .entry_color3 = kBlack,
      .entry_color1 = kBlack,
      .entry_color2 = kGrey,
      .shared_settings = shared_settings(line).pack(),
      .menu = std::string(kMainMenu),
      .eject_string = line.bytes("--eject"),
      .page_setup_string = line.bytes("--page-setup"),
      .report_end_string = line.bytes("--report-end"),
  };
}

}  // namespace kavlo
