// The phrase table of the mistakes, one row per mistake in the enum's order.
#include "analysis/mistake_phrases.h"

#include <array>

namespace analysis {
namespace {

// Turns the outcome of checking an answer into short Russian or English text. A mark's mistake
// picks a row by its enum value, unless a flag on the mark calls for a variant worded for that
// case; the language then picks the column. Verdicts and the score have their own small functions,
// which do not use the table. Nothing here keeps state, so calls may come in any order.
struct Phrase {
  const char* russian;
  const char* english;
};

// The enum value is the index, so a mistake added or moved in the enum needs the same change here.
// A row too few still compiles and leaves null pointers at the end, which must not reach
// std::string.
constexpr std::array<Phrase, mistake_count> sentences = {{
    {"Слишком грубое округление.", "Rounded too coarsely."},
    {"Знак M: плюс, если растянуты нижние волокна.", "M is positive when the lower fibres stretch."},
    {"Величина верна, знак неверен.", "The size is right, the sign is not."},
    {"Это значение по другую сторону скачка.", "That is the value across the jump."},
    {"Реакции R_A и R_B перепутаны местами.", "R_A and R_B are swapped."},
    {"Не учтён сосредоточенный момент M0.", "The couple M0 was left out."},
    {"Момент M0 взят в обратную сторону.", "The couple M0 was turned the wrong way."},
    {"Равнодействующая q не в середине участка.", "The resultant of q is not at its middle."},
    {"q не умножена на длину участка b - a.", "q was not multiplied by the length b - a."},
    {"В M не учтён момент заделки M_A.", "M leaves out the clamp's moment M_A."},
    {"Следует из ваших неверных реакций.", "Follows from your wrong reactions."},
    {"В 1000 раз больше: единицы кН и кН·м.", "1000 times too large: units are kN, kN·m."},
    {"Ошибка не распознана.", "No usual mistake gives this value."},
}};

// For a linear load the middle can itself be the wrong place: rising from zero over 0 to 6 m, its
// centroid is at 4 m, not 3 m.
constexpr Phrase at_centroid = {"Равнодействующая q не в центре тяжести.",
                                 "The resultant of q is not at its centroid."};

constexpr Phrase any_couple_ignored = {"Не учтён сосредоточенный момент.", "A couple was left out."};
constexpr Phrase any_couple_reversed = {"Сосредоточенный момент взят не в ту сторону.",
                                        "A couple was turned the wrong way."};

constexpr Phrase same_rule = {"То же правило знаков M.", "The same sign rule of M."};

const char* in(const Phrase& phrase, Language language) {
  return language == Language::russian ? phrase.russian : phrase.english;
}

}  // namespace

std::string mistake_sentence(Mistake mistake, Language language) {
  return in(sentences[static_cast<size_t>(mistake)], language);
}

std::string repeated_sentence(Mistake mistake, Language language) {
  return mistake == Mistake::moment_rule ? in(same_rule, language)
                                         : mistake_sentence(mistake, language);
}

// The order of the tests matters: the centroid and couple variants win over the repeated form. An
// empty string means there is nothing to explain.
std::string mark_sentence(const AnswerMark& mark, Language language) {
  if (mark.verdict != Verdict::wrong || !mark.mistake) return "";
  if (mark.at_centroid) return in(at_centroid, language);
  // Set this flag only with the two couple mistakes, since anything but couple_ignored gets the
  // reversed wording.
  if (mark.couple_unnamed)
    return in(*mark.mistake == Mistake::couple_ignored ? any_couple_ignored : any_couple_reversed,
              language);
  return mark.repeated ? repeated_sentence(*mark.mistake, language)
                       : mistake_sentence(*mark.mistake, language);
}

std::string verdict_word(Verdict verdict, Language language) {
  const bool ru = language == Language::russian;
  switch (verdict) {
    case Verdict::right:
      return ru ? "верно" : "right";
    case Verdict::wrong:
      return ru ? "неверно" : "wrong";
    case Verdict::missing:
      // Leaves the switch for the shared return below, which also catches a value outside the
      // enum.
      break;
  }
  return ru ? "нет ответа" : "not answered";
}

// Takes no language, and differs from the English word for a missing answer: "missing", not "not
// answered".
std::string verdict_code(Verdict verdict) {
  switch (verdict) {
    case Verdict::right:
      return "right";
    case Verdict::wrong:
      return "wrong";
    case Verdict::missing:
      break;
  }
  return "missing";
}

// With 3 and 5 the English text is "right 3 of 5".
std::string score_text(int right, int asked, Language language) {
  const std::string numbers = std::to_string(right) + (language == Language::russian ? " из " : " of ") +
                              std::to_string(asked);
  return (language == Language::russian ? "верно " : "right ") + numbers;
}

}  // namespace analysis
