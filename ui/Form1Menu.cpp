#include "ui/Form1Menu.h"

#include <QActionGroup>
#include <QMenu>
#include <string_view>
#include <vector>

#include "layout/Commands.h"
#include "ui/RunPacer.h"

namespace vendrimar::ui {

void addPaceMenu(QMenu& menu, RunPacer& pacer, std::function<void(Pace)> chosen) {
    auto u8 = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };
    QMenu* paceMenu = menu.addMenu(u8(layout::FindCommand(layout::Command::PaceMenu).caption));
    paceMenu->setObjectName(QStringLiteral("paceMenu"));
    paceMenu->menuAction()->setProperty(kCommandProperty, static_cast<int>(layout::Command::PaceMenu));
    auto* group = new QActionGroup(paceMenu);
    struct Entry {
        Pace pace;
        layout::Command command;
        std::string_view caption;
        std::string_view tip;
    };
    auto paceOf = [](layout::Command c) {
        return c == layout::Command::PaceReal ? Pace::RealTime
               : c == layout::Command::PaceSlow ? Pace::SlowMotion : Pace::AsFastAsPossible;
    };
    std::vector<Entry> entries;
    for (const layout::CommandDef& d : layout::kCommands)
        if (d.menu == layout::Menu::Pace) entries.push_back({paceOf(d.command), d.command, d.caption, d.tip});
    for (const Entry& e : entries) {
        QAction* action = paceMenu->addAction(u8(e.caption));
        action->setObjectName(QStringLiteral("pace_%1").arg(QLatin1String(paceName(e.pace).data(), paceName(e.pace).size())));
        action->setToolTip(u8(e.tip));
        action->setProperty(kCommandProperty, static_cast<int>(e.command));
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, paceMenu, [&pacer, chosen, pace = e.pace] {
            pacer.setPace(pace);
            if (chosen) chosen(pace);
        });
        // the tick follows the pace however it was set
        QObject::connect(paceMenu, &QMenu::aboutToShow, action,
                         [action, &pacer, pace = e.pace] { action->setChecked(pacer.pace() == pace); });
    }
    paceMenu->setToolTipsVisible(true);
}

}  // namespace vendrimar::ui
