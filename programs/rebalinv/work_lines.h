#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/data_file.h"
#include "datafiles/records/arfix.h"
#include "programs/rebalinv/rebalinv_form.h"
#include "shell/shared_settings.h"

namespace kavlo {

// What the window shows of a line.
struct LineValues {
  [[nodiscard]] bool is_empty() const { return std::all_of(texts.begin(), texts.end(), is_blank); }

  std::array<std::string, rebalinv_form::kFieldsPerLine> texts;
  std::bitset<rebalinv_form::kFieldsPerLine> refused;
};

// A transaction, and its number among the invoice's lines.
struct InvoiceLine {
  int seq;
  std::string image;
};

// Why a line cannot be saved as it stands.
struct LineFault {
  int seq;
  bool incomplete;  // or else it holds a refused value
};

// The lines of the invoice being balanced, in the operator's work file: first the stored ones, then those added on the
// screen. A line that cannot be read is error 99; one that cannot be written, or a thousandth, is error 98.
class WorkLines {
 public:
  static constexpr int kMostLines = 999;

  WorkLines(Books& books, const SharedSettings& settings) : arfix_(books), settings_(settings) {}

  // Empties the file for another invoice.
  void create_work_file(std::string_view client, std::string_view invoice);
  void add_work_line(std::string_view transaction);
  void discard() noexcept { arfix_.discard(); }

  [[nodiscard]] int trans_count() const { return trans_count_; }
  [[nodiscard]] int last_seq() const { return last_seq_; }  // of the stored lines

  LineValues read_line(int seq);

  // Rewrites a line, or adds the one after the last.
  void store_line(int seq, const LineValues& values);

  std::optional<LineFault> first_fault();

  // Those with an amount.
  std::vector<InvoiceLine> lines_to_save();

 private:
  void read(int seq);
  void begin_new_line();
  void add();
  std::array<Field, rebalinv_form::kFieldsPerLine> shown_fields();

  DataFile<Arfix> arfix_;
  const SharedSettings& settings_;
  std::string client_;
  std::string invoice_;
  int trans_count_ = 0;
  int last_seq_ = 0;
  std::map<int, decltype(LineValues::refused)> refused_;  // by line; the file has no room for this
};

}  // namespace kavlo
