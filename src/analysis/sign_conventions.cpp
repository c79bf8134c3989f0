// The sign conventions in Russian and English, with their units.
#include "analysis/sign_conventions.h"

namespace analysis {

// Hands out the four sentences in Russian, or in English for any other value of language. Both
// lists fill SignConventions by position, so they must keep its member order: load, couple, shear,
// moment; a swap would compile and put a sentence under the wrong member.
SignConventions sign_conventions(Language language) {
  if (language == Language::russian) {
    return {"Нагрузки: сила P (кН) и распределённая нагрузка q (кН/м) положительны вниз.",
            "Сосредоточенный момент M0 (кН·м) положителен против часовой стрелки.",
            "Поперечная сила Q (кН) положительна, если вращает элемент по часовой стрелке.",
            "Изгибающий момент M (кН·м) положителен, если растянуты нижние волокна."};
  }
  return {"Loads: force P (kN) and distributed load q (kN/m) are positive downward.",
          "Couple M0 (kN·m) is positive counter-clockwise.",
          "Shear force Q (kN) is positive when it turns the element clockwise.",
          "Bending moment M (kN·m) is positive when the lower fibres are stretched."};
}

}  // namespace analysis
