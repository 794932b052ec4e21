#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavlo {

// How a program writes a file of its own in a folder that others write to as well.
enum class Writing { kInPlace, kAppending };

// What a signal to go does to a wait for the far end: it ends it with ToldToGo, or the wait goes on, as for the last
// lines of a printout that it cut short.
enum class WhenToldToGo { kStop, kGoOn };

// Where a file is made, which decides its rights. In the books it gets the rights to read and write that its folder
// gives its group, whatever the umask of whoever made it, when it belongs to that group and the folder is one that the
// group may write to and is not sticky: so what one member of the group that keeps the books makes, the others can use.
// Anywhere else, in a folder that the installation or a user names, it has the rights that the umask gives. A file that
// is there keeps its mode.
enum class MadeIn { kElsewhere, kTheBooks };

// An open file of the operating system. Every failure is a Failure that names it.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags, MadeIn made_in = MadeIn::kElsewhere);
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor();

  // Creates a file whose name is `prefix` and some letters that no other file has, for reading and writing.
  static Descriptor create_unique(const std::string& prefix, MadeIn made_in = MadeIn::kElsewhere);

  // Opens or creates such a file of its own in the books, for writing. Whoever can write to the folder could have put a
  // link, or something other than a plain file, under its name: that is refused, and nothing goes through it.
  static Descriptor open_own(const std::string& path, Writing writing);

  // Opens or creates, in the same way, a file in the books that only stands for a lock. It is opened for writing, which
  // a file system that keeps flock's locks as byte-range locks (NFS, SMB) needs for taking it alone; for reading only
  // where writing is refused, as for a lock file that an earlier version left to its maker.
  static Descriptor open_lock(const std::string& path);

  // Opens without blocking, and waits up to `patience` for the far end of a pipe to be opened. Nothing when it was not.
  // A signal to go ends the wait with ToldToGo.
  static std::optional<Descriptor> open_within(const std::string& path, int flags, std::chrono::milliseconds patience);

  [[nodiscard]] int number() const { return number_; }
  [[nodiscard]] const std::string& path() const { return path_; }

  // As it is now; 0 for anything but a regular file.
  [[nodiscard]] std::int64_t size() const;

  // Up to `count` bytes: fewer, or none, where the file ends.
  [[nodiscard]] std::string read_at(std::int64_t offset, std::size_t count) const;

  // Writes at least one of the bytes and tells how many; a failure has written none.
  [[nodiscard]] std::size_t write_some(std::string_view bytes) const;
  void write_all(std::string_view bytes) const;

  // As `write_some` on a descriptor that does not block, waiting for room up to `patience` from the last sign of
  // progress: for a pipe, a byte read at its far end. 0 when there was none.
  [[nodiscard]] std::size_t write_within(std::string_view bytes, std::chrono::milliseconds patience,
                                         WhenToldToGo when_told) const;

  // Where the next write and read begin. Whoever was handed a copy of the descriptor moves it too.
  [[nodiscard]] std::int64_t position() const;
  void rewind() const;

  // Waits until the disk has what was written. A device or a pipe has nothing to wait for.
  void sync() const;

  void close();

 private:
  Descriptor(int number, std::string path);
  // -1, with errno set, where it cannot be opened; a Failure for a link or a pipe.
  static int open_own_number(const std::string& path, int flags);
  static Descriptor own_file(const std::string& path, int number, int flags);

  int number_;
  std::string path_;
};

// Keeps others who lock the same folder waiting for as long as it lives. A folder that cannot be locked, for whatever
// reason, is not waited for: where locks are byte-range locks (NFS, SMB), a folder, which is open for reading alone,
// never is, and the work goes ahead unguarded.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);

 private:
  Descriptor folder_;
};

// Takes what the descriptor is open on for it alone, unless another open of it has it already, until the descriptor is
// closed; the result tells which. Other processes and other opens of the same file that try meanwhile are refused. On a
// file system that says that it keeps no locks it counts as taken, and the work goes ahead unguarded. Any other failure
// to lock, such as that of a descriptor open for reading alone where locks are byte-range locks, is error 57 naming
// the file, and never a lock taken.
[[nodiscard]] bool take_alone(const Descriptor& file);

// Whether anything has this name. What cannot be looked at counts as being there.
[[nodiscard]] bool file_exists(const std::string& path);

// The whole of a regular file, or nothing when there is no such file.
std::optional<std::string> read_file(const std::string& path);

enum class Durability { kCached, kOnDisk };

// Readers find the old content or the new one, never a mixture. The file keeps its permissions.
void replace_file(const std::string& path, std::string_view content, Durability durability,
                  MadeIn made_in = MadeIn::kElsewhere);

// Removes a file if it can.
void remove_file(const std::string& path) noexcept;

// Raises the process's limit of open files to `count` if it is lower, and tells whether that many can now be open.
[[nodiscard]] bool allow_open_files(int count);

// Makes a closed pipe and a file that outgrows its limit fail the write, where they would end the process.
void survive_failed_writes();

}  // namespace kavlo
