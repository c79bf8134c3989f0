// Preloaded into the program by the tests, it plays a file system without
// links (FAT, exFAT) on any other: making a link is refused as vfat refuses
// it. A rename from one folder into another (a staged file moving into
// place) is slowed, so that a kill at a random moment often lands among
// the moves, the moment a test must reach.
#include <dlfcn.h>

#include <cerrno>
#include <ctime>

namespace {

constexpr long move_pause_ns = 4'000'000;

}  // namespace

extern "C" {

int symlink(const char*, const char*) {
  errno = EPERM;
  return -1;
}

int symlinkat(const char*, int, const char*) {
  errno = EPERM;
  return -1;
}

int renameat(int from_folder, const char* from, int to_folder, const char* to) {
  using Renameat = int (*)(int, const char*, int, const char*);
  static const auto next = reinterpret_cast<Renameat>(dlsym(RTLD_NEXT, "renameat"));
  if (from_folder != to_folder) {
    const timespec pause = {0, move_pause_ns};
    nanosleep(&pause, nullptr);
  }
  return next(from_folder, from, to_folder, to);
}

}  // extern "C"
