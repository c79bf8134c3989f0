// The module loader against the built document module: its one record is
// found and checked for its size, a record of another size or a missing one
// is refused with nothing left open, and what was opened can be closed and
// opened again.
#include <gtest/gtest.h>

#include <string>

#include "platform/module_loader.h"
#include "platform/pdf_module.h"

namespace {

TEST(ModuleLoader, OpensTheRecordClosesAndOpensAgain) {
  for (int round = 0; round < 2; ++round) {
    platform::Module module;
    std::string error;
    const platform::PdfApi* api = platform::open_module_api<platform::PdfApi>(
        platform::pdf_module_file, platform::pdf_api_name, module, error);
    ASSERT_NE(api, nullptr) << error;
    EXPECT_EQ(api->size, sizeof(platform::PdfApi));
    EXPECT_NE(api->open, nullptr);
    EXPECT_NE(api->close, nullptr);
    platform::close_module(module);
    EXPECT_EQ(module.handle, nullptr);
    EXPECT_EQ(module.api, nullptr);
  }
}

TEST(ModuleLoader, RefusesAWrongRecordOrFile) {
  struct Case {
    const char* file;
    const char* record;
    uint32_t size;
    const char* cause;
  };
  const Case cases[] = {
      {platform::pdf_module_file, "vergo_no_such_api", sizeof(platform::PdfApi),
       "vergo-pdf.so: has no vergo_no_such_api"},
      {platform::pdf_module_file, platform::pdf_api_name, sizeof(platform::PdfApi) + 8,
       "vergo-pdf.so: of another build (vergo_pdf_api)"},
      {"vergo-none.so", platform::pdf_api_name, sizeof(platform::PdfApi),
       "vergo-none.so: no such file"},
  };
  for (const Case& c : cases) {
    platform::Module module;
    std::string error;
    EXPECT_FALSE(platform::open_module(c.file, c.record, c.size, module, error)) << c.cause;
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    EXPECT_EQ(module.handle, nullptr) << c.cause;
  }
}

}  // namespace
