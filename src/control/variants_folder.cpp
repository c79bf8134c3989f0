// A set is recognised by its file names, and told apart from another by
// the set its answers.json describes (seed, count and type).
#include "control/variants_folder.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "control/picked_variant.h"
#include "platform/file_reader.h"
#include "platform/folder_listing.h"
#include "platform/set_folder.h"

namespace control {
namespace {

constexpr std::size_t answers_limit = 64 << 20;  // a set of 500 takes about 30 MB

// "task-12.png", "answer-3.png" and the set's other files.
bool is_set_file(const std::string& name) {
  if (name == "answers.json" || name == "answers.csv" || name == "variants.pdf") return true;
  for (const std::string_view prefix : {"task-", "answer-"}) {
    if (!name.starts_with(prefix) || !name.ends_with(".png")) continue;
    const std::string_view digits =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec == std::errc() && end == digits.data() + digits.size() && number > 0) return true;
  }
  return false;
}

// True when the folder's answers.json describes the set asked for.
bool holds_same_set(const VariantsRequest& r) {
  platform::FileBytes file;
  if (platform::read_regular_file(r.folder + "/answers.json", answers_limit, file) !=
          platform::FileRead::read ||
      file.longer)
    return false;
  const nlohmann::json answers = nlohmann::json::parse(file.bytes, nullptr, false);
  if (!answers.is_object()) return false;
  const nlohmann::json type = answers.value("type", nlohmann::json());
  const std::string written_type = type.is_string() ? type.get<std::string>() : type.dump();
  return answers.value("seed", nlohmann::json()) == r.set.seed &&
         answers.value("count", nlohmann::json()) == r.count &&
         written_type == variant_types_word(r.set.types);
}

}  // namespace

FolderState prepare_variants_folder(const VariantsRequest& request, std::string& error) {
  std::vector<std::string> names;
  if (!platform::make_folder(request.folder, error) ||
      !platform::check_output_folder(request.folder, error) ||
      !platform::folder_names(request.folder, names, error))
    return FolderState::failed;
  bool any = false;
  for (const std::string& name : names) any |= is_set_file(name);
  if (!any || request.force || holds_same_set(request)) return FolderState::ready;
  error = request.folder +
          ": holds the files of another set (another seed, count or type); --force replaces them";
  return FolderState::other_set;
}

}  // namespace control
