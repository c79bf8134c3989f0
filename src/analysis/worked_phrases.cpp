// The worked solution's sentences in Russian and English. Every character
// has a code page 866 code, so that the text screen can show them.
#include "analysis/worked_phrases.h"

namespace analysis {
namespace {

const WorkedPhrases russian = {
    .title = "РЕШЕНИЕ ПО ШАГАМ",
    .not_solved = "Длина балки должна быть больше 0: решать нечего.",
    .simply_supported_beam = "Балка на двух опорах, пролёт L = {} м: опора A при x = 0, опора B при x = {} м.",
    .cantilever_beam = "Консольная балка, L = {} м: заделка A при x = 0, свободный конец B при x = {} м.",
    .loads = "Нагрузки:",
    .no_loads = "  нагрузок нет",
    .force = "  сила P = {} кН при x = {} м",
    .distributed_load = "  распределённая нагрузка q = {} кН/м от x = {} м до x = {} м",
    .empty_distributed_load = "  распределённая нагрузка q = {} кН/м от x = {} м до x = {} м: длина 0, не действует",
    .couple = "  сосредоточенный момент M0 = {} кН·м при x = {} м",
    .signs = "Правило знаков:",
    .supports_heading = "1. Реакции опор A и B",
    .clamp_heading = "1. Реакции заделки A: сила R_A и момент M_A",
    .resultant = "Равнодействующая распределённой нагрузки q·(b - a) = {}·({} - {}) = {} кН",
    .resultant_place = "приложена в её середине, x = ({} + {})/2 = {} м.",
    .moments_about_a = "Сумма моментов относительно A равна 0 (против часовой стрелки - плюс):",
    .forces_sum = "Сумма вертикальных сил равна 0 (вверх - плюс):",
    .check_about_b = "Проверка: сумма моментов относительно B равна 0:",
    .kn = "кН",
    .knm = "кН·м",
    .upward = "вверх",
    .downward = "вниз",
    .counter_clockwise = "против часовой стрелки",
    .clockwise = "по часовой стрелке",
    .sections_heading = "2. Поперечная сила Q(x) и изгибающий момент M(x) по силам слева от сечения x",
    .segment = "Участок {}: {} < x < {} м",
    .under_load = ", под распределённой нагрузкой",
    .values_at = "  при x = {} м: Q = {} кН, M = {} кН·м",
    .shear_zero = "  Q(x) = 0 при x = {} м: M = {} кН·м - экстремум M",
    .extremes_heading = "3. Наибольшие значения",
    .largest_shear = "  наибольшая |Q|: Q = {} кН {}",
    .largest_moment = "  наибольший |M|: M = {} кН·м {}",
    .at = "при x = {} м",
    .just_left_of = "слева от x = {} м",
    .just_right_of = "справа от x = {} м",
    .stationary = "  Q = 0 при x = {} м: экстремум M = {} кН·м",
    .no_stationary = "  Под распределённой нагрузкой Q нигде не равна 0: экстремумов M нет",
};

const WorkedPhrases english = {
    .title = "WORKED SOLUTION",
    .not_solved = "The beam's length must be above 0: there is nothing to solve.",
    .simply_supported_beam = "Simply supported beam, span L = {} m: support A at x = 0, support B at x = {} m.",
    .cantilever_beam = "Cantilever, L = {} m: clamped at A (x = 0), free end B at x = {} m.",
    .loads = "Loads:",
    .no_loads = "  none",
    .force = "  force P = {} kN at x = {} m",
    .distributed_load = "  distributed load q = {} kN/m from x = {} m to x = {} m",
    .empty_distributed_load = "  distributed load q = {} kN/m from x = {} m to x = {} m: zero length, no load",
    .couple = "  couple M0 = {} kN·m at x = {} m",
    .signs = "Signs:",
    .supports_heading = "1. Reactions of the supports A and B",
    .clamp_heading = "1. Reactions of the clamp A: the force R_A and the moment M_A",
    .resultant = "The distributed load acts as its resultant q·(b - a) = {}·({} - {}) = {} kN",
    .resultant_place = "at the middle of the load, x = ({} + {})/2 = {} m.",
    .moments_about_a = "Sum of moments about A = 0 (counter-clockwise positive):",
    .forces_sum = "Sum of vertical forces = 0 (upward positive):",
    .check_about_b = "Check: sum of moments about B = 0:",
    .kn = "kN",
    .knm = "kN·m",
    .upward = "upward",
    .downward = "downward",
    .counter_clockwise = "counter-clockwise",
    .clockwise = "clockwise",
    .sections_heading = "2. Shear force Q(x) and bending moment M(x) from the forces left of the cut x",
    .segment = "Segment {}: {} < x < {} m",
    .under_load = ", under the distributed load",
    .values_at = "  at x = {} m: Q = {} kN, M = {} kN·m",
    .shear_zero = "  Q(x) = 0 at x = {} m: M = {} kN·m, the extremum of M",
    .extremes_heading = "3. Extremes",
    .largest_shear = "  largest |Q|: Q = {} kN {}",
    .largest_moment = "  largest |M|: M = {} kN·m {}",
    .at = "at x = {} m",
    .just_left_of = "just left of x = {} m",
    .just_right_of = "just right of x = {} m",
    .stationary = "  Q = 0 at x = {} m: M is stationary, M = {} kN·m",
    .no_stationary = "  Q is 0 nowhere under a distributed load: M has no stationary point",
};

}  // namespace

const WorkedPhrases& worked_phrases(Language language) {
  return language == Language::russian ? russian : english;
}

}  // namespace analysis
