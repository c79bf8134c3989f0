// Opening the program's own run-time modules (the window, the document)
// from its modules folder beside bin/. Each module exports one record of
// its entry points, whose first member is the record's size, so that a
// module of another build is refused instead of called wrongly.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct Module {
  void* handle = nullptr;     // from dlopen; null when closed
  const void* api = nullptr;  // the module's record
};

// dlopen of <program's modules folder>/file_name, once the file is found to
// be a whole ELF object, and its record `api_name` of api_size bytes. False
// with the cause in `error` (the file named); nothing stays open then.
bool open_module(const char* file_name, const char* api_name, uint32_t api_size,
                 Module& module, std::string& error);

// dlclose of an open module; its record may not be used afterwards. The
// module stays mapped (RTLD_NODELETE), so opening it again is cheap and safe.
void close_module(Module& module);

// open_module for a record type whose first member is `uint32_t size`.
template <typename Api>
const Api* open_module_api(const char* file_name, const char* api_name, Module& module,
                           std::string& error) {
  if (!open_module(file_name, api_name, sizeof(Api), module, error)) return nullptr;
  return static_cast<const Api*>(module.api);
}

}  // namespace platform
