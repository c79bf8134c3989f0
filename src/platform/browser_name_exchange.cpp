// The page's file system has no exchange of names: the caller falls back
// to two renames, which its memory-only files lose nothing by.
#include <cerrno>

#include "platform/name_exchange.h"

namespace platform {

bool exchange_names(int, const char*, const char*) {
  errno = ENOSYS;
  return false;
}

}  // namespace platform
