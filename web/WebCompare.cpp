/*
 * Turns the comparison panel's text commands into state changes, runs the comparison, and answers
 * with the panel's JSON or a download. Commands enter through command(), which alters the choices
 * or starts run(); state() then reads the members and show() hands its text to the page. A run
 * stays on the stack while it computes: its progress callback gives the browser a turn, and
 * commands served in that turn come back into command() on the same object. The flags running_ and
 * cancelled_ carry the word between the two levels. The finished comparison is kept, and the
 * drawings, table and downloads are made from it.
 */
#include "web/WebCompare.h"

#include <algorithm>
#include <sstream>

#include "core/NumberFormat.h"
#include "graphics/SvgPlotPainter.h"
#include "lesson/Compare.h"
#include "lesson/SetUpFile.h"
#include "web/Json.h"

namespace vendrimar::web {
namespace {

namespace texts = lesson::compare_texts;

// the stem of the names the comparison's downloads are offered under
constexpr Phrase kComparisonStem{"сравнение", "comparison"};
constexpr std::string_view kPrefix = "compare-";
// The longest stretch of computing between two turns of the browser, in milliseconds, as the main
// window's runs keep it.
constexpr double kSliceMs = 12;

std::optional<double> Number(const std::string& s) { return parseReal(s); }

}  // namespace

// None of the callbacks is called here, so the owner may still be under construction.
WebCompare::WebCompare(Page& page, std::function<lesson::LessonSetUp()> setUp, std::function<void()> turn,
                       std::function<std::string(const std::string&, const std::string&)> fileName)
    : page_(page), setUp_(std::move(setUp)), turn_(std::move(turn)), fileName_(std::move(fileName)),
      status_(texts::kNotRun) {}

// False means the name is not the comparison's and the caller may try its own commands. Any name
// with the prefix is taken, even with an unknown verb, which only shows the panel again.
bool WebCompare::command(const std::string& name) {
    if (name == "compare") {
        open_ = true;
        show();
        return true;
    }
    if (!name.starts_with(kPrefix)) return false;
    const std::string rest = name.substr(kPrefix.size());
    // "compare-zoom:2" gives verb "zoom" and value "2"; "compare-csv" has no colon, so substr
    // takes the whole rest as the verb and the value is empty.
    const std::size_t colon = rest.find(':');
    const std::string verb = rest.substr(0, colon), value = colon == std::string::npos ? "" : rest.substr(colon + 1);
    // Cancel and close stand before the test of running_, since they must work in the middle of a
    // run. They only set the flag; the run ends when its progress callback next returns.
    if (verb == "cancel") {
        cancelled_ = true;
        return true;
    }
    if (verb == "close") {
        open_ = false;
        cancelled_ = true;
        show();
        return true;
    }
    // Without this a second run could nest inside the first, or a choice change under it. The
    // command still counts as handled.
    if (running_) return true;  // the panel's choices wait for the run's end
    if (verb == "run") {
        run(value);
    } else if (verb == "quantity") {
        // A missing, negative or too large row leaves the old choice, so choices_.quantity stays
        // usable as an index; a fraction is cut off.
        if (const auto q = Number(value); q && *q >= 0 && *q < static_cast<double>(lesson::kComparedCount))
            choices_.quantity = static_cast<std::size_t>(*q);
    } else if (verb == "log") {
        choices_.deviationScale = value == "1" ? PlotScale::Logarithmic : PlotScale::Linear;
    } else if (verb == "pace") {
        if (const auto p = Number(value); p && *p >= 0 && *p < static_cast<double>(lesson::kReplayPaces.size()))
            choices_.pace = static_cast<std::size_t>(*p);
    } else if (verb == "zoom") {
        // Zoom and time affect the mechanisms alone, so the plots and the table are not made again
        // while the replay moves.
        if (const auto z = Number(value); z && *z >= 1 && *z <= lesson::kMaxZoom) choices_.zoom = *z;
        show(Drawings::Mechanisms);
        return true;
    } else if (verb == "time") {
        // With 60 updates, time:75 selects update 59, the last.
        if (const auto t = Number(value); t && *t >= 0 && comparison_ && !comparison_->times.empty())
            sample_ = std::min(static_cast<std::size_t>(*t), comparison_->times.size() - 1);
        show(Drawings::Mechanisms);
        return true;
    } else if (verb == "svg") {
        if (comparison_) page_.download(fileName_(std::string(kComparisonStem) + " " + value, ".svg"), "image/svg+xml", svg(value));
        return true;
    } else if (verb == "csv") {
        if (comparison_) {
            std::ostringstream csv;
            lesson::WriteSeriesCsv(csv, *comparison_, choices_.quantity);
            page_.download(fileName_(std::string(kComparisonStem), ".csv"), "text/csv", csv.str());
        }
        return true;
    } else if (verb == "setup") {
        lesson::LessonSetUp s = setUp_();
        lesson::PutChoices(choices_, s);
        page_.download(fileName_("параметры", ".txt"), "text/plain", lesson::FormatSetUpFile(s));
        return true;
    }
    show();
    return true;
}

void WebCompare::run(const std::string& seconds) {
    // Read once into a local copy: what the user edits in the main window during the run's turns
    // does not reach this run.
    const lesson::LessonSetUp s = setUp_();
    const auto t = Number(seconds);
    if (s.mode == lesson::Mode::Test) {
        status_ = texts::kTestMode;
    } else if (!t) {
        status_ = std::string(texts::kSecondsNotANumber) + " " + Quoted(seconds);
    } else if (const auto refusal = lesson::CompareRefusal(s, *t)) {
        status_ = *refusal;
    } else {
        // Stored only once accepted, so a refused entry leaves the last good duration in the
        // choices.
        choices_.seconds = *t;
        running_ = true;
        // A cancel or close given between runs leaves the flag set; uncleared, it would stop this
        // run at its first progress call.
        cancelled_ = false;
        done_ = 0;
        status_ = texts::kRunning;
        show();
        double lastTurn = page_.now();
        lesson::CompareControl control;
        control.threads = 1;  // the page's one thread: the methods one after another
        // The lambda holds references to lastTurn and this object, which is sound because
        // CompareMethods is called within the same scope.
        control.onProgress = [&](double done) {
            done_ = done;
            if (page_.now() - lastTurn >= kSliceMs) {
                page_.showComparison(state(Drawings::None));
                turn_();
                // Taken after the turn, so that time spent in the browser does not count towards
                // the next slice.
                lastTurn = page_.now();
            }
            return !cancelled_;
        };
        lesson::CompareOutcome outcome = lesson::CompareMethods(s, *t, control);
        running_ = false;
        // A cancelled or failed run changes only the status: the previous comparison and its
        // selected update remain.
        if (outcome.cancelled) {
            status_ = texts::kCancelled;
        } else if (!outcome.comparison) {
            status_ = outcome.failure;
        } else {
            comparison_ = std::move(outcome.comparison);
            // The old index may not fit the new times, so it is set afresh, to the last update.
            sample_ = comparison_->times.empty() ? 0 : comparison_->times.size() - 1;
            status_ = texts::kDone;
            for (const lesson::MethodResult& m : comparison_->methods)
                if (!m.message.empty()) status_ += "; " + std::string(lesson::MethodName(m.method)) + ": " + m.message;
        }
    }
    show();
}

// Needs a comparison, which it dereferences unchecked; both callers test for one first. Any name
// other than the two plots draws the mechanisms.
std::string WebCompare::svg(const std::string& which) const {
    SvgPlotPainter p;
    const lesson::Comparison& c = *comparison_;
    if (which == "quantity") {
        DrawPlot(p, lesson::QuantityPlot(c, choices_.quantity).spec, kPlotWidth, kPlotHeight);
        return p.document(kPlotWidth, kPlotHeight);
    }
    if (which == "deviation") {
        const lesson::OwnedPlot plot = lesson::DeviationPlot(c, choices_.quantity, choices_.deviationScale);
        DrawPlot(p, plot.spec, kPlotWidth, kPlotHeight);
        return p.document(kPlotWidth, kPlotHeight);
    }
    DrawMechanismsTogether(p, lesson::PosesAt(c, sample_), c.L1, c.L2, kMechanismsWidth, kMechanismsHeight,
                           choices_.zoom, lesson::PosesCaption(c, sample_));
    return p.document(kMechanismsWidth, kMechanismsHeight);
}

std::string WebCompare::state(Drawings drawings) const {
    JsonWriter j;
    char buf[kRealTextSize];
    j.beginObject().key("open").value(open_).key("running").value(running_);
    // Progress goes out in whole thousandths: 0.25 is sent as 250.
    j.key("progress").value(static_cast<int>(done_ * 1000)).key("status").value(status_);
    j.key("seconds").value(formatReal(choices_.seconds, buf)).key("quantity").value(static_cast<int>(choices_.quantity));
    j.key("log").value(choices_.deviationScale == PlotScale::Logarithmic).key("pace").value(static_cast<int>(choices_.pace));
    j.key("zoom").value(formatReal(choices_.zoom, buf));
    j.key("texts").beginObject();
    // The first element spells out std::pair because the list's type is deduced from it; the bare
    // braces after it cannot supply one.
    for (const auto& [k, v] : {std::pair{"title", &texts::kTitle}, {"seconds", &texts::kSeconds}, {"run", &texts::kRun},
                               {"cancel", &texts::kCancel}, {"quantity", &texts::kQuantity}, {"log", &texts::kLogarithmic},
                               {"play", &texts::kPlay}, {"pause", &texts::kPause}, {"pace", &texts::kPace},
                               {"zoom", &texts::kZoom}, {"png", &texts::kSavePng}, {"svg", &texts::kSaveSvg},
                               {"csv", &texts::kSaveCsv}, {"setup", &texts::kSaveSetUp}, {"time", &texts::kTime},
                               {"stem", &kComparisonStem}})
        j.key(k).value(v->text());
    j.endObject();
    // A label's position here is the ROW that the quantity command sends back, and likewise for
    // the paces below, so the order must stay that of the tables.
    j.key("quantities").beginArray();
    for (const lesson::ComparedQuantity& q : lesson::kComparedQuantities)
        j.value(std::string(q.label.text()) + ", " + std::string(q.unit.text()));
    j.endArray();
    j.key("paces").beginArray();
    for (const lesson::ReplayPace& p : lesson::kReplayPaces) j.value(p.caption.text());
    j.endArray();
    // Before the first finished comparison these keys are absent, whatever drawings were asked
    // for.
    if (drawings != Drawings::None && comparison_) {
        const lesson::Comparison& c = *comparison_;
        j.key("sample").value(static_cast<int>(sample_)).key("samples").value(static_cast<int>(c.times.size()));
        // the updates come every NC0 steps: the replay's clock finds its update from the last time
        j.key("lastTime").value(formatReal(c.times.empty() ? 0 : c.times.back(), buf));
        j.key("paceRate").value(formatReal(lesson::kReplayPaces[choices_.pace].modelSecondsPerSecond, buf));
        j.key("mechanismsSvg").value(svg("mechanisms"));
        if (drawings == Drawings::All) {
            j.key("quantitySvg").value(svg("quantity")).key("deviationSvg").value(svg("deviation"));
            j.key("table").beginArray();
            for (const auto& row : lesson::ComparisonCells(c)) {
                j.beginArray();
                for (const std::string& cell : row) j.value(cell);
                j.endArray();
            }
            j.endArray();
        }
    }
    j.endObject();
    return j.str();
}

void WebCompare::show(Drawings drawings) { page_.showComparison(state(drawings)); }

}  // namespace vendrimar::web
