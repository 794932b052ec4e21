#pragma once

#include <filesystem>
#include <fstream>

#include "tests/support/process.h"

namespace kavlo {

// One fault, lying in wait in a real program. See injector/injector.cpp for the kinds.
class Fault {
 public:
  Fault(const Office& office, std::string kind, int call)
      : trigger_(office.path("trigger")), kind_(std::move(kind)), call_(call) {
    std::filesystem::remove(trigger_);
  }

  [[nodiscard]] Environment environment() const {
    return {{"LD_PRELOAD", KAVLO_INJECTOR},
            {"FAULT_TRIGGER", trigger_},
            {"FAULT_KIND", kind_},
            {"FAULT_AT", std::to_string(call_)}};
  }

  // The calls count from now on.
  void arm() const { std::ofstream(trigger_) << "armed"; }

  [[nodiscard]] bool has_struck() const { return std::filesystem::is_empty(trigger_); }

 private:
  std::string trigger_;
  std::string kind_;
  int call_;
};

}  // namespace kavlo
