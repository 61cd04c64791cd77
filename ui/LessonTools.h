#pragma once
// What a teacher takes out of the window and puts into it: the pictures (clipboard, PNG), the run's
// recorded read-outs (clipboard as tab-separated cells, CSV file) and the lesson's set-up (a text
// file written and opened, the defaults). The commands live in the pictures' context menus, the
// window's free-area menu and keyboard shortcuts; nothing acts unless the user asks.

#include <QAction>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "graphics/ChartImage.h"
#include "layout/Commands.h"
#include "lesson/Files.h"
#include "lesson/RunRecording.h"
#include "lesson/ComparisonView.h"
#include "lesson/SetUp.h"

class Form1;
class PictureBox;
class QMenu;

namespace vendrimar::ui {

class CompareWindow;
class TraceLegendOverlay;

// The oscillogram menu's switch of its legend of trace colours and scales.
inline const QString kLegendCommand = QString::fromUtf8(layout::FindCommand(layout::Command::Legend).caption.data(),
                                                        static_cast<qsizetype>(layout::FindCommand(layout::Command::Legend).caption.size()));

class LessonTools final : public QObject {
public:
    explicit LessonTools(Form1& form);

    enum class Picture { MechanismView, Oscillogram };

    void copyPicture(Picture picture);
    void savePicture(Picture picture);
    void copyData();
    void saveData();
    void saveSetUp();
    void openSetUp();
    bool openSetUpFile(const QString& path);  // false, with the message shown, when it is refused
    bool openSetUpFile(const std::string& path);  // the name as bytes
    void restoreDefaults();
    void applySetUp(const lesson::LessonSetUp& setUp);  // as the user's typing and clicking would
    void setAllMethods(bool on);  // "Все четыре метода", as its menu item does
    // The language of the texts and numbers, as its menu entry chooses it: the windows are captioned
    // again at once; then the handler is told (the program remembers the choice).
    void setLanguage(Language language);
    void setLanguageChosenHandler(std::function<void(Language)> handler) { languageChosen_ = std::move(handler); }
    // "Сравнить методы…": the comparison window, made at the first call, shown and raised
    CompareWindow& openComparison();
    CompareWindow* comparisonWindow() const { return compare_; }

    const lesson::RunRecording& recording() const { return recording_; }
    lesson::RunRecording& recording() { return recording_; }

    // The file dialogs: a path, or empty when the user cancels. A test puts its own chooser here.
    enum class Dialog { Save, Open };
    using FileChooser =
        std::function<QString(Dialog dialog, const QString& title, const QString& suggested, const QString& filter)>;
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // The commands by the texts of their menu entries, for the tests.
    QAction* action(const QString& text) const;
    QMenu* pictureMenu(Picture picture) const;

private:
    QAction* addCommand(const QString& text, const QKeySequence& keys, std::function<void()> run);
    void buildPictureMenu(Picture picture);
    void addEntries(QMenu* menu, layout::Menu which);  // the menu's rows of layout/Commands.h, in order
    std::function<void()> run(layout::Command command);
    PictureBox* pictureBox(Picture picture) const;
    QImage shownImage(Picture picture) const;
    QImage savedImage(Picture picture) const;
    std::vector<TraceEnd> traceEnds() const;
    QString choose(Dialog dialog, const QString& title, const QString& suggested, const QString& filter);
    bool writeFile(const QString& path, const QByteArray& bytes);
    bool writeFile(const QString& path, const lesson::Producer& produce);
    void tell(const QString& text);
    void saveSetUp(const lesson::LessonSetUp& setUp);

    Form1& form_;
    lesson::RunRecording recording_;
    FileChooser chooser_;
    std::function<void(Language)> languageChosen_;
    QList<QAction*> actions_;
    QMenu* mechanismMenu_ = nullptr;
    QMenu* oscillogramMenu_ = nullptr;
    TraceLegendOverlay* legend_ = nullptr;  // a child of the oscillogram
    QAction* legendAction_ = nullptr;
    QAction* allMethods_ = nullptr;  // "Все четыре метода"
    CompareWindow* compare_ = nullptr;  // a window of its own, a child of the main window
    std::optional<lesson::CompareChoices> choices_;  // from the set-up opened last, for the comparison
};

}  // namespace vendrimar::ui
