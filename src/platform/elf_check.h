// Whether a module file is a whole ELF object of this program's kind, read
// before the dynamic loader maps it: a file shorter than its own headers say
// is mapped past its end, and the first touch of the missing part kills the
// process with SIGBUS instead of giving a reason.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// True when `bytes` hold an ELF header of this build's class and byte order,
// and its program headers, its loaded segments and its section headers all
// lie within them; false with the cause otherwise.
bool complete_elf_object(std::string_view bytes, std::string& cause);

}  // namespace platform
