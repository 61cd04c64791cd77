/*
 * Letters the oscillogram: centimetre numbers along both axes, the time scale beneath, and a name
 * where each chosen trace ends. One pair of helpers turns chart centimetres into pixels, so
 * numbers and names share a scale. TraceEnds gives points relative to the picture's corner;
 * drawTraceEnds spreads crowded names apart, then shifts them by topLeft.
 */
#include "graphics/ChartImage.h"

#include "core/Language.h"

#include <algorithm>
#include <cmath>

#include "core/Parameters.h"

namespace vendrimar {
namespace {

constexpr Phrase kTimeAxis{"T/Mt, см; Mt = {Mt} с/см", "T/Mt, cm; Mt = {Mt} s/cm"};

constexpr SketchColour kInk{0, 0, 0};
constexpr double kCharWidth = 5.5;  // about, at the sketch's text size: for centring a number
constexpr double kChartTop = 5, kChartHeight = 10;  // cm: the oscillogram's y runs from 5 down to −5

// The lowest byte comes first: 255 becomes {255, 0, 0}.
SketchColour sketchColour(Colour c) { return {c & 255, (c >> 8) & 255, (c >> 16) & 255}; }

double pixelX(double cm, int width) { return cm / kSweepWidth * width; }
// Pixels grow downwards, so the axis is flipped: at height 200, 4 cm lands on 20 and −5 cm on 200.
double pixelY(double cm, int height) { return (kChartTop - cm) / kChartHeight * height; }

}  // namespace

void drawChartAxisNumbers(SketchPainter& p, int width, int height, std::string_view timeScale) {
    const double left = kChartMargin.left, top = kChartMargin.top;
    for (int cm = 4; cm >= -4; --cm) {
        const std::string n = std::to_string(cm);
        // Starts further left for longer numbers, so that all end about 4 pixels short of the
        // chart: "-4" takes 11 pixels.
        p.text({left - 4 - kCharWidth * static_cast<double>(n.size()), top + pixelY(cm, height) + 3.5}, n, kInk);
    }
    for (int cm = 0; cm <= 16; cm += 2) {
        const std::string n = std::to_string(cm);
        p.text({left + pixelX(cm, width) - kCharWidth * static_cast<double>(n.size()) / 2, top + height + 11}, n, kInk);
    }
    p.text({left, top + height + 24}, Fill(kTimeAxis, {{"{Mt}", timeScale}}), kInk);
}

TextBox TimeScaleBox() {
    for (const Parameter& p : kParameters)
        if (p.real == &SimState::Mt) return p.box;
    return {};
}

std::vector<TraceEnd> TraceEnds(const SimState& s, const std::function<bool(CheckBox)>& ticked, bool testMode,
                                int width, int height) {
    std::vector<TraceEnd> ends;
    for (const Readout& r : kReadouts) {
        if (!r.hasTrace() || !ticked(r.trace.check)) continue;
        if (testMode && r.field != &SimState::fi1) continue;
        // A zero Mt makes x infinite or NaN; such an end is dropped below, because a NaN y would
        // also break the ordering that drawTraceEnds sorts by.
        const double x = pixelX(s.Tsw / s.Mt, width), y = pixelY(TracePlotY(s, r), height);
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        ends.push_back({std::string(r.label), sketchColour(r.trace.colour.rgb), {x, y}});
    }
    return ends;
}

void drawTraceEnds(SketchPainter& p, SketchPoint topLeft, int width, int height, std::vector<TraceEnd> ends) {
    constexpr double kRow = 10, kGap = 3, kNameWidth = 30;
    if (ends.empty()) return;
    // Grouping compares neighbours only, so it needs the ends in order of height; equal heights
    // keep the order they came in.
    std::stable_sort(ends.begin(), ends.end(), [](const TraceEnd& a, const TraceEnd& b) { return a.at.y < b.at.y; });
    // Names whose rows would overlap form a group, a row apart, centred on where their traces end;
    // groups that then overlap merge, until none does.
    struct Group {
        std::size_t first, count;
        double wanted, top;  // the sum of the wanted baselines; the first row's baseline
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const double wanted = ends[i].at.y + 3.5;
        groups.push_back({i, 1, wanted, wanted});
        // A merged group is centred anew and may rise into the one above, hence the loop. Ends at
        // 50 and 54 want baselines 53.5 and 57.5; merged, the sum 111 gives a top of 50.5, so rows
        // at 50.5 and 60.5.
        while (groups.size() > 1) {
            Group& above = groups[groups.size() - 2];
            const Group& below = groups.back();
            if (above.top + kRow * static_cast<double>(above.count) <= below.top) break;
            above.count += below.count;
            above.wanted += below.wanted;
            above.top = above.wanted / static_cast<double>(above.count) - kRow * static_cast<double>(above.count - 1) / 2;
            groups.pop_back();
        }
    }
    for (const Group& g : groups) {
        // inside the picture, as far as it reaches
        const double span = kRow * static_cast<double>(g.count - 1);
        // The upper limit wins: a group too tall for the picture starts at 9 and runs out at the
        // bottom.
        const double top = std::max(kRow - 1, std::min(g.top, height - 2.0 - span));
        for (std::size_t k = 0; k < g.count; ++k) {
            const TraceEnd& e = ends[g.first + k];
            const double x = std::clamp(e.at.x, 0.0, static_cast<double>(width));
            // Without room on the right the name goes left of the end: at width 400, x 380 gives
            // 347.
            const double textX = x + kGap + kNameWidth <= width ? x + kGap : x - kGap - kNameWidth;
            p.text({topLeft.x + textX, topLeft.y + top + kRow * static_cast<double>(k)}, e.name, e.colour);
        }
    }
}

}  // namespace vendrimar
