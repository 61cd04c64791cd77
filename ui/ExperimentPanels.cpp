#include "ui/ExperimentPanels.h"

#include <optional>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "graphics/SvgPlotPainter.h"
#include "lesson/ExperimentTexts.h"
#include "lesson/Files.h"
#include "lesson/ParallelRuns.h"
#include "ui/QtPlotPainter.h"

namespace vendrimar::ui {
namespace {

namespace texts = lesson::experiment_texts;
namespace compare = lesson::compare_texts;

QString U8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int kPollMilliseconds = 50;

QLineEdit* Box(QWidget* parent, const char* name, std::string_view accessible, const QString& text, int width) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(U8(accessible));
    box->setMaximumWidth(width);
    return box;
}

QLabel* Label(std::string_view text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(U8(text), parent);
    label->setBuddy(buddy);
    return label;
}

QString Real(double v) {
    char buf[kRealTextSize];
    return U8(formatReal(v, buf));
}

// Writes the file through the atomic writer; the reason on failure, empty when written.
QString Write(const QString& path, const lesson::Producer& produce) {
    const auto failure = lesson::WriteOutputFile(path.toStdString(), produce);
    return failure ? U8(*failure) : QString();
}

// The model time an experiment runs to, when the set-up can be compared and the box holds a
// positive number; else nothing, with the reason in the status line.
std::optional<double> runnableSeconds(const lesson::LessonSetUp& setUp, const QLineEdit& box, QLabel& status) {
    if (setUp.mode == lesson::Mode::Test) {
        status.setText(U8(compare::kTestMode));
        return std::nullopt;
    }
    const auto seconds = parseReal(box.text().toStdString(), ",.");
    if (!seconds || !(*seconds > 0)) {
        status.setText(U8(compare::kSecondsNotANumber) + QStringLiteral(" «") + box.text() + QStringLiteral("»"));
        return std::nullopt;
    }
    return seconds;
}

}  // namespace

// A plot drawn by Qt's painter; its context menu saves it as PNG or SVG.
class ExperimentPlotBox final : public QWidget {
public:
    using Plot = std::function<lesson::OwnedPlot()>;
    ExperimentPlotBox(Plot plot, QLabel* status, QWidget* parent) : QWidget(parent), plot_(std::move(plot)), status_(status) {
        setMinimumSize(320, 220);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QtPlotPainter p(painter);
        const lesson::OwnedPlot plot = plot_();
        DrawPlot(p, plot.spec, width(), height());
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu menu(this);
        menu.addAction(U8(compare::kSavePng), [this] { save(false); });
        menu.addAction(U8(compare::kSaveSvg), [this] { save(true); });
        menu.exec(event->globalPos());
    }

private:
    void save(bool asSvg) {
        const QString filter = asSvg ? QStringLiteral("SVG (*.svg)") : QStringLiteral("PNG (*.png)");
        const QString path = QFileDialog::getSaveFileName(this, U8(asSvg ? compare::kSaveSvg : compare::kSavePng),
                                                          QDir::home().filePath(accessibleName()), filter);
        if (path.isEmpty()) return;
        const lesson::OwnedPlot plot = plot_();
        QString failure;
        if (asSvg) {
            SvgPlotPainter svg;
            DrawPlot(svg, plot.spec, width(), height());
            const std::string bytes = svg.document(width(), height());
            failure = Write(path, [&](std::ostream& o) { o << bytes; });
        } else {
            QImage image(width(), height(), QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                QtPlotPainter p(painter);
                DrawPlot(p, plot.spec, width(), height());
            }
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            failure = Write(path, [&](std::ostream& o) { o.write(bytes.constData(), bytes.size()); });
        }
        if (!failure.isEmpty()) status_->setText(failure);
    }

    Plot plot_;
    QLabel* status_;
};

// ---- the convergence study

ConvergencePanel::ConvergencePanel(std::function<lesson::LessonSetUp()> setUp, QWidget* parent)
    : QWidget(parent), setUp_(std::move(setUp)) {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    seconds_ = Box(this, "convergenceSeconds", compare::kSeconds, Real(lesson::kDefaultConvergenceSeconds), 70);
    steps_ = Box(this, "convergenceSteps", texts::kSteps, U8(lesson::kDefaultConvergenceSteps), 220);
    run_ = new QPushButton(U8(compare::kRun), this);
    run_->setObjectName(QStringLiteral("convergenceRun"));
    cancel_ = new QPushButton(U8(compare::kCancel), this);
    cancel_->setObjectName(QStringLiteral("convergenceCancel"));
    cancel_->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Label(compare::kSeconds, seconds_, this), seconds_,
                                                      Label(texts::kSteps, steps_, this), steps_, run_, cancel_})
        bar->addWidget(w);
    bar->addStretch();
    layout->addLayout(bar);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("convergenceStatus"));
    layout->addWidget(status_);
    plot_ = new ExperimentPlotBox([this] { return plot(); }, status_, this);
    plot_->setAccessibleName(U8(texts::kConvergenceTab));
    layout->addWidget(plot_, 1);
    connect(run_, &QPushButton::clicked, this, [this] { start(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
    status_->setText(U8(compare::kNotRun));
}

ConvergencePanel::~ConvergencePanel() { stop_ = true; }

lesson::OwnedPlot ConvergencePanel::plot() const { return lesson::ConvergencePlot(result_ ? *result_ : lesson::Convergence{}); }

QString ConvergencePanel::statusText() const { return status_->text(); }

void ConvergencePanel::start() {
    if (running()) return;
    const lesson::LessonSetUp setUp = setUp_();
    const auto seconds = runnableSeconds(setUp, *seconds_, *status_);
    if (!seconds) return;
    auto planned = lesson::PlanConvergence(setUp, *seconds, steps_->text().toStdString(), 0);
    if (const auto* message = std::get_if<std::string>(&planned)) {
        status_->setText(U8(*message));
        return;
    }
    stop_ = false;
    finished_ = false;
    done_ = 0;
    count_ = 0;
    run_->setEnabled(false);
    cancel_->setEnabled(true);
    status_->setText(U8(compare::kRunning));
    worker_ = std::jthread([this, plan = std::get<lesson::ConvergencePlan>(std::move(planned))] {
        lesson::Convergence c = lesson::RunConvergencePlan(plan, lesson::HardwareThreads(), [this](std::size_t done, std::size_t count) {
            done_ = done;
            count_ = count;
            return !stop_.load();
        });
        std::lock_guard lock(handOver_);
        outcome_ = std::move(c);
        finished_ = true;
    });
    poll_.start();
}

void ConvergencePanel::cancel() { stop_ = true; }

void ConvergencePanel::poll() {
    if (!finished_) {
        status_->setText(U8(lesson::Fill(texts::kRunningCount, {std::to_string(done_), std::to_string(count_)})));
        return;
    }
    poll_.stop();
    worker_.join();
    worker_ = {};
    {
        std::lock_guard lock(handOver_);
        result_ = std::move(outcome_);
        outcome_.reset();
    }
    run_->setEnabled(true);
    cancel_->setEnabled(false);
    status_->setText(result_->complete ? U8(compare::kDone) : U8(compare::kCancelled));
    plot_->update();
}

// ---- the sweep

SweepPanel::SweepPanel(std::function<lesson::LessonSetUp()> setUp, QWidget* parent)
    : QWidget(parent), setUp_(std::move(setUp)) {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    key_ = new QComboBox(this);
    key_->setObjectName(QStringLiteral("sweepKey"));
    key_->setAccessibleName(U8(texts::kKey));
    for (const Parameter& p : kParameters) key_->addItem(U8(p.key));
    key_->addItem(U8(lesson::texts::kRatioKey));
    key_->setCurrentText(QStringLiteral("kF"));
    from_ = Box(this, "sweepFrom", texts::kFrom, QStringLiteral("1000"), 90);
    to_ = Box(this, "sweepTo", texts::kTo, QStringLiteral("1000000"), 90);
    runs_ = Box(this, "sweepRuns", texts::kRuns, QStringLiteral("8"), 50);
    seconds_ = Box(this, "sweepSeconds", compare::kSeconds, QStringLiteral("1"), 60);
    result_ = new QComboBox(this);
    result_->setObjectName(QStringLiteral("sweepResult"));
    result_->setAccessibleName(U8(texts::kResult));
    for (const lesson::SweepResult& r : lesson::kSweepResults) result_->addItem(U8(r.caption));
    logarithmic_ = new QCheckBox(U8(texts::kLogarithmic), this);
    logarithmic_->setObjectName(QStringLiteral("sweepLogarithmic"));
    logarithmic_->setChecked(true);
    run_ = new QPushButton(U8(compare::kRun), this);
    run_->setObjectName(QStringLiteral("sweepRun"));
    cancel_ = new QPushButton(U8(compare::kCancel), this);
    cancel_->setObjectName(QStringLiteral("sweepCancel"));
    cancel_->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label(texts::kKey, key_, this), key_, Label(texts::kFrom, from_, this), from_, Label(texts::kTo, to_, this), to_,
             Label(texts::kRuns, runs_, this), runs_, Label(compare::kSeconds, seconds_, this), seconds_, run_, cancel_})
        bar->addWidget(w);
    bar->addStretch();
    layout->addLayout(bar);
    auto* choose = new QHBoxLayout;
    choose->addWidget(Label(texts::kResult, result_, this));
    choose->addWidget(result_);
    choose->addWidget(logarithmic_);
    choose->addStretch();
    layout->addLayout(choose);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("sweepStatus"));
    layout->addWidget(status_);
    auto* split = new QSplitter(Qt::Vertical, this);
    plot_ = new ExperimentPlotBox([this] { return plot(); }, status_, split);
    plot_->setAccessibleName(U8(texts::kSweepTab));
    table_ = new QTableWidget(0, static_cast<int>(lesson::kComparedMethodCount) + 1, split);
    table_->setObjectName(QStringLiteral("sweepTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setWordWrap(false);
    split->addWidget(plot_);
    split->addWidget(table_);
    layout->addWidget(split, 1);
    connect(run_, &QPushButton::clicked, this, [this] { start(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    const auto redraw = [this] {
        table_->setRowCount(0);
        for (const lesson::SweepPoint& p : points_) showRow(p);
        plot_->update();
    };
    connect(result_, &QComboBox::currentIndexChanged, this, redraw);
    connect(logarithmic_, &QCheckBox::toggled, this, redraw);
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
    status_->setText(U8(compare::kNotRun));
}

SweepPanel::~SweepPanel() { stop_ = true; }

const lesson::SweepResult& SweepPanel::shown() const {
    return lesson::kSweepResults[static_cast<std::size_t>(std::max(0, result_->currentIndex()))];
}

lesson::OwnedPlot SweepPanel::plot() const {
    return lesson::SweepPlot(points_, key, shown(), logarithmic_->isChecked() ? PlotScale::Logarithmic : PlotScale::Linear);
}

QString SweepPanel::statusText() const { return status_->text(); }

void SweepPanel::showRow(const lesson::SweepPoint& p) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, new QTableWidgetItem(U8(p.value)));
    for (std::size_t m = 0; m < lesson::kComparedMethodCount; ++m)
        table_->setItem(row, static_cast<int>(m) + 1, new QTableWidgetItem(U8(lesson::SweepCell(p, p.methods[m], shown()))));
}

void SweepPanel::start() {
    if (running()) return;
    const lesson::LessonSetUp setUp = setUp_();
    const auto seconds = runnableSeconds(setUp, *seconds_, *status_);
    if (!seconds) return;
    auto planned = lesson::PlanSweep(setUp, key_->currentText().toStdString(), from_->text().toStdString(),
                                     to_->text().toStdString(), runs_->text().toStdString(), *seconds);
    if (const auto* message = std::get_if<std::string>(&planned)) {
        status_->setText(U8(*message));
        return;
    }
    lesson::SweepPlan plan = std::get<lesson::SweepPlan>(std::move(planned));
    key = plan.key;
    expected_ = plan.values.size();
    points_.clear();
    table_->setRowCount(0);
    QStringList header{U8(plan.key)};
    for (const lesson::SeriesStyle& style : lesson::kMethodStyles) header << U8(style.name);
    table_->setHorizontalHeaderLabels(header);
    plot_->update();
    stop_ = false;
    finished_ = false;
    run_->setEnabled(false);
    cancel_->setEnabled(true);
    status_->setText(U8(compare::kRunning));
    worker_ = std::jthread([this, plan = std::move(plan)] {
        lesson::RunSweepPlan(
            plan, lesson::HardwareThreads(),
            [this](const lesson::SweepPoint& p) {
                std::lock_guard lock(handOver_);
                arrived_.push_back(p);
                return !stop_.load();
            },
            [this] { return !stop_.load(); });
        finished_ = true;
    });
    poll_.start();
}

void SweepPanel::cancel() { stop_ = true; }

void SweepPanel::poll() {
    const bool finished = finished_.load();  // before the last rows are taken: none comes after it
    std::vector<lesson::SweepPoint> arrived;
    {
        std::lock_guard lock(handOver_);
        arrived.swap(arrived_);
    }
    for (lesson::SweepPoint& p : arrived) {
        showRow(p);
        points_.push_back(std::move(p));
    }
    if (!arrived.empty()) plot_->update();
    if (!finished) {
        status_->setText(U8(lesson::Fill(texts::kRunningCount, {std::to_string(points_.size()), std::to_string(expected_)})));
        return;
    }
    poll_.stop();
    worker_.join();
    worker_ = {};
    run_->setEnabled(true);
    cancel_->setEnabled(false);
    status_->setText(points_.size() == expected_ ? U8(compare::kDone) : U8(compare::kCancelled));
}

}  // namespace vendrimar::ui
