#pragma once
// What the comparison window shows, once for every front end: the choices a teacher makes (the model
// time, the quantity, the deviations' scale, the replay's pace and enlargement), the style of each
// method's curves, and the plots and the mechanisms' poses built from a comparison. The front ends
// draw these on their PlotPainter and read the choices from their controls.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "graphics/MechanismsTogether.h"
#include "graphics/Plot.h"
#include "lesson/Comparison.h"

namespace vendrimar::lesson {

// A colour a colour-blind reader tells apart (the Okabe-Ito palette) and a dash of its own, for the
// exact motion and for each method in the order of kComparedMethods.
struct SeriesStyle {
    Phrase name;  // in the legends
    PlotPen pen;
};
inline constexpr SeriesStyle kExactStyle{{"точное движение", "exact motion"}, {{0, 0, 0}, 2.5, PlotDash::Solid}};
inline constexpr std::array<SeriesStyle, kComparedMethodCount> kMethodStyles{{
    {{"Даламбера (упругие шарниры)", "d'Alembert (elastic joints)"}, {{230, 159, 0}, 2, PlotDash::Dashed}},      // orange
    {{"Лагранжа 2-го рода", "Lagrange, 2nd kind"}, {{0, 114, 178}, 2, PlotDash::DashDot}},             // blue
    {{"возможных перемещений", "virtual displacements"}, {{0, 158, 115}, 2, PlotDash::LongDash}},          // bluish green
    {{"Лагранжа 1-го рода", "Lagrange, 1st kind"}, {{204, 121, 167}, 2, PlotDash::Dotted}},             // reddish purple
}};

// The replay's paces: model seconds per second of the clock.
struct ReplayPace {
    Phrase caption;
    double modelSecondsPerSecond;
};
inline constexpr std::array kReplayPaces{ReplayPace{{"реальное время", "real time"}, 1}, ReplayPace{{"замедленно (в 10 раз)", "slow motion (10 times)"}, 0.1},
                                         ReplayPace{{"ускоренно (в 10 раз)", "fast (10 times)"}, 10}};

struct CompareChoices {
    double seconds = 2;                         // model time of the runs, s
    std::size_t quantity = 0;                   // a row of kComparedQuantities: fi1
    PlotScale deviationScale = PlotScale::Logarithmic;
    std::size_t pace = 0;                       // a row of kReplayPaces
    double zoom = 1;                            // the mechanisms' enlargement, 1 .. kMaxZoom
    bool operator==(const CompareChoices&) const = default;
};
inline constexpr double kMaxZoom = 8;

// The window's texts, one place each.
namespace compare_texts {
inline constexpr Phrase kTitle{"Сравнение методов", "Comparison of methods"};
inline constexpr Phrase kSeconds{"Модельное время, с", "Model time, s"};
inline constexpr Phrase kRun{"Рассчитать", "Run"};
inline constexpr Phrase kCancel{"Отменить", "Cancel"};
inline constexpr Phrase kQuantity{"Величина", "Quantity"};
inline constexpr Phrase kLogarithmic{"Логарифмическая шкала отклонений", "Logarithmic scale of deviations"};
inline constexpr Phrase kPlotsTab{"Сравнение", "Comparison"};
inline constexpr Phrase kTableTab{"Таблица", "Table"};
inline constexpr Phrase kPlay{"Показать", "Play"};
inline constexpr Phrase kPause{"Пауза", "Pause"};
inline constexpr Phrase kPace{"Темп", "Pace"};
inline constexpr Phrase kZoom{"Увеличение", "Zoom"};
inline constexpr Phrase kSavePng{"Сохранить PNG…", "Save PNG…"};
inline constexpr Phrase kSaveSvg{"Сохранить SVG…", "Save SVG…"};
inline constexpr Phrase kSaveCsv{"Ряды в CSV…", "Series to CSV…"};
inline constexpr Phrase kSaveSetUp{"Сохранить параметры…", "Save set-up…"};
inline constexpr Phrase kRunning{"Идёт расчёт…", "Running…"};
inline constexpr Phrase kCancelled{"Расчёт отменён", "Run cancelled"};
inline constexpr Phrase kDone{"Готово", "Done"};
inline constexpr Phrase kTestMode{"Методы сравниваются в режиме «Решение»: выберите его", "Methods are compared in the «Solution» mode: select it"};
inline constexpr Phrase kTime{"T, с", "T, s"};
inline constexpr Phrase kNotRun{"Нажмите «Рассчитать»", "Press «Run»"};
inline constexpr Phrase kSecondsNotANumber{"Модельное время - не число:", "Model time is not a number:"};
}  // namespace compare_texts

// A plot with the series it points at.
struct OwnedPlot {
    PlotSpec spec;
    std::vector<std::vector<double>> data;  // the deviations, which the comparison does not hold
};

// The quantity of each method and of the exact motion against time.
OwnedPlot QuantityPlot(const Comparison& c, std::size_t quantity);
// Each method's deviation from the exact motion.
OwnedPlot DeviationPlot(const Comparison& c, std::size_t quantity, PlotScale scale);

// The exact motion first, then the four methods, at the update `sample`.
std::vector<MechanismPose> PosesAt(const Comparison& c, std::size_t sample);
std::string PosesCaption(const Comparison& c, std::size_t sample);
// The update a replay has reached after `elapsed` seconds of the clock at the pace.
std::size_t ReplaySample(const Comparison& c, double elapsed, std::size_t pace);

// The choices as a set-up carries them (by kComparisonKeys), and back: a key not given keeps its
// default.
void PutChoices(const CompareChoices& choices, LessonSetUp& setUp);
CompareChoices ChoicesOf(const LessonSetUp& setUp);
bool HasChoices(const LessonSetUp& setUp);
// Why a set-up file's value of a comparison key is not one it takes; nothing when it is.
std::optional<std::string> ComparisonChoiceRefusal(std::string_view key, std::string_view value);

}  // namespace vendrimar::lesson
