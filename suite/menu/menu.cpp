/*
 * Shows the tasks in two columns under their group headings and starts the one that the operator
 * chooses. The constructor fixes each entry's place once; after that, main_line draws the screen,
 * waits for a key, and either moves the bar or starts a task, until Esc ends the program. chosen_
 * is an index into entries_ that drawing, moving and starting share, and start saves it in the
 * chain block for the menu's next run.
 */
#include "suite/menu/menu.h"

#include <algorithm>
#include <cstdlib>

#include "report/print_capture.h"
#include "runtime/decimal.h"
#include "runtime/error_report.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

// Lets the bar stand where it stood when the operator comes back.
constexpr std::string_view kChoiceVariable = "MENU.CHOICE";

constexpr std::string_view kKeys = "<\x18\x19\x1B\x1A>=Choose   <Enter>=Start   <Esc>=Leave";

constexpr int kCompanyRow = 3;
constexpr int kTopRow = 5;
constexpr int kBottomRow = 20;
constexpr int kAboutRow = 22;
constexpr int kLeftColumn = 6;
constexpr int kRightColumn = 44;
constexpr std::size_t kBarWidth = 33;

}  // namespace

// A group's heading goes in the row above its first entry, hence the 2 added: the first group has
// its heading in row 5 and its entries from row 6. A later group gets a blank row before its
// heading as well.
Menu::Menu(const Platform& platform, std::string name) : StandIn(platform), name_(std::move(name)) {
  Place place{kTopRow - 1, kLeftColumn};
  for (const Task& task : all_tasks()) {
    const bool begins_group = entries_.empty() || entries_.back().task->group != task.group;
    if (begins_group) {
      place.row += 2;
      const auto group_size = std::ranges::count(all_tasks(), task.group, &Task::group);
      // A group is never split between the columns: five entries from row 17 would end in row 21,
      // past 20, so the whole group moves to the right. The count covers the entire list, so tasks
      // of one group must stand together in it.
      if (place.row + group_size - 1 > kBottomRow) place = {kTopRow + 1, kRightColumn};
    }
    entries_.push_back({&task, place, begins_group});
    ++place.row;
  }
}

void Menu::main_line() {
  // The saved choice is only text in the block, so it is clamped to an index that exists.
  chosen_ = std::clamp<int>(whole_value_of(chain().other(kChoiceVariable)), 0, std::ssize(entries_) - 1);
  while (true) {
    show();
    const Key key = console().wait_key();
    if (key == Key::kEsc) return;
    if (key == Key::kEnter) {
      start(*entries_[chosen_].task);
    } else {
      move(key);
    }
  }
}

void Menu::show() {
  begin_screen("Accounts Receivable", kKeys);
  console().color_title();
  console().show_message(kCompanyRow, trimmed(settings().company_name));
  for (const Entry& entry : entries_) {
    const auto [row, column] = entry.place;
    console().color_message();
    if (entry.begins_group) console().print_at(row - 1, column, entry.task->group);

    // Addresses are compared, so the loop must go over entries_ by reference.
    const bool chosen = &entry == &entries_[chosen_];
    console().set_colors(chosen ? settings().input : settings().normal);
    console().print_at(row, column, left_aligned(join(chosen ? "\x10 " : "  ", entry.task->caption), kBarWidth));
  }
  console().color_title();
  console().show_message(kAboutRow, entries_[chosen_].task->about);
  show_printer_note();
}

void Menu::move(Key key) {
  const int count = static_cast<int>(entries_.size());
  switch (key) {
    case Key::kDown:
      chosen_ = (chosen_ + 1) % count;
      break;
    case Key::kUp:
      // Adding count first keeps the remainder from being negative: with 10 entries, going up from
      // 0 gives 9 % 10, the last one.
      chosen_ = (chosen_ + count - 1) % count;
      break;
    case Key::kLeft:
    case Key::kRight:
      chosen_ = nearest_in_other_column();
      break;
    case Key::kHome:
      chosen_ = 0;
      break;
    case Key::kEnd:
      chosen_ = count - 1;
      break;
    default:
      console().beep();
  }
}

int Menu::nearest_in_other_column() const {
  const Place here = entries_[chosen_].place;
  const auto distance = [here](const Entry& entry) {
    // Entries in the bar's own column get a distance as large as the screen, so any entry in the
    // other column is nearer. Between two at equal distance, min_element takes the earlier one.
    return entry.place.column == here.column ? kScreenRows : std::abs(entry.place.row - here.row);
  };
  return static_cast<int>(std::ranges::min_element(entries_, {}, distance) - entries_.begin());
}

void Menu::start(const Task& task) {
  // Nothing that the last choice left in the block may steer this one.
  chain().state = "1";
  chain().menu = name_;
  chain().next = task.program;
  chain().parameter = task.parameter;
  chain().report_options.clear();
  PrintCapture(chain()).lpt_capture(PrintCapture::Switch::kEnd);
  // Must come before load_program, which writes the chain file from the block.
  chain().set_other(kChoiceVariable, std::to_string(chosen_));
  try {
    // A task with output goes through the options program first, which finds the task's own
    // program in next.
    load_program(task.output == Output::kNone ? task.program : kOptionsProgram);
  } catch (const Failure& failure) {
    // After the report, main_line draws the menu again with the bar where it was.
    lib_report_error(console(), failure, settings().oper_code);
  }
}

}  // namespace kavlo
