// A folder that receives a set of files as one unit, in a folder others may
// write to as well. The set's files live in the hidden folder .vergo-set;
// each visible name is a link ".vergo-set/NAME". A new set is written into
// a fresh hidden staging folder, then exchanged with .vergo-set in one
// step, so after a kill at any moment every visible name shows the old set
// or every one shows the new set. A lock file keeps a second run out; the
// leftovers of a killed run are removed by the next one. A file system
// without links gets plain files moved into place one by one instead
// (plain_set.h).
#pragma once

#include <string>
#include <vector>

#include "platform/file_writer.h"

namespace platform {

struct SetFolder {
  std::string path;        // as the user named it, for messages
  int folder = -1;         // the folder itself
  int lock = -1;           // the locked .vergo-lock
  std::string stage_name;  // the new set's folder, then the old set's
  int stage = -1;
};

enum class LockResult { locked, busy, failed };

// True when folder is an existing folder a file can be made in (tried by
// making one and removing it); false with the cause in `error`.
bool check_output_folder(const std::string& folder, std::string& error);

// Opens the folder and takes its lock; busy when another run holds it.
// Then removes what killed runs of this user left (staging folders,
// temporary links, probes). False results carry the cause in `error`.
LockResult lock_set_folder(SetFolder& set, const std::string& path, std::string& error);

// False with "PATH/NAME: a folder is in the way" when a visible name is
// taken by a folder, so that nothing is written for a set that cannot appear.
bool names_free(const SetFolder& set, const std::vector<std::string>& names, std::string& error);

// Makes the fresh staging folder the new set's files are written into.
bool begin_stage(SetFolder& set, std::string& error);
// Starts one of the new set's files in the staging folder.
bool begin_set_file(SetFolder& set, NewFile& file, const std::string& name, std::string& error);
// The whole file name of the new set holds bytes.
bool write_set_file(SetFolder& set, const std::string& name, std::string_view bytes,
                    std::string& error);

// Makes the staged set the folder's: links for its names, the exchange,
// then the old set and the links of names it alone had removed; where the
// file system refuses links, publish_plain_set.
bool publish_set(SetFolder& set, const std::vector<std::string>& names, std::string& error);

// Removes the staging folder with what was written into it.
void discard_stage(SetFolder& set);
// Releases the lock (and removes its file) and closes the folder.
void unlock_set_folder(SetFolder& set);

}  // namespace platform
