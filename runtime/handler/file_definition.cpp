/*
 * Translates between a file's definition and the 256-byte block that describes it, and cuts keys
 * out of records by that definition. The block holds the record length, a flag for uniqueness and
 * a table of keys, each a count byte followed by segments of position and length. A block read in
 * is accepted only if usable agrees, which tests the same limits that to_block relies on.
 */
#include "runtime/handler/file_definition.h"

#include <algorithm>

#include "runtime/text.h"

namespace kavlo {
namespace {

// Places in the block, counted from 0. Words have their low byte first.
constexpr std::size_t kBlockSize = 256;
constexpr std::size_t kLongestKeyAt = 5;
constexpr std::size_t kFirstMarkAt = 49;
constexpr std::size_t kRecordLengthAt = 51;
constexpr std::size_t kUniqueAt = 53;
constexpr std::size_t kKeyTableAt = 54;
// The first place after the table, which thus has 195 bytes.
constexpr std::size_t kKeyTableEnd = 249;
constexpr std::size_t kSecondMarkAt = 253;
constexpr std::size_t kSegmentSize = 3;
constexpr int kLargestByte = 255;

// 300 becomes the bytes 2C 01 in hexadecimal, and word_at puts them together again.
std::string word(int value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

// Through a signed char, the byte 200 would come out as -56.
int byte_at(std::string_view block, std::size_t at) { return static_cast<unsigned char>(block[at]); }

int word_at(std::string_view block, std::size_t at) { return byte_at(block, at) + (byte_at(block, at + 1) << 8); }

int longest_key(const std::vector<KeyLayout>& keys) {
  int longest = 0;
  for (const KeyLayout& key : keys) {
    int length = 0;
    for (const KeySegment& segment : key) length += segment.length;
    longest = std::max(longest, length);
  }
  return longest;
}

}  // namespace

std::optional<FileDefinition> FileDefinition::from_block(std::string_view block) {
  if (block.size() != kBlockSize) return std::nullopt;
  FileDefinition definition{word_at(block, kRecordLengthAt), block[kUniqueAt] != 0};
  // The table ends at a count of zero or at its last place, whichever comes first.
  for (std::size_t at = kKeyTableAt; at < kKeyTableEnd && block[at] != 0;) {
    KeyLayout& key = definition.keys.emplace_back();
    for (int count = byte_at(block, at++); count > 0; --count, at += kSegmentSize) {
      // Tested before the segment is read, so a count that is too high refuses the block instead
      // of reading what lies behind the table.
      if (at + kSegmentSize > kKeyTableEnd) return std::nullopt;
      key.push_back({word_at(block, at), byte_at(block, at + 2)});
    }
  }
  return definition.usable() ? std::optional(definition) : std::nullopt;
}

bool FileDefinition::usable() const {
  std::size_t table_end = kKeyTableAt;
  for (const KeyLayout& key : keys) {
    // One byte for the count and three for each segment: a key of two segments takes 7.
    table_end += 1 + kSegmentSize * key.size();
    for (const auto& [position, length] : key) {
      // Positions count from 1: in a record of 100, a segment of 10 may begin at 91 but not at 92.
      if (length < 0 || length > kLargestByte || position < 1 || position - 1 + length > record_length) return false;
    }
  }
  // Single segments may have length 0, but at least one key must have some length.
  return table_end <= kKeyTableEnd && longest_key(keys) > 0;
}

// Checks nothing itself, so the definition must be usable: a longer key table would run into the
// bytes after it.
std::string FileDefinition::to_block() const {
  std::string key_table;
  for (const KeyLayout& key : keys) {
    key_table += static_cast<char>(key.size());
    for (const auto& [position, length] : key) key_table += word(position) + static_cast<char>(length);
  }

  std::string block(kBlockSize, '\0');
  const auto put = [&block](std::size_t at, std::string_view bytes) { block.replace(at, bytes.size(), bytes); };
  // Stored as one more than the longest key. from_block does not read it back.
  put(kLongestKeyAt, word(longest_key(keys) + 1));
  put(kFirstMarkAt, "\xB0\x01");
  put(kRecordLengthAt, word(record_length));
  block[kUniqueAt] = unique ? 1 : 0;
  put(kKeyTableAt, key_table);
  put(kSecondMarkAt, "\x02\xFD");
  return block;
}

// Segments are joined in the order of the key, not of the record. A key number, counted from 0,
// that does not exist throws std::out_of_range.
std::string FileDefinition::key_of(int key_number, std::string_view record) const {
  std::string key;
  for (const auto& [position, length] : keys.at(key_number)) key += slice(record, position, length);
  return key;
}

std::string FileDefinition::typed_key_of(int key_number, std::string_view record) const {
  std::string key;
  for (const auto& [position, length] : keys.at(key_number)) {
    const std::string_view segment = slice(record, position, length);
    // Ends at the first blank segment, even if later ones are filled: "AB", blank, "07" gives
    // "AB", which is still a beginning of the full key.
    if (is_blank(segment)) break;
    key += segment;
  }
  return key;
}

}  // namespace kavlo
