#pragma once
// The page's own texts, which the desktop window has no need of: one row each, handed to the page's
// script with the window's layout (web/Layout.cpp) under its key.

#include <string_view>

namespace vendrimar::web {

struct PageText {
    std::string_view key;  // the script's name for it
    std::string_view text;
};

inline constexpr PageText kPageTexts[] = {
    // the window's menu: the window fitted to the browser's area, or at the desktop's exact size
    {"fitted", "По размеру окна браузера"},
    {"fittedTip", "Окно программы увеличено или уменьшено, чтобы целиком поместиться в окне браузера; "
                  "снимите флажок, чтобы вернуть точный размер окна программы (двойной щелчок по "
                  "заголовку окна делает то же)"},
};

}  // namespace vendrimar::web
