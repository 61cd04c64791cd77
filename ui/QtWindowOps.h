#pragma once
// The simulation's window operations on the Qt main window.
//
// The run reads input boxes at every screen update, so text() must be cheap: each box keeps its text
// as UTF-8, refreshed when the box's text changes, and text() returns a view of that copy.
//
// The run writes its read-outs at every update, thousands of times a second, and laying out a line
// edit's text costs more than the steps between two updates. While a run paces the painting, a
// written text goes into the box's copy at once (the run and text() see it) and into the line edit
// when the window is next painted, so each frame shows the texts of the latest update. A number
// written then is kept as it is and formed into its text only when the box is read or painted: of
// the many numbers a box gets between two frames, only the last is ever seen.

#include <QObject>
#include <QPalette>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/WindowOps.h"
#include "form/BoxTexts.h"
#include "ui/Form1Controls.h"

namespace vendrimar::ui {

class RepaintThrottle;
class RunPacer;

class QtWindowOps final : public QObject, public WindowOps {
public:
    QtWindowOps(const Form1Controls& controls, QWidget* mainWindow);

    std::string_view text(TextBox box) override;
    void setText(TextBox box, std::string_view text) override;
    void showReal(TextBox box, double value) override;
    void setVisible(TextBox box, bool visible) override;
    bool optionValue(OptionButton option) override;
    int checkValue(CheckBox box) override;
    void msgBox(std::string_view text, std::string_view title) override;
    int doEvents() override;
    bool mainWindowLoaded() override { return mainLoaded_; }
    bool allMethods() override { return allMethods_; }
    void setAllMethods(bool on) { allMethods_ = on; }

    // The windows of the program that are loaded, as the event pump reports them.
    void setMainWindowLoaded(bool loaded) { mainLoaded_ = loaded; }
    void setAboutWindowLoaded(bool loaded) { aboutLoaded_ = loaded; }

    // Where message boxes go: without a sink, a modal box with one OK button and no icon. A test
    // puts its own sink here, so that no box ever waits for a click.
    using MessageSink = std::function<void(const QString& text, const QString& title)>;
    void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }

    // The window's paint pacing; its paints show the texts written meanwhile.
    void setRepaintThrottle(RepaintThrottle* throttle);

    // Holds paced runs to the clock at every pump.
    void setRunPacer(RunPacer* pacer) { pacer_ = pacer; }

    long long pumps() const { return pumps_; }  // turns of the event pump so far

    // Puts the texts written since the last paint into their line edits.
    void showWrittenTexts();

private:
    void showMessageBox(const QString& text, const QString& title);
    void focusBox(TextBox box);
    // A box hidden with its method that made Start or the run fail is pointed to by the method that
    // shows it; choosing that method focuses the box.
    void watchHiddenCulprits();
    void pointToHiddenBox(TextBox box);
    void showHiddenCulprit();
    void showText(size_t id);
    void formPendingText(size_t id);

    Form1Controls controls_;
    QWidget* mainWindow_;
    form::BoxTexts texts_;                       // per text box, its text
    std::array<bool, kTextBoxSlots> unshown_{};  // written, not yet in the line edit
    bool anyUnshown_ = false;
    bool showing_ = false;  // a line edit's text is being set from its copy
    RepaintThrottle* throttle_ = nullptr;
    RunPacer* pacer_ = nullptr;
    MessageSink messageSink_;
    long long pumps_ = 0;
    bool mainLoaded_ = true;
    bool aboutLoaded_ = false;
    bool allMethods_ = false;  // "Все четыре метода"
    std::optional<TextBox> hiddenCulprit_;  // pointed to by its method, until that is chosen
    QString plainTooltip_;                  // the method's own, while it points
    QPalette plainPalette_;
};

}  // namespace vendrimar::ui
