/*
 * Damages texts and sample records for fuzz tests, drawing each choice from the generator that the
 * Mutator holds, so the order of the draws is part of what a seed reproduces. Overwriting keeps a
 * text's length, which lets records be damaged without changing size. The seed loop gives each
 * round a new Mutator, so a failing seed can be run again alone.
 */
#include "tests/fuzz/mutator.h"

#include <cstdlib>
#include <set>

#include "datafiles/dictionary.h"
#include "platform/escapes.h"
#include "platform/files.h"

namespace kavlo {
namespace {

using namespace std::string_view_literals;

constexpr int kUsualRounds = 12;

// The run of NULs needs its sv suffix: a view made from a plain char pointer would stop at the
// first one and be empty.
constexpr std::string_view kTokens[] = {
    "           ", "99999999999", "-9999999.99", "0000000", "\0\0\0\0"sv, "\xFF\xFF\xFF\xFF",
    "-",           ".",           "13",          "00",      "-1",         "255",
    "\n",          "\33[2J",      "\\",          "\\x",     "=",          ",",
    "#!$$",        "$$END",       "****",        "OVPY",    "../",        "U",
    "Y",           "Z",           "S",           "C",       "R",
};

int setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value != nullptr ? whole_value_of(value) : usual;
}

}  // namespace

std::string Mutator::overwritten(std::string text) {
  // A text of 120 bytes gets 1 to 11 changes; an empty one gets none, as below(0) would divide by
  // zero.
  for (std::size_t changes = 1 + below(1 + text.size() / 12); changes > 0 && !text.empty(); --changes) {
    std::string piece(pick(kTokens));
    if (one_in(4)) piece = std::string(1, static_cast<char>(below(256)));
    if (one_in(4)) piece = text.substr(below(text.size()), 6);
    const std::size_t at = below(text.size());
    // Cut at the end of the text, so that replace cannot lengthen it: at byte 8 of 10, six bytes
    // become two.
    piece.resize(std::min(piece.size(), text.size() - at));
    text.replace(at, piece.size(), piece);
  }
  return text;
}

std::string Mutator::spoilt(std::string text) {
  if (one_in(4)) text.resize(below(2 * text.size() + 1), ' ');
  return overwritten(std::move(text));
}

void Mutator::load_sample(const Office& office, std::size_t rarity) {
  for (const auto& [name, definition, on_demand] : standard_dictionary()) {
    Lines records;
    std::set<std::string> keys;
    for (const std::string& line : lines_of(read_file(join(source_folder(), "/sample/", name, ".txt")).value_or(""))) {
      // A line that is drawn here yields no, one or two copies with equal chance.
      for (std::size_t copies = one_in(rarity) ? below(3) : 1; copies > 0; --copies) {
        std::string record = left_aligned(unescaped(line).value(), definition.record_length);
        if (one_in(rarity)) record = overwritten(record);
        // In a file with unique keys a second copy survives only if overwriting has changed its
        // key.
        if (!definition.unique || keys.insert(definition.key_of(0, record)).second) records.push_back(record);
      }
    }
    if (!records.empty()) office.load(name, records);
  }
}

void for_each_seed(const std::function<void(Mutator&)>& round) {
  const int first = setting("KAVLO_FUZZ_SEED", 1);
  const int rounds = setting("KAVLO_FUZZ_ROUNDS", kUsualRounds);
  for (int seed = first; seed < first + rounds && !testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE("KAVLO_FUZZ_SEED=" + std::to_string(seed));
    Mutator mutator(seed);
    round(mutator);
  }
}

}  // namespace kavlo
