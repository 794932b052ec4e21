/*
 * Gives the screen tests a program to run and a fixture to run it in. The field table decides both
 * what is asked on the two pages and, through the constructor, where the values lie in the
 * employee record. The hooks supply the one value that the program fills in itself and the client
 * list offered by help. The fixture's start() runs the program and types the first keys, and
 * staff() reads back what was stored.
 */
#pragma once

#include "datafiles/records/client.h"
#include "datafiles/records/employee.h"
#include "screen/file_choices.h"
#include "screen/screen_program.h"
#include "tests/support/workstation.h"

namespace kavlo {

// A small program on the engine, with the kinds of field that the real ones do not have. Its first page is
// "101 Ann   04-15-24", its second the rest of the record.
class StaffScreen : public ScreenProgram {
 public:
  static constexpr Caption kFirstPage[] = {{{4, 1}, "___ _____ __-__-__"}};
  static constexpr Caption kSecondPage[] = {{{3, 1}, "Second page"}};
  static constexpr FormPage kPages[] = {{kFirstPage}, {kSecondPage}};
  static constexpr Place kNowhere{0, 0};  // the fields of the clock are kept but never shown
  static constexpr FieldDefinition kFields[] = {
      {.length = 3, .place = {4, 1}, .required = true, .fill = true, .min = "100", .max = "899"},
      {.length = 5, .place = {4, 5}},
      month_field({4, 11}, Presence::kOptional),
      day_field({4, 14}, Presence::kOptional),
      {.type = FieldType::kYear, .length = 2, .place = {4, 17}, .default_value = kTodayMarker},
      {.type = FieldType::kNumber, .length = 6, .place = {5, 1}, .decimals = -2, .page = 1},
      {.length = 4, .place = {5, 8}, .decimals = 1, .page = 1},
      {.length = 1, .place = {6, 1}, .default_value = kNoInputMarker, .page = 1},
      {.length = 4, .place = {6, 3}, .default_value = "none", .page = 1},
      {.type = FieldType::kTodayMonth, .length = 2, .place = kNowhere, .page = 1},
      {.type = FieldType::kTodayDay, .length = 2, .place = kNowhere, .page = 1},
      {.type = FieldType::kTodayYear, .length = 2, .place = kNowhere, .page = 1},
      {.type = FieldType::kNowHour, .length = 2, .place = kNowhere, .page = 1},
      {.type = FieldType::kNowMinute, .length = 2, .place = kNowhere, .page = 1},
  };
  // Counted from 1, so this is the field whose default is "none".
  static constexpr int kClientField = 9;

  explicit StaffScreen(const Platform& platform) : ScreenProgram(platform, "STAFF", {"Staff", kPages, kFields}) {
    bind_main_file(employee_, {});
    // Fields lie end to end from byte 1: code 1-3, name 4-8, month 9-10. Reordering kFields
    // therefore changes the record that the tests compare.
    for (std::size_t position = 1; FormField & field : form().fields()) {
      field.bind({employee_, position, field.length});
      position += field.length;
    }
  }

 private:
  Answer open_program_files() override {
    employee_.open();
    client_.open();
    return Answer::kGoOn;
  }

  Entry program_field(int /*field_no*/, std::string_view /*value*/) override { return {"*"}; }

  void help_hook(HelpRequest& request) override {
    // The request is given a pointer, so the list is a member and not a local.
    if (request.help_number == kClientField) request.choices = &clients_;
  }

  DataFile<Employee> employee_{books()};
  DataFile<Client> client_{books()};
  // Declared after client_, since its initializer uses that file's members.
  FileChoices clients_{client_, client_.number, client_.name};
};

class StaffScreenTest : public testing::Test {
 protected:
  // The help text STAFF.HLP is read from this folder, where a test can write it.
  StaffScreenTest() { station.installation.own_folder = office.path(""); }

  void start(std::string_view keys = "") {
    station.start<StaffScreen>();
    station.type(keys);
  }

  // The code and name of each record.
  [[nodiscard]] Lines staff() const {
    Lines records = office.dump("EMPLOYEE");
    for (std::string& record : records) record = right_trimmed(slice(record, 1, 8));
    return records;
  }

  Office office;
  Workstation station{office};
};

}  // namespace kavlo
