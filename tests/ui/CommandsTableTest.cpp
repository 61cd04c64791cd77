// The window's context menus are the rows of the table of commands (layout/Commands.h), entry by
// entry in their order: caption, shortcut, tick, tip and separators; a shortcut works from the window.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <vector>

#include "layout/Commands.h"
#include "ui/Form1.h"
#include "ui/LessonTools.h"

using namespace vendrimar;
using Picture = vendrimar::ui::LessonTools::Picture;

namespace {

QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

class CommandsTableTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;

    QMenu* menuOf(layout::Menu which) const {
        switch (which) {
            case layout::Menu::Mechanism: return form->lessonTools().pictureMenu(Picture::MechanismView);
            case layout::Menu::Oscillogram: return form->lessonTools().pictureMenu(Picture::Oscillogram);
            case layout::Menu::Window: return form->contextMenu();
            case layout::Menu::Pace: return form->contextMenu()->findChild<QMenu*>(QStringLiteral("paceMenu"));
        }
        return nullptr;
    }

private slots:
    void init() { form = new Form1; }
    void cleanup() { delete form; }

    void everyMenuIsItsRowsOfTheTable() {
        std::size_t rows = 0;
        for (layout::Menu which : {layout::Menu::Mechanism, layout::Menu::Oscillogram, layout::Menu::Window, layout::Menu::Pace}) {
            QMenu* menu = menuOf(which);
            QVERIFY(menu);
            const QList<QAction*> actions = menu->actions();
            qsizetype i = 0;
            for (const layout::CommandDef& d : layout::kCommands) {
                if (d.menu != which) continue;
                ++rows;
                QVERIFY2(i < actions.size(), qPrintable(u8(d.caption)));
                QAction* a = actions[i++];
                if (d.command == layout::Command::Separator) {
                    QVERIFY2(a->isSeparator(), qPrintable(a->text()));
                    continue;
                }
                QCOMPARE(a->text(), u8(d.caption));
                QCOMPARE(a->menu() != nullptr, d.command == layout::Command::PaceMenu);
                QCOMPARE(a->shortcut(), QKeySequence::fromString(u8(d.keys)));
                QCOMPARE(a->shortcut().toString(), u8(d.keys));  // the portable text the page matches too
                QCOMPARE(a->isCheckable(), d.tick != layout::Tick::None);
                if (!d.tip.empty()) QCOMPARE(a->toolTip(), u8(d.tip));
                if (!d.keys.empty()) {
                    QVERIFY(form->actions().contains(a));  // from anywhere in the window
                    QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
                }
            }
            QCOMPARE(i, actions.size());
        }
        QCOMPARE(rows, std::size(layout::kCommands));
    }
};

QTEST_MAIN(CommandsTableTest)
#include "CommandsTableTest.moc"
