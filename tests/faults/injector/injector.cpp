// Preloaded into a program, this makes one of its calls that change a file go wrong.
//
// Calls count from the moment that the file named by FAULT_TRIGGER exists. At call number FAULT_AT, that file is
// emptied to show that the fault has struck, and FAULT_KIND says what happens:
//   kill   the process dies, halfway through a write
//   error  this one call fails with an input/output error
//   full   this and every later write fails for lack of space
//   term   the process is sent SIGTERM at this and every later call, which go on
//   hup    the same with SIGHUP, as when the terminal hangs up
// With FAULT_FILE, only the calls on a file whose path holds that text count, and plain writes count as well.
//
// Three kinds make flock behave, from the moment that the trigger exists, as on a file system whose locks are kept
// elsewhere; FAULT_AT does not count for them:
//   nfs      an exclusive lock on a descriptor that is open for reading alone fails with EBADF, as on NFS and SMB
//   nolocks  every lock fails with ENOLCK, as where the file system keeps none
//   lockio   every lock fails with EIO, as where the server that keeps them cannot be reached
//
// One kind moves the steady clock instead, so that a test need not sit through a wait that is measured in tens of
// seconds:
//   leap     once the trigger exists, the clock stands FAULT_AT seconds further on, as if that time had passed

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace {

template <typename Function>
Function* original(Function* /*ours*/, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Gives whether the call must fail, with errno set. `tear` does half of a write.
bool strikes(const std::function<void()>& tear = nullptr) {
  static int calls = 0;
  const char* trigger = std::getenv("FAULT_TRIGGER");
  if (trigger == nullptr || access(trigger, F_OK) != 0) return false;

  const std::string_view kind = std::getenv("FAULT_KIND");
  if (kind == "nfs" || kind == "nolocks" || kind == "lockio" || kind == "leap") return false;  // locks and clock
  const int fatal_call = std::atoi(std::getenv("FAULT_AT"));
  if (++calls < fatal_call || truncate(trigger, 0) != 0) return false;
  if (kind == "term" || kind == "hup") {
    std::raise(kind == "term" ? SIGTERM : SIGHUP);
    return false;
  }
  if (kind == "kill") {
    if (tear) tear();
    std::raise(SIGKILL);
  }
  errno = kind == "full" ? ENOSPC : EIO;
  return kind == "full" ? tear != nullptr : calls == fatal_call;
}

std::string path_of(int file) {
  char path[4096];
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path, sizeof path);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

bool counts(const std::string& path) {
  const char* chosen = std::getenv("FAULT_FILE");
  return chosen == nullptr || path.find(chosen) != std::string::npos;
}

bool counts(int file) { return std::getenv("FAULT_FILE") == nullptr || counts(path_of(file)); }

}  // namespace

extern "C" {

ssize_t write(int file, const void* bytes, size_t count) {
  const auto pass_on = original(::write, "write");
  const bool chosen = std::getenv("FAULT_FILE") != nullptr && counts(file);
  return chosen && strikes([&] { pass_on(file, bytes, count / 2); }) ? -1 : pass_on(file, bytes, count);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
  const auto write = original(pwrite64, "pwrite64");
  return counts(file) && strikes([&] { write(file, bytes, count / 2, offset); }) ? -1
                                                                                 : write(file, bytes, count, offset);
}

int fsync(int file) { return counts(file) && strikes() ? -1 : original(fsync, "fsync")(file); }

int fdatasync(int file) { return counts(file) && strikes() ? -1 : original(fdatasync, "fdatasync")(file); }

int flock(int file, int operation) noexcept {
  const char* trigger = std::getenv("FAULT_TRIGGER");
  const std::string_view kind = std::getenv("FAULT_KIND") != nullptr ? std::getenv("FAULT_KIND") : "";
  if (trigger != nullptr && access(trigger, F_OK) == 0) {
    const bool reading_alone = (fcntl(file, F_GETFL) & O_ACCMODE) == O_RDONLY;
    if ((kind == "nfs" && (operation & LOCK_EX) != 0 && reading_alone) || kind == "nolocks" || kind == "lockio") {
      truncate(trigger, 0);
      errno = kind == "nfs" ? EBADF : kind == "nolocks" ? ENOLCK : EIO;
      return -1;
    }
  }
  return original(flock, "flock")(file, operation);
}

int clock_gettime(clockid_t clock, timespec* time) noexcept {
  static const auto pass_on = original(::clock_gettime, "clock_gettime");
  static const bool leaping = std::getenv("FAULT_KIND") != nullptr && std::getenv("FAULT_KIND") == std::string("leap");
  static time_t leap = 0;
  // The trigger is looked for on every reading until it is found; after that, and for every other kind, never.
  if (leaping && leap == 0) {
    const char* trigger = std::getenv("FAULT_TRIGGER");
    if (trigger != nullptr && access(trigger, F_OK) == 0 && truncate(trigger, 0) == 0) {
      leap = std::atoi(std::getenv("FAULT_AT"));
    }
  }
  const int result = pass_on(clock, time);
  if (result == 0 && clock == CLOCK_MONOTONIC) time->tv_sec += leap;
  return result;
}

int unlink(const char* path) noexcept { return counts(path) && strikes() ? -1 : original(unlink, "unlink")(path); }
}
