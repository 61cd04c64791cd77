#include "graphics/TraceLegend.h"

#include "core/Parameters.h"

namespace vendrimar {
namespace {

SketchColour sketchColour(Colour c) { return {c & 255, (c >> 8) & 255, (c >> 16) & 255}; }

// The box that holds the scale of a trace, by its field.
const Parameter* scaleBox(double SimState::*field) {
    for (const Parameter& p : kParameters)
        if (p.real == field) return &p;
    return nullptr;
}

constexpr Phrase kRadians{"рад", "rad"};
constexpr Phrase kPerCentimetre{"/см", "/cm"};
constexpr Phrase kSecondsPerCentimetre{" с/см", " s/cm"};
constexpr Phrase kPercentPerCentimetre{"1 %/см", "1 %/cm"};
constexpr Phrase kAtTheMomentBand{", у −4 см", ", at −4 cm"};

// What a centimetre of the chart is of the quantity: angles are plotted in radians.
std::string plottedUnit(const Readout& r) {
    if (r.formed == Formed::Degrees) return std::string(kRadians.text());
    return std::string(r.unit);
}

}  // namespace

std::vector<TraceLegendRow> TraceLegendRows(const std::function<bool(CheckBox)>& ticked,
                                            const std::function<std::string(TextBox)>& text) {
    std::vector<TraceLegendRow> rows;
    const Parameter* time = scaleBox(&SimState::Mt);
    rows.push_back({"T", text(time->box) + std::string(kSecondsPerCentimetre.text()), false, {}, {}});
    for (const Readout& r : kReadouts) {
        if (!r.hasTrace() || !ticked(r.trace.check)) continue;
        TraceLegendRow row{std::string(r.label), {}, true, sketchColour(r.trace.colour.rgb),
                           std::string(r.trace.colour.name)};
        const std::string unit = plottedUnit(r);
        const bool compound = unit.find('/') != std::string::npos;
        switch (r.trace.placement) {
            case Placement::Percent: row.scale = std::string(kPercentPerCentimetre.text()); break;
            case Placement::MomentBand:
            case Placement::Scaled: {
                const Parameter* box = scaleBox(r.trace.scale);
                row.scale = (box ? text(box->box) : std::string("?")) + " " + (compound ? "(" + unit + ")" : unit) + std::string(kPerCentimetre.text());
                if (r.trace.placement == Placement::MomentBand) row.scale += kAtTheMomentBand.text();
                break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

double TraceLegendHeight(std::size_t rows) { return 4 + kTraceLegendRowHeight * static_cast<double>(rows); }

void drawTraceLegend(SketchPainter& p, SketchPoint topLeft, const std::vector<TraceLegendRow>& rows) {
    constexpr SketchColour kEdge{160, 160, 160}, kInk{0, 0, 0};
    p.rect(topLeft, kTraceLegendWidth, TraceLegendHeight(rows.size()), kEdge, 1, kSketchPaper);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TraceLegendRow& row = rows[i];
        const double y = topLeft.y + 2 + kTraceLegendRowHeight * static_cast<double>(i);
        if (row.swatch) p.rect({topLeft.x + 4, y + 3}, 14, 6, row.colour, 1, row.colour);
        p.text({topLeft.x + 22, y + 10}, row.name, kInk);
        p.text({topLeft.x + 62, y + 10}, row.scale, kInk);
    }
}

}  // namespace vendrimar
