// A variant in the parameter list: its numbers fit the 4-character value
// texts and read back as the same problem, as the program accepts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/problem_variants.h"
#include "control/parameter_fields.h"
#include "control/value_texts.h"
#include "support/cell_text.h"

namespace {

TEST(VariantValues, EveryVariantFitsItsValueTextsAndReadsBackTheSame) {
  for (const analysis::VariantTypes types :
       {analysis::VariantTypes::cantilevers, analysis::VariantTypes::mixed}) {
    const std::vector<analysis::BeamProblem> variants =
        analysis::problem_variants({2024, types}, analysis::max_variants);
    for (size_t i = 0; i < variants.size(); ++i) {
      control::ParameterField fields[control::parameter_count];
      control::init_parameter_fields(fields, drawing::russian_screen_texts());
      control::format_problem_values(fields, variants[i]);
      for (const control::ParameterField& field : fields) {
        // "*" fills a text whose number is too wide for it.
        EXPECT_EQ(field.value_text.find('*'), std::string::npos)
            << "variant " << i + 1 << ": " << probe::readable(field.value_text);
      }
      analysis::BeamProblem read;  // the default problem: every number must change it
      read.beam_type = variants[i].beam_type;
      ASSERT_EQ(control::apply_value_texts(fields, read), 0) << "variant " << i + 1;
      EXPECT_TRUE(analysis::same_problem(read, variants[i])) << "variant " << i + 1;
      EXPECT_EQ(read.force_x_m, variants[i].force_x_m) << "variant " << i + 1;
      EXPECT_EQ(read.load_start_m, variants[i].load_start_m) << "variant " << i + 1;
      EXPECT_EQ(read.moment_x_m, variants[i].moment_x_m) << "variant " << i + 1;
    }
  }
}

}  // namespace
