/*
 * Keeps the current client's number and name, and prints them as a counted line on the page.
 */
#include "programs/report_parts/client_line.h"

namespace kavlo {

void ClientLine::set_client(std::string_view number, std::string_view name) {
  number_ = number;
  name_ = name;
}

void ClientLine::print_client_line() {
  page_.make_room(2);
  page_.count(1);
  page_.output().print_line_using(picture_, number_, name_);
}

}  // namespace kavlo
