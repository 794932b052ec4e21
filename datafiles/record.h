#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "runtime/text.h"
#include "shell/dates.h"
#include "shell/money.h"

namespace kavlo {

// The module whose switch in the chain block turns a file off.
enum class Module { kNone, kReceivables, kGeneralLedger };

struct FileIdentity {
  std::string_view name;  // a final "?" stands for the operator's code
  Module module = Module::kNone;
  std::string_view dictionary_entry = name;
};

// The bytes of one record. Its fields are views of them, so a record is copied by its image, not as an object.
class RecordBuffer {
 public:
  RecordBuffer(const RecordBuffer&) = delete;
  RecordBuffer& operator=(const RecordBuffer&) = delete;

  [[nodiscard]] const std::string& record() const { return bytes_; }

  // Left-aligned, and cut or filled with blanks to the record's length.
  void set_record(std::string_view image) { bytes_ = left_aligned(image, bytes_.size()); }
  void blank() { bytes_.assign(bytes_.size(), ' '); }

 protected:
  RecordBuffer(std::size_t length, std::string_view image) : bytes_(left_aligned(image, length)) {}
  ~RecordBuffer() = default;

  [[nodiscard]] std::string& bytes() { return bytes_; }

 private:
  friend class Field;

  std::string bytes_;
};

// The base of every layout. What no field covers is reserved: it keeps its place, and no program reads it.
template <std::size_t Length>
class Record : public RecordBuffer {
 public:
  static constexpr std::size_t kLength = Length;

  Record() : RecordBuffer(Length, "") {}
  explicit Record(std::string_view image) : RecordBuffer(Length, image) {}
};

// A view of some bytes of a record. It reads and compares as a text, which changes when the record does. Assigning
// stores a text, left-aligned and cut or filled with blanks.
class Field {
 public:
  Field(RecordBuffer& record, std::size_t position, std::size_t width)
      : record_(record), offset_(position - 1), width_(width) {}
  Field(const Field&) = default;

  Field& operator=(std::string_view text);
  Field& operator=(const Field& other) { return *this = other.text(); }  // NOLINT(bugprone-unhandled-self-assignment)

  [[nodiscard]] std::string_view text() const { return {record_.bytes_.data() + offset_, width_}; }
  [[nodiscard]] std::string str() const { return std::string(text()); }
  operator std::string_view() const { return text(); }

  // The first character, for the fields that hold a code letter.
  [[nodiscard]] char letter() const { return text().front(); }

  friend bool operator==(const Field& field, std::string_view text) { return field.text() == text; }
  friend bool operator==(const Field& left, const Field& right) { return left.text() == right.text(); }
  friend auto operator<=>(const Field& field, std::string_view text) { return field.text() <=> text; }
  friend auto operator<=>(const Field& left, const Field& right) { return left.text() <=> right.text(); }

 protected:
  [[nodiscard]] Field part(std::size_t position, std::size_t width) const {
    return {record_, offset_ + position, width};
  }

  // Right-aligned. Error 6 when the amount does not fit.
  void store_amount(Money amount);

 private:
  RecordBuffer& record_;
  std::size_t offset_;
  std::size_t width_;
};

template <std::size_t Position, std::size_t Width>
class TextField : public Field {
 public:
  template <std::size_t Length>
  explicit TextField(Record<Length>& record) : Field(record, Position, Width) {
    static_assert(Position >= 1 && Position - 1 + Width <= Length, "The field does not fit its record.");
  }

  using Field::operator=;
};

// `Count` texts in a row, numbered from 1.
template <std::size_t Position, std::size_t Width, int Count>
class TextArray : private TextField<Position, Width * Count> {
 public:
  static constexpr int kCount = Count;

  using TextField<Position, Width * Count>::TextField;

  Field operator()(int number) const {
    if (number < 1 || number > Count) throw Failure(Error::kInternal, "", "A record has no such element.");
    return this->part(1 + Width * (number - 1), Width);
  }
};

template <std::size_t Position>
class AmountField : public TextField<Position, 11> {
 public:
  using TextField<Position, 11>::TextField;
  using Field::operator=;

  AmountField& operator=(Money amount) {
    this->store_amount(amount);
    return *this;
  }

  [[nodiscard]] Money value() const { return Money::from_text(this->text()); }
};

// YYMM.
template <std::size_t Position>
class PeriodField : public TextField<Position, 4> {
 public:
  using TextField<Position, 4>::TextField;
  using Field::operator=;

  [[nodiscard]] Field yy() const { return this->part(1, 2); }
  [[nodiscard]] Field mm() const { return this->part(3, 2); }

  // MM-YY.
  [[nodiscard]] std::string month_first() const { return period_text(this->text()); }
};

// YYMMDD.
template <std::size_t Position>
class DateField : public TextField<Position, 6> {
 public:
  using TextField<Position, 6>::TextField;
  using Field::operator=;

  [[nodiscard]] Field yy() const { return this->part(1, 2); }
  [[nodiscard]] Field mm() const { return this->part(3, 2); }
  [[nodiscard]] Field dd() const { return this->part(5, 2); }

  [[nodiscard]] std::string in_order(DateOrder order, char separator) const {
    return date_text(this->text(), order, separator);
  }
  [[nodiscard]] std::string month_first(char separator) const { return in_order(DateOrder::kMonthFirst, separator); }
};

// What a failed look-up leaves in the name field, so that whoever shows the name shows this.
constexpr std::string_view kNotInFile = "*** Not in file ***";

}  // namespace kavlo
