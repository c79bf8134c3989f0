// Fuzz input as a command line: the bytes split at each NUL into words, as
// the kernel hands a program its argv, a few dozen words at most.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

constexpr std::size_t max_words = 40;

inline std::vector<std::string> argument_vector(const uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size && words.size() <= max_words; ++i) {
    if (data[i] == 0) words.emplace_back();
    else words.back().push_back(static_cast<char>(data[i]));
  }
  if (words.size() > max_words) words.resize(max_words);
  if (size == 0) words.clear();
  return words;
}

}  // namespace fuzzing
