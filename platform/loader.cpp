#include "platform/loader.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/error.h"
#include "platform/signals.h"

namespace kavlo {

SystemLoader::SystemLoader(std::vector<std::string> folders, std::function<void()> before_leaving)
    : folders_(std::move(folders)), before_leaving_(std::move(before_leaving)) {}

void SystemLoader::load(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
    throw Failure(Error::kBadFileName, name, "The program to load next needs a plain name.");
  }
  for (const std::string& folder : folders_) {
    std::string path = std::filesystem::path(folder) / name;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) continue;

    before_leaving_();
    const LeavingAtOnce leaving;
    char* const arguments[] = {path.data(), nullptr};
    execv(path.c_str(), arguments);
    throw Failure::from_errno(errno, name);
  }
  throw Failure(Error::kFileNotFound, name, "The program to load next is not installed.");
}

}  // namespace kavlo
