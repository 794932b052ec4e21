#include "runtime/handler/file_handler.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/error.h"
#include "platform/files.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

// How long a run of reads may keep another workstation's write waiting.
constexpr std::chrono::milliseconds kBurstLength{20};

// A large load is much quicker when the pages that it changes stay in memory. Only what is used is taken.
constexpr std::string_view kTransactionCache = ".cache_size = -500000";

bool steers_a_path(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char character) {
    return is_one_of(character, "/\\.*?\x7F") || static_cast<unsigned char>(character) < ' ';
  });
}

// "ARTRANS", "ARHIST or ARTRANS", "ARHIST, ARTRANS or ARTRSHST".
template <typename Files>
std::string one_of(const Files& files) {
  std::string text;
  for (std::size_t count = 0; const auto& [name, file] : files) {
    if (count++ > 0) text += count == files.size() ? " or " : ", ";
    text += name;
  }
  return text;
}

bool is_write(Request request) {
  return request == Request::kAdd || request == Request::kUpdate || request == Request::kDelete;
}

// A file copied over another is sound in itself, but its records read under the wrong layout are nonsense.
void require_layout(const FileDefinition& found, std::string_view expected_block) {
  const std::optional<FileDefinition> expected = FileDefinition::from_block(expected_block);
  if (!expected) throw Failure(Error::kBadDictionaryEntry);
  constexpr std::string_view kNotItself = "It is not the file that its name says: ";
  if (found.record_length != expected->record_length) {
    throw Failure(Error::kFileDamaged, "",
                  join(kNotItself, "its records are ", std::to_string(found.record_length), " bytes long, not ",
                       std::to_string(expected->record_length), '.'));
  }
  if (found.keys != expected->keys) {
    throw Failure(Error::kFileDamaged, "", join(kNotItself, "its keys are not those of its dictionary entry."));
  }
}

// A lock file that cannot be locked, as one that only its maker may write on a network file system, is what the
// operator must mend, and not the work file: at the first attempt and at every one of a wait for the other window.
bool take_lock_file(const Descriptor& lock) {
  try {
    return take_alone(lock);
  } catch (Failure& failure) {
    failure.beside_the_data_file = true;
    throw;
  }
}

// A lock file that is there but cannot be opened, as one that only its maker may write or a link or a pipe put in its
// place, is what the operator must mend as well, but the work file cannot be made: that is the program's own error. One
// that the folder does not let be made is the work file that cannot be made, as its data file would be.
Descriptor open_lock_file(const std::string& path) {
  try {
    return Descriptor::open_lock(path);
  } catch (Failure& failure) {
    std::error_code unseen;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, unseen))) throw;
    failure.number = Error::kFileNotCreated;
    failure.beside_the_data_file = true;
    throw;
  }
}

}  // namespace

std::string operator_file_part(std::string_view oper_code) {
  if (steers_a_path(oper_code)) {
    throw Failure(Error::kBadFileName, "", join("The operator code \"", oper_code, "\" cannot go into a file name."));
  }
  return std::string(oper_code);
}

void FileHandler::sign_on(std::string data_path, std::string oper_code) {
  data_path_ = std::move(data_path);
  oper_code_ = std::move(oper_code);
}

FileLocation FileHandler::locate(std::string_view file_name) const {
  FileLocation location{data_path_, std::string(file_name), file_name.ends_with('?')};
  if (location.is_work_file) location.name.replace(file_name.size() - 1, 1, operator_file_part(oper_code_));
  if (location.name.empty() || steers_a_path(location.name) || is_one_of('\0', data_path_)) {
    throw Failure(Error::kBadFileName, location.name);
  }
  return location;
}

// A work file is known to the operator by the name that it has in the books, such as ARGLT101.
std::string FileHandler::own_name(std::string_view file_name) const {
  try {
    return locate(file_name).name;
  } catch (const Failure&) {
    return std::string(file_name);
  }
}

void FileHandler::lib_file_request(RequestBlock& block) {
  if (std::chrono::steady_clock::now() >= burst_ends_) release_locks();
  try {
    block.status = perform(block);
  } catch (Failure& failure) {
    const auto file = files_.find(block.handle);
    if (file != files_.end()) file->second->abandon_burst();
    transaction_spoilt_ = transaction_ != nullptr;
    if (!failure.beside_the_data_file) {
      failure.file_name = file != files_.end() ? file->second->location().name : own_name(block.file_name);
    }
    failure.request = name_of(block.request_code);
    throw;
  }
}

Status FileHandler::perform(RequestBlock& block) {
  switch (block.request_code) {
    case Request::kInit:
      return Status::kDone;
    case Request::kOpen:
      return open(block);
    case Request::kCreate:
      return create(block);
    case Request::kClose:
      close(block);
      return Status::kDone;
    default:
      break;
  }
  const auto found = files_.find(block.handle);
  if (found == files_.end()) return Status::kNotOpen;
  OpenFile& file = *found->second;
  if (transaction_ && is_write(block.request_code) && !file.location().is_work_file) {
    if (!file.joined()) throw std::logic_error(block.file_name + " was written outside the running transaction.");
    if (transaction_spoilt_) throw Failure(Error::kInputOutput, "", "An earlier request of the transaction failed.");
  }
  return file.perform(block);
}

Status FileHandler::open(RequestBlock& block) {
  close(block);
  const FileLocation location = locate(block.file_name);
  const std::optional<std::string> stored = read_file(location.index_part());
  if (!stored || !file_exists(location.data_part())) return Status::kNoSuchFile;
  const std::optional<FileDefinition> definition = FileDefinition::from_block(*stored);
  if (!definition) throw Failure(Error::kFileDamaged, "", "Its .IDX file is not a file definition.");
  if (!block.file_definition.empty()) require_layout(*definition, block.file_definition);

  auto file = std::make_unique<OpenFile>(location, *definition,
                                         [this](const OpenFile& self) { return waiting_for_lock(&self); });
  block.handle = ++last_handle_;
  block.buffer->assign(definition->record_length, ' ');
  files_.emplace(block.handle, std::move(file));
  return Status::kDone;
}

Status FileHandler::create(RequestBlock& block) {
  close(block);
  const std::optional<FileDefinition> definition = FileDefinition::from_block(block.file_definition);
  if (!definition) throw Failure(Error::kBadDictionaryEntry);
  const FileLocation location = locate(block.file_name);
  // The same operator may be signed on in another window, and make the same work file meanwhile: each program must open
  // the file that it made.
  const std::optional<Descriptor> making_alone = take_work_file(location);
  OpenFile::create(location, *definition);
  return open(block);
}

void FileHandler::close(RequestBlock& block) {
  const auto closing = files_.extract(std::exchange(block.handle, 0));
  if (closing) closing.mapped()->end_burst();
}

void FileHandler::delete_file(std::string_view file_name) const noexcept {
  try {
    const FileLocation location = locate(file_name);
    remove_file(location.index_part());
    remove_file(location.data_part());
  } catch (const Failure&) {
    // No file can have been made under such a name.
  }
}

void FileHandler::release_locks() {
  // Inside a wait the others are let go of already, and the lock that the request waits for is not to be touched.
  if (in_lock_wait_) return;
  burst_ends_ = std::chrono::steady_clock::now() + kBurstLength;
  for (auto& [handle, file] : files_) file->end_burst();
}

void FileHandler::close_all() {
  release_locks();
  files_.clear();
}

void FileHandler::abandon_locks() noexcept {
  end_transaction();
  for (auto& [handle, file] : files_) file->abandon_burst();
}

std::optional<Descriptor> FileHandler::take_work_file(const FileLocation& location) {
  if (!location.is_work_file) return std::nullopt;
  Descriptor lock = open_lock_file(location.folder + location.name + ".LOCK");
  if (!take_lock_file(lock)) wait_for_work_file(location.name, lock);
  return lock;
}

void FileHandler::wait_for_work_file(const std::string& name, const Descriptor& lock) {
  struct WaitEnds {
    ~WaitEnds() {
      if (waiting.ended) waiting.ended();
    }
    const LockWaiting& waiting;
  } wait_ends{lock_waiting_};

  const auto since = std::chrono::steady_clock::now();
  while (!take_lock_file(lock)) {
    if (std::chrono::steady_clock::now() - since >= kLockPatience) {
      throw Failure(Error::kFileBusy, "", "It was not let go of within 30 seconds.");
    }
    release_locks();  // the other program may be waiting for one of ours
    if (lock_waiting_.wait) {
      lock_waiting_.wait(name, kLongWaitPause);
    } else {
      std::this_thread::sleep_for(kLongWaitPause);
    }
  }
}

// Whoever holds the lock that we want may be waiting for one of ours.
void FileHandler::yield_to_writers(const OpenFile* waiting) noexcept {
  for (auto& [handle, file] : files_) {
    if (file.get() != waiting && !file->location().is_work_file) file->abandon_burst();
  }
}

LockWaiting FileHandler::waiting_for_lock(const OpenFile* waiting) {
  return {
      .wait =
          [this, waiting](std::string_view held, std::chrono::milliseconds pause) {
            in_lock_wait_ = true;
            yield_to_writers(waiting);
            if (lock_waiting_.wait) {
              lock_waiting_.wait(held, pause);
            } else {
              std::this_thread::sleep_for(pause);
            }
          },
      .ended =
          [this] {
            if (lock_waiting_.ended) lock_waiting_.ended();
            in_lock_wait_ = false;
          },
  };
}

void FileHandler::begin_transaction(const std::vector<int>& handles) {
  if (transaction_) throw std::logic_error("A transaction is running already.");
  release_locks();

  // Every workstation locks the files in the order of their names, so that none waits for another in a circle.
  std::map<std::string, OpenFile*> members;
  for (const int handle : handles) {
    if (files_.contains(handle)) members.emplace(files_.at(handle)->location().name, files_.at(handle).get());
  }
  if (members.empty()) return;

  std::string_view at;  // the file in hand
  try {
    std::vector<std::pair<std::string_view, std::string>> schemas;
    for (int count = 0; const auto& [name, file] : members) {
      at = name;
      // SQLite commits all files attached to one connection together, provided that its main database is a real file.
      const std::string schema = count++ == 0 ? "main" : "file" + std::to_string(count);
      if (transaction_) {
        transaction_->await(name);
        transaction_->attach(file->location().data_part(), schema);
      } else {
        transaction_ = std::make_unique<Database>(file->location().data_part(), name, waiting_for_lock(nullptr));
      }
      transaction_->execute(join("PRAGMA ", schema, kTransactionCache));
      file->join(*transaction_, schema);
      schemas.emplace_back(name, schema);
    }
    // One file after the other, so that a wait can say for which.
    transaction_->execute("BEGIN");
    for (const auto& [name, schema] : schemas) {
      at = name;
      transaction_->await(std::string(name));
      RecordTables::lock_for_writing(*transaction_, schema);
    }
    // From now on, SQLite may have to wait for readers of any of them, and does not say which.
    transaction_files_ = one_of(members);
    transaction_->await(transaction_files_);
  } catch (Failure& failure) {
    end_transaction();
    if (failure.file_name.empty()) failure.file_name = at;
    if (failure.request.empty()) failure.request = "lock for a change";
    throw;
  }
}

void FileHandler::commit_transaction() {
  if (!transaction_) return;
  if (transaction_spoilt_) throw Failure(Error::kInputOutput, "", "A request of the transaction failed.");
  try {
    for (auto& [handle, file] : files_) {
      if (file->joined()) file->prepare_commit();
    }
    transaction_->execute("COMMIT");
  } catch (Failure& failure) {
    if (failure.file_name.empty()) failure.file_name = transaction_files_;
    if (failure.request.empty()) failure.request = "save";
    throw;
  }
  end_transaction(true);
}

void FileHandler::end_transaction(bool committed) noexcept {
  for (auto& [handle, file] : files_) file->leave(committed);
  transaction_.reset();
  transaction_spoilt_ = false;
  transaction_files_.clear();
}

}  // namespace kavlo
