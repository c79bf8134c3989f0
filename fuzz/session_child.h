// Runs one whole-program fuzz input in a forked child, since the program
// ends its process (end_program). The child's coverage is copied back into
// the parent, so libFuzzer still learns from every input.
#pragma once

namespace fuzzing {

// The fork is safe only in a single-threaded parent (a lock held by another
// thread at the fork stays held in the child for good): run these fuzzers
// with -rss_limit_mb=0, which keeps libFuzzer from starting its memory
// watching thread (see <name>.options). The inputs are kept short there
// too: each diagram view costs tens of milliseconds with every check built
// in, and an input must finish well inside the time allowed for one.

// Forks. Returns true in the child, which runs the input and ends through
// exit() (or by returning into finish_child); false in the parent.
bool fork_child(int seconds_allowed);

// Parent: waits for the child and copies its coverage in. Aborts (the input
// fails) unless the child ended through exit() with a status of the
// program's normal ends: 0 (the menu's exit) or 3 (the key script used up).
// On a fault, what the child printed goes to the error output first.
void expect_normal_end();

// Child: checks the screen it leaves (every pixel and cell colour an index
// 0..15; aborts otherwise) and ends with this status, as exit() does there.
[[noreturn]] void finish_child(int status);

}  // namespace fuzzing
