// The settings file's fields in file order.
#include "control/settings_layout.h"

#include <array>

namespace control {
namespace {

using Settings = DisplaySettings;
using enum FieldForm;

// Ties each place in the settings file to the DisplaySettings member it fills, and hands the table
// out whole or one record at a time. The offsets that settings_record slices by are worked out
// from the table itself during compilation, so adding a row needs no second list of record
// lengths. Two static_asserts stop the build when rows are out of order or misnumbered. Both spans
// view this static array, so they stay valid for the whole run.
constexpr std::array<SettingsField, 35> fields{{
    {1, 1, "first unused value", decimal32},
    {1, 2, "second unused value", decimal32},
    {2, 1, "background_colour", hexadecimal, nullptr, &Settings::background_colour},
    {3, 1, "type_screen_mode", decimal16, &Settings::type_screen_mode},
    {3, 2, "type_menu_highlight_colour", decimal16, &Settings::type_menu_highlight_colour},
    {4, 1, "beam_colour", decimal16, &Settings::beam_colour},
    {4, 2, "dimension_colour", decimal16, &Settings::dimension_colour},
    {4, 3, "dimension_text_colour", decimal16, &Settings::dimension_text_colour},
    {5, 1, "force_colour", decimal16, &Settings::force_colour},
    {5, 2, "force_text_colour", decimal16, &Settings::force_text_colour},
    {6, 1, "distributed_load_colour", decimal16, &Settings::distributed_load_colour},
    {6, 2, "distributed_load_text_colour", decimal16, &Settings::distributed_load_text_colour},
    {7, 1, "moment_colour", decimal16, &Settings::moment_colour},
    {7, 2, "moment_text_colour", decimal16, &Settings::moment_text_colour},
    {8, 1, "header_colour", decimal16, &Settings::header_colour},
    {8, 2, "label_colour", decimal16, &Settings::label_colour},
    {8, 3, "field_text_colour", decimal16, &Settings::field_text_colour},
    {8, 4, "edit_text_colour", decimal16, &Settings::edit_text_colour},
    {8, 5, "insert_mark_colour", decimal16, &Settings::insert_mark_colour},
    {9, 1, "frame_colour", decimal16, &Settings::frame_colour},
    {9, 2, "hint_colour", decimal16, &Settings::hint_colour},
    {10, 1, "menu_bar_colour", decimal16, &Settings::menu_bar_colour},
    {10, 2, "menu_text_colour", decimal16, &Settings::menu_text_colour},
    {10, 3, "menu_highlight_text_colour", decimal16, &Settings::menu_highlight_text_colour},
    {10, 4, "menu_highlight_frame_colour", decimal16, &Settings::menu_highlight_frame_colour},
    {11, 1, "diagram_title_colour", decimal16, &Settings::diagram_title_colour},
    {11, 2, "diagram_axis_colour", decimal16, &Settings::diagram_axis_colour},
    {11, 3, "diagram_curve_colour", decimal16, &Settings::diagram_curve_colour},
    {11, 4, "diagram_hatch_colour", decimal16, &Settings::diagram_hatch_colour},
    {11, 5, "diagram_hatch_step", decimal16, &Settings::diagram_hatch_step},
    {11, 6, "diagram_label_colour", decimal16, &Settings::diagram_label_colour},
    {12, 1, "beam_x", decimal16, &Settings::beam_x},
    {12, 2, "beam_y", decimal16, &Settings::beam_y},
    {12, 3, "grid_intervals", decimal16, &Settings::grid_intervals},
    {12, 4, "unused value", decimal16},
}};

// Where each record's fields begin in `fields`, and one past the last record.
constexpr std::array<std::size_t, settings_record_count + 1> record_starts() {
  std::array<std::size_t, settings_record_count + 1> starts{};
  std::size_t index = 0;
  // The index carries on from record to record, so one pass finds all starts: record 1 begins at
  // 0, record 2 at 2, record 3 at 3, record 4 at 5. A record without rows would get the same start
  // as the next.
  for (int record = 1; record <= settings_record_count; ++record) {
    starts[static_cast<std::size_t>(record - 1)] = index;
    while (index < fields.size() && fields[index].record == record) ++index;
  }
  // The extra entry gives the last record an end to subtract from: 35 - 31 = 4 fields for record
  // 12.
  starts[settings_record_count] = index;
  return starts;
}

// Every record's fields numbered 1, 2, ... and no more than a record holds.
constexpr bool numbered_in_order() {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The test of i comes first, so row 0 never looks at the row before it.
    const bool first = i == 0 || fields[i - 1].record != fields[i].record;
    const int expected = first ? 1 : fields[i - 1].field + 1;
    // The upper limit keeps field - 1 inside the reader's RecordValues arrays, which are
    // settings_max_fields wide; record 11 uses all six.
    if (fields[i].field != expected || fields[i].field > settings_max_fields) return false;
  }
  return true;
}

constexpr auto starts = record_starts();
// A row placed after a later record's row is never passed by the scan, which then ends short of
// the table's size.
static_assert(starts[settings_record_count] == fields.size(), "fields out of record order");
// The reader's field_of takes a row by its position, field - 1, so a gap or a repeat would pick
// the wrong row.
static_assert(numbered_in_order(), "a record's fields are numbered 1, 2, ...");

}  // namespace

std::span<const SettingsField> settings_layout() { return fields; }

std::span<const SettingsField> settings_record(int record) {
  const auto index = static_cast<std::size_t>(record - 1);
  // Record 4 runs from 5 to 8: three rows.
  return std::span<const SettingsField>(fields).subspan(starts[index],
                                                         starts[index + 1] - starts[index]);
}

}  // namespace control
