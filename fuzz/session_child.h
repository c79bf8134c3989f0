// Runs one whole-program fuzz input in a forked child, since the program
// ends its process (end_program). The child's coverage is copied back into
// the parent, so libFuzzer still learns from every input.
#pragma once

namespace fuzzing {

// What became of the child.
enum class ChildEnd { exited, crashed, hung };

struct ChildResult {
  ChildEnd end = ChildEnd::exited;
  int status = 0;  // exit status, or the signal that ended it
};

// Forks. Returns true in the child, which runs the input and ends through
// exit() (or by returning into finish_child); false in the parent.
bool fork_child(int seconds_allowed);

// Parent: waits for the child and copies its coverage in; on a crash or a
// hang writes what the child printed to the error output.
ChildResult wait_for_child();

// Parent: writes what the child printed to the error output.
void show_child_output();

// Child: checks the screen it leaves (every pixel and cell colour an index
// 0..15; aborts otherwise) and ends with this status, as exit() does there.
[[noreturn]] void finish_child(int status);

}  // namespace fuzzing
