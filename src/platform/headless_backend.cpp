// The headless backend: the screen lives in memory only, the keys come from
// the script alone, and the bell is counted, not heard.
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/display_rules.h"
#include "platform/session.h"

namespace platform {

void headless_open() {}
void headless_close() {}
void headless_present() {}
void headless_beep() {}

KeyCode headless_wait_key() {
  write_console_line(ConsoleStream::error, "vergo: key script ended");
  end_program(status_code(status_no_more_keys));
}

}  // namespace platform
