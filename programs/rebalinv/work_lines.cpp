/*
 * Keeps the lines being edited as numbered records in the work file, with one record buffer that
 * reads and writes share. create_work_file() comes first, then add_work_line() for the stored
 * lines, and only then store_line() for edits, since last_seq_ marks where the stored lines end.
 * first_fault() finds what stands in the way of a save, and lines_to_save() hands out the lines
 * for it.
 */
#include "programs/rebalinv/work_lines.h"

namespace kavlo {
namespace {

using namespace rebalinv_form;

std::string sequence_text(int seq) { return right_aligned(std::to_string(seq), 3, '0'); }

bool lacks_an_essential(const LineValues& line) {
  for (int part = 0; part < kFieldsPerLine; ++part) {
    if (kNewLine[part].required && is_blank(line.texts[part])) return true;
  }
  return false;
}

}  // namespace

void WorkLines::create_work_file(std::string_view client, std::string_view invoice) {
  arfix_.create(Error::kWorkFileUnusable);
  client_ = client;
  invoice_ = invoice;
  trans_count_ = last_seq_ = 0;
  // Line numbers start again at 1, so marks kept from the last invoice would fall on lines of this
  // one.
  refused_.clear();
}

void WorkLines::add_work_line(std::string_view transaction) {
  arfix_.set_record(slice(transaction, 1, Artrans::kLength));
  add();
  last_seq_ = trans_count_;
}

LineValues WorkLines::read_line(int seq) {
  read(seq);
  LineValues values{.refused = refused_[seq]};
  for (int part = 0; const Field& field : shown_fields()) values.texts[part++] = field.text();
  return values;
}

void WorkLines::store_line(int seq, const LineValues& values) {
  // Passing through the empty lines below a full invoice adds nothing to it.
  if (seq > kMostLines && values.is_empty()) return;

  // A new line is added at trans_count_ + 1 whatever seq says, but its refused marks go under seq,
  // so seq must not skip ahead.
  const bool is_new = seq > trans_count_;
  is_new ? begin_new_line() : read(seq);
  for (int part = 0; Field field : shown_fields()) field = values.texts[part++];
  is_new ? add() : arfix_.require(arfix_.update(), Error::kWorkLineNotWritten, "A line could not be rewritten.");
  refused_[seq] = values.refused;
}

std::optional<LineFault> WorkLines::first_fault() {
  for (int seq = 1; seq <= trans_count_; ++seq) {
    const LineValues line = read_line(seq);
    // Looks at the buffer that read_line() has just filled. A line with a zero amount is not
    // saved, so a refused serial number there is passed over; only a refused amount counts against
    // it.
    const bool is_saved = !arfix_.amount.value().is_zero();
    if (is_saved && seq > last_seq_ && lacks_an_essential(line)) return LineFault{seq, true};
    if (is_saved ? line.refused.any() : line.refused[kAmount]) return LineFault{seq, false};
  }
  return std::nullopt;
}

std::vector<InvoiceLine> WorkLines::lines_to_save() {
  std::vector<InvoiceLine> lines;
  for (int seq = 1; seq <= trans_count_; ++seq) {
    read(seq);
    if (!arfix_.amount.value().is_zero()) lines.push_back({seq, arfix_.record().substr(0, Artrans::kLength)});
  }
  return lines;
}

void WorkLines::read(int seq) {
  arfix_.seq = sequence_text(seq);
  if (!arfix_.read()) throw arfix_.failure(Error::kWorkFileUnusable, "A line is missing from the work file.");
}

// What the window does not show, such as the job, is taken from the line above. Its discount is that line's alone.
void WorkLines::begin_new_line() {
  trans_count_ > 0 ? read(trans_count_) : arfix_.blank();
  arfix_.client = client_;
  arfix_.invoice = invoice_;
  arfix_.entry_oper = settings_.oper_code;
  arfix_.disc_amount = "";
  arfix_.disc_exp_date = "";
  arfix_.tail_mark = kLiveTailMark;
}

void WorkLines::add() {
  if (trans_count_ == kMostLines) {
    throw arfix_.failure(Error::kWorkLineNotWritten, "An invoice of more than 999 lines cannot be balanced.");
  }
  // Replaces the number that came along when begin_new_line() copied the line above.
  arfix_.seq = sequence_text(trans_count_ + 1);
  arfix_.require(arfix_.add(), Error::kWorkLineNotWritten, "A line could not be added to the work file.");
  ++trans_count_;
}

// store_line() writes through these into the record buffer, so the buffer has to hold the right
// line first.
std::array<Field, kFieldsPerLine> WorkLines::shown_fields() {
  const Arfix& line = arfix_;
  return {line.trans_type,      line.source,          line.serial,      line.check,       line.trans_date.mm(),
          line.trans_date.dd(), line.trans_date.yy(), line.period.yy(), line.period.mm(), line.debit_acct,
          line.credit_acct,     line.amount,          line.description};
}

}  // namespace kavlo
