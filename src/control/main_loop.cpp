// Placeholder body of the program until the main loop lands.
#include "control/main_loop.h"

namespace control {

int run_program() { return 0; }

}  // namespace control
