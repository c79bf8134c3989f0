// A set on a file system without links (FAT, exFAT: the USB stick a teacher
// carries), where the names cannot change sets in one step. The staged
// files are moved into place one by one, each whole, after a record of the
// move is on the disk, so that the next run can finish a move a kill cut
// short. The record of the set that stands lets a later set remove the
// names only its predecessor had.
#pragma once

#include <string>
#include <vector>

#include "platform/set_folder.h"

namespace platform {

// publish_set's way where links are refused: the staged files moved over
// the visible names, the old set's other names removed, the record
// replaced. After a failure once the move has begun the staging folder
// stays for the next run to finish. False with the cause in `error`.
bool publish_plain_set(SetFolder& set, const std::vector<std::string>& names, std::string& error);

// Finishes the move a killed run of this user left (run under the lock,
// before its leftovers are cleared); true when there was none.
bool finish_plain_set(const SetFolder& set, std::string& error);

}  // namespace platform
