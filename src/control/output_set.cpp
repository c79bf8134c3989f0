// Temporary names beside the final ones: a rename within one folder is one
// step, so a reader never sees a file half-written under its own name.
#include "control/output_set.h"

#include "platform/file_writer.h"

namespace control {
namespace {

std::string final_path(const OutputSet& set, const std::string& name) {
  return set.folder + "/" + name;
}

std::string part_path(const OutputSet& set, const std::string& name) {
  return set.folder + "/." + name + ".part";
}

}  // namespace

std::string add_output(OutputSet& set, const std::string& name) {
  set.names.push_back(name);
  return part_path(set, name);
}

bool commit_outputs(const OutputSet& set, std::string& error) {
  for (const std::string& name : set.names) {
    if (!platform::can_replace(final_path(set, name), error)) {
      discard_outputs(set);
      return false;
    }
  }
  for (std::size_t i = 0; i < set.names.size(); ++i) {
    const std::string& name = set.names[i];
    if (!platform::rename_file(part_path(set, name), final_path(set, name), error)) {
      for (std::size_t j = i; j < set.names.size(); ++j)
        platform::remove_file(part_path(set, set.names[j]));
      return false;
    }
  }
  return true;
}

void discard_outputs(const OutputSet& set) {
  for (const std::string& name : set.names) platform::remove_file(part_path(set, name));
}

}  // namespace control
