#include "platform/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "platform/error.h"
#include "platform/signals.h"

namespace kavlo {
namespace {

constexpr mode_t kReadWriteForAll = 0666;  // the umask decides the rest

// How often a pipe is looked at again while nobody has opened its far end. Opening it never wakes us.
constexpr std::chrono::milliseconds kOpenRetryPause{50};

// A device that cannot tell when it has room seems to have it at once.
constexpr std::chrono::milliseconds kRoomRetryPause{20};

// How often a full pipe is looked at for what its reader has taken meanwhile.
constexpr std::chrono::milliseconds kPipeProgressLook{100};

std::string folder_or_here(const std::string& folder) { return folder.empty() ? "." : folder; }

int open_once(const std::string& path, int flags) {
  int number = -1;
  do {
    number = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, kReadWriteForAll);
  } while (number < 0 && errno == EINTR);
  return number;
}

// A member of the folder's group could remove the file and make one of their own in its place, unless the folder is
// sticky, so the rights that the folder gives that group are no secret of this file.
void share_with_folder_group(int number, const std::string& path) {
  struct stat folder {};
  struct stat file {};
  if (fstat(number, &file) != 0) return;
  if (stat(folder_or_here(std::filesystem::path(path).parent_path()).c_str(), &folder) != 0) return;
  if ((folder.st_mode & S_ISVTX) != 0 || (folder.st_mode & S_IWGRP) == 0 || folder.st_gid != file.st_gid) return;
  const mode_t granted = folder.st_mode & (S_IRGRP | S_IWGRP);
  if ((file.st_mode & granted) != granted) fchmod(number, (file.st_mode | granted) & 07777);
}

// A file that the open makes in the books is shared with the folder's group, and one that is there is opened as it is.
// Which of the two happened shows only in an exclusive creation.
int open_retrying(const std::string& path, int flags, MadeIn made_in) {
  if (path.find('\0') != std::string::npos) throw Failure(Error::kBadFileName, path);
  if ((flags & O_CREAT) == 0 || made_in != MadeIn::kTheBooks) return open_once(path, flags);
  int number = open_once(path, flags | O_EXCL);
  if (number >= 0) {
    share_with_folder_group(number, path);
  } else if (errno == EEXIST && (flags & O_EXCL) == 0) {
    number = open_once(path, flags);
  }
  return number;
}

// A pipe has room again only once a whole page of it has been read, which a slow reader may take longer than any
// patience for; but every byte that it takes shows at once in what is left unread. Elsewhere room is the only sign.
class ReaderProgress {
 public:
  explicit ReaderProgress(int number) : number_(number), pipe_(is_pipe(number)), unread_(unread()) {}

  // Since the last look.
  [[nodiscard]] bool has_taken_more() {
    const int before = std::exchange(unread_, unread());
    return unread_ < before;
  }

  // How long to wait for room before looking again.
  [[nodiscard]] std::chrono::milliseconds next_look(std::chrono::milliseconds left) const {
    return pipe_ ? std::min(left, kPipeProgressLook) : left;
  }

 private:
  static bool is_pipe(int number) {
    struct stat status {};
    return fstat(number, &status) == 0 && S_ISFIFO(status.st_mode);
  }

  [[nodiscard]] int unread() const {
    int count = 0;
    return pipe_ && ioctl(number_, FIONREAD, &count) == 0 ? count : 0;
  }

  int number_;
  bool pipe_;
  int unread_;
};

Failure not_own_file(const std::string& path, int flags, const std::string& what_it_is) {
  const bool written = (flags & O_ACCMODE) != O_RDONLY;
  return Failure(Error::kPermissionDenied, path,
                 what_it_is + (written ? ", so nothing is written to it." : ", so it is not used."));
}

}  // namespace

Descriptor::Descriptor(const std::string& path, int flags, MadeIn made_in) : number_(-1), path_(path) {
  number_ = open_retrying(path, flags, made_in);
  if (number_ < 0) throw Failure::from_errno(errno, path);
}

Descriptor::Descriptor(int number, std::string path) : number_(number), path_(std::move(path)) {}

Descriptor::Descriptor(Descriptor&& other) noexcept
    : number_(std::exchange(other.number_, -1)), path_(std::move(other.path_)) {}

Descriptor::~Descriptor() {
  if (number_ >= 0) ::close(number_);
}

Descriptor Descriptor::create_unique(const std::string& prefix, MadeIn made_in) {
  if (prefix.find('\0') != std::string::npos) throw Failure(Error::kBadFileName, prefix);
  for (int attempt = 1;; ++attempt) {
    std::string path = prefix + std::to_string(getpid()) + '-' + std::to_string(attempt);
    const int number = open_retrying(path, O_RDWR | O_CREAT | O_EXCL, made_in);
    if (number >= 0) return {number, std::move(path)};
    if (errno != EEXIST) throw Failure::from_errno(errno, path);
  }
}

Descriptor Descriptor::open_own(const std::string& path, Writing writing) {
  const int flags = O_WRONLY | (writing == Writing::kAppending ? O_APPEND : 0);
  return own_file(path, open_own_number(path, flags), flags);
}

Descriptor Descriptor::open_lock(const std::string& path) {
  int flags = O_WRONLY;
  int number = open_own_number(path, flags);
  if (number < 0 && errno == EACCES) number = open_own_number(path, flags = O_RDONLY);
  return own_file(path, number, flags);
}

int Descriptor::open_own_number(const std::string& path, int flags) {
  // Not blocking keeps a pipe put in its place from holding the program up.
  const int number = open_retrying(path, flags | O_CREAT | O_NOFOLLOW | O_NONBLOCK, MadeIn::kTheBooks);
  if (number < 0 && errno == ELOOP) throw not_own_file(path, flags, "It is a symbolic link");
  if (number < 0 && errno == ENXIO) throw not_own_file(path, flags, "It is a pipe or a device");
  return number;
}

Descriptor Descriptor::own_file(const std::string& path, int number, int flags) {
  if (number < 0) throw Failure::from_errno(errno, path);
  Descriptor file(number, path);
  struct stat status {};
  if (fstat(number, &status) != 0) throw Failure::from_errno(errno, path);
  if (!S_ISREG(status.st_mode)) throw not_own_file(path, flags, "It is not a plain file");
  if (status.st_nlink != 1) throw not_own_file(path, flags, "It has another name as well");
  return file;
}

std::optional<Descriptor> Descriptor::open_within(const std::string& path, int flags,
                                                  std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (true) {
    const int number = open_retrying(path, flags | O_NONBLOCK, MadeIn::kElsewhere);
    if (number >= 0) return Descriptor(number, path);
    if (errno != ENXIO) throw Failure::from_errno(errno, path);
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    check_told_to_go();
    std::this_thread::sleep_for(kOpenRetryPause);
  }
}

std::int64_t Descriptor::size() const {
  struct stat status {};
  if (fstat(number_, &status) != 0) throw Failure::from_errno(errno, path_);
  return S_ISREG(status.st_mode) ? status.st_size : 0;
}

std::string Descriptor::read_at(std::int64_t offset, std::size_t count) const {
  std::string bytes(count, '\0');
  const ssize_t taken = pread(number_, bytes.data(), count, offset);
  if (taken < 0) throw Failure::from_errno(errno, path_);
  bytes.resize(static_cast<std::size_t>(taken));
  return bytes;
}

std::size_t Descriptor::write_some(std::string_view bytes) const {
  while (true) {
    const ssize_t written = write(number_, bytes.data(), bytes.size());
    if (written > 0) return static_cast<std::size_t>(written);
    if (written == 0 || errno != EINTR) throw Failure::from_errno(written == 0 ? EIO : errno, path_);
  }
}

void Descriptor::write_all(std::string_view bytes) const {
  while (!bytes.empty()) bytes.remove_prefix(write_some(bytes));
}

std::size_t Descriptor::write_within(std::string_view bytes, std::chrono::milliseconds patience,
                                     WhenToldToGo when_told) const {
  using std::chrono::steady_clock;
  auto deadline = steady_clock::now() + patience;
  ReaderProgress reader(number_);
  bool said_ready = false;
  while (true) {
    const ssize_t written = write(number_, bytes.data(), bytes.size());
    if (written > 0) return static_cast<std::size_t>(written);
    // Told to go, nobody is left to wait for a printer that takes nothing; only a printout's last lines wait on.
    const bool heeded = when_told == WhenToldToGo::kStop;
    if (written < 0 && errno == EINTR) {
      if (heeded) check_told_to_go();
      continue;
    }
    if (written == 0 || errno != EAGAIN) throw Failure::from_errno(written == 0 ? EIO : errno, path_);
    if (heeded) check_told_to_go();

    if (reader.has_taken_more()) deadline = steady_clock::now() + patience;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
    if (left.count() <= 0) return 0;
    if (said_ready) std::this_thread::sleep_for(std::min(left, kRoomRetryPause));
    pollfd room{.fd = number_, .events = POLLOUT, .revents = 0};
    said_ready = poll(&room, 1, static_cast<int>(reader.next_look(left).count())) > 0;
  }
}

std::int64_t Descriptor::position() const {
  const off_t offset = lseek(number_, 0, SEEK_CUR);
  if (offset < 0) throw Failure::from_errno(errno, path_);
  return offset;
}

void Descriptor::rewind() const {
  if (lseek(number_, 0, SEEK_SET) < 0) throw Failure::from_errno(errno, path_);
}

void Descriptor::sync() const {
  if (number_ >= 0 && fsync(number_) != 0 && errno != EINVAL) throw Failure::from_errno(errno, path_);
}

void Descriptor::close() {
  if (number_ >= 0 && ::close(std::exchange(number_, -1)) != 0) throw Failure::from_errno(errno, path_);
}

FolderLock::FolderLock(const std::string& folder) : folder_(folder_or_here(folder), O_RDONLY | O_DIRECTORY) {
  // Some network file systems cannot lock a folder; the work then goes ahead unguarded.
  while (flock(folder_.number(), LOCK_EX) != 0 && errno == EINTR) continue;
}

bool take_alone(const Descriptor& file) {
  while (flock(file.number(), LOCK_EX | LOCK_NB) != 0) {
    switch (errno) {
      case EINTR:
        continue;
      case EWOULDBLOCK:
        return false;
      case ENOLCK:
      case EOPNOTSUPP:
      case ENOSYS:
        return true;  // the file system keeps no locks
      default:
        throw Failure(Error::kInputOutput, file.path(),
                      std::string("It cannot be locked: ") + std::strerror(errno) + '.');
    }
  }
  return true;
}

bool file_exists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> read_file(const std::string& path) {
  if (!file_exists(path)) return std::nullopt;
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (!std::filesystem::is_regular_file(path)) throw Failure(Error::kInputOutput, path, "It is not a regular file.");

  std::string content;
  char chunk[8192];
  while (const ssize_t count = read(file.number(), chunk, sizeof chunk)) {
    if (count < 0) throw Failure::from_errno(errno, path);
    content.append(chunk, static_cast<std::size_t>(count));
  }
  return content;
}

void replace_file(const std::string& path, std::string_view content, Durability durability, MadeIn made_in) {
  // A link is replaced, and its target neither looked at nor touched.
  struct stat old {};
  const bool existed = lstat(path.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
  if (existed && !S_ISREG(old.st_mode)) throw Failure(Error::kInputOutput, path, "It is not a regular file.");

  Descriptor draft = Descriptor::create_unique(path + ".new", made_in);
  try {
    if (existed) fchmod(draft.number(), old.st_mode);
    draft.write_all(content);
    if (durability == Durability::kOnDisk) draft.sync();
    draft.close();
    if (std::rename(draft.path().c_str(), path.c_str()) != 0) throw Failure::from_errno(errno, path);
  } catch (const Failure&) {
    remove_file(draft.path());
    throw;
  }
  if (durability == Durability::kOnDisk) {
    Descriptor(folder_or_here(std::filesystem::path(path).parent_path()), O_RDONLY | O_DIRECTORY).sync();
  }
}

void remove_file(const std::string& path) noexcept { unlink(path.c_str()); }

bool allow_open_files(int count) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  if (limit.rlim_cur >= static_cast<rlim_t>(count)) return true;
  limit.rlim_cur = static_cast<rlim_t>(count);
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

void survive_failed_writes() {
  // A handler that does nothing, unlike an ignored signal, is not inherited by the next program.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, [](int) {});
}

}  // namespace kavlo
