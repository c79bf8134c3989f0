// The worked solution's sentences in Russian and English. Every character
// has a code page 866 code, so that the text screen can show them.
#include "analysis/worked_phrases.h"

namespace analysis {
namespace {

// Holds the same sentences in two constant tables, between which worked_phrases chooses. Each
// table fills WorkedPhrases by position, so a string added, dropped or moved in one shifts those
// after it into the wrong members, and a string too few still compiles, leaving the last member
// empty. The callers give fill the same numbers in the same order for both languages, so the
// placeholders of a sentence must agree in count and meaning, however the wording differs.
const WorkedPhrases russian = {
    "РЕШЕНИЕ ПО ШАГАМ",
    "Длина балки должна быть больше 0: решать нечего.",
    "Балка на двух опорах, пролёт L = {} м: опора A при x = 0, опора B при x = {} м.",
    "Консольная балка, L = {} м: заделка A при x = 0, свободный конец B при x = {} м.",
    "Нагрузки:",
    "  нагрузок нет",
    "  сила P = {} кН при x = {} м",
    "  распределённая нагрузка q = {} кН/м от x = {} м до x = {} м",
    "  распределённая нагрузка q = {} кН/м от x = {} м до x = {} м: длина 0, не действует",
    "  сосредоточенный момент M0 = {} кН·м при x = {} м",
    "Правило знаков:",
    "1. Реакции опор A и B",
    "1. Реакции заделки A: сила R_A и момент M_A",
    "Равнодействующая распределённой нагрузки q·(b - a) = {}·({} - {}) = {} кН",
    "приложена в её середине, x = ({} + {})/2 = {} м.",
    "Сумма моментов относительно A равна 0 (против часовой стрелки - плюс):",
    "Сумма вертикальных сил равна 0 (вверх - плюс):",
    "Проверка: сумма моментов относительно B равна 0:",
    "кН",
    "кН·м",
    "вверх",
    "вниз",
    "против часовой стрелки",
    "по часовой стрелке",
    "2. Поперечная сила Q(x) и изгибающий момент M(x) по силам слева от сечения x",
    "Участок {}: {} < x < {} м",
    ", под распределённой нагрузкой",
    "  при x = {} м: Q = {} кН, M = {} кН·м",
    "  Q(x) = 0 при x = {} м: M = {} кН·м - экстремум M",
    "3. Наибольшие значения",
    "  наибольшая |Q|: Q = {} кН {}",
    "  наибольший |M|: M = {} кН·м {}",
    "при x = {} м",
    "слева от x = {} м",
    "справа от x = {} м",
    "  Q = 0 при x = {} м: экстремум M = {} кН·м",
    "  Под распределённой нагрузкой Q нигде не равна 0: экстремумов M нет",
};

// The order of the numbers can differ between neighbours: the resultant takes the load's end
// before its start, as in 10·(4 - 2) = 20, while its place takes the start first, (2 + 4)/2 = 3.
// Leading spaces are the line's indent; the three place phrases have none because they fill the
// last gap of the largest |Q| and |M| lines.
const WorkedPhrases english = {
    "WORKED SOLUTION",
    "The beam's length must be above 0: there is nothing to solve.",
    "Simply supported beam, span L = {} m: support A at x = 0, support B at x = {} m.",
    "Cantilever, L = {} m: clamped at A (x = 0), free end B at x = {} m.",
    "Loads:",
    "  none",
    "  force P = {} kN at x = {} m",
    "  distributed load q = {} kN/m from x = {} m to x = {} m",
    "  distributed load q = {} kN/m from x = {} m to x = {} m: zero length, no load",
    "  couple M0 = {} kN·m at x = {} m",
    "Signs:",
    "1. Reactions of the supports A and B",
    "1. Reactions of the clamp A: the force R_A and the moment M_A",
    "The distributed load acts as its resultant q·(b - a) = {}·({} - {}) = {} kN",
    "at the middle of the load, x = ({} + {})/2 = {} m.",
    "Sum of moments about A = 0 (counter-clockwise positive):",
    "Sum of vertical forces = 0 (upward positive):",
    "Check: sum of moments about B = 0:",
    "kN",
    "kN·m",
    "upward",
    "downward",
    "counter-clockwise",
    "clockwise",
    "2. Shear force Q(x) and bending moment M(x) from the forces left of the cut x",
    "Segment {}: {} < x < {} m",
    ", under the distributed load",
    "  at x = {} m: Q = {} kN, M = {} kN·m",
    "  Q(x) = 0 at x = {} m: M = {} kN·m, the extremum of M",
    "3. Extremes",
    "  largest |Q|: Q = {} kN {}",
    "  largest |M|: M = {} kN·m {}",
    "at x = {} m",
    "just left of x = {} m",
    "just right of x = {} m",
    "  Q = 0 at x = {} m: M is stationary, M = {} kN·m",
    "  Q is 0 nowhere under a distributed load: M has no stationary point",
};

}  // namespace

// The reference is to a table that lives as long as the program, and its views point at string
// literals, so a caller may keep either without copying.
const WorkedPhrases& worked_phrases(Language language) {
  return language == Language::russian ? russian : english;
}

}  // namespace analysis
