#include "platform/curses_terminal.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/code_page.h"

namespace kavlo {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds kPollInterval{2};
constexpr int kEscapeDelayMilliseconds = 25;

constexpr std::pair<int, Key> kSpecialKeys[] = {
    {KEY_BACKSPACE, Key::kBackspace},
    {KEY_ENTER, Key::kEnter},
    {KEY_BTAB, Key::kBackTab},
    {KEY_HOME, Key::kHome},
    {KEY_END, Key::kEnd},
    {KEY_UP, Key::kUp},
    {KEY_DOWN, Key::kDown},
    {KEY_LEFT, Key::kLeft},
    {KEY_RIGHT, Key::kRight},
    {KEY_PPAGE, Key::kPgUp},
    {KEY_NPAGE, Key::kPgDn},
    {KEY_IC, Key::kIns},
    {KEY_DC, Key::kDel},
    {KEY_F(11), Key::kF11},
    {KEY_F(12), Key::kF12},
};

// The keys that the key bars name, as xterm, the Linux console, rxvt, screen and tmux send them, in both the normal and
// the keypad form of the cursor keys. An emulator that is told to be a VT100, say, still sends its own, which that
// type's description lacks. A sequence that the description gives to a key that we understand stays that key.
constexpr std::pair<const char*, int> kCommonSequences[] = {
    {"\x1B[A", KEY_UP},      {"\x1B[B", KEY_DOWN},    {"\x1B[C", KEY_RIGHT},    {"\x1B[D", KEY_LEFT},
    {"\x1BOA", KEY_UP},      {"\x1BOB", KEY_DOWN},    {"\x1BOC", KEY_RIGHT},    {"\x1BOD", KEY_LEFT},
    {"\x1B[H", KEY_HOME},    {"\x1BOH", KEY_HOME},    {"\x1B[1~", KEY_HOME},    {"\x1B[7~", KEY_HOME},
    {"\x1B[F", KEY_END},     {"\x1BOF", KEY_END},     {"\x1B[4~", KEY_END},     {"\x1B[8~", KEY_END},
    {"\x1B[2~", KEY_IC},     {"\x1B[3~", KEY_DC},     {"\x1B[5~", KEY_PPAGE},   {"\x1B[6~", KEY_NPAGE},
    {"\x1B[Z", KEY_BTAB},    {"\x1BOM", KEY_ENTER},   {"\x1BOP", KEY_F(1)},     {"\x1BOQ", KEY_F(2)},
    {"\x1BOR", KEY_F(3)},    {"\x1BOS", KEY_F(4)},    {"\x1BOT", KEY_F(5)},     {"\x1BOU", KEY_F(6)},
    {"\x1BOV", KEY_F(7)},    {"\x1BOW", KEY_F(8)},    {"\x1BOX", KEY_F(9)},     {"\x1BOY", KEY_F(10)},
    {"\x1BOZ", KEY_F(11)},   {"\x1B[11~", KEY_F(1)},  {"\x1B[12~", KEY_F(2)},   {"\x1B[13~", KEY_F(3)},
    {"\x1B[14~", KEY_F(4)},  {"\x1B[15~", KEY_F(5)},  {"\x1B[17~", KEY_F(6)},   {"\x1B[18~", KEY_F(7)},
    {"\x1B[19~", KEY_F(8)},  {"\x1B[20~", KEY_F(9)},  {"\x1B[21~", KEY_F(10)},  {"\x1B[23~", KEY_F(11)},
    {"\x1B[24~", KEY_F(12)}, {"\x1B[[A", KEY_F(1)},   {"\x1B[[B", KEY_F(2)},    {"\x1B[[C", KEY_F(3)},
    {"\x1B[[D", KEY_F(4)},   {"\x1B[[E", KEY_F(5)},   {"\x1B[1;2P", KEY_F(13)}, {"\x1B[1;2Q", KEY_F(14)},
    {"\x1B[25~", KEY_F(13)}, {"\x1B[26~", KEY_F(14)},
};

constexpr short kCursesColors[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

std::optional<Key> special_key(int code) {
  const auto after = [](Key first, int steps) { return Key{static_cast<int>(first) + steps}; };
  if (code >= KEY_F(1) && code <= KEY_F(10)) return after(Key::kF1, code - KEY_F(1));
  if (code >= KEY_F(13) && code <= KEY_F(22)) return after(Key::kShiftF1, code - KEY_F(13));
  for (const auto& [curses_code, key] : kSpecialKeys) {
    if (curses_code == code) return key;
  }
  return std::nullopt;
}

// Swallows the rest of a sequence that curses does not know, so that a strange key cannot pass for Esc.
bool skip_unknown_sequence() {
  int next = getch();
  if (next != '[' && next != 'O') {
    if (next != ERR) ungetch(next);
    return false;
  }
  do {
    next = getch();
  } while (next != ERR && next < '@');
  return true;
}

std::optional<Key> ordinary_key(wchar_t character) {
  if (character == L'\x7F') return Key::kBackspace;
  if (character == L'\n') return Key::kEnter;
  if (character == L'\x1B' && skip_unknown_sequence()) return std::nullopt;
  const std::optional<char> byte = byte_of(character);
  return byte ? std::optional(character_key(*byte)) : std::nullopt;
}

int palette_size() { return COLORS >= 16 && COLOR_PAIRS >= 256 ? 16 : 8; }

// Numbered so that pair 0, which cannot be redefined, is white on black.
short pair_number(int foreground, int background) {
  const int size = palette_size();
  return static_cast<short>(background % size * size + (foreground % size ^ 7));
}

void define_colors() {
  start_color();
  const auto curses_color = [](int color) { return static_cast<short>(kCursesColors[color & 7] + (color & 8)); };
  for (int foreground = 0; foreground < palette_size(); ++foreground) {
    for (int background = 0; background < palette_size(); ++background) {
      init_pair(pair_number(foreground, background), curses_color(foreground), curses_color(background));
    }
  }
}

void draw_cell(int row, int column, const Cell& cell) {
  const int foreground = cell.colors.foreground & 15;
  const int background = cell.colors.background & 15;
  attr_t attributes = (cell.colors.foreground & 16) != 0 ? A_BLINK : A_NORMAL;
  if (foreground >= palette_size()) attributes |= A_BOLD;
  if (!has_colors() && background > foreground) attributes |= A_REVERSE;

  const wchar_t glyph[] = {glyph_of(cell.character), L'\0'};
  cchar_t drawn{};
  setcchar(&drawn, glyph, attributes, has_colors() ? pair_number(foreground, background) : short{0}, nullptr);
  mvadd_wchnstr(row, column, &drawn, 1);
}

std::string_view character_set() { return nl_langinfo(CODESET); }

// The screen is drawn in UTF-8 alone. A locale of another character set lacks most of code page 437, the rules,
// shades, pointer and arrows among them, and stand-ins would make different bytes of the data look alike.
void choose_locale() {
  std::setlocale(LC_CTYPE, "");
  // Without a locale of its own, the terminal is taken to be UTF-8, as every current one is.
  if (character_set() == "ANSI_X3.4-1968") std::setlocale(LC_CTYPE, "C.UTF-8");
  if (character_set() != "UTF-8") {
    throw std::runtime_error(std::string("the character set of this locale, ") + std::string(character_set()) +
                             ", cannot show the screen's rules, pointer and arrows; this program needs a UTF-8 "
                             "locale, such as C.UTF-8");
  }
}

// A terminal that can only write on at the bottom, as a printing terminal does, cannot show a screen.
bool can_place_cursor() { return tigetstr("cup") != nullptr; }

std::string terminal_type() {
  const char* type = std::getenv("TERM");
  return type != nullptr ? type : "";
}

bool window_too_small() { return LINES < kScreenRows || COLS < kScreenColumns; }

// Waits until there may be input, the window has changed, or a signal has come.
void await_input(int timeout_milliseconds) {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  if (poll(&input, 1, timeout_milliseconds) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    note_told_to_go();
  }
  check_told_to_go();
}

class CursesTerminal : public Terminal {
 public:
  CursesTerminal() {
    choose_locale();
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
      throw std::runtime_error("this program needs a terminal for its input and its output");
    }
    // The window's own size counts. Curses would believe LINES and COLUMNS over it, at the start and whenever the
    // window changes, and they may be left over from another window or from before a change.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) throw std::runtime_error("this program needs a terminal, and TERM set to its type");
    if (!can_place_cursor()) {
      endwin();
      delscreen(screen_);
      throw std::runtime_error(std::string("a terminal of type ") + terminal_type() +
                               " cannot place the cursor; set TERM to the type of this terminal, such as xterm");
    }

    cbreak();
    noecho();
    nonl();
    keypad(stdscr, true);
    nodelay(stdscr, true);
    set_escdelay(kEscapeDelayMilliseconds);
    for (const auto& [sequence, code] : kCommonSequences) {
      const int described = key_defined(sequence);
      if (described == 0 || (described > 0 && !special_key(described))) define_key(sequence, code);
    }
    if (has_colors()) define_colors();
    switch_off_suspend();
  }

  ~CursesTerminal() override {
    if (!isendwin()) endwin();
    delscreen(screen_);
  }

  void show(const ScreenImage& image) override {
    const bool afresh = !shown_ || window_too_small();
    if (afresh) erase();
    if (window_too_small()) {
      mvaddstr(0, 0, "Please make this window larger: at least 80 x 25.");
    } else {
      draw(image, afresh);
    }
    shown_ = image;
    refresh();
  }

  void beep() override { ::beep(); }

  std::optional<Key> read_key(std::optional<milliseconds> patience) override {
    const auto began = steady_clock::now();
    while (true) {
      check_told_to_go();
      if (const std::optional<Key> key = waiting_key()) return key;
      const auto waited = std::chrono::duration_cast<milliseconds>(steady_clock::now() - began);
      if (patience && waited >= *patience) return std::nullopt;
      await_input(patience ? static_cast<int>((*patience - waited).count()) : -1);
    }
  }

  std::optional<Key> poll_key() override {
    check_told_to_go();
    const auto now = steady_clock::now();
    if (now < next_poll_) return std::nullopt;
    await_input(0);
    const std::optional<Key> key = waiting_key();
    if (!key) next_poll_ = now + kPollInterval;
    return key;
  }

  void discard_keys() override {
    while (waiting_key()) continue;
  }

  void release(std::string_view last_message) override {
    if (!isendwin()) endwin();
    if (!last_message.empty()) std::puts(to_utf8(last_message).c_str());
    std::fflush(stdout);
  }

 private:
  // Ctrl-Z is switched off, because a stopped program could be holding a lock on the books.
  static void switch_off_suspend() {
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE;
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    def_prog_mode();
  }

  void draw(const ScreenImage& image, bool afresh) const {
    for (int row = 0; row < kScreenRows; ++row) {
      if (!afresh && image.cells[row] == shown_->cells[row]) continue;
      for (int column = 0; column < kScreenColumns; ++column) draw_cell(row, column, image.cells[row][column]);
    }
    curs_set(image.cursor_visible ? 1 : 0);
    move(image.cursor.row - 1, std::min(image.cursor.column, kScreenColumns) - 1);
  }

  // Keys typed into a window that cannot show the screen are dropped.
  std::optional<Key> waiting_key() {
    wint_t code = 0;
    for (int kind = get_wch(&code); kind != ERR; kind = get_wch(&code)) {
      const bool special = kind == KEY_CODE_YES;
      if (special && code == KEY_RESIZE && shown_) show(*std::exchange(shown_, std::nullopt));
      const auto key = special ? special_key(static_cast<int>(code)) : ordinary_key(static_cast<wchar_t>(code));
      if (key && !window_too_small()) return key;
    }
    return std::nullopt;
  }

  SCREEN* screen_ = nullptr;
  std::optional<ScreenImage> shown_;
  steady_clock::time_point next_poll_;
};

}  // namespace

std::unique_ptr<Terminal> open_terminal() { return std::make_unique<CursesTerminal>(); }

}  // namespace kavlo
