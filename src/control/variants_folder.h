// The folder a class set goes into, as the teacher names it: made when
// missing, and never given another set's place unasked. A folder whose
// set is another one (another seed, count or type) is refused unless the
// teacher asks for it to be replaced (--force); the set's own writing
// (platform/set_folder.h) then replaces it whole.
#pragma once

#include <string>

#include "control/variants_request.h"

namespace control {

enum class FolderState {
  ready,      // no set's files there, this same set, or another set and --force
  other_set,  // another set's files, without --force
  failed      // the folder cannot be made or read
};

// Makes the folder when it is missing and says whether the set may go
// there; for other_set and failed, one line in `error` naming the folder.
FolderState prepare_variants_folder(const VariantsRequest& request, std::string& error);

}  // namespace control
