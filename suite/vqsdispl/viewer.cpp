/*
 * Pages through the operator's report file until Esc, then loads the chain's next program, or the
 * menu if none is named. main_line alternates between show, which redraws the whole screen from
 * the file, and scroll, which only changes top_ and left_. scroll may leave top_ too far down;
 * show pulls it back before drawing. show_line also widens width_, which limits how far scroll can
 * go sideways.
 */
#include "suite/vqsdispl/viewer.h"

#include <algorithm>

#include "runtime/text.h"

namespace kavlo {
namespace {

constexpr std::string_view kKeys =
    "<\x18\x19\x1B\x1A>=Scroll   <PgUp>/<PgDn>=Page   <Home>/<End>=First/last   <Esc>=Done";

constexpr int kSideStep = 28;  // two of them reach the far edge of 132 columns
constexpr char kPerforation = '\xFA';

// Where char is signed, bytes from 0x80 on are negative and would pass for control characters
// without the cast.
bool is_control(char byte) { return static_cast<unsigned char>(byte) < ' '; }

// Takes out a string that is meant for the printer and not for the reader, and tells whether it was there.
bool strip(std::string& text, std::string_view printer_string) {
  // A string without a control character might be ordinary report text, so it is left in place.
  // This also turns away an empty string, which the loop below would find again without end.
  if (std::ranges::none_of(printer_string, is_control)) return false;
  const std::size_t length = text.size();
  for (std::size_t at = text.find(printer_string); at != std::string::npos; at = text.find(printer_string, at)) {
    text.erase(at, printer_string.size());
  }
  return text.size() < length;
}

}  // namespace

void Viewer::main_line() {
  const ReportText report(join(chain().data_path, "REPORT.", operator_file_part(settings().oper_code)));
  while (true) {
    show(report);
    const Key key = console().wait_key();
    if (key == Key::kEsc) break;
    scroll(report, key);
  }
  if (chain().next.empty()) load_menu();
  load_program(chain().next);
}

void Viewer::show(const ReportText& report) {
  begin_screen(chain().title, kKeys);
  const ReportText::Offset size = report.size();
  if (size == 0) {
    console().show_message(12, "There is nothing to show: the report is empty.");
    show_rule(24);
    return;
  }

  top_ = std::min(top_, report.moved(size, -kRows));
  ReportText::Offset at = top_;
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    const std::optional<ReportText::Line> line = report.line_at(at);
    if (!line) break;
    show_line(row, line->text);
    at = line->next;
  }
  show_rule(24, position_text(at, size));
}

void Viewer::show_line(int row, std::string text) {
  // The eject string goes first, because it may itself contain a form feed and would no longer be
  // found once that was removed. Both calls have to run, hence two variables and no short-circuit.
  const bool ejects = strip(text, chain().eject_string);
  const bool feeds = strip(text, "\f");
  strip(text, chain().page_setup_string);
  strip(text, chain().report_end_string);
  if (ejects || feeds) {
    console().set_colors(settings().extra);
    // The perforation is drawn before the text, so that whatever else the line holds is printed
    // over it.
    console().print_at(row, 1, std::string(kScreenColumns, kPerforation));
    console().color_normal();
  }
  const std::string_view visible = right_trimmed(text);
  console().print_at(row, 1, slice(visible, left_ + 1, kScreenColumns));
  width_ = std::max(width_, static_cast<int>(visible.size()));
}

std::string Viewer::position_text(ReportText::Offset shown_to, ReportText::Offset size) const {
  // "End" is tested first, so a report that fits on one screen says that and not "Top". The
  // percentage counts bytes: 5000 of 20000 shown gives 25%.
  std::string text = shown_to >= size ? "End" : top_ == 0 ? "Top" : std::to_string(shown_to * 100 / size) + '%';
  if (width_ > kScreenColumns) {
    text += join(", columns ", std::to_string(left_ + 1), '-', std::to_string(left_ + kScreenColumns), " of ",
                 std::to_string(width_));
  }
  return text;
}

void Viewer::scroll(const ReportText& report, Key key) {
  switch (key) {
    case Key::kDown:
    case Key::kUp:
      top_ = report.moved(top_, key == Key::kDown ? 1 : -1);
      break;
    case Key::kPgDn:
    case Key::kPgUp:
      top_ = report.moved(top_, key == Key::kPgDn ? kRows : -kRows);
      break;
    case Key::kEnd:
    case Key::kHome:
      // The end of the file is past the last line; show turns it into the start of the last page.
      top_ = key == Key::kEnd ? report.size() : 0;
      break;
    case Key::kRight:
    case Key::kLeft:
      // width_ starts at the screen width and never shrinks, so the upper limit is not below 0, as
      // std::clamp requires. On 80 columns with a width of 132, left_ goes 0, 28, 52, and back
      // over 24 to 0.
      left_ = std::clamp(left_ + (key == Key::kRight ? kSideStep : -kSideStep), 0, width_ - kScreenColumns);
      break;
    default:
      console().beep();
  }
}

}  // namespace kavlo
