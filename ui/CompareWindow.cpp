/*
 * Runs a comparison of solution methods on a worker thread and shows its result as plots,
 * superposed mechanisms and a table, which can be replayed in time and saved to files. start()
 * checks the input and launches the worker; poll(), on a timer in the window's own thread, fetches
 * the outcome under a mutex and passes it to showComparison(). The worker touches no widget: it
 * leaves its progress, its outcome and a finished mark. Painting, PNG and SVG all go through
 * draw(), which reads the current comparison, the choices and the sample chosen on the time
 * slider.
 */
#include "ui/CompareWindow.h"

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
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <sstream>

#include "core/NumberFormat.h"
#include "graphics/SvgPlotPainter.h"
#include "lesson/Compare.h"
#include "ui/QtPlotPainter.h"

namespace vendrimar::ui {

namespace texts = lesson::compare_texts;

namespace {

// Passes the length explicitly because a string_view need not end in a zero byte. The Phrase
// constants below go through here too, by their conversion to string_view.
QString U8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// the exports' messages, filters and the stems of the names offered
constexpr Phrase kNotSaved{"Не сохранено в файл «%1»: %2", "Not saved to the file “%1”: %2"};
constexpr Phrase kSaved{"Сохранено: %1", "Saved: %1"};
// The pattern in brackets is what Qt's file dialog reads as the filter, so it must stay in both
// languages.
constexpr Phrase kSvgFilter{"Рисунки SVG (*.svg)", "SVG drawings (*.svg)"};
constexpr Phrase kPngFilter{"Изображения PNG (*.png)", "PNG images (*.png)"};
constexpr Phrase kCsvFilter{"Таблицы CSV (*.csv)", "CSV tables (*.csv)"};
constexpr Phrase kMechanismsStem{"механизмы", "mechanisms"};
// The trailing space matters: the quantity's key is appended directly to this stem and the one
// below to make the offered file name.
constexpr Phrase kComparisonStem{"сравнение ", "comparison "};
constexpr Phrase kDeviationsStem{"отклонения ", "deviations "};

// QProgressBar counts in whole numbers, so the done fraction is scaled by this: 0.25 becomes 250.
constexpr int kProgressSteps = 1000;
constexpr int kPollMilliseconds = 30, kReplayMilliseconds = 30;
// QSlider holds whole numbers too: position 4 is zoom 1, position 6 is zoom 1.5, so the zoom moves
// in steps of 0.25.
constexpr int kZoomSteps = 4;  // the zoom slider's steps per unit of enlargement

}  // namespace

// A widget the comparison draws on, through Qt's painter; its context menu saves it as PNG or SVG.
class DrawingBox final : public QWidget {
public:
    using Draw = std::function<void(PlotPainter&, double width, double height)>;
    // Knows nothing of the comparison: what to draw and how to save come as callbacks. They
    // capture the CompareWindow, so a box must not outlive it; as a descendant widget it does not.
    DrawingBox(Draw draw, std::function<void(bool asSvg)> save, QWidget* parent)
        : QWidget(parent), draw_(std::move(draw)), save_(std::move(save)) {
        setMinimumSize(240, 140);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QtPlotPainter p(painter);
        // Draws at the current widget size on every repaint, so update() is enough to show a
        // changed choice, sample or result.
        draw_(p, width(), height());
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu menu(this);
        menu.addAction(U8(texts::kSavePng), [this] { save_(false); });
        menu.addAction(U8(texts::kSaveSvg), [this] { save_(true); });
        // exec() blocks until the menu closes, which is why the menu can live on the stack while
        // its action runs.
        menu.exec(event->globalPos());
    }

private:
    Draw draw_;
    std::function<void(bool)> save_;
};

// The set-up is passed as a function, not a value: start() calls it for each run and so compares
// what it returns at that moment. Qt::Window makes this a window of its own even when it has a
// parent.
CompareWindow::CompareWindow(std::function<lesson::LessonSetUp()> setUp, QWidget* parent)
    : QWidget(parent, Qt::Window), setUp_(std::move(setUp)) {
    setObjectName(QStringLiteral("compareWindow"));
    setWindowTitle(U8(texts::kTitle));
    setAccessibleName(U8(texts::kTitle));
    resize(1024, 740);
    // Must come before setChoices() and say(), which write into the controls created here. The two
    // timers are only configured now; start() and the play button set them going.
    buildControls();
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
    replay_.setInterval(kReplayMilliseconds);
    connect(&replay_, &QTimer::timeout, this, [this] { replayTick(); });
    setChoices(choices_);
    say(U8(texts::kNotRun));
}

CompareWindow::~CompareWindow() {
    worker_.request_stop();  // and the jthread's destructor joins it before anything it writes goes
}

void CompareWindow::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* secondsLabel = new QLabel(U8(texts::kSeconds), this);
    seconds_ = new QLineEdit(this);
    seconds_->setObjectName(QStringLiteral("compareSeconds"));
    seconds_->setAccessibleName(U8(texts::kSeconds));
    seconds_->setMaximumWidth(90);
    secondsLabel->setBuddy(seconds_);
    run_ = new QPushButton(U8(texts::kRun), this);
    run_->setObjectName(QStringLiteral("compareRun"));
    cancel_ = new QPushButton(U8(texts::kCancel), this);
    cancel_->setObjectName(QStringLiteral("compareCancel"));
    cancel_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("compareProgress"));
    progress_->setRange(0, kProgressSteps);
    progress_->setValue(0);
    auto* saveSetUp = new QPushButton(U8(texts::kSaveSetUp), this);
    saveSetUp->setObjectName(QStringLiteral("compareSaveSetUp"));
    for (QWidget* w : std::initializer_list<QWidget*>{secondsLabel, seconds_, run_, cancel_, progress_, saveSetUp})
        bar->addWidget(w);
    layout->addLayout(bar);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("compareStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    connect(run_, &QPushButton::clicked, this, [this] { start(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(seconds_, &QLineEdit::returnPressed, this, [this] { start(); });
    connect(saveSetUp, &QPushButton::clicked, this, [this] {
        if (setUpSaver_) setUpSaver_(choices_);
    });

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("compareTabs"));
    layout->addWidget(tabs_, 1);

    // the plots
    auto* plots = new QWidget(tabs_);
    auto* plotsLayout = new QVBoxLayout(plots);
    auto* choose = new QHBoxLayout;
    auto* quantityLabel = new QLabel(U8(texts::kQuantity), plots);
    quantity_ = new QComboBox(plots);
    quantity_->setObjectName(QStringLiteral("compareQuantity"));
    quantity_->setAccessibleName(U8(texts::kQuantity));
    // An item's position in the list is its index in kComparedQuantities, and choicesChanged()
    // stores that position as the choice. Sorting or filtering the list would make it select the
    // wrong quantity.
    for (const lesson::ComparedQuantity& q : lesson::kComparedQuantities)
        quantity_->addItem(U8(q.label) + QStringLiteral(", ") + U8(q.unit));
    quantityLabel->setBuddy(quantity_);
    logarithmic_ = new QCheckBox(U8(texts::kLogarithmic), plots);
    logarithmic_->setObjectName(QStringLiteral("compareLogarithmic"));
    auto* saveCsv = new QPushButton(U8(texts::kSaveCsv), this);
    saveCsv->setObjectName(QStringLiteral("compareSaveCsv"));
    choose->addWidget(quantityLabel);
    choose->addWidget(quantity_);
    choose->addWidget(logarithmic_);
    choose->addStretch(1);
    // Placed in the top bar beside the run controls, although it saves the quantity chosen in the
    // plots' own row.
    bar->addWidget(saveCsv);
    plotsLayout->addLayout(choose);
    quantityPlot_ = new DrawingBox([this](PlotPainter& p, double w, double h) { draw(Drawing::Quantity, p, w, h); },
                                   [this](bool svg) { save(Drawing::Quantity, svg); }, plots);
    quantityPlot_->setObjectName(QStringLiteral("compareQuantityPlot"));
    deviationPlot_ = new DrawingBox([this](PlotPainter& p, double w, double h) { draw(Drawing::Deviation, p, w, h); },
                                    [this](bool svg) { save(Drawing::Deviation, svg); }, plots);
    deviationPlot_->setObjectName(QStringLiteral("compareDeviationPlot"));
    plotsLayout->addWidget(quantityPlot_, 1);
    plotsLayout->addWidget(deviationPlot_, 1);

    // Connected after the list is filled: the first item added to an empty combo box becomes
    // current and emits this signal, and choicesChanged() reads the pace and zoom controls, which
    // are created further down.
    connect(quantity_, &QComboBox::currentIndexChanged, this, [this](int) { choicesChanged(); });
    connect(logarithmic_, &QCheckBox::toggled, this, [this](bool) { choicesChanged(); });
    connect(saveCsv, &QPushButton::clicked, this, [this] { saveSeries(); });

    // the mechanisms together
    auto* together = new QWidget(tabs_);
    together->setObjectName(QStringLiteral("compareTogether"));
    auto* togetherLayout = new QVBoxLayout(together);
    mechanisms_ = new DrawingBox([this](PlotPainter& p, double w, double h) { draw(Drawing::Mechanisms, p, w, h); },
                                 [this](bool svg) { save(Drawing::Mechanisms, svg); }, together);
    mechanisms_->setObjectName(QStringLiteral("compareMechanisms"));
    togetherLayout->addWidget(mechanisms_, 1);
    auto* replay = new QHBoxLayout;
    play_ = new QPushButton(U8(texts::kPlay), together);
    play_->setObjectName(QStringLiteral("comparePlay"));
    time_ = new QSlider(Qt::Horizontal, together);
    time_->setObjectName(QStringLiteral("compareTime"));
    time_->setAccessibleName(U8(texts::kTime));
    auto* paceLabel = new QLabel(U8(texts::kPace), together);
    pace_ = new QComboBox(together);
    pace_->setObjectName(QStringLiteral("comparePace"));
    pace_->setAccessibleName(U8(texts::kPace));
    // As with the quantities, the position in the list is the index into kReplayPaces.
    for (const lesson::ReplayPace& p : lesson::kReplayPaces) pace_->addItem(U8(p.caption));
    paceLabel->setBuddy(pace_);
    auto* zoomLabel = new QLabel(U8(texts::kZoom), together);
    zoom_ = new QSlider(Qt::Horizontal, together);
    zoom_->setObjectName(QStringLiteral("compareZoom"));
    zoom_->setAccessibleName(U8(texts::kZoom));
    // The lower bound is kZoomSteps, not 0, so the zoom never falls below 1. Setting the range
    // also lifts the slider from its initial 0 to 4, before its signal is connected.
    zoom_->setRange(kZoomSteps, static_cast<int>(lesson::kMaxZoom) * kZoomSteps);
    zoom_->setMinimumWidth(80);
    replay->addWidget(play_);
    replay->addWidget(time_, 1);
    togetherLayout->addLayout(replay);
    auto* view = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{paceLabel, pace_, zoomLabel, zoom_}) view->addWidget(w);
    togetherLayout->addLayout(view);

    // The slider holds the replay's position: the user's drag, the replay tick and the rewind all
    // set its value, and this handler copies it to sample_, which draw() uses.
    connect(time_, &QSlider::valueChanged, this, [this](int v) {
        sample_ = static_cast<std::size_t>(std::max(0, v));
        mechanisms_->update();
    });
    connect(play_, &QPushButton::clicked, this, [this] {
        if (replay_.isActive()) {
            replay_.stop();
        } else if (comparison_ && !comparison_->times.empty()) {
            // Play pressed at the last sample starts again from the beginning. setValue() emits
            // valueChanged at once, so sample_ is already 0 when the next line reads it.
            if (sample_ + 1 >= comparison_->times.size()) time_->setValue(0);
            // replayFrom_ is in real seconds, not model seconds: from a sample at model time 6 and
            // a pace of 2 model seconds per second the replay resumes as if 3 seconds had already
            // passed.
            replayFrom_ = comparison_->times[sample_] / lesson::kReplayPaces[choices_.pace].modelSecondsPerSecond;
            replayClock_.start();
            replay_.start();
        }
        play_->setText(U8(replay_.isActive() ? texts::kPause : texts::kPlay));
    });
    connect(pace_, &QComboBox::currentIndexChanged, this, [this](int) {
        // Must run first, since it stores the new pace in choices_, which the conversion below
        // divides by. Without that conversion the real time already elapsed would be read at the
        // new pace and the mechanisms would jump.
        choicesChanged();
        if (replay_.isActive() && comparison_) {  // on from here at the new pace
            replayFrom_ = comparison_->times[sample_] / lesson::kReplayPaces[choices_.pace].modelSecondsPerSecond;
            replayClock_.restart();
        }
    });
    connect(zoom_, &QSlider::valueChanged, this, [this](int) { choicesChanged(); });

    // the table
    table_ = new QTableWidget(tabs_);
    table_->setObjectName(QStringLiteral("compareTable"));
    table_->setAccessibleName(U8(texts::kTableTab));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    table_->setWordWrap(true);
    table_->setMinimumHeight(150);

    // one screen: the plots at the left, the mechanisms at the right, the table below both
    auto* sides = new QSplitter(Qt::Horizontal);
    sides->addWidget(plots);
    sides->addWidget(together);
    // Stretch factors share out the extra space: three parts to the plots and two to the
    // mechanisms, then four to both together and one to the table.
    sides->setStretchFactor(0, 3);
    sides->setStretchFactor(1, 2);
    auto* page = new QSplitter(Qt::Vertical);
    page->setObjectName(QStringLiteral("compareMain"));
    page->addWidget(sides);
    page->addWidget(table_);
    page->setStretchFactor(0, 4);
    page->setStretchFactor(1, 1);
    tabs_->addTab(page, U8(texts::kPlotsTab));
}

void CompareWindow::addPanel(QWidget* panel, const QString& caption) { tabs_->addTab(panel, caption); }

// The argument may be choices_ itself, as in the constructor, so the copy must be taken before any
// control is touched. Each control set here can call choicesChanged(), which reads all the
// controls, including those still holding old values; the final assignment replaces that mixture.
void CompareWindow::setChoices(const lesson::CompareChoices& choices) {
    const lesson::CompareChoices wanted = choices;  // the controls' signals change choices_ as they are set
    char buf[kRealTextSize];
    seconds_->setText(U8(formatReal(wanted.seconds, buf)));
    quantity_->setCurrentIndex(static_cast<int>(wanted.quantity));
    logarithmic_->setChecked(wanted.deviationScale == PlotScale::Logarithmic);
    pace_->setCurrentIndex(static_cast<int>(wanted.pace));
    // Rounds to the nearest slider step: zoom 1.3 gives 5.2 and so position 5, which stands for
    // 1.25. choices_ still keeps 1.3 until a control next changes.
    zoom_->setValue(static_cast<int>(std::lround(wanted.zoom * kZoomSteps)));
    choices_ = wanted;
}

// Rebuilds the choices from the controls, except the seconds, which start() stores once they are
// accepted. Nothing is recomputed: the drawings are only repainted from the comparison already
// held.
void CompareWindow::choicesChanged() {
    // currentIndex() is -1 when nothing is selected; without the clamp the cast to an unsigned
    // type would give a huge index.
    choices_.quantity = static_cast<std::size_t>(std::max(0, quantity_->currentIndex()));
    choices_.deviationScale = logarithmic_->isChecked() ? PlotScale::Logarithmic : PlotScale::Linear;
    choices_.pace = static_cast<std::size_t>(std::max(0, pace_->currentIndex()));
    // The cast keeps the fraction: position 5 gives 1.25, where integer division would give 1.
    choices_.zoom = static_cast<double>(zoom_->value()) / kZoomSteps;
    quantityPlot_->update();
    deviationPlot_->update();
    mechanisms_->update();
}

void CompareWindow::say(const QString& text) { status_->setText(text); }
QString CompareWindow::statusText() const { return status_->text(); }

// Checks everything before changing any state, so a refused start leaves the choices, the progress
// and the last comparison as they were. A refusal over the seconds also puts the focus in their
// field.
void CompareWindow::start() {
    if (running()) return;
    const auto seconds = parseReal(seconds_->text().toStdString());
    const lesson::LessonSetUp setUp = setUp_();
    if (setUp.mode == lesson::Mode::Test) {
        say(U8(texts::kTestMode));
        return;
    }
    if (!seconds) {
        say(U8(texts::kSecondsNotANumber) + QStringLiteral(" «") + seconds_->text() + QStringLiteral("»"));
        seconds_->setFocus();
        return;
    }
    const double s = *seconds;
    if (const auto refusal = lesson::CompareRefusal(setUp, s)) {
        say(U8(*refusal));
        seconds_->setFocus();
        return;
    }
    choices_.seconds = s;
    // Both are reset before the thread exists; otherwise the first poll() could find the previous
    // run's finished mark and join a worker that has just begun.
    done_ = 0;
    finished_ = false;
    progress_->setValue(0);
    run_->setEnabled(false);
    cancel_->setEnabled(true);
    say(U8(texts::kRunning));
    // The set-up and the seconds are captured by value, so later edits in the window cannot reach
    // a run in progress. The stop token belongs to this jthread, and request_stop() signals it.
    worker_ = std::jthread([this, setUp, s](std::stop_token stop) {
        lesson::CompareControl control;
        // hardware_concurrency() may return 0 when the count is unknown, hence the floor of one
        // thread.
        control.threads = std::max(1u, std::thread::hardware_concurrency());
        control.onProgress = [this, &stop](double done) {
            done_ = done;
            // Cancellation works through this answer: false asks the computation to stop, so a
            // cancel takes effect at the next progress report.
            return !stop.stop_requested();
        };
        lesson::CompareOutcome outcome = lesson::CompareMethods(setUp, s, control);
        {
            std::lock_guard lock(handOver_);
            outcome_ = std::move(outcome);
        }
        // Set last, after the lock is released, so that when poll() sees it the outcome is already
        // in place.
        finished_ = true;
    });
    poll_.start();
}

// Only asks. The buttons and the status change when the worker has really ended and poll()
// collects it. With no run under way worker_ is an empty jthread and the request does nothing.
void CompareWindow::cancel() { worker_.request_stop(); }

// Runs in the window's thread, where widgets may be touched. Until the worker has finished it just
// moves the progress bar.
void CompareWindow::poll() {
    progress_->setValue(static_cast<int>(done_.load() * kProgressSteps));
    if (!finished_) return;
    poll_.stop();
    // Waits very briefly, since setting the finished mark is the last thing the worker does.
    worker_.join();
    worker_ = std::jthread();
    std::optional<lesson::CompareOutcome> outcome;
    {
        std::lock_guard lock(handOver_);
        // Swapping with an empty optional takes the outcome and leaves outcome_ empty, so a result
        // cannot be collected twice.
        outcome.swap(outcome_);
    }
    run_->setEnabled(true);
    cancel_->setEnabled(false);
    // On a cancel, and on the failure below, comparison_ is not touched: the plots, the table and
    // the exports go on showing the last successful run.
    if (!outcome || outcome->cancelled) {
        say(U8(texts::kCancelled));
        progress_->setValue(0);
        return;
    }
    if (!outcome->comparison) {
        say(U8(outcome->failure));
        return;
    }
    comparison_ = std::move(outcome->comparison);
    progress_->setValue(kProgressSteps);
    showComparison();
}

// Needs comparison_ to be set. Methods that left a message are added to the status line by name;
// the others add nothing.
void CompareWindow::showComparison() {
    QString text = U8(texts::kDone);
    for (const lesson::MethodResult& m : comparison_->methods)
        if (!m.message.empty()) text += QStringLiteral("; ") + U8(lesson::MethodName(m.method)) + QStringLiteral(": ") + U8(m.message);
    say(text);
    // A replay still running was timed against the previous comparison's samples, so it stops
    // before the range changes.
    replay_.stop();
    play_->setText(U8(texts::kPlay));
    // 501 samples give positions 0 to 500; no samples give the single position 0.
    time_->setRange(0, static_cast<int>(comparison_->times.empty() ? 0 : comparison_->times.size() - 1));
    time_->setValue(time_->maximum());
    // Set directly as well, because the slider emits no signal when its value stays the same, for
    // instance when two runs have equally many samples.
    sample_ = static_cast<std::size_t>(time_->value());
    showTable();
    quantityPlot_->update();
    deviationPlot_->update();
    mechanisms_->update();
}

// The first row of cells holds the column headings, so there must be at least one row: five rows
// of cells make four table rows, and cells[1] lands in row 0.
void CompareWindow::showTable() {
    const auto cells = lesson::ComparisonCells(*comparison_);
    table_->clear();
    table_->setRowCount(static_cast<int>(cells.size()) - 1);
    table_->setColumnCount(static_cast<int>(cells[0].size()));
    for (std::size_t j = 0; j < cells[0].size(); ++j)
        table_->setHorizontalHeaderItem(static_cast<int>(j), new QTableWidgetItem(U8(cells[0][j])));
    for (std::size_t i = 1; i < cells.size(); ++i)
        for (std::size_t j = 0; j < cells[i].size(); ++j)
            table_->setItem(static_cast<int>(i) - 1, static_cast<int>(j), new QTableWidgetItem(U8(cells[i][j])));
    table_->resizeColumnsToContents();
    // Comes after the columns are sized, because with word wrap a row's height depends on its
    // column widths.
    table_->resizeRowsToContents();
}

void CompareWindow::replayTick() {
    if (!comparison_) return;
    // Position comes from the clock and not from counting ticks, so a late tick skips samples
    // instead of slowing the replay. With replayFrom_ at 3 and 500 ms on the clock, elapsed is 3.5
    // seconds.
    const double elapsed = replayFrom_ + static_cast<double>(replayClock_.elapsed()) / 1000;
    const std::size_t sample = lesson::ReplaySample(*comparison_, elapsed, choices_.pace);
    time_->setValue(static_cast<int>(sample));
    // The last sample ends the replay and turns the button back to play; the slider stays there,
    // and the next press rewinds it.
    if (sample + 1 >= comparison_->times.size()) {
        replay_.stop();
        play_->setText(U8(texts::kPlay));
    }
}

// The one place that turns a drawing's name into a picture, for whichever painter is passed.
// Before the first result it paints a white ground with the "not run" text.
void CompareWindow::draw(Drawing d, PlotPainter& p, double width, double height) const {
    if (!comparison_) {
        p.fillRect({0, 0}, width, height, {255, 255, 255});
        p.text({width / 2, height / 2}, texts::kNotRun, {120, 120, 120}, TextAnchor::Middle);
        return;
    }
    const lesson::Comparison& c = *comparison_;
    switch (d) {
        // The temporary plot lives until the end of the full expression, so its spec remains valid
        // throughout the DrawPlot call.
        case Drawing::Quantity: DrawPlot(p, lesson::QuantityPlot(c, choices_.quantity).spec, width, height); return;
        case Drawing::Deviation: {
            const lesson::OwnedPlot plot = lesson::DeviationPlot(c, choices_.quantity, choices_.deviationScale);
            DrawPlot(p, plot.spec, width, height);
            return;
        }
        case Drawing::Mechanisms:
            DrawMechanismsTogether(p, lesson::PosesAt(c, sample_), c.L1, c.L2, width, height, choices_.zoom,
                                   lesson::PosesCaption(c, sample_));
            return;
    }
}

QByteArray CompareWindow::png(Drawing d, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before anything is drawn.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved, so the drawing is complete
        // by then.
        QPainter painter(&image);
        QtPlotPainter p(painter);
        draw(d, p, width, height);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::string CompareWindow::svg(Drawing d, double width, double height) const {
    SvgPlotPainter p;
    draw(d, p, width, height);
    return p.document(width, height);
}

// Reports success or failure in the status line, so the callers here need not look at the returned
// value.
bool CompareWindow::write(const QString& path, const lesson::Producer& produce) {
    if (const auto failure = lesson::WriteOutputFile(path.toStdString(), produce)) {
        // The two-argument arg() substitutes both places in one pass; with chained calls a file
        // name containing "%2" would have the reason inserted into it.
        say(U8(kNotSaved).arg(path, U8(*failure)));
        return false;
    }
    say(U8(kSaved).arg(path));
    return true;
}

void CompareWindow::save(Drawing d, bool asSvg) {
    if (!comparison_) return;
    const QString filter = U8(asSvg ? kSvgFilter : kPngFilter);
    const QString stem = d == Drawing::Mechanisms ? U8(kMechanismsStem)
                         : d == Drawing::Quantity ? U8(kComparisonStem) + U8(lesson::kComparedQuantities[choices_.quantity].key)
                                                  : U8(kDeviationsStem) + U8(lesson::kComparedQuantities[choices_.quantity].key);
    const QString suggested = QDir::home().filePath(stem + (asSvg ? QStringLiteral(".svg") : QStringLiteral(".png")));
    // A chooser, when set, stands in for the file dialog and gets the same title, suggestion and
    // filter. An empty path means no file was chosen, and nothing is written.
    const QString path = chooser_ ? chooser_(U8(asSvg ? texts::kSaveSvg : texts::kSavePng), suggested, filter)
                                  : QFileDialog::getSaveFileName(this, U8(asSvg ? texts::kSaveSvg : texts::kSavePng),
                                                                 suggested, filter);
    if (path.isEmpty()) return;
    // The export takes the on-screen box's size: a box 600 by 300 gives a PNG of 600 by 300
    // pixels.
    const DrawingBox* box = d == Drawing::Quantity ? quantityPlot_ : d == Drawing::Deviation ? deviationPlot_ : mechanisms_;
    if (asSvg) {
        const std::string bytes = svg(d, box->width(), box->height());
        write(path, [&](std::ostream& o) { o << bytes; });
    } else {
        const QByteArray bytes = png(d, box->width(), box->height());
        // Written with an explicit length, since PNG data contains zero bytes that would cut it
        // short as a C string.
        write(path, [&](std::ostream& o) { o.write(bytes.constData(), bytes.size()); });
    }
}

// Saves the series of the quantity currently chosen, not all of them, and names the file after its
// key.
void CompareWindow::saveSeries() {
    if (!comparison_) return;
    const QString filter = U8(kCsvFilter);
    const QString suggested =
        QDir::home().filePath(U8(kComparisonStem) + U8(lesson::kComparedQuantities[choices_.quantity].key) + QStringLiteral(".csv"));
    const QString path = chooser_ ? chooser_(U8(texts::kSaveCsv), suggested, filter)
                                  : QFileDialog::getSaveFileName(this, U8(texts::kSaveCsv), suggested, filter);
    if (path.isEmpty()) return;
    // The rows go straight to the output stream, unlike the drawings, which are first built in
    // memory.
    write(path, [&](std::ostream& o) { lesson::WriteSeriesCsv(o, *comparison_, choices_.quantity); });
}

}  // namespace vendrimar::ui
