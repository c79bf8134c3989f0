// SplitMix64 (Steele, Lea and Flood): a Weyl sequence through a 64-bit
// mixing function. Only unsigned integer arithmetic, so every machine
// draws the same numbers.
#include "analysis/variant_random.h"

namespace analysis {
namespace {

constexpr uint64_t golden_gamma = 0x9E3779B97F4A7C15u;

uint64_t mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

}  // namespace

RandomStream variant_stream(uint64_t seed, uint64_t types_code, uint64_t number) {
  const uint64_t set = mix(mix(seed + golden_gamma) ^ types_code);
  return {mix(set ^ number)};
}

uint64_t next_random(RandomStream& stream) {
  stream.state += golden_gamma;
  return mix(stream.state);
}

int32_t random_below(RandomStream& stream, int32_t count) {
  const auto n = static_cast<uint64_t>(count);
  // 2^64 mod n: the draws below it would make the low remainders likelier.
  const uint64_t threshold = (0 - n) % n;
  for (;;) {
    const uint64_t draw = next_random(stream);
    if (draw >= threshold) return static_cast<int32_t>(draw % n);
  }
}

}  // namespace analysis
