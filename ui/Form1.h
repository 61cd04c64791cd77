#pragma once
// The main window. It owns the simulation record and its window adapter for the life of the window;
// its handlers are the controls' Click handlers, named after them.
//
// Once the window is closing, none of its handlers acts and the input still queued for it is
// dropped; the window, its record and its adapter live until the last press that is running from
// it (a run and everything nested in its pump) has returned.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "control/Sim.h"
#include "form/FormHandlers.h"
#include "ui/Form1Controls.h"
#include "ui/Pace.h"

class Form2;
class QMenu;

namespace vendrimar::ui {
class LessonTools;
class QtWindowOps;
class RepaintThrottle;
class RunPacer;
}  // namespace vendrimar::ui

class Form1 final : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    const vendrimar::ui::Form1Controls& controls() const { return c_; }
    vendrimar::Sim& sim() { return *sim_; }
    vendrimar::ui::QtWindowOps& windowOps() { return *ops_; }
    vendrimar::ui::RepaintThrottle& repaintThrottle() { return *throttle_; }
    vendrimar::ui::LessonTools& lessonTools() { return *lessonTools_; }
    Form2* aboutWindow() const;  // null while the About window is not loaded
    bool isLoaded() const { return loaded_; }

    // How fast runs are shown: chosen in the context menu or on the command line.
    void setPace(vendrimar::ui::Pace pace);
    vendrimar::ui::Pace pace() const;
    vendrimar::ui::RunPacer& pacer() { return *pacer_; }
    // Told of every pace the user chooses in the menu (the program remembers it); nothing by default.
    void setPaceChosenHandler(std::function<void(vendrimar::ui::Pace)> handler) { paceChosen_ = std::move(handler); }

    // The menu of the window's free area; built when first asked for.
    QMenu* contextMenu();

    // "Все четыре метода": Option10 and Option11 become selectable in the solution mode and run models
    // of their own; switched off, they are disabled again and a method of theirs gives way to Option8.
    void setAllMethods(bool on);
    bool allMethods() const;

    // Selects an option as a click does and runs its Click handler; a disabled option ignores it.
    void clickOption(vendrimar::OptionButton option);

    // The outermost run a button started has ended: its last state painted, and a window closed
    // meanwhile destroyed once it unwinds.
    void showRunEnd();

signals:
    void unloaded();  // the window is closed; it is destroyed once no run is left on the stack

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void connectHandlers();

    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Option8_Click();
    void Option9_Click();
    void Option10_Click();
    void Option11_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command10_Click();

    void pressRunButton(int command);
    void destroyWhenUnused();

    vendrimar::ui::Form1Controls c_;
    std::unique_ptr<vendrimar::ui::QtWindowOps> ops_;
    std::unique_ptr<vendrimar::Sim> sim_;
    vendrimar::ui::RepaintThrottle* throttle_ = nullptr;  // a child of the window
    std::unique_ptr<vendrimar::ui::RunPacer> pacer_;
    QMenu* contextMenu_ = nullptr;  // a child of the window
    vendrimar::ui::LessonTools* lessonTools_ = nullptr;  // a child of the window
    QPointer<Form2> about_;
    std::function<void(vendrimar::ui::Pace)> paceChosen_;
    bool loaded_ = true;
    vendrimar::form::RunPresses presses_;  // run buttons' handlers on the stack, nested ones included
};
