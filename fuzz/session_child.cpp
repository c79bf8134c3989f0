// A forked child per fuzz input. The fuzz binary is linked with
// -Wl,--wrap=exit, so exit() anywhere in the child lands in __wrap_exit: it
// checks the screen, publishes the coverage counters in shared memory and
// ends the child with _exit, before libFuzzer's own exit hook can call it a
// crash. The child's output goes to a memory file shown only on a fault.
#include "session_child.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/screen.h"

// The inline 8-bit coverage counters of the whole binary (linker-made bounds).
extern "C" uint8_t __start___sancov_cntrs[] __attribute__((weak));
extern "C" uint8_t __stop___sancov_cntrs[] __attribute__((weak));
extern "C" [[noreturn]] void __real_exit(int status);

namespace fuzzing {
namespace {

constexpr int status_menu_exit = 0;
constexpr int status_keys_used_up = 3;

bool in_child = false;
pid_t child = -1;
uint8_t* shared_counters = nullptr;  // MAP_SHARED copy of the counters
int output_file = -1;                // the child's stdout and stderr

size_t counter_bytes() {
  if (__start___sancov_cntrs == nullptr) return 0;
  return static_cast<size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
}

void set_up_once() {
  if (shared_counters != nullptr) return;
  const size_t bytes = counter_bytes() == 0 ? 1 : counter_bytes();
  void* map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  output_file = memfd_create("fuzz-child-output", 0);
  if (map == MAP_FAILED || output_file < 0) {
    std::perror("fuzz: shared memory for the child");
    std::abort();
  }
  shared_counters = static_cast<uint8_t*>(map);
}

// Every pixel and cell colour is a palette index: anything else is a write
// that missed its place.
void check_screen() {
  const platform::ScreenState& s = platform::screen();
  for (int y = 0; y < platform::screen_height; ++y) {
    for (int x = 0; x < platform::screen_width; ++x) {
      if (s.pixels[y][x] <= 15) continue;
      std::fprintf(stderr, "fuzz: pixel (%d, %d) holds %d, no colour index\n", x, y, s.pixels[y][x]);
      std::abort();
    }
  }
  for (int row = 0; row < platform::text_rows; ++row) {
    for (int column = 0; column < platform::text_columns; ++column) {
      if (s.cells[row][column].colour <= 15) continue;
      std::fprintf(stderr, "fuzz: text cell %d, %d has colour %d\n", row + 1, column + 1,
                   s.cells[row][column].colour);
      std::abort();
    }
  }
  if (s.draw_colour > 15 || s.text_colour > 15) {
    std::fprintf(stderr, "fuzz: current colours %d and %d\n", s.draw_colour, s.text_colour);
    std::abort();
  }
}

void show_child_output() {
  char buffer[4096];
  off_t offset = 0;
  ssize_t got;
  while ((got = pread(output_file, buffer, sizeof buffer, offset)) > 0) {
    ssize_t written = write(STDERR_FILENO, buffer, static_cast<size_t>(got));
    (void)written;
    offset += got;
  }
}

}  // namespace

bool fork_child(int seconds_allowed) {
  set_up_once();
  if (ftruncate(output_file, 0) != 0) std::abort();
  std::memset(shared_counters, 0, counter_bytes());
  child = fork();
  if (child < 0) {
    std::perror("fuzz: fork");
    std::abort();
  }
  if (child > 0) return false;
  in_child = true;
  dup2(output_file, STDOUT_FILENO);
  dup2(output_file, STDERR_FILENO);
  // libFuzzer's own alarm handler would let the child run on: a plain
  // SIGALRM ends a hung child instead.
  signal(SIGALRM, SIG_DFL);
  alarm(static_cast<unsigned>(seconds_allowed));
  return true;
}

void expect_normal_end() {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      std::perror("fuzz: waiting for the child");
      std::abort();
    }
  }
  if (WIFEXITED(status)) {
    std::memcpy(__start___sancov_cntrs, shared_counters, counter_bytes());
    const int code = WEXITSTATUS(status);
    if (code == status_menu_exit || code == status_keys_used_up) return;
    show_child_output();
    std::fprintf(stderr, "fuzz: the program ended with status %d\n", code);
  } else if (WTERMSIG(status) == SIGALRM) {
    show_child_output();
    std::fprintf(stderr, "fuzz: the program ran over its time for one input (a hang)\n");
  } else {
    show_child_output();
    std::fprintf(stderr, "fuzz: the program died by signal %d\n", WTERMSIG(status));
  }
  std::abort();
}

[[noreturn]] void finish_child(int status) {
  std::fflush(nullptr);
  check_screen();
  std::memcpy(shared_counters, __start___sancov_cntrs, counter_bytes());
  _exit(status);
}

}  // namespace fuzzing

// exit() of the program in the child ends the child; in the parent it is
// libFuzzer's own and goes on as usual.
extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (fuzzing::in_child) fuzzing::finish_child(status);
  __real_exit(status);
}
