#pragma once

#include "datafiles/data_file.h"
#include "runtime/entry/pick_list.h"

namespace kavlo {

// The records of a file of names, for a help window to offer. `code` is the file's whole key.
class FileChoices : public Choices {
 public:
  FileChoices(KeyedFile& file, const Field& code, const Field& name) : file_(file), code_(code), name_(name) {}

  std::optional<Choice> from(std::string_view code) override;
  std::optional<Choice> after(std::string_view code) override;
  std::optional<Choice> before(std::string_view code) override;
  std::optional<Choice> last() override;

 private:
  std::optional<Choice> read(Request request);

  KeyedFile& file_;
  Field code_;
  Field name_;
};

}  // namespace kavlo
