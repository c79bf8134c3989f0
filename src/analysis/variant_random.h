// The random numbers behind the problem variants: SplitMix64, an integer
// generator whose outputs are the same on every machine and compiler (the
// standard library's distributions are not), and unbiased draws from it.
#pragma once

#include <cstdint>

namespace analysis {

struct RandomStream {
  uint64_t state = 0;
};

// The stream of one variant: its state mixed from the set's seed, the code
// of the set's beam types and the variant's number, so that every variant
// draws its own numbers whatever came before it.
RandomStream variant_stream(uint64_t seed, uint64_t types_code, uint64_t number);

// The next 64 bits of the stream (SplitMix64).
uint64_t next_random(RandomStream& stream);

// A whole number in 0 ... count - 1, each equally likely (count >= 1):
// draws that would favour the low numbers are thrown away.
int32_t random_below(RandomStream& stream, int32_t count);

}  // namespace analysis
