#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavlo {

struct KeySegment {
  int position;  // in the record, from 1
  int length;

  bool operator==(const KeySegment&) const = default;
};

using KeyLayout = std::vector<KeySegment>;

// A data file's record length and keys. It travels, and is stored in NAME.IDX, as a block of 256 bytes.
struct FileDefinition {
  // Nothing when the block does not describe a usable file.
  static std::optional<FileDefinition> from_block(std::string_view block);

  // Whether there is a key of some length, every segment lies within the record, and all of it fits the block.
  [[nodiscard]] bool usable() const;

  [[nodiscard]] std::string to_block() const;

  // The record's key, or only its segments before the first blank one.
  [[nodiscard]] std::string key_of(int key_number, std::string_view record) const;
  [[nodiscard]] std::string typed_key_of(int key_number, std::string_view record) const;

  int record_length = 0;
  bool unique = true;  // no two records share key 0; further keys may always be shared
  std::vector<KeyLayout> keys;
};

}  // namespace kavlo
