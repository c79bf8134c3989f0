// The general beam problem as JSON, both ways: the form `vergo analyze
// --problem FILE` reads and the `problem` key of its JSON output writes, so
// that an output reads back as the same problem:
//   {"length_m": 6, "supports": {"pin_m": 1, "roller_m": 6} | {"clamp": "left"|"right"},
//    "forces": [{"kn", "x_m"}], "couples": [{"knm", "x_m"}],
//    "loads": [{"start_m", "end_m", "kn_per_m_start", "kn_per_m_end"}]}
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "analysis/beam_model.h"

namespace control {

// Written by analysis_json for every problem, the program's own among them.
nlohmann::ordered_json model_json(const analysis::BeamModel& model);

// False with one line in `error` naming the JSON path of the fault ("at
// /loads/1/end_m: ...") or the byte where the text stops being JSON. The
// lists may be left out (none); any key the form does not have is a fault,
// and so is a value the model refuses (model_fault: a load off the beam,
// a mechanism, more than 50 of a kind).
bool read_model_json(std::string_view text, analysis::BeamModel& model, std::string& error);

}  // namespace control
