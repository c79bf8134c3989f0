// Numbers as the figure writes them (a decimal comma in Russian), so that
// the key's table and the figure beside it read alike.
#include "control/variants_card_words.h"

#include "drawing/figure_words.h"

namespace control {
namespace {

// Supplies the fixed words of the printed cards and the cells of the key's table, in Russian or,
// for any other language, in English. The header and the rows are built separately but must keep
// the same five columns in the same order, since the page code places cells by index alone.
bool russian(analysis::Language language) { return language == analysis::Language::russian; }

// A side without a value shows a dash, as a 0 would read as a computed force or moment.
std::string side_value(const std::optional<double>& value, analysis::Language language) {
  return value ? drawing::figure_number(*value, language) : "—";
}

}  // namespace

std::string card_signs(analysis::Language language) {
  return russian(language)
             ? "Знаки: P, q > 0 вниз; M0 > 0 против часовой стрелки; Q > 0 вращает элемент "
               "по часовой стрелке; M > 0 растягивает нижние волокна."
             : "Signs: P, q > 0 downward; M0 > 0 counter-clockwise; Q > 0 turns the element "
               "clockwise; M > 0 stretches the lower fibres.";
}

std::string card_name_line(analysis::Language language) {
  return russian(language) ? "Ф. И. О. ______________________   Группа __________   Дата __________"
                           : "Name ______________________   Group __________   Date __________";
}

// The number of names here also sets the column width in write_section_table, which divides the
// card's width by it.
std::vector<std::string> section_table_header(analysis::Language language) {
  if (russian(language))
    return {"x, м", "Q слева, кН", "Q справа, кН", "M слева, кН·м", "M справа, кН·м"};
  return {"x, m", "Q left, kN", "Q right, kN", "M left, kN·m", "M right, kN·m"};
}

std::vector<std::vector<std::string>> section_table_rows(const analysis::ExactBeam& beam,
                                                         analysis::Language language) {
  std::vector<std::vector<std::string>> rows;
  // One row for each section, in the beam's own order; nothing is sorted or merged here.
  for (const analysis::Section& s : beam.sections)
    rows.push_back({drawing::figure_number(s.x_m, language), side_value(s.shear_left_kn, language),
                    side_value(s.shear_right_kn, language),
                    side_value(s.moment_left_knm, language),
                    side_value(s.moment_right_knm, language)});
  return rows;
}

}  // namespace control
