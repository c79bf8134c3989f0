// Reads vergo_8.set: twelve fixed-column records of colours, the beam's place
// and the grid size. The file is only ever opened for reading; every field is
// checked character by character, and a bad one is named with its place.
#include "control/settings_file.h"

#include <cstdint>
#include <filesystem>

#include "analysis/beam_grid.h"
#include "control/settings_layout.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/file_reader.h"
#include "platform/program_paths.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace control {
namespace {

constexpr int record_count = settings_record_count;
constexpr int max_fields = settings_max_fields;
// The record and field of N, the grid size, checked against its range.
constexpr int grid_record = 12, grid_field = 3;

const SettingsField& field_of(int record, int field) {
  return settings_record(record)[static_cast<std::size_t>(field - 1)];
}

// Each field's value and the column it starts in (a comma moves the later ones).
struct RecordValues {
  // 64 bits, since one array holds the 16-bit fields, the 32-bit integers and the unsigned
  // hexadecimal value alike.
  int64_t value[record_count][max_fields] = {};
  std::size_t column[record_count][max_fields] = {};
};

// A field's place for messages: "record 3, field 2 (name), column 7".
std::string place(int record, int field, std::size_t column) {
  return "record " + std::to_string(record) + ", field " + std::to_string(field) + " (" +
         field_of(record, field).name + "), column " + std::to_string(column);
}

std::string shown_character(char c) {
  // Plain char may be signed, and the byte 0x8F would then be negative; through unsigned char it
  // is reported as code 143.
  const auto code = static_cast<unsigned char>(c);
  if (code >= 32 && code < 127) return std::string("'") + c + "'";
  return "the character of code " + std::to_string(code);
}

// Integer field: blanks and tabs ignored anywhere, an optional sign before
// the digits, a comma ending the field early; an empty field reads 0.
bool read_integer_field(std::string_view line, std::size_t& pos, int record, int field,
                        int64_t& value, std::string& error) {
  const FieldForm form = field_of(record, field).form;
  const bool wide = form == FieldForm::decimal32;
  const int64_t limit = wide ? INT32_MAX : INT16_MAX;
  const std::size_t width = field_width(form);
  const std::size_t end = pos + width < line.size() ? pos + width : line.size();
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
                (wide ? "32" : "16") + " bits";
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
            (wide ? "32" : "16") + " bits";
    return false;
  }
  return true;
}

// Hexadecimal field: up to 8 characters; leading blanks and zeros are
// skipped, a blank after the first significant digit is the digit 0.
bool read_hex_field(std::string_view line, int record, int64_t& value, std::string& error) {
  uint32_t result = 0;
  bool significant = false;
  const std::size_t width = field_width(FieldForm::hexadecimal);
  for (std::size_t pos = 0; pos < width && pos < line.size(); ++pos) {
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
  values.column[record - 1][0] = 1;
  if (field_of(record, 1).form == FieldForm::hexadecimal)
    return read_hex_field(line, record, values.value[record - 1][0], error);
  std::size_t pos = 0;
  for (const SettingsField& field : settings_record(record)) {
    values.column[record - 1][field.field - 1] = pos + 1;
    if (!read_integer_field(line, pos, record, field.field,
                            values.value[record - 1][field.field - 1], error))
      return false;
  }
  return true;
}

// Each value read into the member its field names; the range checks let
// every value fit its member.
void store_records(const RecordValues& values, DisplaySettings& settings) {
  for (const SettingsField& field : settings_layout()) {
    const int64_t value = values.value[field.record - 1][field.field - 1];
    if (field.member) settings.*field.member = static_cast<int16_t>(value);
    if (field.wide_member) settings.*field.wide_member = static_cast<uint32_t>(value);
  }
}

// Next line of the file, without its LF or CR LF; false at the end.
bool next_line(std::string_view bytes, std::size_t& pos, std::string_view& line) {
  // A line break at the very end of the file opens no further line. An empty line before that does
  // count as a record, and its fields read 0.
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
  const int64_t n = values.value[grid_record - 1][grid_field - 1];
  if (n < 1 || n > analysis::max_grid_intervals) {
    error = place(grid_record, grid_field, values.column[grid_record - 1][grid_field - 1]) +
            ": " + std::to_string(n) +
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
