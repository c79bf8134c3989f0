// Placeholder until the .FON reader lands.
#include "platform/font_listing.h"

#include <cstdio>

namespace platform {

int run_list_fonts_command(const std::string&) {
  std::fputs("vergo: --list-fonts is not built yet\n", stderr);
  return 1;
}

}  // namespace platform
