#include "lesson/Compare.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <sstream>
#include <variant>

#include "control/Load.h"
#include "control/Start.h"
#include "core/NumberFormat.h"
#include "lesson/Batch.h"
#include "lesson/DataTable.h"
#include "lesson/HeadlessSurface.h"
#include "lesson/HeadlessWindow.h"
#include "lesson/SetUpFile.h"
#include "models/FirstKind.h"
#include "models/Models.h"

namespace vendrimar::lesson {
namespace {

std::string quoted(std::string_view s) { return "«" + std::string(s) + "»"; }

// A message box's text on one line.
std::string OneLine(std::string text) {
    for (std::size_t p; (p = text.find("\r\n")) != std::string::npos;) text.replace(p, 2, " ");
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(first);
}

constexpr std::array kMethodOrder{Method::Elastic, Method::Lagrange, Method::VirtualDisplacements, Method::FirstKind};
constexpr int kFirstDivisor = 2, kLastDivisor = 64;
// Below this a deviation (rad, rad/s) is shown as "< 1E-09": some thousand rounding steps of a crank
// angle of a few turns, under which the exact motion's own rounding would decide the digits.
constexpr double kResolution = 1e-9;

RunModel ModelOf(Method m) {
    switch (m) {
        case Method::Lagrange: return RunModel::Lagrange;
        case Method::VirtualDisplacements: return RunModel::VirtualDisplacements;
        case Method::FirstKind: return RunModel::FirstKind;
        case Method::Elastic: break;
    }
    return RunModel::Elastic;
}

// One method's run through Start and the run loop, sampled at every update until model time S.
// `initial` receives the record as the run's first update finds it (parameters and loads).
MethodResult RunMethod(LessonSetUp setUp, Method method, double seconds, std::vector<double>* times,
                       SimState* initial) {
    setUp.method = method;
    HeadlessWindow window;
    window.fourMethods = true;
    window.apply(setUp);
    HeadlessSurface mechanismView(kMechanismViewWidth, kMechanismViewHeight);
    HeadlessSurface oscillogram(kOscillogramWidth, kOscillogramHeight);
    Sim sim(window, mechanismView, oscillogram);
    Load(sim);

    MethodResult r;
    r.method = method;
    r.dEMin = std::numeric_limits<double>::infinity();
    r.dEMax = -std::numeric_limits<double>::infinity();
    const bool forces = method == Method::Elastic || method == Method::FirstKind;
    double force = 0, gap = 0;
    long updates = 0;
    window.onPump = [&] {
        const SimState& s = sim.s;
        if (updates++ == 0 && initial) *initial = s;
        if (times) times->push_back(s.Tn);
        r.fi1.push_back(s.Y(1));
        r.w1.push_back(s.Y(6));
        const double dE = (s.E - s.E0) * 100 / s.E0;
        r.dEMin = std::min(r.dEMin, dE);
        r.dEMax = std::max(r.dEMax, dE);
        if (forces) force = std::max({force, std::hypot(s.F21X, s.F21Y), std::hypot(s.F23X, s.F23Y)});
        if (method == Method::Elastic) gap = std::max(gap, ConstraintViolation(s));
        if (method == Method::FirstKind) gap = s.PhiMax;
        return s.T < seconds;
    };
    const auto begun = std::chrono::steady_clock::now();
    Start(sim);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - begun;
    if (!window.messages.empty()) r.message = OneLine(window.messages.front());
    const double steps = sim.s.h > 0 ? std::round(sim.s.Tn / sim.s.h) : 0;
    r.microsecondsPerStep = steps > 0 ? took.count() / steps : 0;
    if (forces) r.jointForce = force;
    if (method == Method::Elastic || method == Method::FirstKind) r.violation = gap;
    return r;
}

// The exact rigid motion at the given times (each a sum of steps h from 0, as the run loop's Tn):
// the virtual-displacements model by the textbook Runge-Kutta step h/k, the gas law of the crank
// pin of each evaluation.
void ExactMotion(SimState r, MomentLaw law, int k, const std::vector<double>& times, std::vector<double>& fi1,
                 std::vector<double>& w1) {
    fi1.clear();
    w1.clear();
    const auto accel = [&](double fi, double w, double t) {
        r.Y(1) = fi;
        r.Y(6) = w;
        r.T = t;
        r.X1 = std::cos(fi) * r.L1;
        r.Y1 = std::sin(fi) * r.L1;
        Diffur3(r, law);
        return r.F(6);
    };
    // the state summed with its rounding carried along (Kahan), so that millions of substeps add no
    // rounding of their own
    double fi = r.fi10, w = r.w10, tn = 0, fiCarry = 0, wCarry = 0;
    const auto add = [](double& sum, double& carry, double increment) {
        const double y = increment - carry;
        const double t = sum + y;
        carry = (t - sum) - y;
        sum = t;
    };
    for (double sample : times) {
        while (tn < sample) {
            const double next = tn + r.h;
            const double hs = (next - tn) / k;
            for (int i = 0; i < k; ++i) {
                const double t = tn + i * hs;
                const double a1 = accel(fi, w, t);
                const double f2 = w + hs / 2 * a1, a2 = accel(fi + hs / 2 * w, f2, t + hs / 2);
                const double f3 = w + hs / 2 * a2, a3 = accel(fi + hs / 2 * f2, f3, t + hs / 2);
                const double f4 = w + hs * a3, a4 = accel(fi + hs * f3, f4, t + hs);
                const double dfi = hs / 6 * (w + 2 * f2 + 2 * f3 + f4);
                add(fi, fiCarry, dfi);
                add(w, wCarry, hs / 6 * (a1 + 2 * a2 + 2 * a3 + a4));
            }
            tn = next;
        }
        fi1.push_back(fi);
        w1.push_back(w);
    }
}

void Deviations(MethodResult& m, const std::vector<double>& fi1, const std::vector<double>& w1) {
    m.deviationFi1 = m.deviationW1 = 0;
    for (std::size_t i = 0; i < m.fi1.size() && i < fi1.size(); ++i) {
        m.deviationFi1 = std::max(m.deviationFi1, std::abs(m.fi1[i] - fi1[i]));
        m.deviationW1 = std::max(m.deviationW1, std::abs(m.w1[i] - w1[i]));
    }
}

// A figure for the board: three significant digits, decimal comma.
std::string Board(double v) {
    if (!std::isfinite(v)) return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
    if (v == 0) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3G", v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string Optional(const std::optional<double>& v) { return v ? Board(*v) : "—"; }
std::string Deviation(double v) { return v < kResolution ? "< " + Board(kResolution) : Board(v); }

// The table's cells for each method, headers first.
std::vector<std::vector<std::string>> Cells(const Comparison& c) {
    std::vector<std::vector<std::string>> rows{{"метод", "dE%, от", "dE%, до", "max |Δfi1|, рад", "max |Δw1|, рад/с",
                                                "max |F| в шарнире, н", "нарушение связей, м", "мкс на шаг"}};
    for (const MethodResult& m : c.methods) {
        if (!m.message.empty()) {
            rows.push_back({std::string(modelName(ModelOf(m.method))), "ошибка: " + m.message});
            continue;
        }
        rows.push_back({std::string(modelName(ModelOf(m.method))), Board(m.dEMin), Board(m.dEMax), Deviation(m.deviationFi1),
                        Deviation(m.deviationW1), Optional(m.jointForce), Optional(m.violation),
                        Board(m.microsecondsPerStep)});
    }
    return rows;
}

std::size_t Width(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char ch : s) n += (ch & 0xc0) != 0x80;
    return n;
}

// What of the table depends on the exact motion.
std::string DeviationDigits(const Comparison& c) {
    std::string digits;
    for (const MethodResult& m : c.methods) digits += Deviation(m.deviationFi1) + " " + Deviation(m.deviationW1) + ";";
    return digits;
}

std::string Real(double v) {
    char buf[kRealTextSize];
    return std::string(formatReal(v, buf));
}

}  // namespace

CompareOutcome CompareMethods(const LessonSetUp& setUp, double seconds) {
    CompareOutcome outcome;
    Comparison c;
    SimState initial;
    bool started = false;
    for (std::size_t i = 0; i < kMethodOrder.size(); ++i) {
        std::vector<double> times;
        const bool virtualRun = kMethodOrder[i] == Method::VirtualDisplacements;
        c.methods[i] = RunMethod(setUp, kMethodOrder[i], seconds, &times, virtualRun ? &initial : nullptr);
        if (virtualRun) started = !times.empty();
        if (times.size() > c.times.size()) c.times = times;
    }
    if (!started) {
        outcome.failure = c.methods[2].message.empty() ? "расчёт не начат" : c.methods[2].message;
        return outcome;
    }
    c.step = initial.h;
    const MomentLaw law = setUp.moment == Moment::Sine ? MomentLaw::Sinusoidal : MomentLaw::Constant;

    // the exact motion at h/k, checked against h/(k/2): the finer stands once the table agrees
    std::vector<double> coarseFi1, coarseW1;
    try {
        ExactMotion(initial, law, kFirstDivisor / 2, c.times, coarseFi1, coarseW1);
        for (int k = kFirstDivisor; k <= kLastDivisor; k *= 2) {
            ExactMotion(initial, law, k, c.times, c.exactFi1, c.exactW1);
            for (MethodResult& m : c.methods) Deviations(m, coarseFi1, coarseW1);
            const std::string coarse = DeviationDigits(c);
            for (MethodResult& m : c.methods) Deviations(m, c.exactFi1, c.exactW1);
            c.referenceDivisor = k;
            c.referenceSettled = DeviationDigits(c) == coarse;
            if (c.referenceSettled) break;
            coarseFi1 = c.exactFi1;
            coarseW1 = c.exactW1;
        }
    } catch (const RunTimeError&) {
        outcome.failure = "точное движение не рассчитано: ошибка решения уравнений";
        return outcome;
    }
    outcome.comparison = std::move(c);
    return outcome;
}

void WriteComparisonTable(std::ostream& out, const Comparison& c) {
    out << "Сравнение четырёх методов, расчёт до T = " << Board(c.times.empty() ? 0 : c.times.back()) << " с, шаг h = "
        << Real(c.step) << " с\n";
    out << "Точное движение: жёсткий механизм методом возможных перемещений, классический шаг Рунге - Кутты h/"
        << c.referenceDivisor << "; при h/" << c.referenceDivisor / 2
        << (c.referenceSettled ? " таблица та же\n\n" : " таблица другая: точнее не считалось\n\n");
    const auto rows = Cells(c);
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (widths.size() <= j) widths.push_back(0);
            widths[j] = std::max(widths[j], Width(row[j]));
        }
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (j > 0) out << " | ";
            out << row[j];
            if (j + 1 < row.size()) out << std::string(widths[j] - Width(row[j]), ' ');
        }
        out << '\n';
    }
}

void WriteComparisonCsv(std::ostream& out, const Comparison& c) {
    const char* const end = "\r\n";
    out << "\xEF\xBB\xBF# Vendrimar, сравнение четырёх методов;h=" << Real(c.step) << ";точное движение: шаг h/"
        << c.referenceDivisor << (c.referenceSettled ? ";при h/" + std::to_string(c.referenceDivisor / 2) + " таблица та же" : "")
        << end;
    out << "метод;dE% от;dE% до;max |dfi1|, рад;max |dw1|, рад/с;max |F| в шарнире, н;нарушение связей, м;мкс на шаг" << end;
    for (const MethodResult& m : c.methods) {
        out << modelName(ModelOf(m.method));
        if (!m.message.empty()) {
            out << ";ошибка: " << m.message << end;
            continue;
        }
        out << ';' << Real(m.dEMin) << ';' << Real(m.dEMax) << ';' << Real(m.deviationFi1) << ';' << Real(m.deviationW1)
            << ';' << (m.jointForce ? Real(*m.jointForce) : "") << ';' << (m.violation ? Real(*m.violation) : "") << ';'
            << Real(m.microsecondsPerStep) << end;
    }
    out << end << "T, с";
    for (const MethodResult& m : c.methods) out << ";fi1 " << modelName(ModelOf(m.method)) << ", рад";
    out << ";fi1 точное, рад" << end;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
        out << Real(c.times[i]);
        for (const MethodResult& m : c.methods) out << ';' << (i < m.fi1.size() ? Real(m.fi1[i]) : "");
        out << ';' << Real(c.exactFi1[i]) << end;
    }
}

int RunCompare(const CompareRequest& request, std::ostream& out, std::ostream& err) {
    auto say = [&](const std::string& message) { err << kMessagePrefix << message << '\n' << std::flush; };
    const auto read = ReadSetUpForRun(request.setUpFile, err);
    if (!read) return kBatchBadInput;
    const LessonSetUp& setUp = read->setUp;
    if (setUp.mode == Mode::Test) {
        say("--compare: в файле " + std::string(quoted(request.setUpFile)) +
            " режим test, а методы сравниваются в режиме solution");
        return kBatchBadInput;
    }
    if (request.output && read->identity && IdentityOf(*request.output) == read->identity) {
        say("--output " + std::string(quoted(*request.output)) + " - это сам файл параметров: расчёт не начат, файл не тронут");
        return kBatchBadInput;
    }
    const CompareOutcome outcome = CompareMethods(setUp, request.seconds);
    if (!outcome.comparison) {
        say("--compare: " + outcome.failure);
        return kBatchRunFailed;
    }
    const Comparison& c = *outcome.comparison;
    WriteComparisonTable(out, c);
    out.flush();
    int status = kBatchOk;
    for (const MethodResult& m : c.methods)
        if (!m.message.empty()) status = kBatchRunFailed;
    if (request.output) {
        const Producer csv = [&](std::ostream& o) { WriteComparisonCsv(o, c); };
        if (auto failure = WriteOutputFile(*request.output, csv)) {
            say("Сравнение не сохранено в файл " + std::string(quoted(*request.output)) + ": " + *failure);
            status = kBatchRunFailed;
        }
    }
    return status;
}

}  // namespace vendrimar::lesson
