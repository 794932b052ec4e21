/*
 * Holds the values and the field order of the form in use. A value lives in the field itself until
 * it is bound, and from then on in the record buffer, so a read of the file changes what the form
 * shows.
 */
#include "screen/form.h"

#include <numeric>

namespace kavlo {

void FormField::store(std::string_view text) {
  if (bound_) {
    *bound_ = text;
  } else {
    // Padded here because value() promises the full width of the field.
    own_value_ = left_aligned(text, length);
  }
}

Form::Form(const FormDefinition& definition)
    : definition_(definition),
      fields_(definition.fields.begin(), definition.fields.end()),
      order_(definition.fields.size()) {
  std::iota(order_.begin(), order_.end(), 1);
}

void Form::bind(std::initializer_list<Field> record_fields) {
  for (int field_no = 1; const Field& record_field : record_fields) field(field_no++).bind(record_field);
}

void Form::load_form(DateOrder date_order, const DateTime& today) {
  today_ = today;
  if (date_order != DateOrder::kDayFirst) return;
  std::vector<FieldDefinition> adapted(definition_.fields.begin(), definition_.fields.end());
  // Works on a copy and takes back only the places, so bindings, values and program changes to the
  // fields survive.
  lib_adapt_date_fields(adapted, order_);
  for (std::size_t index = 0; index < adapted.size(); ++index) fields_[index].place = adapted[index].place;
}

std::string Form::default_of(int field_no) const {
  const FieldDefinition& defined = definition_.fields[field_no - 1];
  if (defined.supplied_by_program()) return "";
  if (defined.default_value != kTodayMarker || !is_date_part(defined.type)) return std::string(defined.default_value);
  return defined.type == FieldType::kMonth ? today_.mm() : defined.type == FieldType::kDay ? today_.dd() : today_.yy();
}

// Passes over fields that are not typed or that the program supplies.
int Form::next_field(int field_no, ExitKey exit_key) const {
  return lib_next_field(order_, field_no, exit_key, [this](int candidate) {
    return is_typed(field(candidate).type) && !field(candidate).supplied_by_program();
  });
}

bool Form::is_on_page_shown(int field_no) const {
  return definition_.pages.size() == 1 || field(field_no).page == page;
}

void Form::turn_page(ExitKey page_key) {
  const int count = static_cast<int>(definition_.pages.size());
  // Going back adds count - 1 to avoid a negative remainder: with 3 pages, page 0 gives (0 + 2) %
  // 3 = 2.
  page = (page + (page_key == ExitKey::kPageDown ? 1 : count - 1)) % count;
}

}  // namespace kavlo
