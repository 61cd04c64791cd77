#include "ui/Form1Menu.h"

#include <QActionGroup>
#include <QMenu>

#include "ui/RunPacer.h"

namespace vendrimar::ui {

void addPaceMenu(QMenu& menu, RunPacer& pacer, std::function<void(Pace)> chosen) {
    QMenu* paceMenu = menu.addMenu(QStringLiteral("Темп показа"));
    paceMenu->setObjectName(QStringLiteral("paceMenu"));
    auto* group = new QActionGroup(paceMenu);
    struct Entry {
        Pace pace;
        const char* caption;
        const char* tip;
    };
    static constexpr Entry kEntries[] = {
        {Pace::AsFastAsPossible, "как можно быстрее", "Расчёт идёт с полной скоростью компьютера"},
        {Pace::RealTime, "реальное время", "Модельное время T идёт вровень с часами"},
        {Pace::SlowMotion, "замедленно (в 10 раз)", "Одна секунда модельного времени T показывается 10 секунд"},
    };
    for (const Entry& e : kEntries) {
        QAction* action = paceMenu->addAction(QString::fromUtf8(e.caption));
        action->setObjectName(QStringLiteral("pace_%1").arg(QLatin1String(paceName(e.pace).data(), paceName(e.pace).size())));
        action->setToolTip(QString::fromUtf8(e.tip));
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
