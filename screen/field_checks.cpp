#include "screen/field_checks.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/decimal.h"

namespace kavlo {
namespace {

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
    return value >= field.min && (field.max.empty() || right_trimmed(value) <= field.max);
  }
  return field.max.empty() || (value_of(value) >= value_of(field.min) && value_of(value) <= value_of(field.max));
}

CheckedValue validate_value(const FormField& field, const std::string& entered, bool unaltered) {
  if (is_blank(entered)) return {entered, Verdict::kAccepted};
  const FieldType type = field.type == FieldType::kText ? FieldType::kText : FieldType::kNumber;
  const ValueFormat format{type, field.length, decimals_for(field, entered), field.fill, field.align};
  const std::optional<std::string> kept = unaltered ? entered : lib_check_value(format, entered);
  return {kept.value_or(entered), kept && within_limits(field, *kept) ? Verdict::kAccepted : Verdict::kRefused};
}

// Empty unless there is such a field, and of that type.
std::string_view date_part(const Form& form, int field_no, FieldType type) {
  const bool exists = field_no >= 1 && field_no <= form.field_count() && form.field(field_no).type == type;
  return exists ? form.field(field_no).value() : "";
}

CheckedValue validate_date_part(const Screen& screen, int field_no, const std::string& entered, bool unaltered) {
  const Form& form = screen.form;
  // With the day first, the month beside it is still the one that is about to be typed over; the day is checked
  // against the new month when that is left.
  const bool month_known = screen.settings.date_order != DateOrder::kDayFirst;
  const std::optional<std::string> kept = lib_check_date_part(
      form.field(field_no).type, entered, month_known ? date_part(form, field_no - 1, FieldType::kMonth) : "",
      date_part(form, field_no + 1, FieldType::kYear));
  return {kept && !unaltered ? *kept : entered, kept ? Verdict::kAccepted : Verdict::kRefused};
}

}  // namespace

CheckedValue validate_field(const Screen& screen, int field_no, const std::string& entered, bool unaltered) {
  const FormField& field = screen.form.field(field_no);
  if (!is_typed(field.type)) return {entered, Verdict::kAccepted};
  if (screen.edit_mode == EditMode::kRecord) return validate_value(field, entered, false);

  if (field.required && is_blank(entered)) {
    const bool quiet = field.type == FieldType::kDay || field.type == FieldType::kYear;
    return {entered, quiet ? Verdict::kRefusedQuietly : Verdict::kRefused};
  }
  return is_date_part(field.type) ? validate_date_part(screen, field_no, entered, unaltered)
                                  : validate_value(field, entered, unaltered);
}

bool month_lacks_its_day(const Screen& screen, int field_no) {
  const Form& form = screen.form;
  if (screen.settings.date_order != DateOrder::kDayFirst || screen.edit_mode == EditMode::kRecord) return false;
  return form.field(field_no).type == FieldType::kMonth &&
         !lib_check_date_part(FieldType::kDay, date_part(form, field_no + 1, FieldType::kDay),
                              form.field(field_no).value(), date_part(form, field_no + 2, FieldType::kYear));
}

}  // namespace kavlo
