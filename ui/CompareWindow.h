#pragma once
// The comparison window: the set-up the main window holds, run with each of the four methods and
// with the exact motion (lesson/Comparison.h) on other threads while both windows stay responsive,
// with a progress bar and a cancel. Its tabs: the overlaid plots of a chosen quantity and of each
// method's deviation, the mechanisms together replayed with a time slider, and the table. Plots and
// mechanisms are drawn by graphics/ through a QtPlotPainter; what they show is lesson/ComparisonView.h.
// Further panels are further tabs (addPanel).

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "lesson/ComparisonView.h"
#include "lesson/Files.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;

namespace vendrimar::ui {

class DrawingBox;

class CompareWindow final : public QWidget {
public:
    // `setUp` reads the main window's set-up when a comparison starts.
    CompareWindow(std::function<lesson::LessonSetUp()> setUp, QWidget* parent);
    ~CompareWindow() override;

    void start();   // "Рассчитать"
    void cancel();  // "Отменить": the comparison on screen stays as it was
    bool running() const { return worker_.joinable(); }
    const lesson::Comparison* comparison() const { return comparison_ ? &*comparison_ : nullptr; }
    const lesson::CompareChoices& choices() const { return choices_; }
    void setChoices(const lesson::CompareChoices& choices);  // as the user's clicking would
    QString statusText() const;

    void addPanel(QWidget* panel, const QString& caption);  // a tab of its own

    // The file dialog of the exports: a path, or empty when the user cancels. A test puts its own.
    using SaveChooser = std::function<QString(const QString& title, const QString& suggested, const QString& filter)>;
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    // "Сохранить параметры…": the main window's set-up, saved with these choices.
    using SetUpSaver = std::function<void(const lesson::CompareChoices& choices)>;
    void setSetUpSaver(SetUpSaver saver) { setUpSaver_ = std::move(saver); }

    enum class Drawing { Quantity, Deviation, Mechanisms };
    QByteArray png(Drawing d, int width, int height) const;
    std::string svg(Drawing d, double width, double height) const;

private:
    void buildControls();
    void poll();          // the worker's progress, and its outcome once it ends
    void showComparison();
    void showTable();
    void replayTick();
    void choicesChanged();
    void draw(Drawing d, PlotPainter& p, double width, double height) const;
    void save(Drawing d, bool asSvg);
    void saveSeries();
    bool write(const QString& path, const lesson::Producer& produce);
    void say(const QString& text);

    std::function<lesson::LessonSetUp()> setUp_;
    SaveChooser chooser_;
    SetUpSaver setUpSaver_;
    lesson::CompareChoices choices_;
    std::optional<lesson::Comparison> comparison_;
    std::size_t sample_ = 0;  // the mechanisms' update

    QLineEdit* seconds_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QComboBox* quantity_ = nullptr;
    QCheckBox* logarithmic_ = nullptr;
    DrawingBox* quantityPlot_ = nullptr;
    DrawingBox* deviationPlot_ = nullptr;
    DrawingBox* mechanisms_ = nullptr;
    QSlider* time_ = nullptr;
    QPushButton* play_ = nullptr;
    QComboBox* pace_ = nullptr;
    QSlider* zoom_ = nullptr;
    QTableWidget* table_ = nullptr;

    QTimer poll_;
    QTimer replay_;
    QElapsedTimer replayClock_;
    double replayFrom_ = 0;  // the clock's seconds at the sample the replay started from

    // what the worker hands over; the worker is the last member, so it is stopped and joined first
    std::atomic<double> done_{0};
    std::atomic<bool> finished_{false};
    std::mutex handOver_;
    std::optional<lesson::CompareOutcome> outcome_;
    std::jthread worker_;
};

}  // namespace vendrimar::ui
