// The tooltips and accessible descriptions of the windows, as tables. Units and defaults of the
// input boxes come from the parameter table, so that a tooltip never disagrees with the box.

#include "layout/ControlHelp.h"

#include "core/Language.h"
#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "layout/AboutWindow.h"
#include "layout/MainWindow.h"

namespace vendrimar::layout {
namespace {

using enum TextBox;
using enum CheckBox;
using enum OptionButton;

// A number as the window writes it, with a true minus sign.
std::string number(double v) {
    // The result is copied character by character into a string that owns its text, so nothing the
    // caller holds depends on buf once the function returns.
    char buf[kRealTextSize];
    std::string s;
    for (char c : formatReal(v, buf)) {
        // The replacement is a string rather than a char because U+2212 takes more than one byte
        // in UTF-8. The test looks at each character, so a minus inside an exponent is turned as
        // well as a leading one.
        if (c == '-') s += "\u2212";
        else s += c;
    }
    return s;
}

// Works in place and goes on searching behind the inserted text, so a replacement that itself
// contains the placeholder is not expanded again and the loop ends. The placeholder must not be
// empty: an empty one is found at every position and the text would grow without end. The
// replacement must not be the same string as text, since text changes while it is being read.
void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    // With text "{a}-{a}" and the replacement "xyz", the first hit at 0 gives "xyz-{a}", the
    // search resumes at 3, finds the second at 4 and gives "xyz-xyz". The next search starts at 7,
    // the end, and finds nothing.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// An input box: what it is, the unit as the window writes it, and advice on its value.
struct InputHelp {
    // The key of the row. InputTip takes the first row that matches, so a second row for the same
    // box would never be shown.
    TextBox box;
    // Written without a closing full stop, because the tooltip template adds one. It may name
    // {sweep}, which is filled in only after the whole tooltip has been put together.
    Phrase what;
    // Only for display. It too goes without a full stop, as the template sets one behind it.
    Phrase unit;
    // May hold {works} and {limit}, filled in from the measured limits of the same box, and
    // {sweep} and {sweepTime}, filled in from the oscillogram's figures. Here whole sentences with
    // their full stops are expected, since the advice is appended on a line of its own.
    Phrase advice;  // a sensible range, what too large or too small does; may be empty
};
// Rows are found by box, so their order has no effect on the result. Each box listed here needs an
// entry in the parameter table, from which InputTip takes the default value. A row whose advice
// uses {works} or {limit} also needs a row in kMeasuredLimits, or the braces stay in the tooltip
// as they are.
constexpr InputHelp kInputHelp[] = {
    {Text1, {"Масса кривошипа (звено 1)", "Mass of the crank (link 1)"}, {"кг", "kg"},
     {"Разумно от {works} до 100. {limit}", "Sensible from {works} to 100. {limit}"}},
    {Text2, {"Масса шатуна (звено 2)", "Mass of the connecting rod (link 2)"}, {"кг", "kg"},
     {"Разумно от {works} до 100. {limit}", "Sensible from {works} to 100. {limit}"}},
    {Text3, {"Масса поршня (звено 3)", "Mass of the piston (link 3)"}, {"кг", "kg"},
     {"Разумно от {works} до 100. {limit}", "Sensible from {works} to 100. {limit}"}},
    {Text4, {"Длина кривошипа", "Length of the crank"}, {"м", "m"},
     {"Должна быть меньше длины шатуна L2, иначе механизм при некоторых углах не собирается.",
      "Must be shorter than the rod L2, or the mechanism cannot be assembled at some angles."}},
    {Text5, {"Длина шатуна", "Length of the connecting rod"}, {"м", "m"},
     {"Больше длины кривошипа L1; ноль недопустим.", "Longer than the crank L1; zero is not allowed."}},
    {Text6,
     {"Масштаб сил: сколько ньютонов в одном сантиметре картины механизма и осциллограммы "
      "(для моментов MJ1, MJ2 — н*м в сантиметре)",
      "Force scale: newtons per centimetre of the mechanism picture and the oscillogram "
      "(for the moments MJ1, MJ2, N·m per centimetre)"},
     {"н/см", "N/cm"},
     {"Больше — короче стрелки и ниже графики сил. Можно менять во время расчёта.",
      "Larger means shorter arrows and flatter force graphs. Can be changed during a run."}},
    {Text7, {"Начальная угловая скорость кривошипа", "Initial angular velocity of the crank"}, {"рад/с", "rad/s"},
     {"Положительная — вращение против часовой стрелки.", "Positive means anticlockwise rotation."}},
    {Text8,
     {"Момент сопротивления на кривошипе: постоянный (Ms=M0) или амплитуда синусоидального "
      "(Ms=M0*Sin(w0*T))",
      "Resisting moment on the crank: constant (Ms=M0) or the amplitude of a sinusoidal one "
      "(Ms=M0*Sin(w0*T))"},
     {"н*м", "N·m"},
     {"Положительный тормозит кривошип, вращающийся против часовой стрелки (w1 > 0), и разгоняет "
      "вращающийся по ней; отрицательный — наоборот. 0 — без момента сопротивления.",
      "A positive moment brakes a crank turning anticlockwise (w1 > 0) and speeds up one turning "
      "clockwise; a negative one does the opposite. 0 means no resisting moment."}},
    {Text9,
     {"Круговая частота синусоидального момента сопротивления Ms=M0*Sin(w0*T)",
      "Angular frequency of the sinusoidal resisting moment Ms=M0*Sin(w0*T)"},
     {"рад/с", "rad/s"},
     {"В режиме «Тест» с синусоидальным моментом ноль недопустим.",
      "Zero is not allowed in the Test mode with the sinusoidal moment."}},
    {Text11,
     {"Масштаб времени осциллограммы: секунд в одном сантиметре; вся развёртка {sweep} см",
      "Time scale of the oscillogram: seconds per centimetre; the whole sweep is {sweep} cm"},
     {"с/см", "s/cm"},
     {"По умолчанию развёртка длится {sweepTime} с. Можно менять во время расчёта; ноль недопустим.",
      "By default the sweep lasts {sweepTime} s. Can be changed during a run; zero is not allowed."}},
    {Text12, {"Масштаб длин картины механизма: метров в одном сантиметре",
              "Length scale of the mechanism picture: metres per centimetre"},
     {"м/см", "m/cm"},
     {"Картина — 10 × 10 см, ось кривошипа смещена от центра влево на L1 / Mx: механизм виден "
      "целиком, когда 2·L1 / Mx и L2 / Mx не больше 5. "
      "Можно менять во время расчёта; ноль недопустим.",
      "The picture is 10 × 10 cm, the crank axis shifted left of the centre by L1 / Mx: the whole "
      "mechanism is in view when 2·L1 / Mx and L2 / Mx are at most 5. "
      "Can be changed during a run; zero is not allowed."}},
    {Text13, {"Масштаб угла шатуна fi2 на осциллограмме", "Scale of the rod angle fi2 on the oscillogram"},
     {"рад/см", "rad/cm"}, {"Можно менять во время расчёта.", "Can be changed during a run."}},
    {Text14,
     {"Масштаб скоростей на осциллограмме: угловых w1, w2 и линейных VX1 … VX3",
      "Scale of the velocities on the oscillogram: the angular w1, w2 and the linear VX1 … VX3"},
     {"(рад/с)/см, для линейных (м/с)/см", "(rad/s)/cm, (m/s)/cm for the linear ones"},
     {"Можно менять во время расчёта.", "Can be changed during a run."}},
    {Text15, {"Масштаб угла кривошипа fi1 на осциллограмме", "Scale of the crank angle fi1 on the oscillogram"},
     {"рад/см", "rad/cm"},
     {"Угол fi1 растёт на 6,28 рад за оборот. Можно менять во время расчёта.",
      "The angle fi1 grows by 6.28 rad a revolution. Can be changed during a run."}},
    {Text17,
     {"Сила давления газов на поршень в рабочем ходе; при сжатии действует 0,2 этой силы",
      "Gas force on the piston during the power stroke; during compression 0.2 of it acts"},
     {"н", "N"},
     {"0 — без газов. Когда сила больше нуля, ход отмечается голубой полосой внизу осциллограммы, "
      "а ошибка энергии dE% теряет смысл.",
      "0 means no gas. When the force is above zero, the strokes are marked by a light-blue strip at the "
      "bottom of the oscillogram, and the energy error dE% loses its meaning."}},
    {Text18,
     {"Шаг интегрирования уравнений методом Рунге — Кутты 4-го порядка",
      "Step of the fourth-order Runge-Kutta integration of the equations"},
     {"с", "s"},
     {"Слишком большой шаг делает решение неточным (растёт ошибка энергии dE%), а с жёсткими "
      "соединениями расчёт расходится: при жёсткости и трении по умолчанию шаг 0,000035 ещё годится, "
      "при 0,00004 dE% уходит в миллионы процентов, при 0,00005 расчёт кончается сообщением об ошибке. "
      "Слишком малый шаг только замедляет расчёт. Можно менять во время расчёта.",
      "Too large a step makes the solution inaccurate (the energy error dE% grows), and with stiff joints "
      "the run diverges: at the default stiffness and friction a step of 0.000035 still works, at 0.00004 "
      "dE% runs into millions of per cent, at 0.00005 the run ends with an error message. Too small a "
      "step only slows the run. Can be changed during a run."}},
    {Text20,
     {"Жёсткость упругих соединений шатуна с кривошипом и поршнем (метод Даламбера)",
      "Stiffness of the elastic joints of the rod with the crank and the piston (d'Alembert's method)"},
     {"кн/м", "kN/m"},
     {"Слишком малая — соединения заметно растягиваются, механизм разбалтывается, и dE% растёт, ведь "
      "энергия пружин в него не входит (при 100 около −0,2 % за 2 с). Слишком большая — нужен всё меньший "
      "шаг, иначе расчёт расходится: при шаге и массах по умолчанию годится до {works}, {limit}",
      "Too low, and the joints stretch visibly, the mechanism gets loose and dE% drifts, since the "
      "energy of the springs is not counted in it (about −0.2 % in 2 s at 100). Too high, and an ever "
      "smaller step is needed, or the run diverges: at the default step and masses up to {works} works, "
      "{limit}"}},
    {Text21,
     {"Коэффициент вязкого трения в соединениях (метод Даламбера)",
      "Viscous friction coefficient of the joints (d'Alembert's method)"},
     {"кн/(м/с)", "kN/(m/s)"},
     {"Слишком малый (до нуля) — колебания в соединениях не затухают, силы F21 и F23 дрожат. Слишком "
      "большой — трение отнимает энергию (dE% убывает) и требует меньшего шага: при шаге 0,00001 "
      "годится до 50, при 70 расчёт расходится.",
      "Too low (down to zero), and the vibrations in the joints do not die out; the forces F21 and F23 "
      "jitter. Too high, and the friction takes energy away (dE% falls) and needs a smaller step: at a "
      "step of 0.00001 up to 50 works, at 70 the run diverges."}},
    {Text22,
     {"Смещение графиков осциллограммы по вертикали (кроме MJ1 и MJ2)",
      "Vertical offset of the oscillogram's graphs (all but MJ1 and MJ2)"},
     {"см", "cm"},
     {"Осциллограмма — от −5 до 5 см; смещение разводит графики двух расчётов. Можно менять во время расчёта.",
      "The oscillogram spans −5 to 5 cm; an offset keeps the graphs of two runs apart. Can be changed "
      "during a run."}},
    {Text24,
     {"Момент инерции маховика, добавляется к моменту инерции кривошипа",
      "Moment of inertia of the flywheel, added to that of the crank"},
     {"н*м*с^2/рад", "N·m·s²/rad"}, {"0 — без маховика.", "0 means no flywheel."}},
    {Text52, {"Число шагов решения между обновлениями экрана", "Number of steps between screen updates"},
     {"шаг решения", "steps"},
     {"Целое, не больше 32767; 1 — обновление после каждого шага. Больше — быстрее расчёт и реже точки "
      "графиков.",
      "A whole number, at most 32767; 1 means an update after every step. More means a faster run and "
      "sparser points on the graphs."}},
    {Text16, {"Начальный угол кривошипа, от оси X против часовой стрелки",
              "Initial angle of the crank, anticlockwise from the X axis"},
     {"град", "deg"}, {}},
};

// Each row gives a box, a value that works, a value that fails and whether the limit is an upper
// one. For Text1 0,1 works and 0,07 fails, so the limit lies below the working value and the flag
// is false; for Text20 1,7E7 works and 1,8E7 fails, so the flag is true. The numbers are text with
// a decimal comma and pass through localNumberText before they are shown. MeasuredLimits hands out
// this same table, so a change here reaches its callers as well as the tooltips.
constexpr MeasuredLimit kMeasuredLimits[] = {
    {Text1, "0,1", "0,07", false},
    {Text2, "0,15", "0,14", false},
    {Text3, "0,05", "0,02", false},
    {Text20, "1,7E7", "1,8E7", true},
};

// Starts with a small letter because it continues a sentence: the advice for Text20 has "{works},
// {limit}", which reads as "up to 1,7E7 works, at 1,8E7 the run ends at once". The conditions of
// the measurement are left to that advice, which already names the default step and masses.
constexpr Phrase kUpperLimit{"при {fails} расчёт сразу кончается сообщением об ошибке.",
                             "at {fails} the run ends at once with an error message."};
// Starts with a capital because the advice for the three masses puts {limit} behind a full stop.
// It names the step, stiffness and friction itself, as those advice texts do not mention them.
constexpr Phrase kLowerLimit{"При шаге, жёсткости и трении по умолчанию с {fails} расчёт сразу кончается сообщением об ошибке.",
                             "At the default step, stiffness and friction the run ends at once with an error message at {fails}."};

// A measured limit where the advice names it.
std::string withLimit(TextBox box, std::string text) {
    // A box without a row gets its text back unchanged. If a box had two rows, the first would
    // win: by the second pass both placeholders are already gone from the text.
    for (const MeasuredLimit& m : kMeasuredLimits) {
        if (m.box != box) continue;
        replaceAll(text, "{works}", localNumberText(m.works));
        // A fresh copy for each row, so that the shared phrase keeps its {fails} placeholder for
        // the next tooltip.
        std::string limit(m.upper ? kUpperLimit.text() : kLowerLimit.text());
        // {fails} has to be filled in before the sentence goes into the advice. This call works on
        // the sentence alone, and nothing later looks for {fails} in the finished text, so in the
        // opposite order the braces would be left in the tooltip.
        replaceAll(limit, "{fails}", localNumberText(m.fails));
        replaceAll(text, "{limit}", limit);
    }
    return text;
}

// The sweep's width, and its length in time at the default time scale, where a text names them.
std::string withSweepFigures(std::string text) {
    // The pointer is used without a test, so Text11, the time scale, must have an entry in the
    // parameter table. As InputTip sends each tooltip it builds through here, this holds for the
    // tooltips of all the boxes and not just for that of Text11.
    const std::string_view defaultMt = FindParameter(Text11)->defaultText;
    // The closing brace is part of the search text, so "{sweep}" does not match the beginning of
    // "{sweepTime}" and the two replacements can run in either order.
    replaceAll(text, "{sweep}", number(kSweepWidth));
    // Centimetres times seconds per centimetre give seconds: a sweep of 10 cm at 0,2 s/cm, for
    // instance, would last 2 s. The default text has to parse as a number, since value() is taken
    // without a test. The figure comes from the default, not from what the box holds at the
    // moment, which is why the advice says "by default".
    replaceAll(text, "{sweepTime}", number(kSweepWidth * parseReal(defaultMt, ",").value()));
    return text;
}

// A read-out: what it shows in the solution mode, and in the test mode where that differs.
struct ReadOutHelp {
    // The key of the row; ReadOutTip stops at the first match.
    TextBox box;
    // One text serves both modes. Where the Test mode shows another quantity or unit, as in
    // Text31, Text35 and Text49, this is said in brackets within the phrase. No closing full stop:
    // the template adds it.
    Phrase what;
};
// These boxes are filled by the run, so the rows have no unit field and no default; the unit is
// written into the phrase itself. A box that is missing here gets an empty tooltip.
constexpr ReadOutHelp kReadOutHelp[] = {
    {Text10, {"Модельное время T, с", "Model time T, s"}},
    {Text30, {"Полная механическая энергия системы в начале расчёта, Дж", "Total mechanical energy of the system at the start of the run, J"}},
    {Text31, {"Угол кривошипа fi1, град (в режиме «Тест» — в радианах)", "Crank angle fi1, deg (in the Test mode, in radians)"}},
    {Text32, {"Угловая скорость кривошипа w1, рад/с", "Angular velocity of the crank w1, rad/s"}},
    {Text33, {"Угол шатуна fi2, град", "Rod angle fi2, deg"}},
    {Text34, {"Угловая скорость шатуна w2, рад/с", "Angular velocity of the rod w2, rad/s"}},
    {Text35, {"Скорость пальца кривошипа по оси X, м/с (в режиме «Тест» — момент инерции кривошипа J1, "
              "н*м*с^2/рад)",
              "Velocity of the crank pin along X, m/s (in the Test mode, the crank's moment of inertia J1, "
              "N·m·s²/rad)"}},
    {Text36, {"Скорость пальца кривошипа по оси Y, м/с", "Velocity of the crank pin along Y, m/s"}},
    {Text37, {"Скорость центра масс шатуна по оси X, м/с", "Velocity of the rod's centre of mass along X, m/s"}},
    {Text38, {"Скорость центра масс шатуна по оси Y, м/с", "Velocity of the rod's centre of mass along Y, m/s"}},
    {Text39, {"Скорость поршня, м/с", "Velocity of the piston, m/s"}},
    {Text40, {"Отклонение полной механической энергии от начальной, %: показатель точности расчёта "
              "(в методе Даламбера в него входит и работа трения в соединениях)",
              "Deviation of the total mechanical energy from the initial one, %: a measure of the run's "
              "accuracy (with d'Alembert's method it includes the work of friction in the joints)"}},
    {Text41, {"Сила шатуна на кривошип в пальце, составляющая по X, н (упругая часть и трение)", "Force of the rod on the crank at the pin, X component, N (elastic part and friction)"}},
    {Text42, {"Часть силы F21X от трения в соединении, н", "Friction part of F21X in the joint, N"}},
    {Text43, {"Сила шатуна на кривошип в пальце, составляющая по Y, н (упругая часть и трение)", "Force of the rod on the crank at the pin, Y component, N (elastic part and friction)"}},
    {Text44, {"Часть силы F21Y от трения в соединении, н", "Friction part of F21Y in the joint, N"}},
    {Text45, {"Сила шатуна на поршень, составляющая по X, н (упругая часть и трение)", "Force of the rod on the piston, X component, N (elastic part and friction)"}},
    {Text46, {"Часть силы F23X от трения в соединении, н", "Friction part of F23X in the joint, N"}},
    {Text47, {"Сила шатуна на поршень, составляющая по Y, н (упругая часть и трение)", "Force of the rod on the piston, Y component, N (elastic part and friction)"}},
    {Text48, {"Часть силы F23Y от трения в соединении, н", "Friction part of F23Y in the joint, N"}},
    {Text49, {"Результирующий момент на кривошипе относительно его оси, н*м (в режиме «Тест» — момент "
              "сопротивления со знаком минус)",
              "Resultant moment on the crank about its axis, N·m (in the Test mode, the resisting moment "
              "with its sign reversed)"}},
    {Text50, {"Результирующий момент на шатуне относительно его центра масс, н*м", "Resultant moment on the rod about its centre of mass, N·m"}},
};

// A read-out's check box: which quantity it puts on the oscillogram, in which colour, by which scale:
// the parameter whose field the scale is.
std::string scaleName(const Readout& r) {
    // The comparison asks whether both refer to the same field, not whether the values are equal,
    // so two scales that happen to hold the same number are not confused. The null test comes
    // first because a parameter without a real field would otherwise match a trace without a
    // scale.
    for (const Parameter& p : kParameters)
        if (p.real != nullptr && p.real == r.trace.scale) return std::string(p.key);
    // No parameter owns this scale. The tooltip is still built, with nothing in the place of the
    // scale's name.
    return {};
}

// A percentage trace has a fixed scale that no input box changes, so there is a phrase here
// instead of a parameter's key.
constexpr Phrase kPercentScale{"1 % в сантиметре", "1 % per centimetre"};
// Brings its own comma and spaces, as it is set directly between the scale's name and the number
// of the line.
constexpr Phrase kAboutTheLine{", около линии ", ", about the line "};

// Turns the way a trace is placed into the words for {scale}. A percentage trace gets the fixed
// phrase, a trace in the moment band gets its parameter's key and the line it is drawn about, and
// a plain scaled trace gets the key alone.
std::string traceScale(const Readout& r) {
    switch (r.trace.placement) {
        case Placement::Percent: return std::string(kPercentScale.text());
        case Placement::MomentBand: return scaleName(r) + std::string(kAboutTheLine.text()) + number(kMomentBand);
        // Leaves the switch for the common return below, which also serves a value outside the
        // enumerators. Without a default label a compiler can warn when a new placement is added
        // and not handled here.
        case Placement::Scaled: break;
    }
    return scaleName(r);
}

// Used by two tables: the common one and the one whose rows take precedence when all four methods
// are on.
struct OptionHelp {
    OptionButton option;
    Phrase tip;
};
// Option10 and Option11 are described here as not selectable. That is true only while the four
// methods are off; otherwise the rows of kNewMethodHelp are found first. An option button without
// a row gets an empty tooltip.
constexpr OptionHelp kOptionHelp[] = {
    {Option8, {"Звенья — отдельные тела, соединённые упругими шарнирами с вязким трением: десять "
               "уравнений, показаны силы в соединениях",
               "The links are separate bodies joined by elastic joints with viscous friction: ten "
               "equations, the joint forces shown"}},
    {Option9, {"Одно уравнение для угла кривошипа fi1, механизм жёсткий; силы в соединениях не считаются",
               "One equation for the crank angle fi1, the mechanism rigid; the joint forces are not computed"}},
    {Option10, {"Вариант метода возможных перемещений; в этой версии не выбирается",
                "A variant of the method of virtual displacements; not selectable in this version"}},
    {Option11, {"В этой версии не выбирается", "Not selectable in this version"}},
    {Option4, {"Синусоидальный момент сопротивления с амплитудой M0 и круговой частотой w0",
               "A sinusoidal resisting moment of amplitude M0 and angular frequency w0"}},
    {Option5, {"Постоянный момент сопротивления M0", "A constant resisting moment M0"}},
    {Option1, {"Проверка интегратора: вращение одного кривошипа под моментом сопротивления рядом с точным "
               "решением (кружки — численное решение, линия — аналитическое)",
               "A check of the integrator: a lone crank turning under the resisting moment beside the exact "
               "solution (circles for the numerical solution, a line for the analytical one)"}},
    {Option2, {"Расчёт движения механизма выбранным методом", "The motion of the mechanism by the chosen method"}},
};

// Option10 and Option11 with the four methods on.
constexpr OptionHelp kNewMethodHelp[] = {
    {Option10, {"Метод возможных перемещений: механизм жёсткий, одно уравнение для угла кривошипа fi1. На "
                "всяком движении, которое допускают связи, мощность сил инерции равна мощности внешних сил; "
                "приведённый момент инерции и его производная вычислены точно по жёсткой кинематике, без "
                "рядов по L1/L2, так что dE% — погрешность одного интегрирования. Силы в соединениях не "
                "считаются.",
                "The method of virtual displacements: the mechanism rigid, one equation for the crank angle fi1. "
                "For every motion the constraints allow, the power of the forces of inertia equals the power of "
                "the external forces; the reduced moment of inertia and its derivative are computed exactly from "
                "the rigid kinematics, with no series in L1/L2, so dE% is the error of the integration alone. The "
                "joint forces are not computed."}},
    {Option11, {"Уравнения Лагранжа 1-го рода: кривошип, шатун и поршень — отдельные тела в декартовых "
                "координатах, шарниры — уравнения связей. Ускорения и множители Лагранжа находятся вместе "
                "из одной системы линейных уравнений; множители — реакции в шарнирах, они показаны в F21X … "
                "F23Y и стрелками на картине механизма (трения нет, Fj = 0). Уход со связей гасит "
                "стабилизация Баумгарте; нарушение связей — на сколько метров концы шатуна разошлись с "
                "пальцами, наибольшее с начала расчёта, — записывается в таблицу данных.",
                "Lagrange's equations of the first kind: the crank, the rod and the piston are separate bodies in "
                "Cartesian coordinates, the joints are constraint equations. The accelerations and the Lagrange "
                "multipliers come together from one system of linear equations; the multipliers are the joint "
                "reactions, shown in F21X … F23Y and as arrows in the mechanism picture (no friction, Fj = 0). "
                "Baumgarte stabilisation damps the drift off the constraints; the constraint violation (how many "
                "metres the rod's ends have moved off their pins, the largest since the start) goes into the data "
                "table."}},
};

// The command number does two jobs: it finds the row and it is passed to RunKeyOf for the key
// shown behind the text.
struct ButtonHelp {
    int command;
    Phrase tip;
};
// The numbers identify commands and are not positions, so rows can be moved freely, but a number
// must stay the one its button sends. Keys are not written into these texts, because ButtonTip
// appends them; a key typed here would appear twice or go out of date.
constexpr ButtonHelp kButtonHelp[] = {
    {1, {"Прочитать данные и начать новый расчёт", "Read the data and start a new run"}},
    {2, {"Остановить расчёт после ближайшего обновления экрана", "Stop the run after the next screen update"}},
    {3, {"Продолжить остановленный расчёт с того же места", "Continue the stopped run from where it stopped"}},
    {10, {"Сделать NC0 шагов решения и остановиться", "Take NC0 steps and stop"}},
    {5, {"Стереть обе картинки и нарисовать сетки заново; идущий расчёт продолжается", "Erase both pictures and draw the grids afresh; a run in progress goes on"}},
    {6, {"Окно со справкой о программе", "A window of help about the program"}},
    {4, {"Закрыть окно программы", "Close the program's window"}},
};

// The pictures and the sketch: a name for a screen reader, and what they show.
constexpr Phrase kMechanismName{"Картина механизма", "Mechanism picture"};
// Does not begin with the picture's name, since PictureDescription puts it in front. The colours
// are spelled out here and not taken from the drawing code, so a change of colour there has to be
// repeated in both languages.
constexpr Phrase kMechanismShows{
    "Механизм в текущем положении: кривошип зелёный, шатун жёлтый, поршень голубой, шарниры — красные "
    "кружки, силы F21 и F23 — синие отрезки по осям. Длины в масштабе Mx, силы в масштабе MF. "
    "В режиме «Тест» — вращающийся кривошип.",
    "The mechanism in its present position: the crank green, the rod yellow, the piston light blue, the "
    "joints red circles, the forces F21 and F23 blue segments along the axes. Lengths at the scale Mx, "
    "forces at the scale MF. In the Test mode, the turning crank."};
constexpr Phrase kChartName{"Осциллограмма", "Oscillogram"};
constexpr Phrase kChartShows{
    "Отмеченные справа величины по времени: по горизонтали T/Mt, см, по вертикали величина, делённая на "
    "свой масштаб, плюс смещение по оси Y; сетка через 1 см. При заполнении развёртки картинка "
    "стирается. В режиме «Тест» — точное решение линией и численное кружками.",
    "The quantities ticked on the right against time: horizontally T/Mt in cm, vertically the quantity "
    "divided by its scale plus the Y offset; grid lines 1 cm apart. When the sweep is full the picture is "
    "erased. In the Test mode, the exact solution as a line and the numerical one as circles."};
constexpr Phrase kSketchName{"Схема обозначений", "Diagram of the symbols"};
constexpr Phrase kSketchShows{
    "Кривошипно-шатунный механизм на осях X и Y: углы fi1 и fi2, момент сопротивления Ms, силы тяжести "
    "m1*g, m2*g, m3*g и составляющие сил в шарнирах Fx21, Fy21, Fx23, Fy23.",
    "The slider-crank mechanism on the X and Y axes: the angles fi1 and fi2, the resisting moment Ms, the "
    "weights m1*g, m2*g, m3*g and the components of the joint forces Fx21, Fy21, Fx23, Fy23."};
// The leading space separates the note from the tip, to which it is appended as it stands.
constexpr Phrase kKeyNote{" (клавиша {key})", " (key {key})"};

// A tip "Stop" with the key "F9" becomes "Stop (key F9)". With an empty key the tip comes back as
// it was, so a command that has no key shows no empty brackets.
std::string withKey(std::string tip, std::string_view key) {
    if (key.empty()) return tip;
    std::string note(kKeyNote.text());
    replaceAll(note, "{key}", std::string(key));
    return tip + note;
}

// Supplies the full stop between the two parts, so the name must not end in one.
std::string nameAndShows(std::string_view name, std::string_view shows) {
    return std::string(name) + ". " + std::string(shows);
}

}  // namespace

// The line break sets the unit and default apart from the description. For Text7 the filled
// template begins "Initial angular velocity of the crank." and goes on below with "Unit: rad/s."
// and the default. The placeholders must be spelled exactly as in InputTip, as one that is not
// recognised stays visible.
constexpr Phrase kInputTip{"{what}.\nЕдиница: {unit}. По умолчанию {default}.",
                           "{what}.\nUnit: {unit}. Default {default}."};
// Ends in a colon because it is only the lead of a message; what follows it is up to the caller.
constexpr Phrase kHiddenBoxLead{"Поле «{label}» этого метода не читается как число:",
                                "The box «{label}» of this method does not hold a number:"};
constexpr Phrase kReadOutTip{"{what}. Показание расчёта: введённое здесь не читается.",
                             "{what}. A read-out of the run: what is typed here is not read."};
// In Russian the colour's name stands directly before the plural «точки», so it must be a plural
// adjective to fit the sentence. TraceColourName returns the same word, so its callers get that
// form too.
constexpr Phrase kTraceTip{"Рисовать {label} на осциллограмме: {colour} точки, масштаб {scale}. Можно включать и "
                           "выключать во время расчёта.",
                           "Draw {label} on the oscillogram: {colour} dots, scale {scale}. Can be switched on and "
                           "off during a run."};
// The two angles are the same position of the crank, as 270° − 360° = −90°. Which of them applies
// depends on the direction of rotation.
constexpr Phrase kCheck21Tip{"Закончить расчёт, когда кривошип дойдёт до нижнего положения: угол fi1 больше 270° (или меньше −90° "
                             "при вращении назад)",
                             "End the run when the crank reaches its lowest position: the angle fi1 above 270° (or "
                             "below −90° when turning backwards)"};
constexpr Phrase kHelpTextName{"Справка", "Help"};
// Names the Tab key and the «Close» button, so it has to be kept in step with the behaviour and
// the caption in the help window.
constexpr Phrase kHelpTextDescription{
    "Что показывает программа и как ею пользоваться. Текст можно править; Tab переходит к кнопке «Закрыть».",
    "What the program shows and how to use it. The text can be edited; Tab moves to the «Close» button."};
// Leaves out the key, which CloseTip appends from kCloseKey.
constexpr Phrase kCloseTip{"Закрыть окно справки", "Close the help window"};

// Fills the template in steps: first the row's own texts, then the default from the parameter
// table, then the advice with its measured limit, and last the sweep's figures. The result is an
// owned string made at each call, so a tooltip built earlier does not follow a later change of
// language.
std::string InputTip(TextBox box) {
    for (const InputHelp& in : kInputHelp) {
        if (in.box != box) continue;
        // Dereferenced without a test: a row in kInputHelp is taken as a promise that the
        // parameter table knows the box.
        const Parameter& p = *FindParameter(in.box);
        std::string tip(kInputTip.text());
        replaceAll(tip, "{what}", std::string(in.what));
        replaceAll(tip, "{unit}", std::string(in.unit));
        // The default is stored as text and only adapted to the local way of writing numbers, so
        // it keeps its digits and does not go through a conversion to double and back.
        replaceAll(tip, "{default}", localNumberText(p.defaultText));
        // The line break belongs to the advice, so a box without any, such as Text16, does not end
        // in a blank line. Measured limits are filled in here alone, so {works} and {limit} have
        // an effect in the advice but not in the description or the unit.
        if (!in.advice.empty()) tip += "\n" + withLimit(box, std::string(in.advice));
        // Has to come last, over the assembled text: for Text11 {sweep} stands in the description
        // and {sweepTime} in the advice, and both must be in place before they can be replaced.
        return withSweepFigures(tip);
    }
    // A box that is not an input box described above yields an empty string, not an error.
    return {};
}

// Gives a view of the static table without copying it; the view stays valid for the whole run of
// the program.
std::span<const MeasuredLimit> MeasuredLimits() { return kMeasuredLimits; }

// Unlike InputTip, this accepts a box the parameter table does not know: the label is then empty
// and the sentence is still returned.
std::string HiddenBoxLead(TextBox box) {
    const Parameter* p = FindParameter(box);
    std::string lead(kHiddenBoxLead.text());
    replaceAll(lead, "{label}", std::string(p ? p->label.text() : std::string_view{}));
    return lead;
}

// Needs only the description, so it does not consult the parameter table. A box that is not a
// read-out gives an empty string.
std::string ReadOutTip(TextBox box) {
    for (const ReadOutHelp& r : kReadOutHelp)
        if (r.box == box) {
            std::string tip(kReadOutTip.text());
            replaceAll(tip, "{what}", std::string(r.what));
            return tip;
        }
    return {};
}

// Starts from the check box and finds the read-out whose trace it switches; label, colour and
// scale all come from that one entry, so the tooltip follows the read-out table when it changes. A
// check box that switches no trace gives an empty string.
std::string TraceTip(CheckBox check) {
    const Readout* r = FindTrace(check);
    if (r == nullptr) return {};
    std::string tip(kTraceTip.text());
    replaceAll(tip, "{label}", std::string(r->label));
    replaceAll(tip, "{colour}", std::string(r->trace.colour.name));
    replaceAll(tip, "{scale}", traceScale(*r));
    return tip;
}

std::string Check21Tip() {
    return std::string(kCheck21Tip.text());
}

// Looks only in the common table, where Option10 and Option11 count as not selectable. Callers
// that know whether all methods are on should use the overload with the flag.
std::string OptionTip(OptionButton option) {
    for (const OptionHelp& o : kOptionHelp)
        if (o.option == option) return std::string(o.tip);
    return {};
}

// With the flag set the special table is searched first. It holds just Option10 and Option11, so
// the other buttons fall through to the common table and keep the same text in both cases.
std::string OptionTip(OptionButton option, bool allMethods) {
    if (allMethods)
        for (const OptionHelp& o : kNewMethodHelp)
            if (o.option == option) return std::string(o.tip);
    return OptionTip(option);
}

std::string ButtonTip(int command) {
    // The key is asked for by command at the moment the tip is made, so the text names the key
    // that is really assigned. If RunKeyOf returns an empty text, withKey leaves the note out.
    for (const ButtonHelp& b : kButtonHelp)
        if (b.command == command) return withKey(std::string(b.tip), RunKeyOf(command));
    return {};
}

// The views refer to constant phrases with static lifetime, so a caller may keep them without
// copying.
std::string_view PictureName(Picture p) {
    switch (p) {
        case Picture::Mechanism: return kMechanismName;
        case Picture::Chart: return kChartName;
        case Picture::Sketch: return kSketchName;
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

// Returns a new string, unlike PictureName, because name and description are joined here. The text
// starts with the picture's name, so a caller that already announces the name would give it twice
// by adding this.
std::string PictureDescription(Picture p) {
    switch (p) {
        case Picture::Mechanism: return nameAndShows(kMechanismName, kMechanismShows);
        case Picture::Chart: return nameAndShows(kChartName, kChartShows);
        case Picture::Sketch: return nameAndShows(kSketchName, kSketchShows);
    }
    return {};
}

std::string_view TraceColourName(Colour colour) {
    // hasTrace is tested first, so a read-out that draws nothing cannot match through the colour
    // in its unused trace. If several traces share a colour, the name from the first in the table
    // is returned.
    for (const Readout& r : kReadouts)
        if (r.hasTrace() && r.trace.colour.rgb == colour) return r.trace.colour.name;
    // No trace is drawn in this colour; the caller gets an empty view and has to allow for it.
    return {};
}

std::string_view HelpTextName() { return kHelpTextName; }

// A view of constant text, like the name above, so there is nothing to free or keep alive.
std::string_view HelpTextDescription() {
    return kHelpTextDescription;
}

// Uses the same note as the command buttons, but takes the key from a constant instead of
// RunKeyOf, since closing the help window is not one of the commands in kButtonHelp.
std::string CloseTip() { return withKey(std::string(kCloseTip.text()), kCloseKey); }

}  // namespace vendrimar::layout
