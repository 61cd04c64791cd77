#pragma once
// The commands of the context menus, once for every front end: which menu lists each, its caption,
// its shortcut as text ("Ctrl+Shift+C", the portable form both Qt and the page read) and whether it
// is ticked. A front end builds its menus from these rows in their order and binds its own action
// to each command.

#include <string_view>

#include "core/Language.h"

namespace vendrimar::layout {

// The menus: each picture's, the window's free area's and its submenu of run paces.
enum class Menu { Mechanism, Oscillogram, Window, Pace };

enum class Command {
    Separator,  // a line between groups of entries
    CopyPicture1,
    SavePicture1,
    CopyPicture2,
    SavePicture2,
    Legend,
    CopyData,
    SaveData,
    PaceMenu,  // the submenu of run paces (Menu::Pace)
    PaceMax,
    PaceReal,
    PaceSlow,
    SaveSetUp,
    OpenSetUp,
    Defaults,
    AllMethods,
    LanguageRussian,  // the language of the texts and numbers
    LanguageEnglish,
    Compare,  // the comparison window
};

// How an entry is ticked: not at all, on and off by itself, or one of its menu's radio entries.
enum class Tick { None, Toggle, Radio };

struct CommandDef {
    Menu menu;
    Command command;
    Phrase caption;
    std::string_view keys;  // empty: no shortcut
    Tick tick;
    std::string_view name;  // the command's name between the page and the program
    Phrase tip;             // empty: none
};

inline constexpr CommandDef kCommands[] = {
    {Menu::Mechanism, Command::CopyPicture1, {"Копировать изображение", "Copy picture"}, "Ctrl+1", Tick::None, "copy-picture1", {}},
    {Menu::Mechanism, Command::SavePicture1, {"Сохранить изображение…", "Save picture…"}, "Ctrl+Alt+1", Tick::None, "save-picture1", {}},
    {Menu::Oscillogram, Command::CopyPicture2, {"Копировать изображение", "Copy picture"}, "Ctrl+2", Tick::None, "copy-picture2", {}},
    {Menu::Oscillogram, Command::SavePicture2, {"Сохранить изображение…", "Save picture…"}, "Ctrl+Alt+2", Tick::None, "save-picture2", {}},
    {Menu::Oscillogram, Command::Legend, {"Легенда цветов и масштабов", "Legend of colours and scales"}, {}, Tick::Toggle, "legend", {}},
    {Menu::Oscillogram, Command::Separator, {}, {}, Tick::None, {}, {}},
    {Menu::Oscillogram, Command::CopyData, {"Копировать данные", "Copy data"}, "Ctrl+Shift+C", Tick::None, "copy-data", {}},
    {Menu::Oscillogram, Command::SaveData, {"Сохранить данные…", "Save data…"}, "Ctrl+Shift+S", Tick::None, "save-data", {}},
    {Menu::Window, Command::PaceMenu, {"Темп показа", "Display pace"}, {}, Tick::None, {}, {}},
    {Menu::Pace, Command::PaceMax, {"как можно быстрее", "as fast as possible"}, {}, Tick::Radio, "pace-max",
     {"Расчёт идёт с полной скоростью компьютера", "The run goes at the computer's full speed"}},
    {Menu::Pace, Command::PaceReal, {"реальное время", "real time"}, {}, Tick::Radio, "pace-real",
     {"Модельное время T идёт вровень с часами", "Model time T keeps pace with the clock"}},
    {Menu::Pace, Command::PaceSlow, {"замедленно (в 10 раз)", "slow motion (10 times slower)"}, {}, Tick::Radio, "pace-slow",
     {"Одна секунда модельного времени T показывается 10 секунд", "One second of model time T takes 10 seconds"}},
    {Menu::Window, Command::Separator, {}, {}, Tick::None, {}, {}},
    {Menu::Window, Command::SaveSetUp, {"Сохранить параметры…", "Save set-up…"}, "Ctrl+S", Tick::None, "save-setup", {}},
    {Menu::Window, Command::OpenSetUp, {"Открыть параметры…", "Open set-up…"}, "Ctrl+O", Tick::None, "open-setup", {}},
    {Menu::Window, Command::Defaults, {"Значения по умолчанию", "Default values"}, {}, Tick::None, "defaults", {}},
    // the two methods the window shows disabled, switched on and off by the user
    {Menu::Window, Command::Separator, {}, {}, Tick::None, {}, {}},
    {Menu::Window, Command::AllMethods, {"Все четыре метода", "All four methods"}, {}, Tick::Toggle, "all-methods",
     {"Включить методы возможных перемещений и уравнений Лагранжа 1-го рода", "Switch on the methods of virtual displacements and of Lagrange's equations of the 1st kind"}},
    {Menu::Window, Command::Compare, {"Сравнить методы…", "Compare methods…"}, "F9", Tick::None, "compare",
     {"Рассчитать эти параметры всеми четырьмя методами и сравнить их с точным движением",
      "Run this set-up with each of the four methods and compare them with the exact motion"}},
    // the languages, each named in both, so that either reader finds them
    {Menu::Window, Command::Separator, {}, {}, Tick::None, {}, {}},
    {Menu::Window, Command::LanguageRussian, Phrase("Язык / Language: русский"), {}, Tick::Radio, "lang-ru", {}},
    {Menu::Window, Command::LanguageEnglish, Phrase("Язык / Language: English"), {}, Tick::Radio, "lang-en", {}},
};

// The language an entry chooses.
constexpr Language LanguageOfCommand(Command command) {
    return command == Command::LanguageEnglish ? Language::English : Language::Russian;
}
constexpr bool ChoosesLanguage(Command command) {
    return command == Command::LanguageRussian || command == Command::LanguageEnglish;
}

// The row of a command (not of a separator).
constexpr const CommandDef& FindCommand(Command command) {
    for (const CommandDef& d : kCommands)
        if (d.command == command) return d;
    return kCommands[0];  // every command but the separator has its row
}

}  // namespace vendrimar::layout
