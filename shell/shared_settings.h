#pragma once

#include <string>
#include <string_view>

#include "platform/terminal.h"
#include "shell/dates.h"

namespace kavlo {

// The installation's and the operator's settings, which the chain block carries as one text of fixed positions.
struct SharedSettings {
  // Error 5 when the text is too short to hold the date order.
  static SharedSettings unpack(std::string_view text);

  // The text for a fresh sign-on, with blanks in the positions that belong to other programs of the suite.
  [[nodiscard]] std::string pack() const;

  int net_mode = 0;  // 0 is a single PC; 1 a network whose printers are reached by capture
  std::string oper_code;
  Colors frame;
  Colors extra;
  int frame_border = 0;
  Colors normal;
  Colors input;
  Colors message;
  Colors title;
  DateOrder date_order = DateOrder::kMonthFirst;
  std::string company_name;
  std::string special_keys;  // scan codes: general help, two for the pop-up tool, general help again
  bool expert_mode = false;
  std::string heading_code;
};

// The two bytes with which a program asks something of the report-options program.
constexpr std::string_view kAuditListRequest = "\x01\x07";
std::string_view options_request(std::string_view shared_settings);
void set_options_request(std::string& shared_settings, std::string_view request);

}  // namespace kavlo
