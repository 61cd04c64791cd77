/*
 * Turns finished experiment results into plots a front end can draw, computing nothing new itself.
 * Both builders fill the first column of `plot.data` with the x values, then add one column of y
 * values per method, and each curve refers to its two columns by pointer. Row i of each column
 * belongs to the same run, so a missing value is stored as a gap and not skipped.
 */
#include "lesson/ExperimentView.h"

#include <limits>

#include "core/NumberFormat.h"
#include "lesson/ExperimentTexts.h"

namespace vendrimar::lesson {
namespace {

// NaN holds the place of a missing number; leaving it out would shift later points onto the wrong
// x.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

}  // namespace

OwnedPlot ConvergencePlot(const Convergence& c) {
    OwnedPlot plot;
    plot.spec.title = Fill(experiment_texts::kConvergenceTitle, {BoardNumber(c.seconds)});
    plot.spec.xCaption = std::string(experiment_texts::kStepAxis);
    plot.spec.yCaption = std::string(experiment_texts::kErrorAxis);
    plot.spec.scale = PlotScale::Logarithmic;
    plot.spec.xScale = PlotScale::Logarithmic;
    plot.spec.markers = true;
    plot.data.reserve(kComparedMethodCount + 1);  // the curves point into it
    std::vector<double>& steps = plot.data.emplace_back();
    for (const ConvergenceRow& row : c.rows) steps.push_back(row.step);
    for (std::size_t m = 0; m < kComparedMethodCount; ++m) {
        std::vector<double>& errors = plot.data.emplace_back();
        for (const ConvergenceRow& row : c.rows) errors.push_back(row.methods[m].fi1.value_or(kGap));
        const std::string name = Fill(experiment_texts::kSlopeInLegend, {kMethodStyles[m].name, SlopeText(c.slopes[m])});
        plot.spec.curves.push_back({name, &plot.data.front(), &errors, kMethodStyles[m].pen});
    }
    return plot;
}

OwnedPlot SweepPlot(const std::vector<SweepPoint>& points, const std::string& key, const SweepResult& result,
                    PlotScale scale) {
    OwnedPlot plot;
    plot.spec.title = std::string(result.caption);
    plot.spec.xCaption = key;
    plot.spec.yCaption = std::string(result.caption);
    plot.spec.scale = scale;
    plot.spec.markers = true;
    // One x column plus one per method: growth beyond this would move the columns and leave
    // earlier curves' pointers dangling.
    plot.data.reserve(kComparedMethodCount + 1);
    std::vector<double>& values = plot.data.emplace_back();
    // A value that does not parse becomes a gap in x, for all the methods at that point.
    for (const SweepPoint& p : points) values.push_back(parseReal(p.value).value_or(kGap));
    for (std::size_t m = 0; m < kComparedMethodCount; ++m) {
        std::vector<double>& ys = plot.data.emplace_back();
        for (const SweepPoint& p : points) {
            // `p.failure` blanks the point for all methods, `r.message` only for its own.
            const MethodResult& r = p.methods[m];
            // a failed run has a step and nothing else
            const bool ran = p.failure.empty() && (r.message.empty() || result.name == "step");
            ys.push_back(ran ? result.of(r).value_or(kGap) : kGap);
        }
        plot.spec.curves.push_back({std::string(kMethodStyles[m].name), &plot.data.front(), &ys, kMethodStyles[m].pen});
    }
    return plot;
}

}  // namespace vendrimar::lesson
