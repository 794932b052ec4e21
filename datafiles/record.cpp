/*
 * Stores texts and amounts in a record's bytes, filling exactly the field's width.
 */
#include "datafiles/record.h"

#include <algorithm>

#include "shell/number_text.h"

namespace kavlo {

Field& Field::operator=(std::string_view text) {
  char* const place = record_.bytes_.data() + offset_;
  const std::size_t length = std::min(text.size(), width_);
  // The text may be a view of this same record and overlap the field, which a plain copy does not
  // allow.
  std::char_traits<char>::move(place, text.data(), length);
  std::fill(place + length, place + width_, ' ');
  return *this;
}

void Field::store_amount(Money amount) {
  const std::string text = amount_text(amount);
  if (text.size() > width_) throw Failure(Error::kOverflow, "", text + " cannot be stored.");
  *this = right_aligned(text, width_);
}

}  // namespace kavlo
