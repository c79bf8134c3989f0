// Reads vergo_8.set: twelve fixed-column records of colours, the beam's place
// and the grid size. The file is only ever opened for reading; every field is
// checked character by character, and a bad one is named with its place.
#include "control/settings_file.h"

#include <cstdint>
#include <filesystem>

#include "analysis/beam_grid.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/file_reader.h"
#include "platform/program_paths.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace control {
namespace {

constexpr int record_count = 12;
constexpr int max_fields = 6;

struct RecordLayout {
  int width;      // characters per field (0: the one hexadecimal field)
  int count;      // fields read from the record
  bool wide;      // 32-bit integers instead of 16-bit
  const char* names[max_fields];
};

const RecordLayout layouts[record_count] = {
    {10, 2, true, {"first unused value", "second unused value"}},
    {0, 1, false, {"background_colour"}},
    {5, 2, false, {"type_screen_mode", "type_menu_highlight_colour"}},
    {5, 3, false, {"beam_colour", "dimension_colour", "dimension_text_colour"}},
    {5, 2, false, {"force_colour", "force_text_colour"}},
    {5, 2, false, {"distributed_load_colour", "distributed_load_text_colour"}},
    {5, 2, false, {"moment_colour", "moment_text_colour"}},
    {5, 5, false, {"header_colour", "label_colour", "field_text_colour", "edit_text_colour",
                   "insert_mark_colour"}},
    {5, 2, false, {"frame_colour", "hint_colour"}},
    {5, 4, false, {"menu_bar_colour", "menu_text_colour", "menu_highlight_text_colour",
                   "menu_highlight_frame_colour"}},
    {5, 6, false, {"diagram_title_colour", "diagram_axis_colour", "diagram_curve_colour",
                   "diagram_hatch_colour", "diagram_hatch_step", "diagram_label_colour"}},
    {5, 4, false, {"beam_x", "beam_y", "grid_intervals", "unused value"}},
};

// Each field's value and the column it starts in (a comma moves the later ones).
struct RecordValues {
  int64_t value[record_count][max_fields] = {};
  std::size_t column[record_count][max_fields] = {};
};

// A field's place for messages: "record 3, field 2 (name), column 7".
std::string place(int record, int field, std::size_t column) {
  return "record " + std::to_string(record) + ", field " + std::to_string(field) + " (" +
         layouts[record - 1].names[field - 1] + "), column " + std::to_string(column);
}

std::string shown_character(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code >= 32 && code < 127) return std::string("'") + c + "'";
  return "the character of code " + std::to_string(code);
}

// Integer field: blanks and tabs ignored anywhere, an optional sign before
// the digits, a comma ending the field early; an empty field reads 0.
bool read_integer_field(std::string_view line, std::size_t& pos, int record, int field,
                        int64_t& value, std::string& error) {
  const RecordLayout& layout = layouts[record - 1];
  const int64_t limit = layout.wide ? INT32_MAX : INT16_MAX;
  const std::size_t end = pos + layout.width < line.size() ? pos + layout.width : line.size();
  bool negative = false, signed_ = false, digits = false;
  int64_t magnitude = 0;
  for (; pos < end; ++pos) {
    const char c = line[pos];
    if (c == ' ' || c == '\t') continue;
    if (c == ',') { ++pos; break; }
    if ((c == '+' || c == '-') && !signed_ && !digits) {
      signed_ = true;
      negative = c == '-';
    } else if (c >= '0' && c <= '9') {
      digits = true;
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > limit + 1) {
        error = place(record, field, pos + 1) + ": the number is too large for " +
                (layout.wide ? "32" : "16") + " bits";
        return false;
      }
    } else {
      error = place(record, field, pos + 1) + ": " + shown_character(c) +
              (c == '+' || c == '-' ? " is a misplaced sign" : " is not allowed in a number");
      return false;
    }
  }
  value = negative ? -magnitude : magnitude;
  if (value > limit) {
    error = place(record, field, pos) + ": the number is too large for " +
            (layout.wide ? "32" : "16") + " bits";
    return false;
  }
  return true;
}

// Hexadecimal field: up to 8 characters; leading blanks and zeros are
// skipped, a blank after the first significant digit is the digit 0.
bool read_hex_field(std::string_view line, int record, int64_t& value, std::string& error) {
  constexpr std::size_t hex_width = 8;
  uint32_t result = 0;
  bool significant = false;
  for (std::size_t pos = 0; pos < hex_width && pos < line.size(); ++pos) {
    const char c = line[pos];
    int digit;
    if (c == ' ' || c == '\t') digit = 0;
    else if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else {
      error = place(record, 1, pos + 1) + ": " + shown_character(c) +
              " is not a hexadecimal digit";
      return false;
    }
    if (digit != 0) significant = true;
    if (significant) result = result * 16 + static_cast<uint32_t>(digit);
  }
  value = result;
  return true;
}

bool read_record(std::string_view line, int record, RecordValues& values, std::string& error) {
  const RecordLayout& layout = layouts[record - 1];
  values.column[record - 1][0] = 1;
  if (layout.width == 0) return read_hex_field(line, record, values.value[record - 1][0], error);
  std::size_t pos = 0;
  for (int field = 1; field <= layout.count; ++field) {
    values.column[record - 1][field - 1] = pos + 1;
    if (!read_integer_field(line, pos, record, field, values.value[record - 1][field - 1],
                            error))
      return false;
  }
  return true;
}

int16_t v16(const RecordValues& v, int record, int field) {
  return static_cast<int16_t>(v.value[record - 1][field - 1]);
}

void store_records(const RecordValues& v, DisplaySettings& s) {
  s.background_colour = static_cast<uint32_t>(v.value[1][0]);
  s.type_screen_mode = v16(v, 3, 1), s.type_menu_highlight_colour = v16(v, 3, 2);
  s.beam_colour = v16(v, 4, 1), s.dimension_colour = v16(v, 4, 2);
  s.dimension_text_colour = v16(v, 4, 3);
  s.force_colour = v16(v, 5, 1), s.force_text_colour = v16(v, 5, 2);
  s.distributed_load_colour = v16(v, 6, 1), s.distributed_load_text_colour = v16(v, 6, 2);
  s.moment_colour = v16(v, 7, 1), s.moment_text_colour = v16(v, 7, 2);
  s.header_colour = v16(v, 8, 1), s.label_colour = v16(v, 8, 2);
  s.field_text_colour = v16(v, 8, 3), s.edit_text_colour = v16(v, 8, 4);
  s.insert_mark_colour = v16(v, 8, 5);
  s.frame_colour = v16(v, 9, 1), s.hint_colour = v16(v, 9, 2);
  s.menu_bar_colour = v16(v, 10, 1), s.menu_text_colour = v16(v, 10, 2);
  s.menu_highlight_text_colour = v16(v, 10, 3), s.menu_highlight_frame_colour = v16(v, 10, 4);
  s.diagram_title_colour = v16(v, 11, 1), s.diagram_axis_colour = v16(v, 11, 2);
  s.diagram_curve_colour = v16(v, 11, 3), s.diagram_hatch_colour = v16(v, 11, 4);
  s.diagram_hatch_step = v16(v, 11, 5), s.diagram_label_colour = v16(v, 11, 6);
  s.beam_x = v16(v, 12, 1), s.beam_y = v16(v, 12, 2), s.grid_intervals = v16(v, 12, 3);
}

// Next line of the file, without its LF or CR LF; false at the end.
bool next_line(std::string_view bytes, std::size_t& pos, std::string_view& line) {
  if (pos >= bytes.size()) return false;
  std::size_t end = bytes.find('\n', pos);
  const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
  if (end == std::string_view::npos) end = bytes.size();
  line = bytes.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos = next;
  return true;
}

// Only the first twelve lines count, each a short record: a megabyte holds
// them many times over.
constexpr std::size_t settings_bytes_read = 1 << 20;

// The goodbye line in the screens' language (none for a file that cannot be
// read), then the cause.
[[noreturn]] void stop_with(std::string_view goodbye_line, const std::string& cause) {
  platform::clear_screen();
  platform::set_video_mode(platform::startup_mode);
  if (!goodbye_line.empty())
    platform::write_console_line(platform::ConsoleStream::output, goodbye_line);
  platform::write_console_line(platform::ConsoleStream::error, "vergo: " + cause);
  platform::end_program(platform::status_code(platform::ExitStatus::failed));
}

}  // namespace

std::string settings_fallback_path() {
  const std::filesystem::path share = platform::share_directory();
  return (share / settings_file_name).lexically_normal().string();
}

bool read_settings(std::string_view bytes, DisplaySettings& settings, std::string& error) {
  RecordValues values;
  std::size_t pos = 0;
  for (int record = 1; record <= record_count; ++record) {
    std::string_view line;
    if (!next_line(bytes, pos, line)) {
      error = "record " + std::to_string(record) + ": the file ends after " +
              std::to_string(record - 1) + " of its 12 records";
      return false;
    }
    if (!read_record(line, record, values, error)) return false;
  }
  const int64_t n = values.value[11][2];
  if (n < 1 || n > analysis::max_grid_intervals) {
    error = place(12, 3, values.column[11][2]) + ": " + std::to_string(n) +
            " is outside 1 ... " + std::to_string(analysis::max_grid_intervals);
    return false;
  }
  store_records(values, settings);
  return true;
}

SettingsLookup find_and_read_settings(const std::string& first_path,
                                      const std::string& fallback_path,
                                      DisplaySettings& settings, std::string& message) {
  // Only a path with nothing at it is passed over: a folder, a pipe or a
  // file without read permission there is the user's file, and is named.
  std::string path = first_path;
  platform::FileBytes file;
  platform::FileRead read = platform::read_regular_file(path, settings_bytes_read, file);
  if (read == platform::FileRead::absent) {
    path = fallback_path;
    read = platform::read_regular_file(path, settings_bytes_read, file);
  }
  if (read == platform::FileRead::absent) {
    message = std::string("settings file ") + settings_file_name +
              " found neither in the current directory nor at " + fallback_path;
    return SettingsLookup::missing;
  }
  if (read != platform::FileRead::read) {
    message = path + ": " + file.cause;
    return SettingsLookup::unreadable;
  }
  std::string error;
  if (!read_settings(file.bytes, settings, error)) {
    message = path + ": " + error;
    return SettingsLookup::unreadable;
  }
  return SettingsLookup::read;
}

void load_settings(DisplaySettings& settings) {
  std::string message;
  switch (find_and_read_settings(settings_file_name, settings_fallback_path(), settings,
                                 message)) {
    case SettingsLookup::read:
      return;
    case SettingsLookup::missing:
      stop_with(settings.texts->goodbye, message);
    case SettingsLookup::unreadable:
      stop_with({}, message);
  }
}

}  // namespace control
