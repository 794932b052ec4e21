#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/record.h"
#include "platform/clock.h"
#include "runtime/entry/field_order.h"
#include "screen/form_definition.h"

namespace kavlo {

// A field of the form in use. A program may change its type and whether it is required at any time.
class FormField : public FieldDefinition {
 public:
  explicit FormField(const FieldDefinition& definition)
      : FieldDefinition(definition), duplicate(blanks(length)), own_value_(blanks(length)) {}

  // From now on the value is that part of a record.
  void bind(const Field& record_field) { bound_.emplace(record_field); }

  // Always as wide as the field.
  [[nodiscard]] std::string_view value() const { return bound_ ? bound_->text() : own_value_; }
  void store(std::string_view text);

  std::string duplicate;  // what F10 gives
  bool refused = false;   // the value was refused when the field was last left

 private:
  std::optional<Field> bound_;
  std::string own_value_;
};

// The form in use: its fields with their values, and the page that is shown.
class Form {
 public:
  explicit Form(const FormDefinition& definition);

  // Binds fields 1, 2, 3 ... to parts of the main record.
  void bind(std::initializer_list<Field> record_fields);

  // Suits the form to the operator's date order and to the day.
  void load_form(DateOrder date_order, const DateTime& today);

  [[nodiscard]] std::string_view title() const { return definition_.title; }
  [[nodiscard]] int field_count() const { return static_cast<int>(fields_.size()); }
  [[nodiscard]] FormField& field(int field_no) { return fields_.at(field_no - 1); }
  [[nodiscard]] const FormField& field(int field_no) const { return fields_.at(field_no - 1); }
  [[nodiscard]] std::span<FormField> fields() { return fields_; }

  // What the field holds at the start of each new record.
  [[nodiscard]] std::string default_of(int field_no) const;

  [[nodiscard]] int first_field() const { return order_.front(); }
  [[nodiscard]] int last_field() const { return order_.back(); }
  [[nodiscard]] int next_field(int field_no, ExitKey exit_key) const;

  [[nodiscard]] const FormPage& page_shown() const { return definition_.pages[page]; }
  [[nodiscard]] bool is_on_page_shown(int field_no) const;

  // Forward or back by one, from the last page round to the first.
  void turn_page(ExitKey page_key);

  int page = 0;

 private:
  FormDefinition definition_;
  std::vector<FormField> fields_;
  FieldOrder order_;
  DateTime today_;
};

}  // namespace kavlo
