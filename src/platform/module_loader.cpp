// The run-time modules are found relative to the running program, as the
// share folder is, so the build tree and an installation behave alike.
#include "platform/module_loader.h"

#include <dlfcn.h>

#include "platform/program_paths.h"

namespace platform {

void* open_module(const char* relative_path, std::string& error) {
  const std::string path = program_directory() + "/" + relative_path;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : path + " cannot be loaded";
  }
  return handle;
}

void* module_symbol(void* handle, const char* name, const char* what, std::string& error) {
  void* symbol = dlsym(handle, name);
  if (!symbol) error = std::string(what) + " has no " + name;
  return symbol;
}

}  // namespace platform
