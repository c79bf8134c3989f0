// Opening the program's own run-time modules (the window, the document)
// from beside its bin/, and finding their entry points by name.
#pragma once

#include <string>

namespace platform {

// dlopen of <program_directory>/relative_path; nullptr with the loader's
// reason in `error` when it is missing or cannot be loaded.
void* open_module(const char* relative_path, std::string& error);

// The address of `name` in the module, or nullptr with `error` naming it
// and the module (`what`, e.g. "the window module").
void* module_symbol(void* handle, const char* name, const char* what, std::string& error);

// module_symbol into a function pointer of the entry point's own type.
template <typename Function>
bool look_up(void* handle, const char* name, const char* what, Function& function,
             std::string& error) {
  function = reinterpret_cast<Function>(module_symbol(handle, name, what, error));
  return function != nullptr;
}

}  // namespace platform
