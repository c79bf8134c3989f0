// A module file cut short anywhere is refused before the dynamic loader maps
// it: the built window module, whole and truncated at the places that
// matter (inside the header, inside the program headers, inside a loaded
// segment, one byte short of the section headers).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/elf_check.h"
#include "support/program_runs.h"

namespace {

std::string built_module() {
  const auto bytes = probe::read_bytes(VERGO_BINARY_DIR "/lib/vergo/modules/vergo-window.so");
  return {bytes.begin(), bytes.end()};
}

TEST(ElfCheck, TakesTheWholeBuiltModule) {
  const std::string module = built_module();
  ASSERT_GT(module.size(), 4096u);
  std::string cause;
  EXPECT_TRUE(platform::complete_elf_object(module, cause)) << cause;
}

TEST(ElfCheck, RefusesTheModuleCutShort) {
  const std::string module = built_module();
  ASSERT_GT(module.size(), 4096u);
  const std::size_t lengths[] = {0, 4, 63, 100, 1000, module.size() / 2, module.size() - 1};
  for (const std::size_t length : lengths) {
    std::string cause;
    EXPECT_FALSE(platform::complete_elf_object(module.substr(0, length), cause)) << length;
    EXPECT_NE(cause.find("truncated"), std::string::npos) << length << ": " << cause;
  }
}

TEST(ElfCheck, RefusesWhatIsNoSharedObjectOfThisMachine) {
  std::string module = built_module();
  std::string cause;
  std::string text(module.size(), 'x');
  EXPECT_FALSE(platform::complete_elf_object(text, cause));
  EXPECT_EQ(cause, "not an ELF object");
  module[4] = module[4] == 2 ? 1 : 2;  // the other class, 32 or 64 bits
  EXPECT_FALSE(platform::complete_elf_object(module, cause));
  EXPECT_EQ(cause, "not a shared object of this machine");
}

// Header offsets chosen so that offset + count * size wraps around.
TEST(ElfCheck, HeaderTablesThatOverflowAreRefused) {
  std::string module = built_module();
  for (std::size_t at = 0x20; at < 0x28; ++at) module[at] = '\xff';  // e_phoff of a 64-bit header
  std::string cause;
  EXPECT_FALSE(platform::complete_elf_object(module, cause));
}

}  // namespace
