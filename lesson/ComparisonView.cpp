/*
 * Turns a comparison into what a front end draws and carries the teacher's choices to and from a
 * set-up. The plots borrow the comparison's vectors by pointer, so the comparison must outlive
 * them unchanged; only the deviations are computed here and owned by the plot. A replay calls
 * ReplaySample for the update reached, then PosesAt and PosesCaption for that same index. The
 * choices travel as texts addressed by their position in kComparisonKeys, and TakeChoice is the
 * one parser behind both reading them and refusing them.
 */
#include "lesson/ComparisonView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/NumberFormat.h"

namespace vendrimar::lesson {
namespace {

// Fills the pose of a run that ended before the sample, so that PosesAt returns the same number of
// poses in the same order at every update.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr Phrase kDeviationPrefix{"отклонение от точного: ", "deviation from the exact motion: "};

std::string Caption(const ComparedQuantity& q) { return std::string(q.label) + ", " + std::string(q.unit); }

constexpr std::string_view kLinearWord = "linear", kLogWord = "log";

std::string Real(double v) {
    char buf[kRealTextSize];
    return std::string(formatReal(v, buf));
}

}  // namespace

// The curves hold addresses inside `c` and `data` stays empty: the plot is valid only while the
// comparison lives and its vectors are not reallocated.
OwnedPlot QuantityPlot(const Comparison& c, std::size_t quantity) {
    OwnedPlot plot;
    const ComparedQuantity& q = kComparedQuantities[quantity];
    plot.spec.title = Caption(q);
    plot.spec.xCaption = std::string(compare_texts::kTime);
    plot.spec.yCaption = Caption(q);
    plot.spec.curves.push_back({std::string(kExactStyle.name), &c.times, &c.exact[quantity], kExactStyle.pen});
    for (std::size_t m = 0; m < kComparedMethodCount; ++m)
        plot.spec.curves.push_back(
            {std::string(kMethodStyles[m].name), &c.times, &c.methods[m].series[quantity], kMethodStyles[m].pen});
    return plot;
}

OwnedPlot DeviationPlot(const Comparison& c, std::size_t quantity, PlotScale scale) {
    OwnedPlot plot;
    const ComparedQuantity& q = kComparedQuantities[quantity];
    plot.spec.title = std::string(kDeviationPrefix) + std::string(q.label);
    plot.spec.xCaption = std::string(compare_texts::kTime);
    // The caption reads |Δfi1| on the logarithmic scale and Δfi1 on the linear one; the series
    // handed over are the same signed differences in both cases.
    plot.spec.yCaption = (scale == PlotScale::Logarithmic ? "|Δ" : "Δ") + std::string(q.label) +
                         (scale == PlotScale::Logarithmic ? "|, " : ", ") + std::string(q.unit);
    plot.spec.scale = scale;
    // Each curve keeps the address of an element of `data`, so the room must be there before the
    // first push_back: a reallocation would leave the earlier curves pointing at freed vectors.
    plot.data.reserve(kComparedMethodCount);
    for (std::size_t m = 0; m < kComparedMethodCount; ++m) {
        plot.data.push_back(DeviationSeries(c, m, quantity));
        plot.spec.curves.push_back({std::string(kMethodStyles[m].name), &c.times, &plot.data.back(), kMethodStyles[m].pen});
    }
    return plot;
}

std::vector<MechanismPose> PosesAt(const Comparison& c, std::size_t sample) {
    const auto at = [&](const std::vector<double>& v) { return sample < v.size() ? v[sample] : kNone; };
    std::vector<MechanismPose> poses{{std::string(kExactStyle.name), at(c.exactFi1), kExactStyle.pen}};
    for (std::size_t m = 0; m < kComparedMethodCount; ++m)
        poses.push_back({std::string(kMethodStyles[m].name), at(c.methods[m].fi1), kMethodStyles[m].pen});
    return poses;
}

std::string PosesCaption(const Comparison& c, std::size_t sample) {
    if (sample >= c.times.size()) return {};
    std::string caption = Fill(Phrase{"T = {time} с", "T = {time} s"}, {{"{time}", BoardNumber(c.times[sample])}});
    // how far the methods' cranks are from the exact one, in degrees
    for (std::size_t m = 0; m < kComparedMethodCount; ++m) {
        const auto& fi1 = c.methods[m].fi1;
        // A method that ended on a message has fewer updates than the comparison; it drops out of
        // the caption from there on.
        if (sample >= fi1.size() || sample >= c.exactFi1.size()) continue;
        const double degrees = (fi1[sample] - c.exactFi1[sample]) * 180 / 3.14159265358979;
        // 0.001 rad is 0.057° and is written; 0.0008 rad is 0.046° and is left out.
        if (std::abs(degrees) >= 0.05) caption += "; " + std::string(kMethodStyles[m].name) + ": " + BoardNumber(degrees) + "°";
    }
    return caption;
}

// Picks the first update not earlier than the replay's model time and stays on the last one
// afterwards. With updates at 0, 0.1 and 0.2 s, 1.5 s of the clock at pace 1 is 0.15 s of model
// time, which gives update 2. A pace past the table counts as its last row.
std::size_t ReplaySample(const Comparison& c, double elapsed, std::size_t pace) {
    if (c.times.empty()) return 0;
    const double t = elapsed * kReplayPaces[std::min(pace, kReplayPaces.size() - 1)].modelSecondsPerSecond;
    const auto it = std::lower_bound(c.times.begin(), c.times.end(), t);
    return std::min<std::size_t>(static_cast<std::size_t>(it - c.times.begin()), c.times.size() - 1);
}

namespace {

// One key's value into the choices; false when the key does not take it.
bool TakeChoice(std::size_t key, std::string_view value, CompareChoices& c) {
    // The case numbers are positions in kComparisonKeys; kChoiceValues and the list in PutChoices
    // follow the same order and must change together with them. A case writes to `c` only once the
    // value is accepted.
    switch (key) {
        case 0: {
            const auto v = parseReal(value);
            if (!v || !std::isfinite(*v) || !(*v > 0)) return false;
            c.seconds = *v;
            return true;
        }
        case 1: {
            const auto q = FindComparedQuantity(value);
            if (!q) return false;
            c.quantity = *q;
            return true;
        }
        case 2:
            if (value != kLogWord && value != kLinearWord) return false;
            c.deviationScale = value == kLogWord ? PlotScale::Logarithmic : PlotScale::Linear;
            return true;
        case 3:
            // The text must match exactly: "1" is taken, "01" is not.
            for (std::size_t i = 0; i < kReplayPaces.size(); ++i)
                if (value == std::to_string(i)) {
                    c.pace = i;
                    return true;
                }
            return false;
        case 4: {
            const auto v = parseReal(value);
            // Written as a negated range so that a NaN is refused too.
            if (!v || !(*v >= 1 && *v <= kMaxZoom)) return false;
            c.zoom = *v;
            return true;
        }
    }
    return false;
}

// What each key takes, for the message.
constexpr std::array<Phrase, kComparisonKeys.size()> kChoiceValues{{
    {"положительное число секунд", "a positive number of seconds"},
    {"fi1, w1, … (показание), N или dEW", "fi1, w1, … (a read-out), N or dEW"},
    {"log или linear", "log or linear"},
    {"0, 1 или 2", "0, 1 or 2"},
    {"число от 1 до 8", "a number from 1 to 8"},
}};

}  // namespace

void PutChoices(const CompareChoices& choices, LessonSetUp& setUp) {
    setUp.comparison = {Real(choices.seconds), std::string(kComparedQuantities[choices.quantity].key),
                        std::string(choices.deviationScale == PlotScale::Logarithmic ? kLogWord : kLinearWord),
                        std::to_string(choices.pace), Real(choices.zoom)};
}

CompareChoices ChoicesOf(const LessonSetUp& setUp) {
    CompareChoices c;
    // A value TakeChoice refuses is passed over silently, and that choice keeps its default.
    for (std::size_t k = 0; k < kComparisonKeys.size(); ++k)
        if (!setUp.comparison[k].empty()) TakeChoice(k, setUp.comparison[k], c);
    return c;
}

bool HasChoices(const LessonSetUp& setUp) {
    for (const std::string& v : setUp.comparison)
        if (!v.empty()) return true;
    return false;
}

std::optional<std::string> ComparisonChoiceRefusal(std::string_view key, std::string_view value) {
    for (std::size_t k = 0; k < kComparisonKeys.size(); ++k) {
        if (kComparisonKeys[k] != key) continue;
        // The value is tried on a scratch copy, so what is accepted here is exactly what ChoicesOf
        // will later read.
        CompareChoices c;
        if (TakeChoice(k, value, c)) return std::nullopt;
        return Fill(Phrase{"у ключа {key} значение {values}, а не {value}", "the key {key} takes {values}, not {value}"},
                    {{"{key}", Quoted(key)}, {"{values}", kChoiceValues[k].text()}, {"{value}", Quoted(value)}});
    }
    return Fill(Phrase{"неизвестный ключ {key}", "unknown key {key}"}, {{"{key}", Quoted(key)}});
}

}  // namespace vendrimar::lesson
