#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kavlo {

class Loader {
 public:
  virtual ~Loader() = default;

  // Replaces this program by the one named. It comes back only as a Failure.
  virtual void load(const std::string& name) = 0;
};

class SystemLoader : public Loader {
 public:
  // Looks in `folders` in their order. `before_leaving` runs once the program has been found.
  SystemLoader(std::vector<std::string> folders, std::function<void()> before_leaving);

  void load(const std::string& name) override;

 private:
  std::vector<std::string> folders_;
  std::function<void()> before_leaving_;
};

}  // namespace kavlo
