// What `vergo variants` was asked for, read from its options.
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_text.h"
#include "analysis/problem_variants.h"

namespace control {

struct VariantsRequest {
  int count = 0;  // 1 ... analysis::max_variants once read
  analysis::VariantSet set;
  std::string folder;  // --out
  analysis::Language language = analysis::Language::russian;  // of the cards' words
  bool help = false;
  bool force = false;  // --force: replace another set found in the folder
};

// False with one line naming the malformed or missing option in `error`.
// --count, --seed and --out are required unless --help is given.
bool parse_variants_options(const std::vector<std::string>& args, VariantsRequest& request,
                            std::string& error);

}  // namespace control
