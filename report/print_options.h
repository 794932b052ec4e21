#pragma once

#include <string>
#include <string_view>

#include "runtime/text.h"

namespace kavlo {

// Stands in front of the report options when a report hands them back to be offered again.
constexpr char kOptionsUsedMark = '\xFF';

// The part of the report options that all reports have in common.
struct PrintOptions {
  // Where the other fields lie, counted from the destination.
  static constexpr std::size_t kCopiesOffset = 1;
  static constexpr std::size_t kBannerOffset = 19;
  static constexpr std::size_t kFormOffset = 20;

  static PrintOptions at(std::string_view report_options, std::size_t position) {
    return {
        .destination = std::string(slice(report_options, position, 1)),
        .copies = std::string(slice(report_options, position + kCopiesOffset, 3)),
        .banner = slice(report_options, position + kBannerOffset, 1) == "Y",
        .form = std::string(slice(report_options, position + kFormOffset, 3)),
    };
  }

  // An empty destination counts as network printer 0.
  [[nodiscard]] bool names_network_printer() const { return destination.empty() || is_digit(destination.front()); }

  std::string destination;  // "S" the screen, a digit a network printer, anything else the printer
  std::string copies;
  bool banner = false;
  std::string form;
};

}  // namespace kavlo
