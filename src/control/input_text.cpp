// Every outcome of the reader named: an unread file is never taken for an
// empty one (which would mark a whole class "not answered").
#include "control/input_text.h"

#include "platform/file_reader.h"
#include "platform/standard_input.h"

namespace control {

bool read_input_text(const std::string& path, std::size_t max_bytes, const std::string& what,
                     std::string& bytes, std::string& error) {
  platform::FileBytes file;
  const bool from_input = path == "-";
  const platform::FileRead read = from_input ? platform::read_standard_input(max_bytes, file)
                                             : platform::read_regular_file(path, max_bytes, file);
  const std::string name = from_input ? "the standard input" : path;
  switch (read) {
    case platform::FileRead::read:
      if (file.longer) {
        error = name + ": longer than " + what + " can be (" + std::to_string(max_bytes >> 20) +
                " MiB)";
        return false;
      }
      bytes = std::move(file.bytes);
      return true;
    case platform::FileRead::absent:
      error = name + ": no such file";
      return false;
    case platform::FileRead::not_regular:
    case platform::FileRead::unreadable:
      break;
  }
  error = name + ": " + file.cause;
  return false;
}

}  // namespace control
