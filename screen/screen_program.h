#pragma once

#include <initializer_list>
#include <string_view>

#include "datafiles/data_file.h"
#include "screen/main_file.h"
#include "screen/screen.h"
#include "shell/program.h"

namespace kavlo {

// A program with which the operator adds, changes, deletes, searches and browses the records of one file through one
// form. It binds the form in its constructor, opens its files, and overrides the ScreenHooks that it needs.
class ScreenProgram : public Program, public ScreenHooks {
 protected:
  ScreenProgram(const Platform& platform, std::string_view name, const FormDefinition& form);

  // Makes `file` the main file, and the form's fields 1, 2, 3 ... views of its record.
  template <typename Layout>
  void bind_main_file(DataFile<Layout>& file, std::initializer_list<Field> fields) {
    main_file_.bind(file, file);
    form().bind(fields);
  }

  // At the start, when the program has its name and the menu is named as the next. A refusal ends the program.
  virtual Answer program_init() { return Answer::kGoOn; }
  virtual Answer open_program_files() = 0;

  // At the exit point: also when the files were never opened, and again after a further error. Files that are left
  // open are closed at the hand-over. When the program has been told to go, both run too, but no program is loaded.
  virtual void close_program_files() {}
  virtual void program_finish() {}

  Status main_file_request(Request request) override { return main_file_.file().request(request); }

  // The main record as it is on file, whatever has been typed over it since it was read.
  [[nodiscard]] const std::string& record_as_read() const { return main_file_.as_read(); }

  [[nodiscard]] Books& books() { return books_; }
  [[nodiscard]] Screen& screen() { return screen_; }
  [[nodiscard]] Form& form() { return screen_.form; }

 private:
  void main_line() final;
  void exit_point() final;
  void close_down_at_once() final;

  Answer open_screen_files();

  std::string_view name_;
  Books books_{file_handler(), chain()};
  Screen screen_;
  MainFile main_file_{*this};
  bool started_ = false;
};

}  // namespace kavlo
