/*
 * Lists the definitions of the standard files and converts a definition to and from its KVIDX
 * record. The keys are stored there as one flat list of numbers: for each key the count of its
 * segments, then the position and length of each, and a zero after the last key. store_entry
 * writes this list and definition_in reads it, so a change to one needs the same change to the
 * other.
 */
#include "datafiles/dictionary.h"

#include "runtime/decimal.h"
#include "shell/number_text.h"

namespace kavlo {
namespace {

constexpr bool kUnique = true;
constexpr bool kShared = false;
constexpr bool kOnDemand = true;

constexpr int kKeydefCount = decltype(Kvidx::keydef)::kCount;

std::string dictionary_number(std::int64_t number) { return right_aligned(number_text(number), 4); }

}  // namespace

std::vector<DictionaryEntry> standard_dictionary() {
  // Positions count from 1. The second key of CLIENT takes 3 characters at 156, then 4 at 1.
  return {
      {"KVIDX", {379, kUnique, {{{1, 8}}}}},
      {"CLIENT", {302, kUnique, {{{1, 4}}, {{156, 3}, {1, 4}}}}},
      {"EMPLOYEE", {88, kUnique, {{{1, 3}}}}},
      {"GLACCTNN", {45, kUnique, {{{1, 7}}}}},
      {"ARTRANS",
       {165,
        kShared,
        {{{2, 4}, {6, 5}}, {{2, 4}, {6, 5}, {15, 6}}, {{2, 4}, {6, 5}, {1, 1}}, {{11, 4}, {2, 4}, {6, 5}}}}},
      {"ARINVBAL", {89, kUnique, {{{1, 4}, {5, 5}}}}},
      {"ARTRSHST", {63, kShared, {{{1, 1}, {2, 4}, {6, 5}, {46, 5}}}}},
      {"ARHIST", {62, kShared, {{{1, 4}, {5, 5}, {10, 6}, {16, 5}}}}},
      {"ARUFIX", {185, kShared, {{{4, 6}, {10, 8}, {18, 3}, {22, 9}, {2, 1}, {1, 1}}}}, kOnDemand},
      {"ARRECHDR", {138, kUnique, {{{46, 5}}, {{1, 1}, {99, 3}, {46, 5}}}}},
      {"ARRECDET", {80, kShared, {{{54, 5}, {6, 5}}}}},
      {"ARUNAPCR", {87, kUnique, {{{1, 4}, {31, 5}}}}},
      {"ARCHARG", {151, kShared, {{{6, 5}}, {{2, 4}, {6, 5}}}}},
      {"ARAUDIT", {52, kShared, {{{1, 4}, {9, 6}}}}},
      {"ARCTLGL", {414, kUnique, {{{1, 1}}}}},
      {"ARCTL", {1515, kUnique, {{{1, 1}}}}},
      {"ARSTATM", {61, kUnique, {{{1, 1}}}}},
      {"ARCLFIN", {25, kUnique, {{{1, 4}}}}},
      {"ARD2PAY", {11, kShared, {{{1, 4}, {5, 4}}}}},
      {"ARSTPTR", {81, kShared, {{{1, 1}}}}},
      {"ARTMPTRN", {168, kUnique, {{{166, 3}}}}, kOnDemand},
      {"ARGLT?", {33, kUnique, {{{1, 4}, {5, 7}}}}, kOnDemand},
      {"ARJRN?", {50, kShared, {{{1, 7}, {8, 4}}}}, kOnDemand},
  };
}

std::optional<FileDefinition> definition_in(const Kvidx& kvidx) {
  FileDefinition definition{whole_value_of(kvidx.reclen), kvidx.flag != "Y"};
  int element = 0;
  const auto next_number = [&] { return whole_value_of(kvidx.keydef(++element)); };
  // With a count of 2 in element 1, the segments take elements 2 to 5 and the next count element
  // 6.
  for (int count = next_number(); count > 0; count = next_number()) {
    // The segments, and then the next count, must all be in the list.
    if (element + 2 * count >= kKeydefCount) return std::nullopt;
    KeyLayout& key = definition.keys.emplace_back(count);
    // Braces are evaluated from left to right, so the position is read before the length.
    for (KeySegment& segment : key) segment = {next_number(), next_number()};
  }
  return definition.usable() ? std::optional(definition) : std::nullopt;
}

void store_entry(const DictionaryEntry& entry, Kvidx& kvidx) {
  // Clears the numbers of an entry stored in this record before, which a shorter list would leave
  // behind.
  kvidx.blank();
  kvidx.name = entry.name;
  kvidx.reclen = dictionary_number(entry.definition.record_length);
  kvidx.flag = entry.definition.unique ? "" : "Y";

  // CLIENT becomes 1, 1, 4, 2, 156, 3, 1, 4, 0.
  int element = 0;
  for (const KeyLayout& key : entry.definition.keys) {
    kvidx.keydef(++element) = dictionary_number(std::ssize(key));
    for (const auto& [position, length] : key) {
      kvidx.keydef(++element) = dictionary_number(position);
      kvidx.keydef(++element) = dictionary_number(length);
    }
  }
  kvidx.keydef(++element) = dictionary_number(0);
}

}  // namespace kavlo
