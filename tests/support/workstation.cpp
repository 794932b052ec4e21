/*
 * Runs a program on a thread of its own and trades a turn with the test thread, so that one side
 * sleeps while the other works. A test call queues a key or moves the time, gives up the turn and
 * blocks until the program waits for a key or ends. Both sides use the same plain fields, and the
 * handover of the turn orders their accesses. A program ends by returning, or by an exception when
 * it loads another or loses its terminal.
 */
#include "tests/support/workstation.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/code_page.h"
#include "tests/support/keys.h"

namespace kavlo {
namespace {

using std::chrono::milliseconds;

// Thrown by `load` to unwind the program's stack, so that a successful load does not return to its
// caller.
struct HandedOver {};

struct PrinterFault {
  std::size_t bytes_accepted;
  Error error;
};

// Holds the fault by reference, so that breaking or repairing the printer also affects sinks that
// are already open, and all of them draw on one allowance.
class FaultySink : public Sink {
 public:
  FaultySink(std::unique_ptr<Sink> sink, std::optional<PrinterFault>& fault) : sink_(std::move(sink)), fault_(fault) {}

  std::size_t write(std::string_view bytes) override {
    if (!fault_) return sink_->write(bytes);
    if (fault_->bytes_accepted == 0) throw Failure(fault_->error, "LPT1:");
    // With 10 bytes left and 25 offered, at most 10 are passed on and the count returned is short;
    // once the allowance is 0, the next write throws.
    const std::size_t written = sink_->write(bytes.substr(0, fault_->bytes_accepted));
    fault_->bytes_accepted -= written;
    return written;
  }

  void close(Durability durability) override { sink_->close(durability); }
  bool take_printer() override { return sink_->take_printer(); }

 private:
  std::unique_ptr<Sink> sink_;
  std::optional<PrinterFault>& fault_;
};

}  // namespace

// The platform as the program sees it. The program has a thread of its own, but never runs at the same time as the
// test.
class Workstation::Machine : public Terminal, public Clock, public Printer, public Loader {
 public:
  explicit Machine(Workstation& station) : station_(station) {}
  // The thread must be joined here, before the mutex and the condition that it uses are destroyed.
  ~Machine() override { hang_up(); }

  void start(std::function<int(const Platform&)> program) {
    // The old program has to be gone before its state is reset, and the flag must be cleared again
    // or the new program would be thrown out at its first wait. Queued keys, time and poll actions
    // carry over.
    hang_up();
    hung_up_ = false;
    running = true;
    polls_ = 0;
    loaded.clear();
    exit_status.reset();
    thread_ = std::thread([this, program = std::move(program)] {
      await_turn(true);
      try {
        exit_status = program({*this, *this, *this, *this, station_.installation});
      } catch (const HandedOver&) {
        station_.chain = ChainBlock::read(station_.installation.chain_file);
      } catch (const ToldToGo&) {
        // The test is over.
      }
      // Cleared before the turn goes back, so that the test finds the program ended as soon as it
      // wakes.
      running = false;
      give_turn(false);
    });
    let_program_run();
  }

  // Call this only while `running` is set, since otherwise nobody would give the turn back.
  void let_program_run() {
    give_turn(true);
    await_turn(false);
  }

  void show(const ScreenImage& shown) override { image = shown; }
  void beep() override { ++beeps; }
  void discard_keys() override { keys.clear(); }
  void release(std::string_view message) override { last_message = message; }

  // Patience is measured on the simulated time. With 500 ms of it, passing 300 ms wakes the loop,
  // which sleeps again; passing another 200 ms returns nothing.
  std::optional<Key> read_key(std::optional<milliseconds> patience) override {
    const milliseconds began = time;
    while (keys.empty()) {
      if (patience && time - began >= *patience) return std::nullopt;
      give_turn(false);
      await_turn(true);
      if (hung_up_) throw ToldToGo{};
    }
    return take_key();
  }

  std::optional<Key> poll_key() override {
    // The action is removed as it runs, so it happens once, and keys that it queues can be taken
    // by this same poll. It runs on the program's thread, so it must not press keys or pass time:
    // both would wait for a turn that nobody gives.
    if (const auto due = poll_actions.extract(++polls_)) due.mapped()();
    return take_key();
  }

  [[nodiscard]] DateTime now() const override { return station_.now; }

  // Each poll takes a while, so that progress is shown, and locks are let go, at every record.
  [[nodiscard]] milliseconds timer() const override { return time + milliseconds(polls_ * 250); }

  std::unique_ptr<Sink> open_port(const std::string& path, Port port) override {
    return std::make_unique<FaultySink>(real_printer().open_port(path, port), printer_fault);
  }

  std::unique_ptr<Sink> open_job(const std::string& prefix, const JobTicket& ticket) override {
    return std::make_unique<FaultySink>(real_printer().open_job(prefix, ticket), printer_fault);
  }

  void load(const std::string& name) override {
    // A failure here leaves the program running, free to report it.
    if (name.empty() || station_.missing_programs.contains(name)) throw Failure(Error::kFileNotFound, name);
    loaded = name;
    throw HandedOver{};
  }

  ScreenImage image;
  int beeps = 0;
  std::string last_message;
  std::deque<Key> keys;
  std::map<int, std::function<void()>> poll_actions;
  milliseconds time{0};
  std::optional<PrinterFault> printer_fault;
  bool running = false;
  std::string loaded;
  std::optional<int> exit_status;

 private:
  [[nodiscard]] SystemPrinter real_printer() const {
    return SystemPrinter(station_.installation.spooler, station_.printer_patience);
  }

  std::optional<Key> take_key() {
    if (keys.empty()) return std::nullopt;
    const Key key = keys.front();
    keys.pop_front();
    return key;
  }

  // A sleeping `read_key` wakes and throws, but only once the queued keys are used up. A thread
  // that has already ended still needs its join.
  void hang_up() {
    hung_up_ = true;
    while (running) let_program_run();
    if (thread_.joinable()) thread_.join();
  }

  void give_turn(bool to_program) {
    const std::lock_guard lock(mutex_);
    programs_turn_ = to_program;
    turn_changed_.notify_all();
  }

  void await_turn(bool of_program) {
    std::unique_lock lock(mutex_);
    // The condition is tested under the lock, so a turn given before the wait begins is not
    // missed.
    turn_changed_.wait(lock, [&] { return programs_turn_ == of_program; });
  }

  Workstation& station_;
  int polls_ = 0;
  bool hung_up_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable turn_changed_;
  bool programs_turn_ = false;
};

Workstation::Workstation(const Office& office)
    : chain(office.sign_on()),
      installation{.own_folder = bin_folder(),
                   .chain_file = Descriptor::create_unique(office.path("chain")).path(),
                   .printer = office.path("printer")},
      machine_(std::make_unique<Machine>(*this)) {}

// `machine_` is the last member and so is destroyed first, which ends the program while the
// members that it refers to still exist.
Workstation::~Workstation() = default;

void Workstation::start(std::function<int(const Platform&)> program) {
  // After a handover `chain` is the block that came back, so another start passes it on, with its
  // shared settings replaced if `settings` is set.
  if (settings) chain.shared_settings = settings->pack();
  chain.write(installation.chain_file);
  machine_->start(std::move(program));
}

void Workstation::type(std::string_view keys) {
  for (const Key key : keys_of(keys)) press(key);
}

void Workstation::press(Key key) {
  ASSERT_TRUE(waiting()) << "The program ended before all keys were typed.\n" << screen();
  machine_->keys.push_back(key);
  machine_->let_program_run();
}

void Workstation::type_at_poll(int poll, std::string_view keys) {
  // Replaces whatever keys are still queued at that moment.
  at_poll(poll, [this, typed = keys_of(keys)] { machine_->keys.assign(typed.begin(), typed.end()); });
}

void Workstation::at_poll(int poll, std::function<void()> action) { machine_->poll_actions[poll] = std::move(action); }

void Workstation::pass_time(milliseconds time) {
  machine_->time += time;
  if (waiting()) machine_->let_program_run();
}

void Workstation::break_printer(std::size_t bytes_accepted, Error error) {
  machine_->printer_fault = {bytes_accepted, error};
}

void Workstation::repair_printer() { machine_->printer_fault.reset(); }

std::string Workstation::row(int number) const {
  std::string bytes;
  for (const Cell& cell : image().cells.at(number - 1)) bytes += cell.character;
  // Blanks are trimmed while the row is still in the program's own character set, before the
  // conversion.
  return to_utf8(right_trimmed(bytes));
}

std::string Workstation::screen() const {
  std::string text;
  for (int number = 1; number <= kScreenRows; ++number) text += row(number) + '\n';
  return text;
}

testing::AssertionResult Workstation::shows(std::string_view text) const {
  return testing::AssertionResult(screen().find(text) != std::string::npos) << "the screen:\n" << screen();
}

const ScreenImage& Workstation::image() const { return machine_->image; }
int Workstation::beeps() const { return machine_->beeps; }
const std::string& Workstation::last_message() const { return machine_->last_message; }
// While the test has the turn, a running program can only be asleep in `read_key`.
bool Workstation::waiting() const { return machine_->running; }
const std::string& Workstation::loaded() const { return machine_->loaded; }
std::optional<int> Workstation::exit_status() const { return machine_->exit_status; }

}  // namespace kavlo
