// Fuzzes the --keys script parser: any bytes give steps or one error, and
// the steps it gives come back the same when written out as a script again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/session.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// The steps as a script in the plainest tokens: code:N and shot:FILE.
std::string write_script(const std::vector<platform::ScriptStep>& steps) {
  std::string script;
  for (const platform::ScriptStep& step : steps) {
    if (!script.empty()) script += ' ';
    if (step.kind == platform::ScriptStep::Kind::key) {
      script += "code:" + std::to_string(step.code);
    } else {
      script += "shot:" + step.file;
    }
  }
  return script;
}

bool same_steps(const std::vector<platform::ScriptStep>& a,
                const std::vector<platform::ScriptStep>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].code != b[i].code || a[i].file != b[i].file) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::vector<platform::ScriptStep> steps;
  std::string error;
  if (!platform::parse_key_script(script, steps, error)) {
    check(!error.empty());
    return 0;
  }
  for (const platform::ScriptStep& step : steps) {
    if (step.kind == platform::ScriptStep::Kind::shot) check(!step.file.empty());
  }
  std::vector<platform::ScriptStep> again;
  check(platform::parse_key_script(write_script(steps), again, error));
  check(same_steps(steps, again));
  return 0;
}
