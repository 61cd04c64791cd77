/*
 * Supplies the wording of the sweep's and the convergence study's messages, titles and headings,
 * and the substitution that puts values into it. A phrase serves as the pattern, and the caller
 * passes Fill the values already formatted as strings. Slots are matched by position alone, so the
 * two languages of a phrase need the same number of slots with the same meanings in the same
 * order; a sentence is worded around that order. The phrases are constants and Fill keeps nothing
 * between calls.
 */
#pragma once
// Every text the sweep and the convergence study show, one phrase each. A "{}" is filled by Fill
// with the next argument, so that each language puts the figures where its sentence wants them.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Language.h"

namespace vendrimar::lesson::texts {

// the key of the derived parameter: L2 set to this ratio times L1
inline constexpr std::string_view kRatioKey = "L2/L1";

// bad input, before anything runs (the key first: every message names it)
inline constexpr Phrase kUnknownKey{"--parameter: нет ключа {}; ключи: {}", "--parameter: there is no key {}; the keys: {}"};
// The option's name is itself an argument here, so one phrase serves several options.
inline constexpr Phrase kNotANumber{"{} для ключа {}: нужно число, а не {}", "{} for the key {}: a number is needed, not {}"};
inline constexpr Phrase kRunsNotACount{"--runs для ключа {}: нужно целое число от 2 до {}, а не {}",
                                       "--runs for the key {}: a whole number from 2 to {} is needed, not {}"};
// Equal ends have their own message: 0.2 to 0.2 is empty, while 0.3 to 0.2 is reversed.
inline constexpr Phrase kEmptyRange{"ключ {}: диапазон от {} до {} пуст: --from и --to равны",
                                    "key {}: the range from {} to {} is empty: --from and --to are equal"};
inline constexpr Phrase kReversedRange{"ключ {}: диапазон от {} до {} обратный: --from должно быть меньше --to",
                                       "key {}: the range from {} to {} is reversed: --from must be less than --to"};
// With kRatioKey, L2 is a multiple of the file's L1: a ratio of 3 with L1 = 0.1 gives 0.3. Text
// that is no number leaves nothing to multiply.
inline constexpr Phrase kRatioWithoutL1{"ключ {}: в файле L1 = {} - не число, L2 не из чего задать",
                                        "key {}: the file's L1 = {} is no number to set L2 from"};
// The bound is spelled out in the wording, not filled in, so a change of kMaxExperimentSteps has
// to be repeated here and in kTooManyConvergenceSteps, in both languages.
inline constexpr Phrase kTooManySteps{
    "ключ {}: число расчётов {} до {} с - это {} шагов каждым методом, больше предела 2^31 = 2147483648: расчёт "
    "не начат; уменьшите --runs или --seconds или увеличьте h",
    "key {}: {} runs to {} s are {} steps of each method, more than the bound 2^31 = 2147483648: nothing was run; "
    "make --runs or --seconds smaller or h larger"};
// The last slot takes a whole reason, worded elsewhere; the first two say which value of the swept
// key it concerns.
inline constexpr Phrase kRunRefused{"ключ {} = {}: {}", "key {} = {}: {}"};
inline constexpr Phrase kTestMode{"{}: в файле {} режим test, а методы сравниваются в режиме solution",
                                  "{}: the file {} is in the test mode, and the methods are compared in the solution mode"};
inline constexpr Phrase kOutputIsSetUp{"--output {} - это сам файл параметров: расчёт не начат, файл не тронут",
                                       "--output {} is the set-up file itself: nothing was run, the file is untouched"};
inline constexpr Phrase kUnknownResult{"--result: нет величины {}; величины: {}",
                                       "--result: there is no result {}; the results: {}"};
inline constexpr Phrase kNotWritten{"Результаты не сохранены в файл {}: {}", "The results were not saved to {}: {}"};
inline constexpr Phrase kInterrupted{"Расчёт прерван сигналом {}", "The runs were interrupted by {}"};
// Begins with a colon because it is a tail to append to another message, not a sentence of its
// own.
inline constexpr Phrase kFileLeftAlone{": файл {} не тронут", ": the file {} is untouched"};

// the sweep's results
inline constexpr Phrase kLargestEnergyError{"max |dE%|"};
inline constexpr Phrase kLargestResidual{"max |E-E0-W|, %"};
inline constexpr Phrase kLargestDeviationFi1{"max |Δfi1|, рад", "max |Δfi1|, rad"};
inline constexpr Phrase kLargestDeviationW1{"max |Δw1|, рад/с", "max |Δw1|, rad/s"};
inline constexpr Phrase kLargestJointForce{"max |F| в шарнире, н", "max |F| in a joint, N"};
// The least force keeps its sign and the largest is of the magnitude: forces from -5 to 3 N give
// -5 here and 5 in kLargestGuideForce.
inline constexpr Phrase kLeastGuideForce{"min N направляющей, н", "min N of the guide, N"};
inline constexpr Phrase kLargestGuideForce{"max |N| направляющей, н", "max |N| of the guide, N"};
inline constexpr Phrase kFailureStep{"шаг сбоя", "step of the failure"};
inline constexpr Phrase kMessage{"сообщение", "message"};
inline constexpr Phrase kFailedAtStep{"сбой на шаге {}", "failed at step {}"};
inline constexpr Phrase kNotStarted{"не начат: {}", "not started: {}"};
inline constexpr Phrase kNone{"—"};
// The last slot takes the name of a result, such as kLargestDeviationFi1, so those names must read
// well inside this sentence.
inline constexpr Phrase kSweepTitle{
    "Серия расчётов: {} от {} до {}, число расчётов {}, каждый до T = {} с; в таблице - {} каждого метода",
    "A sweep: {} from {} to {}, {} runs, each to T = {} s; the table shows {} of each method"};
inline constexpr Phrase kSweepCsvTitle{"# Vendrimar, серия расчётов;ключ {};от {};до {};число расчётов {};до T = {} с",
                                       "# Vendrimar, a sweep;key {};from {};to {};runs {};to T = {} s"};

// the convergence study
inline constexpr Phrase kStepsNotNumbers{
    "--steps для ключа {}: нужен список положительных чисел через пробел или «;», а не {}",
    "--steps for the key {}: a list of positive numbers separated by blanks or \";\" is needed, not {}"};
// Repeated steps count once: "0.01;0.01" is a single step, and a slope needs two points.
inline constexpr Phrase kTooFewSteps{"--steps для ключа {}: нужно хотя бы два разных шага, а не {}",
                                     "--steps for the key {}: at least two different steps are needed, not {}"};
inline constexpr Phrase kStepOfFile{"ключ {}: в файле h = {} - не положительное число, не от чего делить шаг",
                                    "key {}: the file's h = {} is no positive number to halve"};
inline constexpr Phrase kTooManyConvergenceSteps{
    "ключ {}: {} шагов каждым методом и {} шагов точного движения до {} с, больше предела 2^31 = 2147483648: "
    "расчёт не начат; уменьшите --seconds или увеличьте шаги",
    "key {}: {} steps of each method and {} steps of the exact motion to {} s, more than the bound 2^31 = "
    "2147483648: nothing was run; make --seconds smaller or the steps larger"};
inline constexpr Phrase kConvergenceTitle{
    "Сходимость по шагу: |fi1 - fi1 точное| при T = {} с; точное движение - жёсткий механизм методом возможных "
    "перемещений, классический шаг Рунге - Кутты h/{}",
    "Convergence in the step: |fi1 - exact fi1| at T = {} s; the exact motion is the rigid mechanism by virtual "
    "displacements, the textbook Runge-Kutta step h/{}"};
inline constexpr Phrase kConvergenceCsvTitle{"# Vendrimar, сходимость по шагу;до T = {} с;точное движение: шаг h/{}",
                                             "# Vendrimar, convergence in the step;to T = {} s;the exact motion: step h/{}"};
inline constexpr Phrase kStepColumn{"h, с", "h, s"};
inline constexpr Phrase kTimeColumn{"T, с", "T, s"};
inline constexpr Phrase kSlopeRow{"наклон", "slope"};
inline constexpr Phrase kErrorFi1{"|dfi1|, рад", "|dfi1|, rad"};
inline constexpr Phrase kErrorW1{"|dw1|, рад/с", "|dw1|, rad/s"};
inline constexpr Phrase kSlopeW1{"наклон по w1", "slope in w1"};
// Without the exact motion there is nothing to measure any method's error against at that step.
inline constexpr Phrase kExactFailed{"точное движение не рассчитано: {}", "the exact motion was not computed: {}"};

}  // namespace vendrimar::lesson::texts

namespace vendrimar::lesson {

// The pattern with each "{}" replaced by the next argument, in order.
inline std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    // The arguments are views, so the strings behind them must outlive the call; temporaries made
    // in the call expression do. The result owns its text.
    auto next = arguments.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Near the end compare looks only at the characters left, so a lone final "{" is copied as
        // it is. Once the arguments run out, further "{}" stay in the text; surplus arguments are
        // ignored.
        if (pattern.compare(i, 2, "{}") == 0 && next != arguments.end()) {
            // Inserted text is not scanned again, so a "{}" inside a typed value or a file name
            // takes no argument.
            text += *next++;
            // Steps over the "}", and the loop's own increment over the "{": in "h/{}" with "8"
            // the match at index 2 moves on to 4, the end, giving "h/8".
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace vendrimar::lesson
