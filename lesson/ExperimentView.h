#pragma once
// What the experiments' panels of the comparison window show, once for every front end: the
// convergence study on log-log axes (each method's error against the step, its fitted slope in the
// legend) and a sweep's chosen result of each method against the swept value. The front ends draw
// these with graphics/Plot.h and read their inputs from their controls.

#include <vector>

#include "lesson/ComparisonView.h"
#include "lesson/Convergence.h"
#include "lesson/Sweep.h"

namespace vendrimar::lesson {

namespace experiment_texts {
inline constexpr Phrase kConvergenceTab{"Сходимость", "Convergence"};
inline constexpr Phrase kSweepTab{"Серия", "Sweep"};
inline constexpr Phrase kSteps{"Шаги h, с", "Steps h, s"};
inline constexpr Phrase kKey{"Поле", "Box"};
inline constexpr Phrase kFrom{"от", "from"};
inline constexpr Phrase kTo{"до", "to"};
inline constexpr Phrase kRuns{"расчётов", "runs"};
inline constexpr Phrase kResult{"Величина", "Result"};
inline constexpr Phrase kLogarithmic{"Логарифмическая шкала", "Logarithmic scale"};
inline constexpr Phrase kConvergenceTitle{"Ошибка fi1 при T = {} с против шага", "The error of fi1 at T = {} s against the step"};
inline constexpr Phrase kErrorAxis{"|fi1 - fi1 точное|, рад", "|fi1 - exact fi1|, rad"};
inline constexpr Phrase kStepAxis{"шаг h, с", "step h, s"};
inline constexpr Phrase kSlopeInLegend{"{}: наклон {}", "{}: slope {}"};
inline constexpr Phrase kDone{"Готово: {}", "Done: {}"};
inline constexpr Phrase kRunningCount{"Идёт расчёт: {} из {}", "Running: {} of {}"};
}  // namespace experiment_texts

// The default inputs of the panels: the study that shows the exact methods' fourth order at the
// defaults, and a sweep of the joint stiffness.
inline constexpr std::string_view kDefaultConvergenceSteps = "0,004 0,002 0,001";
inline constexpr double kDefaultConvergenceSeconds = 2;

// Each method's |Δfi1| against h on log-log axes; a failed run leaves a gap.
OwnedPlot ConvergencePlot(const Convergence& c);

// The result of each method against the swept value; a failed run leaves a gap.
OwnedPlot SweepPlot(const std::vector<SweepPoint>& points, const std::string& key, const SweepResult& result,
                    PlotScale scale);

}  // namespace vendrimar::lesson
