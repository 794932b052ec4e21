/*
 * Describes a form as constant tables and builds the usual kinds of field for them at compile
 * time. The builders nest: a basic one sets width, place and alignment, and the others take a
 * field by value and return it with a few settings replaced. When two of them set the same member,
 * the outer one wins.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/entry/field_definition.h"
#include "runtime/frame.h"

namespace kavlo {

// A piece of a form's fixed text. The places of the fields are drawn in it with underscores.
struct Caption {
  Place place;
  std::string_view text;
};

struct FormPage {
  std::span<const Caption> captions;
  std::optional<Box> box;
};

// A screen program's form, as constant tables. Pages count from 0, fields from 1.
struct FormDefinition {
  std::string_view title;
  // Views only. Form copies this struct but not the captions or texts behind it, so the tables
  // must outlive the form.
  std::span<const FormPage> pages;
  std::span<const FieldDefinition> fields;
};

// The kinds of field that come up again and again.

enum class Presence { kOptional, kRequired };

constexpr FieldDefinition letter_field(Place place, Presence presence, std::string_view allowed = "") {
  return {.place = place, .required = presence == Presence::kRequired, .upper = true, .allowed = allowed};
}

constexpr FieldDefinition client_field(Place place) {
  return {.length = 4, .place = place, .required = true, .upper = true, .fill = true, .align = true};
}

constexpr FieldDefinition number_field(Place place, std::size_t length, int decimals, Presence presence) {
  return {.type = FieldType::kNumber,
          .length = length,
          .place = place,
          .required = presence == Presence::kRequired,
          .decimals = decimals,
          .align = true};
}

// The width of 11 is handed on together with 2 decimals.
constexpr FieldDefinition amount_field(Place place, Presence presence = Presence::kOptional) {
  return number_field(place, 11, 2, presence);
}

constexpr FieldDefinition zero_filled(FieldDefinition field) {
  field.fill = true;
  return field;
}

// The limits are text, not numbers, and are kept as views, so pass literals or other lasting
// strings.
constexpr FieldDefinition limited(FieldDefinition field, std::string_view min, std::string_view max) {
  field.min = min;
  field.max = max;
  return field;
}

constexpr FieldDefinition of_type(FieldType type, FieldDefinition field) {
  field.type = type;
  return field;
}

constexpr FieldDefinition month_field(Place place, Presence presence) {
  return of_type(FieldType::kMonth, limited(zero_filled(number_field(place, 2, 0, presence)), "01", "12"));
}

// Starts from a month for its width of 2 and its zero fill, then replaces limits and type: "01" to
// "12" becomes "01" to "31".
constexpr FieldDefinition day_field(Place place, Presence presence) {
  return of_type(FieldType::kDay, limited(month_field(place, presence), "01", "31"));
}

constexpr FieldDefinition year_field(Place place, Presence presence) {
  return of_type(FieldType::kYear, limited(month_field(place, presence), "00", "99"));
}

}  // namespace kavlo
