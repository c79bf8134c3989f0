// The worked solution's sentences in Russian and English. The Russian text
// screen shows code page 866, which lacks "Σ", "≈" and "—": the solution
// pages put their stand-ins (control/menu_pages.cpp).
#include "analysis/worked_phrases.h"

namespace analysis {
namespace {

// Holds the solution's sentences as two parallel tables of patterns and hands out the one for a
// language. The writers pass the values for the {} holes as a list in reading order, and the same
// call serves both languages, so a field needs the same holes in the same order in both tables.
// check_force, for one, takes the force, its place, then Q to the left and to the right. A
// translation that reads better with two values swapped would print them in each other's place.
// Designated initialisers must follow the order in which the struct declares its fields.
const WorkedPhrases russian = {
    .title = "РЕШЕНИЕ ПО ШАГАМ",
    .not_solved = "Длина балки должна быть больше 0: решать нечего.",
    .simply_supported_beam =
        "Балка на двух опорах, пролёт L = {} м: шарнирно-неподвижная опора A при x = 0, "
        "шарнирно-подвижная опора B при x = {} м.",
    .cantilever_beam = "Консольная балка, L = {} м: заделка A при x = 0, свободный конец B при x = {} м.",
    .loads = "Нагрузки:",
    .no_loads = "  нагрузок нет",
    .no_loads_answer = "Нагрузок нет: Q = 0 и M = 0 по всей длине балки, реакции равны 0.",
    .force = "  сила P = {} кН при x = {} м",
    .distributed_load = "  распределённая нагрузка q = {} кН/м от x = {} м до x = {} м",
    .empty_distributed_load =
        "  распределённая нагрузка q = {} кН/м от x = {} м до x = {} м: длина 0, не действует",
    .couple = "  сосредоточенный момент M0 = {} кН·м при x = {} м",
    .signs = "Правило знаков:",
    .supports_heading = "1. Реакции опор A и B",
    .clamp_heading = "1. Реакции заделки A",
    .free_body_supports =
        "Отбрасываем опоры и заменяем их реакциями: опора A даёт H_A и R_A, опора B — R_B. "
        "R_A и R_B направляем вверх; если результат отрицателен, реакция направлена вниз.",
    .free_body_clamp =
        "Отбрасываем заделку и заменяем её реакциями: H_A, сила R_A (направляем вверх) и "
        "момент M_A (против часовой стрелки); отрицательный результат — обратное направление.",
    .horizontal = "ΣX = 0: вдоль балки нагрузок нет, поэтому H_A = 0.",
    .resultant = "Равнодействующая распределённой нагрузки q·(b - a) = {}·({} - {}) = {} кН",
    .resultant_place = "приложена в её середине, x = ({} + {})/2 = {} м.",
    .moments_about_a = "ΣM_A = 0 (против часовой стрелки — плюс):",
    .forces_sum = "ΣY = 0 (вверх — плюс):",
    .check_about_b = "Проверка, ΣM_B = 0:",
    .answer = "Ответ: {}.",
    .and_then = "; ",
    .kn = "кН",
    .knm = "кН·м",
    .m = "м",
    .upward = "вверх",
    .downward = "вниз",
    .counter_clockwise = "против часовой стрелки",
    .clockwise = "по часовой стрелке",
    .sections_heading = "2. Поперечная сила Q(x) и изгибающий момент M(x) по силам слева от сечения x",
    .segment = "Участок {}: {} < x < {} м",
    .under_load = ", под распределённой нагрузкой",
    .values_at = "  при x = {} м: Q = {} кН; M = {} кН·м",
    .pure_bending = "  Q = 0 на всём участке: чистый изгиб, M = {} кН·м постоянен",
    .root_equation = "  Q меняет знак: Q(x0) = {} = 0, x0 = {} м",
    .root_moment = "  M(x0) = {} {} {} кН·м — вершина параболы",
    .vertex_at = "  Q = 0 при x = {} м: M = {} кН·м — вершина параболы",
    .kink = "  Q меняет знак под силой при x = {} м (с {} на {} кН): M = {} кН·м — экстремум (излом)",
    .extremes_heading = "3. Наибольшие значения и экстремумы",
    .largest_shear = "  наибольшая |Q| = {} кН: {}",
    .largest_moment = "  наибольший |M| = {} кН·м: {} — опасное сечение",
    .shear_place = "Q = {} кН {}",
    .moment_place = "M = {} кН·м {}",
    .at = "при x = {} м",
    .just_left_of = "слева от x = {} м",
    .just_right_of = "справа от x = {} м",
    .vertex = "  вершина параболы: M = {} кН·м {}",
    .kink_extreme = "  излом под силой (Q меняет знак): M = {} кН·м {}",
    .pure_bending_extreme = "  чистый изгиб при {} < x < {} м: M = {} кН·м",
    .moment_zero = "  нулевая точка эпюры M: x = {} м",
    .no_extremum = "  Q внутри пролёта знака не меняет: экстремумов M внутри пролёта нет",
    .checks_heading = "4. Проверка эпюр",
    .check_force = "  Под силой P = {} кН при x = {} м эпюра Q скачет с {} на {} кН, на эпюре M излом.",
    .check_couple =
        "  Под моментом M0 = {} кН·м при x = {} м эпюра M скачет с {} на {} кН·м, на {} кН·м = -M0.",
    .check_load = "  При {} < x < {} м Q меняется линейно, на {} кН = -q·(b - a); "
                  "M'' = -q = {} кН/м: парабола M выпукла {}, навстречу нагрузке.",
    .bulge_down = "вниз",
    .bulge_up = "вверх",
    .check_slope = "  Участок {}: dM/dx = {} = Q(x); при x = {} м обе равны {} кН.",
    .check_sum = "  Сумма скачков Q вдоль балки (Q вне балки равна 0): {}.",
};

// Some patterns are nested in others. For a largest |Q| of 7.5, `at` turns 4 into "at x = 4 m",
// shear_place makes "Q = -7.5 kN at x = 4 m", and_then joins several such places, and
// largest_shear takes the result after the bare 7.5. So shear_place, moment_place, vertex and
// kink_extreme end in a hole for ready place words and must not add their own "at x =", while
// moment_zero gets a bare number and needs it. check_sum likewise receives its sum with " = 0" or
// " ≈ 0" already attached, so the pattern stops at the hole.
const WorkedPhrases english = {
    .title = "WORKED SOLUTION",
    .not_solved = "The beam's length must be above 0: there is nothing to solve.",
    .simply_supported_beam =
        "Simply supported beam, span L = {} m: pin support A at x = 0, roller support B at x = {} m.",
    .cantilever_beam = "Cantilever, L = {} m: clamped at A (x = 0), free end B at x = {} m.",
    .loads = "Loads:",
    .no_loads = "  none",
    .no_loads_answer = "No loads: Q = 0 and M = 0 along the whole beam, and the reactions are 0.",
    .force = "  force P = {} kN at x = {} m",
    .distributed_load = "  distributed load q = {} kN/m from x = {} m to x = {} m",
    .empty_distributed_load =
        "  distributed load q = {} kN/m from x = {} m to x = {} m: zero length, no load",
    .couple = "  couple M0 = {} kN·m at x = {} m",
    .signs = "Signs:",
    .supports_heading = "1. Reactions of the supports A and B",
    .clamp_heading = "1. Reactions of the clamp A",
    .free_body_supports =
        "Free body: the supports are replaced by their reactions, H_A and R_A at the pin A, R_B "
        "at the roller B. R_A and R_B are taken upward; a negative result means downward.",
    .free_body_clamp =
        "Free body: the clamp is replaced by its reactions, H_A, the force R_A (taken upward) and "
        "the moment M_A (taken counter-clockwise); a negative result means the other way.",
    .horizontal = "ΣX = 0: no load acts along the beam, so H_A = 0.",
    .resultant = "The distributed load acts as its resultant q·(b - a) = {}·({} - {}) = {} kN",
    .resultant_place = "at the middle of the load, x = ({} + {})/2 = {} m.",
    .moments_about_a = "ΣM_A = 0 (counter-clockwise positive):",
    .forces_sum = "ΣY = 0 (upward positive):",
    .check_about_b = "Check, ΣM_B = 0:",
    .answer = "Answer: {}.",
    .and_then = "; ",
    .kn = "kN",
    .knm = "kN·m",
    .m = "m",
    .upward = "upward",
    .downward = "downward",
    .counter_clockwise = "counter-clockwise",
    .clockwise = "clockwise",
    .sections_heading = "2. Shear force Q(x) and bending moment M(x) from the forces left of the cut x",
    .segment = "Segment {}: {} < x < {} m",
    .under_load = ", under the distributed load",
    .values_at = "  at x = {} m: Q = {} kN, M = {} kN·m",
    .pure_bending = "  Q = 0 along the whole segment: pure bending, M = {} kN·m constant",
    .root_equation = "  Q changes sign: Q(x0) = {} = 0, x0 = {} m",
    .root_moment = "  M(x0) = {} {} {} kN·m, the vertex of the parabola",
    .vertex_at = "  Q = 0 at x = {} m: M = {} kN·m, the vertex of the parabola",
    .kink = "  Q changes sign under the force at x = {} m (from {} to {} kN): M = {} kN·m is an "
            "extremum there (a kink)",
    .extremes_heading = "3. Largest values and extremes",
    .largest_shear = "  largest |Q| = {} kN: {}",
    .largest_moment = "  largest |M| = {} kN·m: {}, the dangerous section",
    .shear_place = "Q = {} kN {}",
    .moment_place = "M = {} kN·m {}",
    .at = "at x = {} m",
    .just_left_of = "just left of x = {} m",
    .just_right_of = "just right of x = {} m",
    .vertex = "  vertex of the parabola: M = {} kN·m {}",
    .kink_extreme = "  kink under the force (Q changes sign): M = {} kN·m {}",
    .pure_bending_extreme = "  pure bending for {} < x < {} m: M = {} kN·m",
    .moment_zero = "  M = 0 inside the span (contraflexure) at x = {} m",
    .no_extremum = "  Q keeps its sign inside the span: M has no extremum there",
    .checks_heading = "4. Checking the diagrams",
    .check_force = "  Under the force P = {} kN at x = {} m Q jumps from {} to {} kN, and M has a kink.",
    .check_couple = "  Under the couple M0 = {} kN·m at x = {} m M jumps from {} to {} kN·m, by {} kN·m "
                    "= -M0.",
    .check_load = "  For {} < x < {} m Q changes linearly, by {} kN = -q·(b - a); M'' = -q = {} kN/m: "
                  "the parabola of M bulges {}, towards the load.",
    .bulge_down = "downward",
    .bulge_up = "upward",
    .check_slope = "  Segment {}: dM/dx = {} = Q(x); at x = {} m both are {} kN.",
    .check_sum = "  The jumps of Q along the beam add up to 0 (Q is 0 beyond the ends): {}.",
};

}  // namespace

// Both tables live as long as the program, so a caller may keep the reference, and nothing is
// copied. A language other than Russian gets the English table, so a new Language value would read
// as English until it has a branch here. The tables carry only words and units: the decimal comma
// comes from the language given to value_text and place_text, so the phrases and the numbers must
// be asked for in the same language, or a Russian sentence would show 2.5 instead of 2,5.
const WorkedPhrases& worked_phrases(Language language) {
  return language == Language::russian ? russian : english;
}

}  // namespace analysis
