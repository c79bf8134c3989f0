// Placeholder until the analysis lands.
#include "control/analyze_command.h"

#include <cstdio>

namespace control {

int run_analyze_command(const std::vector<std::string>&) {
  std::fputs("vergo: analyze is not built yet\n", stderr);
  return 2;
}

}  // namespace control
