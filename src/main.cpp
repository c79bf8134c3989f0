// vergo's entry: reads the command line and hands over (placeholder).
#include "control/main_loop.h"

int main() { return control::run_program(); }
