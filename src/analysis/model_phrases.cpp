// The general beam's phrases in Russian and English, field by field.
#include "analysis/model_phrases.h"

namespace analysis {
namespace {

// A designated initializer has to follow the order in which ModelPhrases declares its fields, and
// a field left out still compiles, as an empty view. Each "{}" takes the next argument, and
// callers pass one list for both languages, so a sentence here cannot put its numbers in another
// order than the English one. The rectangle, for q1 = 10 from 2 m to 6 m, reads 10·(6 - 2) = 40 at
// x = (2 + 6)/2 = 4: the end comes before the start in the span, but after it in the centre.
const ModelPhrases russian = {
    .pin_and_roller = "Балка, L = {} м: шарнирно-неподвижная опора A при x = {} м, "
                      "шарнирно-подвижная опора B при x = {} м.",
    .overhang_left = "Консоль слева: {} м.",
    .overhang_right = "Консоль справа: {} м.",
    .clamp_left = "Консольная балка, L = {} м: заделка A при x = 0, свободный конец при x = {} м.",
    .clamp_right = "Консольная балка, L = {} м: заделка A на правом конце, x = {} м, "
                   "свободный конец при x = 0.",
    .force = "  сила P{} = {} кН при x = {} м",
    .uniform_load = "  равномерная нагрузка q{} = {} кН/м от x = {} м до x = {} м",
    .linear_load = "  линейная нагрузка q{}: {} кН/м при x = {} м, {} кН/м при x = {} м",
    .couple = "  сосредоточенный момент M{} = {} кН·м при x = {} м",
    .unknowns_supports = "Реакции R_A (опора A, x = {} м) и R_B (опора B, x = {} м) направим вверх; "
                         "отрицательный ответ означает, что реакция направлена вниз.",
    .unknowns_clamp = "Реакции заделки (x = {} м): сила R_A вверх и момент M_A против часовой "
                      "стрелки; отрицательный ответ означает обратное направление.",
    .horizontal = "ΣX = 0: H_A = 0 (горизонтальных нагрузок нет).",
    .resultants = "Распределённые нагрузки заменяем равнодействующими:",
    .rectangle = "  q{}: прямоугольник {}·({} - {}) = {} кН при x = ({} + {})/2 = {} м",
    .triangle = "  q{}: треугольник {}·({} - {})/2 = {} кН",
    .triangle_place = "    в трети длины от высокого края: x = {} = {} м",
    .moments_about_pin = "ΣM_A = 0 (относительно x = {} м, против часовой стрелки - плюс):",
    .moments_about_clamp = "ΣM_A = 0 (относительно заделки, x = {} м, против часовой стрелки - плюс):",
    .forces_sum = "ΣY = 0 (вверх - плюс):",
    .check_about = "Проверка: сумма моментов относительно x = {} м:",
    .shear_zero_linear = "  Q(x) = 0: x0 = {} м",
    .shear_zero_quadratic = "  Q(x) = 0 — квадратное уравнение, корень внутри участка: x0 = {} м",
    .moment_at = "  M(x0) = M({}) = {} кН·м — вершина эпюры M",
    .pure_bending = "  Q = 0 на всём участке: чистый изгиб, M = {} кН·м",
    .against = "{}, то есть {}",
};

// Keeps the number and order of "{}" of the Russian table in each field. linear_load pairs a value
// with its place at either end, while uniform_load gives the value once and then both places, so
// their argument lists are not interchangeable. Both clamp sentences take the length twice: the
// second is the free end's place in one and the clamp's in the other. Leading spaces belong to the
// phrase, so callers add no indent to these lines.
const ModelPhrases english = {
    .pin_and_roller = "Beam, L = {} m: pin A at x = {} m, roller B at x = {} m.",
    .overhang_left = "Overhang on the left: {} m.",
    .overhang_right = "Overhang on the right: {} m.",
    .clamp_left = "Cantilever, L = {} m: clamped at A (x = 0), free end at x = {} m.",
    .clamp_right = "Cantilever, L = {} m: clamped at A, the right end x = {} m; free end at x = 0.",
    .force = "  force P{} = {} kN at x = {} m",
    .uniform_load = "  uniform load q{} = {} kN/m from x = {} m to x = {} m",
    .linear_load = "  linearly varying load q{}: {} kN/m at x = {} m, {} kN/m at x = {} m",
    .couple = "  couple M{} = {} kN·m at x = {} m",
    .unknowns_supports = "The reactions R_A (support A, x = {} m) and R_B (support B, x = {} m) are "
                         "taken upward; a negative result means downward.",
    .unknowns_clamp = "The clamp's reactions (x = {} m): the force R_A upward and the moment M_A "
                      "counter-clockwise; a negative result means the other way.",
    .horizontal = "ΣX = 0: H_A = 0 (no horizontal loads).",
    .resultants = "Each distributed load acts as its resultants:",
    .rectangle = "  q{}: rectangle {}·({} - {}) = {} kN at x = ({} + {})/2 = {} m",
    .triangle = "  q{}: triangle {}·({} - {})/2 = {} kN",
    .triangle_place = "    a third of its length from the tall end: x = {} = {} m",
    .moments_about_pin = "ΣM_A = 0 (about x = {} m, counter-clockwise positive):",
    .moments_about_clamp = "ΣM_A = 0 (about the clamp, x = {} m, counter-clockwise positive):",
    .forces_sum = "ΣY = 0 (upward positive):",
    .check_about = "Check: the sum of the moments about x = {} m:",
    .shear_zero_linear = "  Q(x) = 0: x0 = {} m",
    .shear_zero_quadratic = "  Q(x) = 0 is a quadratic equation; its root inside the segment: x0 = {} m",
    .moment_at = "  M(x0) = M({}) = {} kN·m — the vertex of the moment diagram",
    .pure_bending = "  Q = 0 all along: pure bending, M = {} kN·m",
    .against = "{}, that is {}",
};

}  // namespace

// The tables have static storage and their views point at string literals, so the reference and
// the views stay valid for the whole run without a copy.
const ModelPhrases& model_phrases(Language language) {
  // Any value but russian gets the English table; a third language needs a branch here as well as
  // a table.
  return language == Language::russian ? russian : english;
}

}  // namespace analysis
