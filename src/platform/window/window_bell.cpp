// The bell of the window backend: a short square-wave tone through SDL
// audio, opened the first time the bell rings. Without a sound device the
// bell is silent; it never fails and never writes to the error output.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/display_rules.h"
#include "platform/window/window_bell.h"

namespace platform {

namespace {

constexpr int sample_rate = 22050;
constexpr int16_t amplitude = 3000;

struct Bell {
  bool tried = false;
  SDL_AudioDeviceID device = 0;
};

Bell the_bell;

// Sound libraries may complain on the error output about missing devices;
// the user did not ask for those lines, so they go to /dev/null while the
// device is opened.
SDL_AudioDeviceID open_quietly() {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  SDL_AudioDeviceID device = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{}, got{};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  }
  if (saved >= 0) {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  if (null >= 0) close(null);
  return device;
}

std::vector<int16_t> tone() {
  std::vector<int16_t> samples(sample_rate * bell_tone_ms / 1000);
  const int half_period = sample_rate / bell_tone_hz / 2;
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = (i / half_period) % 2 ? amplitude : static_cast<int16_t>(-amplitude);
  }
  return samples;
}

}  // namespace

void ring_window_bell() {
  if (!the_bell.tried) {
    the_bell.tried = true;
    the_bell.device = open_quietly();
  }
  if (the_bell.device == 0) return;
  // A bell already sounding is not stacked up behind itself.
  if (SDL_GetQueuedAudioSize(the_bell.device) > 0) return;
  static const std::vector<int16_t> samples = tone();
  SDL_QueueAudio(the_bell.device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
  SDL_PauseAudioDevice(the_bell.device, 0);
}

void close_window_bell() {
  if (the_bell.device != 0) SDL_CloseAudioDevice(the_bell.device);
  if (the_bell.tried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  the_bell = Bell{};
}

}  // namespace platform
