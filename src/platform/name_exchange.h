// Swapping two names in one folder in one step, where the file system can.
#pragma once

namespace platform {

// Exchanges what the names a and b in the open folder stand for, atomically;
// false with errno set (EINVAL or ENOSYS where this cannot be done).
bool exchange_names(int folder, const char* a, const char* b);

}  // namespace platform
