#include "graphics/Plot.h"
#include "core/Language.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vendrimar {
namespace {

constexpr double kLeft = 70, kRight = 14, kTop = 26, kBottom = 40;  // margins, units
constexpr SketchColour kPaper{255, 255, 255}, kInk{0, 0, 0}, kGrid{225, 225, 225}, kFrame{120, 120, 120};
constexpr Phrase kNoData{"нет данных", "no data"};

struct Range {
    double low = std::numeric_limits<double>::infinity(), high = -std::numeric_limits<double>::infinity();
    void take(double v) {
        if (!std::isfinite(v)) return;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool empty() const { return low > high; }
    // a range of one value is widened so that the axis has a length
    void open() {
        if (empty()) low = 0, high = 1;
        if (low == high) {
            const double pad = low == 0 ? 1 : std::abs(low) * 0.1;
            low -= pad, high += pad;
        }
    }
};

// log10 of a positive finite number, for a place on a logarithmic axis: from the binary exponent and
// the series of 2·atanh of the mantissa's (m − 1)/(m + 1), so that no C library decides the picture.
double Log10(double x) {
    int exponent = 0;
    const double m = std::frexp(x, &exponent) * 2;  // in [1, 2)
    const double z = (m - 1) / (m + 1), z2 = z * z;
    double term = z, sum = 0;
    for (int k = 1; k < 60; k += 2) {
        sum += term / k;
        term *= z2;
    }
    constexpr double kLn10 = 2.302585092994045684, kLog10Of2 = 0.301029995663981195;
    return 2 * sum / kLn10 + (exponent - 1) * kLog10Of2;
}

// 10 to a whole power.
double Decade(int power) {
    double v = 1;
    for (int i = 0; i < std::abs(power); ++i) v *= 10;
    return power < 0 ? 1 / v : v;
}

// The value the plot's y axis shows: itself, or the decade of its magnitude; NaN for a gap.
double Plotted(double y, PlotScale scale) {
    if (scale == PlotScale::Linear) return y;
    const double m = std::abs(y);
    return m > 0 && std::isfinite(m) ? Log10(m) : std::numeric_limits<double>::quiet_NaN();
}

std::string Comma(std::string s) {
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

}  // namespace

double TextWidth(std::string_view s) {
    std::size_t chars = 0;
    for (unsigned char ch : s) chars += (ch & 0xc0) != 0x80;
    return 0.64 * kPlotTextSize * static_cast<double>(chars);
}

std::vector<double> AxisTicks(double low, double high, int count, PlotScale scale) {
    std::vector<double> ticks;
    if (!(high > low) || count < 1) return ticks;
    double spacing;
    if (scale == PlotScale::Logarithmic) {
        spacing = std::max(1.0, std::ceil((high - low) / count));
    } else {
        const double raw = (high - low) / count;
        const double decade = Decade(static_cast<int>(std::floor(Log10(raw))));
        const double f = raw / decade;
        spacing = (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * decade;
    }
    for (double k = std::ceil(low / spacing - 1e-9); k * spacing <= high + spacing * 1e-9; ++k) {
        const double v = k * spacing;
        ticks.push_back(std::abs(v) < spacing * 1e-9 ? 0 : v);
    }
    return ticks;
}

std::string TickText(double value, double spacing, PlotScale scale) {
    char buf[32];
    if (scale == PlotScale::Logarithmic) {
        std::snprintf(buf, sizeof buf, "1E%+03d", static_cast<int>(std::lround(value)));
        return buf;
    }
    const double magnitude = std::max(std::abs(value), spacing);
    if (magnitude >= 1e5 || spacing < 1e-4) {
        std::snprintf(buf, sizeof buf, "%.2E", value);
        return Comma(buf);
    }
    const int decimals = std::max(0, static_cast<int>(-std::floor(Log10(spacing) + 1e-9)));
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return Comma(buf);
}

void DrawPlot(PlotPainter& p, const PlotSpec& spec, double width, double height) {
    p.fillRect({0, 0}, width, height, kPaper);
    const double x0 = kLeft, x1 = width - kRight, y0 = kTop, y1 = height - kBottom;
    p.text({width / 2, kTop - 9}, spec.title, kInk, TextAnchor::Middle);
    p.text({(x0 + x1) / 2, height - 6}, spec.xCaption, kInk, TextAnchor::Middle);
    p.text({14, (y0 + y1) / 2}, spec.yCaption, kInk, TextAnchor::Middle, false);
    if (!(x1 > x0 + 10 && y1 > y0 + 10)) return;

    Range xs, ys;
    for (const PlotCurve& c : spec.curves) {
        if (!c.x || !c.y) continue;
        const std::size_t n = std::min(c.x->size(), c.y->size());
        for (std::size_t i = 0; i < n; ++i) {
            const double x = Plotted((*c.x)[i], spec.xScale), y = Plotted((*c.y)[i], spec.scale);
            if (!std::isfinite(y) || !std::isfinite(x)) continue;
            xs.take(x);
            ys.take(y);
        }
    }
    const bool empty = ys.empty();
    xs.open();
    ys.open();
    if (spec.scale == PlotScale::Logarithmic) {
        ys.low = std::floor(ys.low), ys.high = std::ceil(ys.high);
    } else {  // a margin above and below, where the round numbers at the ends find their place
        const double pad = (ys.high - ys.low) * 0.05;
        ys.low -= pad, ys.high += pad;
    }
    if (spec.xScale == PlotScale::Logarithmic) xs.low = std::floor(xs.low), xs.high = std::ceil(xs.high);
    if (ys.low == ys.high) ys.high = ys.low + 1;
    if (xs.low == xs.high) xs.high = xs.low + 1;
    const auto X = [&](double x) { return x0 + (x - xs.low) / (xs.high - xs.low) * (x1 - x0); };
    const auto Y = [&](double y) { return y1 - (y - ys.low) / (ys.high - ys.low) * (y1 - y0); };

    // grid and numbers
    const PlotPen grid{kGrid, 1, PlotDash::Solid};
    const std::vector<double> xticks = AxisTicks(xs.low, xs.high, std::max(2, static_cast<int>((x1 - x0) / 90)),
                                                 spec.xScale);
    const std::vector<double> yticks = AxisTicks(ys.low, ys.high, std::max(2, static_cast<int>((y1 - y0) / 28)),
                                                 spec.scale);
    const double xspacing = xticks.size() > 1 ? xticks[1] - xticks[0] : 1;
    const double yspacing = yticks.size() > 1 ? yticks[1] - yticks[0] : 1;
    for (double t : xticks) {
        p.line({X(t), y0}, {X(t), y1}, grid);
        p.text({X(t), y1 + 15}, TickText(t, xspacing, spec.xScale), kInk, TextAnchor::Middle);
    }
    for (double t : yticks) {
        p.line({x0, Y(t)}, {x1, Y(t)}, grid);
        p.text({x0 - 4, Y(t) + 4}, TickText(t, yspacing, spec.scale), kInk, TextAnchor::End);
    }
    const PlotPen frame{kFrame, 1, PlotDash::Solid};
    p.polyline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}, frame);
    if (empty) {
        p.text({(x0 + x1) / 2, (y0 + y1) / 2}, kNoData, kFrame, TextAnchor::Middle);
        return;
    }

    // the curves, each a polyline broken at its gaps; of the points that fall into one column of
    // units only the first, the lowest, the highest and the last are drawn
    for (const PlotCurve& c : spec.curves) {
        if (!c.x || !c.y) continue;
        const std::size_t n = std::min(c.x->size(), c.y->size());
        std::vector<SketchPoint> run;
        long column = std::numeric_limits<long>::min();
        SketchPoint first{}, lowest{}, highest{}, last{};
        int inColumn = 0;
        const auto flushColumn = [&] {
            if (inColumn == 0) return;
            run.push_back(first);
            if (inColumn > 1) {
                const bool lowFirst = lowest.x <= highest.x;
                run.push_back(lowFirst ? lowest : highest);
                run.push_back(lowFirst ? highest : lowest);
                run.push_back(last);
            }
            inColumn = 0;
        };
        const auto flushRun = [&] {
            flushColumn();
            if (run.size() > 1) p.polyline(run, c.pen);
            run.clear();
            column = std::numeric_limits<long>::min();
        };
        for (std::size_t i = 0; i < n; ++i) {
            const double x = Plotted((*c.x)[i], spec.xScale), y = Plotted((*c.y)[i], spec.scale);
            if (!std::isfinite(y) || !std::isfinite(x)) {
                flushRun();
                continue;
            }
            const SketchPoint pt{X(x), std::clamp(Y(y), y0, y1)};
            if (spec.markers) p.circle(pt, 3, {c.pen.colour, 1, PlotDash::Solid}, &c.pen.colour);
            const long col = std::lround(std::floor(pt.x));
            if (col != column) {
                flushColumn();
                column = col;
                first = lowest = highest = last = pt;
                inColumn = 1;
                continue;
            }
            // y grows downwards: the lowest value is the largest y
            if (pt.y > lowest.y) lowest = pt;
            if (pt.y < highest.y) highest = pt;
            last = pt;
            ++inColumn;
        }
        flushRun();
    }

    // the legend, in the upper right corner
    double legendWidth = 0;
    for (const PlotCurve& c : spec.curves) legendWidth = std::max(legendWidth, TextWidth(c.name));
    legendWidth += 44;
    const double rowHeight = kPlotTextSize + 4, lx = x1 - legendWidth - 6, ly = y0 + 6;
    p.fillRect({lx, ly}, legendWidth, rowHeight * static_cast<double>(spec.curves.size()) + 6, kPaper);
    p.polyline({{lx, ly},
                {lx + legendWidth, ly},
                {lx + legendWidth, ly + rowHeight * static_cast<double>(spec.curves.size()) + 6},
                {lx, ly + rowHeight * static_cast<double>(spec.curves.size()) + 6},
                {lx, ly}},
               frame);
    for (std::size_t i = 0; i < spec.curves.size(); ++i) {
        const double y = ly + 3 + rowHeight * (static_cast<double>(i) + 0.5);
        p.line({lx + 6, y}, {lx + 34, y}, spec.curves[i].pen);
        p.text({lx + 40, y + 4}, spec.curves[i].name, kInk, TextAnchor::Start);
    }
}

}  // namespace vendrimar
