#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "datafiles/records/kvidx.h"
#include "runtime/handler/file_definition.h"

namespace kavlo {

struct DictionaryEntry {
  std::string_view name;
  FileDefinition definition;
  bool made_on_demand = false;  // by the program that needs it, and so not part of new books
};

// The dictionary of new books. Its own entry comes first.
std::vector<DictionaryEntry> standard_dictionary();

// Nothing when the entry's key list has no end, or does not describe a usable file.
std::optional<FileDefinition> definition_in(const Kvidx& kvidx);

void store_entry(const DictionaryEntry& entry, Kvidx& kvidx);

}  // namespace kavlo
