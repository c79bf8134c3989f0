// Saving the whole screen and putting it back, so that a page shown over
// it leaves no trace: the picture and the state every later drawing reads.
#include "platform/screen_memory.h"

namespace platform {

ScreenSnapshot save_screen() { return {std::make_unique<const ScreenState>(screen())}; }

void restore_screen(const ScreenSnapshot& snapshot) {
  if (!snapshot.kept) return;
  ScreenState& s = screen_memory();
  const int16_t mode = s.video_mode;
  const uint32_t bells = s.bells_rung;
  s = *snapshot.kept;
  s.video_mode = mode;
  s.bells_rung = bells;
}

}  // namespace platform
