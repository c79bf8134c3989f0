// The window module's bell: a short tone on the audio device, opened on
// first use; silent when there is none.
#pragma once

namespace platform {

void ring_window_bell();
// Lets the device go with the window.
void close_window_bell();

}  // namespace platform
