#pragma once

#include <filesystem>
#include <fstream>

#include "tests/support/process.h"

namespace kavlo {

// One fault, lying in wait in a real program. See injector/injector.cpp for the kinds.
class Fault {
 public:
  // With `file`, only the calls on a file whose path holds it count, its plain writes among them.
  Fault(const Office& office, std::string kind, int call, std::string file = {})
      : trigger_(office.path("trigger")), kind_(std::move(kind)), call_(call), file_(std::move(file)) {
    std::filesystem::remove(trigger_);
  }

  [[nodiscard]] Environment environment() const {
    Environment environment{{"LD_PRELOAD", KAVLO_INJECTOR},
                            {"FAULT_TRIGGER", trigger_},
                            {"FAULT_KIND", kind_},
                            {"FAULT_AT", std::to_string(call_)}};
    if (!file_.empty()) environment.emplace("FAULT_FILE", file_);
    return environment;
  }

  // The calls count from now on.
  void arm() const { std::ofstream(trigger_) << "armed"; }

  [[nodiscard]] bool has_struck() const { return std::filesystem::is_empty(trigger_); }

 private:
  std::string trigger_;
  std::string kind_;
  int call_;
  std::string file_;
};

}  // namespace kavlo
