/*
 * Decides whether an entered value may stand in its field, and in what form it is kept.
 * validate_field picks the checks by field type and edit mode: plain values go through format and
 * limits, date parts through the calendar check. A day can be accepted before its month or year is
 * known, so day_that_no_longer_fits tests it again when one of those is left. Nothing is stored
 * here; the caller does that.
 */
#include "screen/field_checks.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/decimal.h"

namespace kavlo {
namespace {

// Negative decimals let the operator's own point decide. With -2 in a field of length 8, "12.5"
// gives 1, "12." gives 0 and "12", having no point, gives 2. Once the point and the digits after
// it fill the field, as ".55" does at length 3, the field's own 2 counts again.
int decimals_for(const FormField& field, std::string_view entered) {
  const std::size_t point = entered.find('.');
  if (field.decimals >= 0 || point == std::string_view::npos) return std::abs(field.decimals);
  const std::size_t typed = trimmed(entered.substr(point + 1)).size();
  return typed + 1 >= field.length ? -field.decimals : static_cast<int>(typed);
}

bool within_limits(const FormField& field, std::string_view value) {
  const std::vector<std::string> codes = lib_prepare_allowed(field.allowed, field.length);
  if (!codes.empty() && std::find(codes.begin(), codes.end(), value) == codes.end()) return false;
  if (field.type == FieldType::kText) {
    // Trailing blanks would make a value greater than an equal but shorter maximum: "M  " sorts
    // after "M". The minimum needs no trimming, as blanks at the end only raise the value.
    return value >= field.min && (field.max.empty() || right_trimmed(value) <= field.max);
  }
  return field.max.empty() || (value_of(value) >= value_of(field.min) && value_of(value) <= value_of(field.max));
}

CheckedValue validate_value(const FormField& field, const std::string& entered, bool unaltered) {
  // A blank is accepted before the limits are looked at; whether it is allowed at all is settled
  // in validate_field.
  if (is_blank(entered)) return {entered, Verdict::kAccepted};
  const FieldType type = field.type == FieldType::kText ? FieldType::kText : FieldType::kNumber;
  const ValueFormat format{type, field.length, decimals_for(field, entered), field.fill, field.align};
  // An unaltered value skips only the reformatting and must still lie within the limits.
  const std::optional<std::string> kept = unaltered ? entered : lib_check_value(format, entered);
  return {kept.value_or(entered), kept && within_limits(field, *kept) ? Verdict::kAccepted : Verdict::kRefused};
}

// Empty unless there is such a field, and of that type.
std::string_view date_part(const Form& form, int field_no, FieldType type) {
  // The range test lets callers pass a neighbour's number without checking it, even 0 or one past
  // the last field.
  const bool exists = field_no >= 1 && field_no <= form.field_count() && form.field(field_no).type == type;
  return exists ? form.field(field_no).value() : "";
}

// The parts of a date stand as month, day and year in the form, whatever the order in which they are typed.
bool month_comes_first(const Screen& screen) { return screen.settings.date_order != DateOrder::kDayFirst; }

CheckedValue validate_date_part(const Screen& screen, int field_no, const std::string& entered, bool unaltered) {
  const Form& form = screen.form;
  // A day is checked against the month only if that has been typed already, and never against the year, which is
  // typed after it. Leaving a part typed later checks the day again.
  const std::string_view month = month_comes_first(screen) ? date_part(form, field_no - 1, FieldType::kMonth) : "";
  const std::optional<std::string> kept = lib_check_date_part(form.field(field_no).type, entered, month);
  return {kept && !unaltered ? *kept : entered, kept ? Verdict::kAccepted : Verdict::kRefused};
}

}  // namespace

CheckedValue validate_field(const Screen& screen, int field_no, const std::string& entered, bool unaltered) {
  const FormField& field = screen.form.field(field_no);
  if (!is_typed(field.type)) return {entered, Verdict::kAccepted};
  // Every type but text is checked as a number here, which is how date parts become plain numbers.
  if (screen.edit_mode == EditMode::kRecord) return validate_value(field, entered, false);

  if (field.required && is_blank(entered)) {
    const bool quiet = field.type == FieldType::kDay || field.type == FieldType::kYear;
    return {entered, quiet ? Verdict::kRefusedQuietly : Verdict::kRefused};
  }
  return is_date_part(field.type) ? validate_date_part(screen, field_no, entered, unaltered)
                                  : validate_value(field, entered, unaltered);
}

std::optional<int> day_that_no_longer_fits(const Screen& screen, int field_no) {
  const Form& form = screen.form;
  if (screen.edit_mode == EditMode::kRecord) return std::nullopt;
  const FieldType type = form.field(field_no).type;
  // 0 is no field, so for any other kind of field date_part gives an empty day and the result is
  // nothing.
  int day_no = 0;
  std::string_view month;
  std::string_view year;
  // With the day typed first, 31 is accepted alone; a month of 02 after it then gives the day
  // field, which stands right after the month. The year is still unknown and stays empty.
  if (type == FieldType::kMonth && !month_comes_first(screen)) {
    day_no = field_no + 1;
    month = form.field(field_no).value();
  } else if (type == FieldType::kYear) {
    day_no = field_no - 1;
    month = date_part(form, field_no - 2, FieldType::kMonth);
    year = form.field(field_no).value();
  }
  const std::string_view day = date_part(form, day_no, FieldType::kDay);
  if (day.empty() || lib_check_date_part(FieldType::kDay, day, month, year)) return std::nullopt;
  return day_no;
}

}  // namespace kavlo
