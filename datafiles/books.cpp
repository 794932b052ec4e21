/*
 * Tells the data files whether their module is switched on and which definition their dictionary
 * entry gives. Both definition calls read the entry through a KVIDX file of their own. A faulty
 * entry is an error in both, but a missing one only when the definition is to be built for a new
 * file.
 */
#include "datafiles/books.h"

#include "datafiles/data_file.h"
#include "datafiles/dictionary.h"

namespace kavlo {
namespace {

// Reads the entry. Nothing when it is not there.
std::optional<FileDefinition> entry_definition(DataFile<Kvidx>& kvidx, std::string_view entry_name) {
  kvidx.open_if_present();
  kvidx.name = entry_name;
  if (!kvidx.read()) return std::nullopt;
  std::optional<FileDefinition> definition = definition_in(kvidx);
  if (!definition) throw kvidx.failure(Error::kBadDictionaryEntry, join("The keys of ", entry_name, " are faulty."));
  return definition;
}

}  // namespace

bool Books::is_active(Module module) const {
  if (module == Module::kNone) return true;
  return (module == Module::kReceivables ? chain_.ar_active : chain_.gl_active) != 0;
}

const std::string& Books::build_file_definition(std::string_view entry_name) {
  DataFile<Kvidx> kvidx(*this);
  const std::optional<FileDefinition> definition = entry_definition(kvidx, entry_name);
  if (!definition) throw kvidx.failure(Error::kBadDictionaryEntry, join("There is no entry ", entry_name, '.'));
  return chain_.file_definition = definition->to_block();
}

std::string Books::definition_to_open(std::string_view entry_name) {
  // Opening KVIDX asks for its definition here, so looking it up in KVIDX would never end.
  if (entry_name == Kvidx::kFile.name) return standard_dictionary().front().definition.to_block();
  DataFile<Kvidx> kvidx(*this);
  const std::optional<FileDefinition> definition = entry_definition(kvidx, entry_name);
  return definition ? definition->to_block() : "";
}

}  // namespace kavlo
