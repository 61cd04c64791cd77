#pragma once
// The commands of the context menus, once for every front end: which menu lists each, its caption,
// its shortcut as text ("Ctrl+Shift+C", the portable form both Qt and the page read) and whether it
// is ticked. A front end builds its menus from these rows in their order and binds its own action
// to each command.

#include <string_view>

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
};

// How an entry is ticked: not at all, on and off by itself, or one of its menu's radio entries.
enum class Tick { None, Toggle, Radio };

struct CommandDef {
    Menu menu;
    Command command;
    std::string_view caption;
    std::string_view keys;  // empty: no shortcut
    Tick tick;
    std::string_view name;  // the command's name between the page and the program
    std::string_view tip;   // empty: none
};

inline constexpr CommandDef kCommands[] = {
    {Menu::Mechanism, Command::CopyPicture1, "Копировать изображение", "Ctrl+1", Tick::None, "copy-picture1", {}},
    {Menu::Mechanism, Command::SavePicture1, "Сохранить изображение…", "Ctrl+Alt+1", Tick::None, "save-picture1", {}},
    {Menu::Oscillogram, Command::CopyPicture2, "Копировать изображение", "Ctrl+2", Tick::None, "copy-picture2", {}},
    {Menu::Oscillogram, Command::SavePicture2, "Сохранить изображение…", "Ctrl+Alt+2", Tick::None, "save-picture2", {}},
    {Menu::Oscillogram, Command::Legend, "Легенда цветов и масштабов", {}, Tick::Toggle, "legend", {}},
    {Menu::Oscillogram, Command::Separator, {}, {}, Tick::None, {}, {}},
    {Menu::Oscillogram, Command::CopyData, "Копировать данные", "Ctrl+Shift+C", Tick::None, "copy-data", {}},
    {Menu::Oscillogram, Command::SaveData, "Сохранить данные…", "Ctrl+Shift+S", Tick::None, "save-data", {}},
    {Menu::Window, Command::PaceMenu, "Темп показа", {}, Tick::None, {}, {}},
    {Menu::Pace, Command::PaceMax, "как можно быстрее", {}, Tick::Radio, "pace-max",
     "Расчёт идёт с полной скоростью компьютера"},
    {Menu::Pace, Command::PaceReal, "реальное время", {}, Tick::Radio, "pace-real",
     "Модельное время T идёт вровень с часами"},
    {Menu::Pace, Command::PaceSlow, "замедленно (в 10 раз)", {}, Tick::Radio, "pace-slow",
     "Одна секунда модельного времени T показывается 10 секунд"},
    {Menu::Window, Command::Separator, {}, {}, Tick::None, {}, {}},
    {Menu::Window, Command::SaveSetUp, "Сохранить параметры…", "Ctrl+S", Tick::None, "save-setup", {}},
    {Menu::Window, Command::OpenSetUp, "Открыть параметры…", "Ctrl+O", Tick::None, "open-setup", {}},
    {Menu::Window, Command::Defaults, "Значения по умолчанию", {}, Tick::None, "defaults", {}},
    // the two methods the window shows disabled, switched on and off by the user
    {Menu::Window, Command::Separator, {}, {}, Tick::None, {}, {}},
    {Menu::Window, Command::AllMethods, "Все четыре метода", {}, Tick::Toggle, "all-methods",
     "Включить методы возможных перемещений и уравнений Лагранжа 1-го рода"},
};

// The row of a command (not of a separator).
constexpr const CommandDef& FindCommand(Command command) {
    for (const CommandDef& d : kCommands)
        if (d.command == command) return d;
    return kCommands[0];  // every command but the separator has its row
}

}  // namespace vendrimar::layout
