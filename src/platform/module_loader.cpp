// The run-time modules are found relative to the running program, as the
// share folder is, so the build tree and an installation behave alike. The
// modules folder comes from the build (VERGO_MODULE_DIR), which installs
// them there.
#include "platform/module_loader.h"

#include <dlfcn.h>

#include <cstring>

#include "platform/elf_check.h"
#include "platform/file_reader.h"
#include "platform/program_paths.h"

namespace platform {

namespace {

// Far above either module; a larger file is no module of this program.
constexpr std::size_t max_module_bytes = 64u << 20;

std::string module_path(const char* file_name) {
  return program_directory() + "/../" VERGO_MODULE_DIR "/" + file_name;
}

// The file read whole and checked before dlopen maps it.
bool whole_module_file(const std::string& path, std::string& error) {
  FileBytes file;
  const FileRead read = read_regular_file(path, max_module_bytes, file);
  std::string cause = file.cause;
  if (read == FileRead::absent) cause = "no such file";
  if (read == FileRead::read && file.longer) cause = "too large for a module";
  if (read == FileRead::read && !file.longer && complete_elf_object(file.bytes, cause)) return true;
  error = path + ": " + cause;
  return false;
}

}  // namespace

bool open_module(const char* file_name, const char* api_name, uint32_t api_size,
                 Module& module, std::string& error) {
  module = Module{};
  const std::string path = module_path(file_name);
  if (!whole_module_file(path, error)) return false;
  // Never unmapped, even once closed: the libraries a module brings (Cairo,
  // fontconfig, SDL and theirs) keep state from their start-up that they do
  // not free, and some cannot start twice in one process.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : path + ": cannot be loaded";
    return false;
  }
  const void* api = dlsym(handle, api_name);
  uint32_t size = 0;
  if (api) std::memcpy(&size, api, sizeof size);
  if (!api || size != api_size) {
    error = path + (api ? ": of another build (" : ": has no ") + api_name + (api ? ")" : "");
    dlclose(handle);
    return false;
  }
  module = {handle, api};
  return true;
}

void close_module(Module& module) {
  if (module.handle) dlclose(module.handle);
  module = Module{};
}

}  // namespace platform
