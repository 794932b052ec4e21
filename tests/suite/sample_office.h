#pragma once

#include <filesystem>

#include "tests/support/process.h"

namespace kavlo {

// An office with the sample books, made the way ./run makes them.
class SampleOffice : public Office {
 public:
  SampleOffice() {
    std::filesystem::remove_all(books_path());
    Process maker(*this, {source_folder() + "/sample/make-books", bin_folder() + "/kavlo-data", "books"});
    EXPECT_EQ(maker.finish(), 0) << maker.screen();
  }
};

}  // namespace kavlo
