#pragma once
// The page's own texts, which the desktop window has no need of: one row each, handed to the page's
// script with the window's layout (web/Layout.cpp) under its key.

#include <string_view>

#include "core/Language.h"

namespace vendrimar::web {

struct PageText {
    std::string_view key;  // the script's name for it
    Phrase text;
};

inline constexpr PageText kPageTexts[] = {
    // the window's menu: the window fitted to the browser's area, or at the desktop's exact size
    {"fitted", {"По размеру окна браузера", "Fit to the browser window"}},
    {"fittedTip", {"Окно программы увеличено или уменьшено, чтобы целиком поместиться в окне браузера; "
                   "снимите флажок, чтобы вернуть точный размер окна программы (двойной щелчок по "
                   "заголовку окна делает то же)",
                   "The program's window is enlarged or reduced to fit the browser window whole; clear the "
                   "tick to return to the program's exact size (a double click on the window's title bar "
                   "does the same)"}},
    // the page's end and the language switch outside the window
    {"closed", {"Программа завершена.", "The program has ended."}},
    {"restart", {"Запустить снова", "Start again"}},
    {"languages", Phrase("Язык / Language")},
    {"clipboard", {"Буфер обмена недоступен: браузер не дал странице записать в него. Сохраните изображение "
                   "или данные в файл.",
                   "The clipboard is not available: the browser did not let the page write to it. Save the "
                   "picture or the data to a file instead."}},
};

}  // namespace vendrimar::web
