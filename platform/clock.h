#pragma once

#include <chrono>
#include <string>

namespace kavlo {

// A local date and time.
struct DateTime {
  int year = 0;  // in full
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Two digits each.
  [[nodiscard]] std::string yy() const;
  [[nodiscard]] std::string mm() const;
  [[nodiscard]] std::string dd() const;

  [[nodiscard]] std::string yymmdd() const { return yy() + mm() + dd(); }
  [[nodiscard]] std::string time_text() const;  // hh:mm:ss
};

// The last two digits of a number, with a leading zero where needed.
std::string two_digits(int number);

class Clock {
 public:
  virtual ~Clock() = default;

  [[nodiscard]] virtual DateTime now() const = 0;

  // Time since some fixed moment, which setting the date does not disturb.
  [[nodiscard]] virtual std::chrono::milliseconds timer() const = 0;
};

class SystemClock : public Clock {
 public:
  [[nodiscard]] DateTime now() const override;
  [[nodiscard]] std::chrono::milliseconds timer() const override;
};

}  // namespace kavlo
