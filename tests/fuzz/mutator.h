#pragma once

#include <random>
#include <string>
#include <string_view>

#include "tests/support/office.h"

namespace kavlo {

// Random choices and spoilt inputs. The same seed gives the same ones on every machine.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::size_t below(std::size_t limit) { return random_() % limit; }
  bool one_in(std::size_t chances) { return below(chances) == 0; }

  template <typename Choices>
  auto pick(const Choices& choices) {
    return choices[below(std::size(choices))];
  }

  // The text with a few stretches overwritten, by bytes that tend to matter or by other stretches of itself.
  std::string overwritten(std::string text);

  // The same, and perhaps shorter or longer.
  std::string spoilt(std::string text);

  // Loads the sample books. About one record in `rarity` is overwritten in places, and as many are lost or doubled.
  void load_sample(const Office& office, std::size_t rarity);

 private:
  std::mt19937 random_;
};

// Runs `round` for each seed: a short, fixed series, unless KAVLO_FUZZ_ROUNDS and KAVLO_FUZZ_SEED ask for another.
void for_each_seed(const std::function<void(Mutator&)>& round);

}  // namespace kavlo
