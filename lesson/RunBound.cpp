#include "lesson/RunBound.h"

#include "core/NumberFormat.h"
#include "core/Parameters.h"

namespace vendrimar::lesson {
namespace {

// The refusals' texts, with the figures put in where they stand.
constexpr Phrase kTooManySteps{
    "{time} при шаге h = {h} с (ключ «h») - это {steps} шагов, больше предела 2^31 = 2147483648: "
    "расчёт не начат; уменьшите {reduce} или увеличьте h",
    "{time} at the step h = {h} s (key “h”) takes {steps} steps, more than the limit of 2^31 = 2147483648: "
    "the run is not started; reduce {reduce} or increase h"};
constexpr Phrase kTooMuchMemory{
    "{time} при шаге h = {h} с и NC0 = {nc0} - это {updates} обновлений экрана, для их рядов нужно "
    "{megabytes} МБ памяти, больше предела 1024 МБ: расчёт не начат; уменьшите {reduce} или увеличьте h или NC0",
    "{time} at the step h = {h} s and NC0 = {nc0} makes {updates} screen updates, whose series need "
    "{megabytes} MB of memory, more than the limit of 1024 MB: the run is not started; reduce {reduce} or increase h or NC0"};

std::string real(double v) {
    char buf[kRealTextSize];
    return std::string(formatReal(v, buf));
}

std::string timeText(const TimeNaming& naming, double seconds) {
    return std::string(naming.before.text()) + real(seconds) + std::string(naming.after.text());
}

const std::string& textOf(const LessonSetUp& setUp, std::string_view key) {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].key == key) return setUp.text[i];
    static const std::string none;
    return none;
}

}  // namespace

std::optional<std::string> StepBoundRefusal(double seconds, double h, const TimeNaming& naming) {
    if (!(h > 0) || !(seconds / h > kMaxRunSteps)) return std::nullopt;
    return Fill(kTooManySteps, {{"{time}", timeText(naming, seconds)}, {"{reduce}", naming.reduce.text()},
                                {"{h}", real(h)}, {"{steps}", real(seconds / h)}});
}

std::optional<std::string> RunBoundRefusal(const LessonSetUp& setUp, const RunDemand& demand) {
    const auto h = parseReal(textOf(setUp, "h"));
    if (!h || !(*h > 0)) return std::nullopt;
    if (auto refusal = StepBoundRefusal(demand.seconds, *h, demand.naming)) return refusal;
    const auto nc0 = parseInt16(textOf(setUp, "NC0"));
    if (!nc0 || demand.bytesPerUpdate == 0) return std::nullopt;
    // a run's first update comes after NC0 steps, or after one when NC0 is below 1
    const double updates = demand.seconds / *h / std::max(1, static_cast<int>(*nc0)) + 1;
    const double bytes = updates * static_cast<double>(demand.bytesPerUpdate) * demand.runs;
    if (!(bytes > kMaxRunSeriesBytes)) return std::nullopt;
    return Fill(kTooMuchMemory, {{"{time}", timeText(demand.naming, demand.seconds)}, {"{reduce}", demand.naming.reduce.text()},
                                 {"{h}", real(*h)}, {"{nc0}", std::to_string(*nc0)}, {"{updates}", real(updates)},
                                 {"{megabytes}", std::to_string(static_cast<long long>(bytes / (1024 * 1024)) + 1)}});
}

}  // namespace vendrimar::lesson
