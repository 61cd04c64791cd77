#pragma once
// The comparison window's two experiment tabs: the convergence study and the sweep of one box, made
// from the set-up the main window holds. Each runs on all cores in a worker thread while the windows
// stay responsive, with a progress line and a cancel, and shows its plot (lesson/ExperimentView.h;
// its context menu saves PNG or SVG) and, for the sweep, its table, a row as each run comes in.

#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "lesson/ExperimentView.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vendrimar::ui {

class ExperimentPlotBox;

class ConvergencePanel final : public QWidget {
public:
    ConvergencePanel(std::function<lesson::LessonSetUp()> setUp, QWidget* parent);
    ~ConvergencePanel() override;

    void start();   // "Рассчитать": refused with its message when the input is bad
    void cancel();  // the steps done stay
    bool running() const { return worker_.joinable(); }
    const lesson::Convergence* result() const { return result_ ? &*result_ : nullptr; }
    QString statusText() const;
    lesson::OwnedPlot plot() const;

private:
    void poll();

    std::function<lesson::LessonSetUp()> setUp_;
    QLineEdit* seconds_ = nullptr;
    QLineEdit* steps_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* status_ = nullptr;
    ExperimentPlotBox* plot_ = nullptr;
    QTimer poll_;
    std::optional<lesson::Convergence> result_;

    // what the worker hands over; the worker is the last member, so it is stopped and joined first
    std::atomic<std::size_t> done_{0}, count_{0};
    std::atomic<bool> stop_{false}, finished_{false};
    std::mutex handOver_;
    std::optional<lesson::Convergence> outcome_;
    std::jthread worker_;
};

class SweepPanel final : public QWidget {
public:
    SweepPanel(std::function<lesson::LessonSetUp()> setUp, QWidget* parent);
    ~SweepPanel() override;

    void start();
    void cancel();  // the rows in stay
    bool running() const { return worker_.joinable(); }
    const std::vector<lesson::SweepPoint>& points() const { return points_; }
    QString statusText() const;
    lesson::OwnedPlot plot() const;

private:
    void poll();
    void showRow(const lesson::SweepPoint& p);
    const lesson::SweepResult& shown() const;

    std::function<lesson::LessonSetUp()> setUp_;
    QComboBox* key_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* runs_ = nullptr;
    QLineEdit* seconds_ = nullptr;
    QComboBox* result_ = nullptr;
    QCheckBox* logarithmic_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* status_ = nullptr;
    ExperimentPlotBox* plot_ = nullptr;
    QTableWidget* table_ = nullptr;
    QTimer poll_;
    std::string key;  // of the sweep on screen
    std::size_t expected_ = 0;
    std::vector<lesson::SweepPoint> points_;

    std::atomic<bool> stop_{false}, finished_{false};
    std::mutex handOver_;
    std::vector<lesson::SweepPoint> arrived_;
    std::jthread worker_;
};

}  // namespace vendrimar::ui
