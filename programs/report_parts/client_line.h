#pragma once

#include <string>
#include <string_view>

#include "report/page.h"

namespace kavlo {

// The line that names the client whose lines follow. It stands again at the top of every page onto which they run.
class ClientLine {
 public:
  // The picture takes the client's number and name.
  ClientLine(Page& page, std::string_view picture) : page_(page), picture_(picture) {}

  void set_client(std::string_view number, std::string_view name);

  // Empty before the first client.
  [[nodiscard]] const std::string& number() const { return number_; }

  // Prints and counts the line, on a new page unless there is room for one more below it.
  void print_client_line();

  // Unless that many more lines fit: the footer, a new page and the client line. Those lines are not counted here.
  void make_room(int lines) {
    if (page_.make_room(lines)) print_client_line();
  }

 private:
  Page& page_;
  std::string_view picture_;
  std::string number_;
  std::string name_;
};

}  // namespace kavlo
