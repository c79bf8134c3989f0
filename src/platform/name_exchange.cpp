// Linux's renameat2 with RENAME_EXCHANGE: both names stay taken throughout,
// so a reader sees the one folder or the other, never neither.
#include "platform/name_exchange.h"

#include <fcntl.h>
#include <stdio.h>

namespace platform {

bool exchange_names(int folder, const char* a, const char* b) {
  return renameat2(folder, a, folder, b, RENAME_EXCHANGE) == 0;
}

}  // namespace platform
