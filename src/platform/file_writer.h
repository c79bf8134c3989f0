// Writing the program's files, the one way every file is written: a new
// temporary made exclusively in the target's folder (a random name, never
// following a link, never opening anything that already stands there, the
// user's umask), every write checked, the data and then the folder synced
// (unless the caller says a rename is enough), and a rename that makes the
// finished file appear under its name in one step. A failed file leaves
// nothing behind; the old file stays as it was.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A file being written: its folder (opened by begin_file or lent by the
// caller), its final name and the temporary's, and the open temporary.
// synced: on the disk before it replaces the old file, and its name after
// (outputs that must outlive a crash of the machine); renamed: complete or
// absent for a reader and after a kill of the program, the system writing
// it back when it will (a screenshot of a scripted session, where the sync
// would cost more than the whole session).
enum class Durability { synced, renamed };

struct NewFile {
  Durability durability = Durability::synced;
  int folder = -1;
  bool owns_folder = false;
  std::string shown_path;  // the final file as messages name it
  std::string name;
  std::string temporary;
  int descriptor = -1;
};

// Starts the file at path (its folder is opened here). False with
// "PATH: cause" in error.
bool begin_file(NewFile& file, const std::string& path, std::string& error);
// Starts the file name in the open folder `folder`, which outlives it; shown
// is the file as messages name it.
bool begin_file_in(NewFile& file, int folder, const std::string& shown, const std::string& name,
                   std::string& error);

// Appends bytes, retrying short writes; false with the cause.
bool write_bytes(NewFile& file, std::string_view bytes, std::string& error);

// Syncs and closes the temporary, renames it over the final name and syncs
// the folder; on failure the temporary is removed. False with the cause.
bool commit_file(NewFile& file, std::string& error);
// Removes the temporary unfinished (after a failure of the caller's own).
void abandon_file(NewFile& file);

// The whole file at path holds exactly bytes, through the steps above.
bool write_file(const std::string& path, std::string_view bytes, std::string& error,
                Durability durability = Durability::synced);

// "shown: cause" for the errno value, the form of every file message.
std::string file_error(const std::string& shown, int error_number);

// A name of eight random letters and digits after prefix, for temporaries
// and staging folders: unguessable, so nobody can plant something there first.
std::string random_name(std::string_view prefix);

}  // namespace platform
