// A set of output files that appear together: each is written under a
// temporary name in its folder, and all are renamed to their own names
// only once every one is complete. A failed set leaves none of its
// temporary files behind.
#pragma once

#include <string>
#include <vector>

namespace control {

struct OutputSet {
  std::string folder;
  std::vector<std::string> names;  // in the order added
};

// Adds the file to the set; returns the temporary path to write it to
// (".NAME.part" in the folder: hidden, and plainly unfinished).
std::string add_output(OutputSet& set, const std::string& name);

// Renames every file to its name, in the order added, once no name is
// taken by a folder; on a failure the temporary files not yet renamed are
// removed. False with the cause.
bool commit_outputs(const OutputSet& set, std::string& error);

// Removes every temporary file of the set.
void discard_outputs(const OutputSet& set);

}  // namespace control
