// The layout of the settings file vergo_8.set, written once: every field of
// its twelve records in file order, with its name for messages and the
// member of DisplaySettings it fills. The reader and the store both walk it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "control/display_settings.h"

namespace control {

// How a field is written: a decimal of 10 columns read as 32 bits, the
// record of one hexadecimal field of 8 columns, or a decimal of 5 columns
// read as 16 bits.
enum class FieldForm { decimal32, hexadecimal, decimal16 };

constexpr std::size_t field_width(FieldForm form) {
  switch (form) {
    case FieldForm::decimal32: return 10;
    case FieldForm::hexadecimal: return 8;
    case FieldForm::decimal16: return 5;
  }
  return 0;
}

struct SettingsField {
  int record = 0;  // 1 .. 12, the file's line
  int field = 0;   // 1 .. the record's field count
  const char* name = "";
  FieldForm form = FieldForm::decimal16;
  // The member filled; both null for a field that is read and checked but
  // not kept.
  int16_t DisplaySettings::*member = nullptr;
  uint32_t DisplaySettings::*wide_member = nullptr;
};

constexpr int settings_record_count = 12;
constexpr int settings_max_fields = 6;

// Every field, record by record, field by field.
std::span<const SettingsField> settings_layout();

// The fields of one record (1 .. settings_record_count), in order.
std::span<const SettingsField> settings_record(int record);

}  // namespace control
