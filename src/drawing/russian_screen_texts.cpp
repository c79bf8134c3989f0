// The program's screens in Russian, as the program has always shown them:
// the golden screenshots hold these exact cells.
#include "drawing/screen_texts.h"

#include "platform/console.h"

namespace drawing {

namespace {

// "Cмена" and the labels' "p", "P" are Latin look-alike letters, on purpose:
// the screens' cells keep those codes.
constexpr ScreenTexts russian{
    .language = analysis::Language::russian,
    .title_prompt = "ДЛЯ ПРОДОЛЖЕНИЯ НАЖМИТЕ ЛЮБУЮ КЛАВИШУ",
    .title_lines = {"    ДЕМОНСТРАЦИЯ ПОСТРОЕНИЯ ЭПЮР    ",
                    "ИЗГИБАЮЩИХ МОМЕНТОВ И ПОПЕРЕЧНЫХ СИЛ",
                    "       В ОДНОПРОЛЕТНОЙ БАЛКЕ        "},
    .type_question = " Укажите тип балки: ",
    .typed_type_1 = "тип 1",
    .typed_type_2 = "тип 2",
    .type_item_1 = "Тип 1",
    .type_item_2 = "Тип 2",
    .type_hint_before_arrows = "Для выбора пользуйтесь стрелками  ",
    .type_hint_after_arrows = "  и клавишей \"ENTER\"  ",
    .menu_items = {" Cмена балки ", " Параметры задачи ", " Просмотр эпюр ", " Выход "},
    .parameters_header = "ПАРАМЕТРЫ ЗАДАЧИ",
    .labels = {"Длина балки (м) . . . . . . .", "Сосpедоточенная сила (кН) . .",
               "точка пpиложения (м)  . . . .", "Pаспpеделенная нагpузка (кН/м)",
               "начало (м)  . . . . . . . . .", "конец (м)   . . . . . . . . .",
               "Сосpедоточенный момент (кН*м)", "точка пpиложения (м)  . . . ."},
    .editor_hint = " Выход  по  ESC ",
    .error_title = " ОШИБКА В ИСХОДНЫХ ДАННЫХ: ",
    .error_text = " Проверьте длину балки и координаты нагрузок! ",
    .help_title = "СПРАВКА",
    .help_lines = {
        "Главное меню: пункт выбирают стрелками, Home и End, выполняют по Enter.",
        "  Смена балки       тип балки: 1 - консоль (заделка при x = 0),",
        "                    2 - балка на двух опорах (при x = 0 и x = L)",
        "  Параметры задачи  длина балки и нагрузки: P, q от a до b, M0",
        "  Просмотр эпюр     эпюры поперечной силы Q и изгибающего момента M",
        "  Выход             конец работы",
        "  Esc               то же, что \"Смена балки\"",
        "  F1                эта справка",
        "  F2                решение задачи по шагам: реакции, Q(x) и M(x), экстремумы",
        "  F3                проверка ваших ответов: верно ли и какая ошибка вероятна",
        "  F11               весь экран или окно",
        "",
        "Редактор параметров:",
        "  цифры, знак, точка или запятая - ввод;  Ins - вставка или замена",
        "  стрелки влево и вправо, Home, End - курсор;  Backspace, Del - удаление",
        "  стрелки вверх и вниз, Enter - другой параметр;  Esc - выход из редактора",
        "",
        "Правило знаков (единицы: кН, м, кН·м):",
    },
    .help_drawing_line = "  Эпюра M - на растянутых волокнах: положительный M откладывается вниз.",
    .page_hint = " PgDn, ↓ - дальше   PgUp, ↑ - назад   Esc, Enter - возврат в меню",
    .check_title = "ПРОВЕРКА",
    .check_intro = "Введите найденные значения (кН, м, кН·м; знаки - как в справке F1).",
    .check_hint = " ↑↓ Enter - поле  PgDn PgUp - страница  F10 - проверить  Esc - меню",
    .check_not_a_number = "не число",
    .sum_opening = "Сумма ",
    .sum_inside = "сумма ",
    .goodbye = platform::goodbye_line,
};

}  // namespace

// Hands out the one compile-time record by reference, so it stays valid for the whole run. The
// initialisers above must keep the order of the ScreenTexts fields. A list longer than its array
// does not compile, but a shorter one does and leaves blank entries at the end, so compare the
// lists with the counts in screen_texts.h: 3 title lines, 4 menu items, 8 labels, 18 help lines.
// The title lines are padded to 36 characters each because show_title_screen puts all three at
// column 23; their blanks do the centring.
const ScreenTexts& russian_screen_texts() { return russian; }

}  // namespace drawing
