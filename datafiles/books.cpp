#include "datafiles/books.h"

#include "datafiles/data_file.h"
#include "datafiles/dictionary.h"

namespace kavlo {

bool Books::is_active(Module module) const {
  if (module == Module::kNone) return true;
  return (module == Module::kReceivables ? chain_.ar_active : chain_.gl_active) != 0;
}

const std::string& Books::build_file_definition(std::string_view entry_name) {
  DataFile<Kvidx> kvidx(*this);
  kvidx.open_if_present();
  kvidx.name = entry_name;
  if (!kvidx.read()) throw kvidx.failure(Error::kBadDictionaryEntry, join("There is no entry ", entry_name, '.'));
  const std::optional<FileDefinition> definition = definition_in(kvidx);
  if (!definition) throw kvidx.failure(Error::kBadDictionaryEntry, join("The keys of ", entry_name, " are faulty."));
  return chain_.file_definition = definition->to_block();
}

}  // namespace kavlo
