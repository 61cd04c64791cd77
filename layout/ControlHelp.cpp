// The tooltips and accessible descriptions of the windows, as tables. Units and defaults of the
// input boxes come from the parameter table, so that a tooltip never disagrees with the box.

#include "layout/ControlHelp.h"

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
    char buf[kRealTextSize];
    std::string s;
    for (char c : formatReal(v, buf)) {
        if (c == '-') s += "\u2212";
        else s += c;
    }
    return s;
}

void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// An input box: what it is, the unit as the window writes it, and advice on its value.
struct InputHelp {
    TextBox box;
    std::string_view what;
    std::string_view unit;
    std::string_view advice;  // a sensible range, what too large or too small does; may be empty
};
constexpr InputHelp kInputHelp[] = {
    {Text1, "Масса кривошипа (звено 1)", "кг", "Разумно от {works} до 100. {limit}"},
    {Text2, "Масса шатуна (звено 2)", "кг", "Разумно от {works} до 100. {limit}"},
    {Text3, "Масса поршня (звено 3)", "кг", "Разумно от {works} до 100. {limit}"},
    {Text4, "Длина кривошипа", "м",
     "Должна быть меньше длины шатуна L2, иначе механизм при некоторых углах не собирается."},
    {Text5, "Длина шатуна", "м", "Больше длины кривошипа L1; ноль недопустим."},
    {Text6, "Масштаб сил: сколько ньютонов в одном сантиметре картины механизма и осциллограммы "
            "(для моментов MJ1, MJ2 — н*м в сантиметре)",
     "н/см", "Больше — короче стрелки и ниже графики сил. Можно менять во время расчёта."},
    {Text7, "Начальная угловая скорость кривошипа", "рад/с", "Положительная — вращение против часовой стрелки."},
    {Text8, "Момент сопротивления на кривошипе: постоянный (Ms=M0) или амплитуда синусоидального "
            "(Ms=M0*Sin(w0*T))",
     "н*м", "Положительный тормозит кривошип, вращающийся против часовой стрелки (w1 > 0), и разгоняет "
     "вращающийся по ней; отрицательный — наоборот. 0 — без момента сопротивления."},
    {Text9, "Круговая частота синусоидального момента сопротивления Ms=M0*Sin(w0*T)", "рад/с",
     "В режиме «Тест» с синусоидальным моментом ноль недопустим."},
    {Text11, "Масштаб времени осциллограммы: секунд в одном сантиметре; вся развёртка {sweep} см", "с/см",
     "По умолчанию развёртка длится {sweepTime} с. Можно менять во время расчёта; ноль недопустим."},
    {Text12, "Масштаб длин картины механизма: метров в одном сантиметре", "м/см",
     "Картина — 10 × 10 см, ось кривошипа смещена от центра влево на L1 / Mx: механизм виден "
     "целиком, когда 2·L1 / Mx и L2 / Mx не больше 5. "
     "Можно менять во время расчёта; ноль недопустим."},
    {Text13, "Масштаб угла шатуна fi2 на осциллограмме", "рад/см", "Можно менять во время расчёта."},
    {Text14, "Масштаб скоростей на осциллограмме: угловых w1, w2 и линейных VX1 … VX3",
     "(рад/с)/см, для линейных (м/с)/см", "Можно менять во время расчёта."},
    {Text15, "Масштаб угла кривошипа fi1 на осциллограмме", "рад/см",
     "Угол fi1 растёт на 6,28 рад за оборот. Можно менять во время расчёта."},
    {Text17, "Сила давления газов на поршень в рабочем ходе; при сжатии действует 0,2 этой силы", "н",
     "0 — без газов. Когда сила больше нуля, ход отмечается голубой полосой внизу осциллограммы, "
     "а ошибка энергии dE% теряет смысл."},
    {Text18, "Шаг интегрирования уравнений методом Рунге — Кутты 4-го порядка", "с",
     "Слишком большой шаг делает решение неточным (растёт ошибка энергии dE%), а с жёсткими "
     "соединениями расчёт расходится: при жёсткости и трении по умолчанию шаг 0,000035 ещё годится, "
     "при 0,00004 dE% уходит в миллионы процентов, при 0,00005 расчёт кончается сообщением об ошибке. "
     "Слишком малый шаг только замедляет расчёт. Можно менять во время расчёта."},
    {Text20, "Жёсткость упругих соединений шатуна с кривошипом и поршнем (метод Даламбера)", "кн/м",
     "Слишком малая — соединения заметно растягиваются, механизм разбалтывается, и dE% растёт, ведь "
     "энергия пружин в него не входит (при 100 около −0,2 % за 2 с). Слишком большая — нужен всё меньший "
     "шаг, иначе расчёт расходится: при шаге и массах по умолчанию годится до {works}, {limit}"},
    {Text21, "Коэффициент вязкого трения в соединениях (метод Даламбера)", "кн/(м/с)",
     "Слишком малый (до нуля) — колебания в соединениях не затухают, силы F21 и F23 дрожат. Слишком "
     "большой — трение отнимает энергию (dE% убывает) и требует меньшего шага: при шаге 0,00001 "
     "годится до 50, при 70 расчёт расходится."},
    {Text22, "Смещение графиков осциллограммы по вертикали (кроме MJ1 и MJ2)", "см",
     "Осциллограмма — от −5 до 5 см; смещение разводит графики двух расчётов. Можно менять во время расчёта."},
    {Text24, "Момент инерции маховика, добавляется к моменту инерции кривошипа", "н*м*с^2/рад",
     "0 — без маховика."},
    {Text52, "Число шагов решения между обновлениями экрана", "шаг решения",
     "Целое, не больше 32767; 1 — обновление после каждого шага. Больше — быстрее расчёт и реже точки "
     "графиков."},
    {Text16, "Начальный угол кривошипа, от оси X против часовой стрелки", "град", ""},
};

constexpr MeasuredLimit kMeasuredLimits[] = {
    {Text1, "0,1", "0,07", false},
    {Text2, "0,15", "0,14", false},
    {Text3, "0,05", "0,02", false},
    {Text20, "1,7E7", "1,8E7", true},
};

// A measured limit where the advice names it.
std::string withLimit(TextBox box, std::string text) {
    for (const MeasuredLimit& m : kMeasuredLimits) {
        if (m.box != box) continue;
        replaceAll(text, "{works}", std::string(m.works));
        replaceAll(text, "{limit}", m.upper ? "при " + std::string(m.fails) + " расчёт сразу кончается сообщением об ошибке."
                                            : "При шаге, жёсткости и трении по умолчанию с " + std::string(m.fails)
                                                  + " расчёт сразу кончается сообщением об ошибке.");
    }
    return text;
}

// The sweep's width, and its length in time at the default time scale, where a text names them.
std::string withSweepFigures(std::string text) {
    const std::string_view defaultMt = FindParameter(Text11)->defaultText;
    replaceAll(text, "{sweep}", number(kSweepWidth));
    replaceAll(text, "{sweepTime}", number(kSweepWidth * parseReal(defaultMt).value()));
    return text;
}

// A read-out: what it shows in the solution mode, and in the test mode where that differs.
struct ReadOutHelp {
    TextBox box;
    std::string_view what;
};
constexpr ReadOutHelp kReadOutHelp[] = {
    {Text10, "Модельное время T, с"},
    {Text30, "Полная механическая энергия системы в начале расчёта, Дж"},
    {Text31, "Угол кривошипа fi1, град (в режиме «Тест» — в радианах)"},
    {Text32, "Угловая скорость кривошипа w1, рад/с"},
    {Text33, "Угол шатуна fi2, град"},
    {Text34, "Угловая скорость шатуна w2, рад/с"},
    {Text35, "Скорость пальца кривошипа по оси X, м/с (в режиме «Тест» — момент инерции кривошипа J1, "
             "н*м*с^2/рад)"},
    {Text36, "Скорость пальца кривошипа по оси Y, м/с"},
    {Text37, "Скорость центра масс шатуна по оси X, м/с"},
    {Text38, "Скорость центра масс шатуна по оси Y, м/с"},
    {Text39, "Скорость поршня, м/с"},
    {Text40, "Отклонение полной механической энергии от начальной, %: показатель точности расчёта "
             "(в методе Даламбера в него входит и работа трения в соединениях)"},
    {Text41, "Сила шатуна на кривошип в пальце, составляющая по X, н (упругая часть и трение)"},
    {Text42, "Часть силы F21X от трения в соединении, н"},
    {Text43, "Сила шатуна на кривошип в пальце, составляющая по Y, н (упругая часть и трение)"},
    {Text44, "Часть силы F21Y от трения в соединении, н"},
    {Text45, "Сила шатуна на поршень, составляющая по X, н (упругая часть и трение)"},
    {Text46, "Часть силы F23X от трения в соединении, н"},
    {Text47, "Сила шатуна на поршень, составляющая по Y, н (упругая часть и трение)"},
    {Text48, "Часть силы F23Y от трения в соединении, н"},
    {Text49, "Результирующий момент на кривошипе относительно его оси, н*м (в режиме «Тест» — момент "
             "сопротивления со знаком минус)"},
    {Text50, "Результирующий момент на шатуне относительно его центра масс, н*м"},
};

// A read-out's check box: which quantity it puts on the oscillogram, in which colour, by which scale:
// the parameter whose field the scale is.
std::string scaleName(const Readout& r) {
    for (const Parameter& p : kParameters)
        if (p.real != nullptr && p.real == r.trace.scale) return std::string(p.key);
    return {};
}

std::string traceScale(const Readout& r) {
    switch (r.trace.placement) {
        case Placement::Percent: return "1 % в сантиметре";
        case Placement::MomentBand: return scaleName(r) + ", около линии " + number(kMomentBand);
        case Placement::Scaled: break;
    }
    return scaleName(r);
}

struct OptionHelp {
    OptionButton option;
    std::string_view tip;
};
constexpr OptionHelp kOptionHelp[] = {
    {Option8, "Звенья — отдельные тела, соединённые упругими шарнирами с вязким трением: десять "
              "уравнений, показаны силы в соединениях"},
    {Option9, "Одно уравнение для угла кривошипа fi1, механизм жёсткий; силы в соединениях не считаются"},
    {Option10, "Вариант метода возможных перемещений; в этой версии не выбирается"},
    {Option11, "В этой версии не выбирается"},
    {Option4, "Синусоидальный момент сопротивления с амплитудой M0 и круговой частотой w0"},
    {Option5, "Постоянный момент сопротивления M0"},
    {Option1, "Проверка интегратора: вращение одного кривошипа под моментом сопротивления рядом с точным "
              "решением (кружки — численное решение, линия — аналитическое)"},
    {Option2, "Расчёт движения механизма выбранным методом"},
};

// Option10 and Option11 with the four methods on.
constexpr OptionHelp kNewMethodHelp[] = {
    {Option10, "Метод возможных перемещений: механизм жёсткий, одно уравнение для угла кривошипа fi1. На "
               "всяком движении, которое допускают связи, мощность сил инерции равна мощности внешних сил; "
               "приведённый момент инерции и его производная вычислены точно по жёсткой кинематике, без "
               "рядов по L1/L2, так что dE% — погрешность одного интегрирования. Силы в соединениях не "
               "считаются."},
    {Option11, "Уравнения Лагранжа 1-го рода: кривошип, шатун и поршень — отдельные тела в декартовых "
               "координатах, шарниры — уравнения связей. Ускорения и множители Лагранжа находятся вместе "
               "из одной системы линейных уравнений; множители — реакции в шарнирах, они показаны в F21X … "
               "F23Y и стрелками на картине механизма (трения нет, Fj = 0). Уход со связей гасит "
               "стабилизация Баумгарте; нарушение связей — на сколько метров концы шатуна разошлись с "
               "пальцами, наибольшее с начала расчёта, — записывается в таблицу данных."},
};

struct ButtonHelp {
    int command;
    std::string_view tip;
};
constexpr ButtonHelp kButtonHelp[] = {
    {1, "Прочитать данные и начать новый расчёт"},
    {2, "Остановить расчёт после ближайшего обновления экрана"},
    {3, "Продолжить остановленный расчёт с того же места"},
    {10, "Сделать NC0 шагов решения и остановиться"},
    {5, "Стереть обе картинки и нарисовать сетки заново; идущий расчёт продолжается"},
    {6, "Окно со справкой о программе"},
    {4, "Закрыть окно программы"},
};

// The pictures and the sketch: a name for a screen reader, and what they show.
constexpr std::string_view kMechanismName = "Картина механизма";
constexpr std::string_view kMechanismShows =
    "Механизм в текущем положении: кривошип зелёный, шатун жёлтый, поршень голубой, шарниры — красные "
    "кружки, силы F21 и F23 — синие отрезки по осям. Длины в масштабе Mx, силы в масштабе MF. "
    "В режиме «Тест» — вращающийся кривошип.";
constexpr std::string_view kChartName = "Осциллограмма";
constexpr std::string_view kChartShows =
    "Отмеченные справа величины по времени: по горизонтали T/Mt, см, по вертикали величина, делённая на "
    "свой масштаб, плюс смещение по оси Y; сетка через 1 см. При заполнении развёртки картинка "
    "стирается. В режиме «Тест» — точное решение линией и численное кружками.";
constexpr std::string_view kSketchName = "Схема обозначений";
constexpr std::string_view kSketchShows =
    "Кривошипно-шатунный механизм на осях X и Y: углы fi1 и fi2, момент сопротивления Ms, силы тяжести "
    "m1*g, m2*g, m3*g и составляющие сил в шарнирах Fx21, Fy21, Fx23, Fy23.";

std::string withKey(std::string tip, std::string_view key) {
    if (key.empty()) return tip;
    return tip + " (клавиша " + std::string(key) + ")";
}

std::string nameAndShows(std::string_view name, std::string_view shows) {
    return std::string(name) + ". " + std::string(shows);
}

}  // namespace

std::string InputTip(TextBox box) {
    for (const InputHelp& in : kInputHelp) {
        if (in.box != box) continue;
        const Parameter& p = *FindParameter(in.box);
        std::string tip = std::string(in.what) + ".\nЕдиница: " + std::string(in.unit) + ". По умолчанию "
                          + std::string(p.defaultText) + ".";
        if (!in.advice.empty()) tip += "\n" + withLimit(box, std::string(in.advice));
        return withSweepFigures(tip);
    }
    return {};
}

std::span<const MeasuredLimit> MeasuredLimits() { return kMeasuredLimits; }

std::string HiddenBoxLead(TextBox box) {
    const Parameter* p = FindParameter(box);
    return "Поле «" + std::string(p ? p->label : std::string_view{}) + "» этого метода не читается как число:";
}

std::string ReadOutTip(TextBox box) {
    for (const ReadOutHelp& r : kReadOutHelp)
        if (r.box == box) return std::string(r.what) + ". Показание расчёта: введённое здесь не читается.";
    return {};
}

std::string TraceTip(CheckBox check) {
    const Readout* r = FindTrace(check);
    if (r == nullptr) return {};
    return "Рисовать " + std::string(r->label) + " на осциллограмме: " + std::string(r->trace.colour.name)
           + " точки, масштаб " + traceScale(*r) + ". Можно включать и выключать во время расчёта.";
}

std::string Check21Tip() {
    return "Закончить расчёт, когда кривошип дойдёт до нижнего положения: угол fi1 больше 270° (или меньше −90° "
           "при вращении назад)";
}

std::string OptionTip(OptionButton option) {
    for (const OptionHelp& o : kOptionHelp)
        if (o.option == option) return std::string(o.tip);
    return {};
}

std::string OptionTip(OptionButton option, bool allMethods) {
    if (allMethods)
        for (const OptionHelp& o : kNewMethodHelp)
            if (o.option == option) return std::string(o.tip);
    return OptionTip(option);
}

std::string ButtonTip(int command) {
    for (const ButtonHelp& b : kButtonHelp)
        if (b.command == command) return withKey(std::string(b.tip), RunKeyOf(command));
    return {};
}

std::string_view PictureName(Picture p) {
    switch (p) {
        case Picture::Mechanism: return kMechanismName;
        case Picture::Chart: return kChartName;
        case Picture::Sketch: return kSketchName;
    }
    return {};
}

std::string PictureDescription(Picture p) {
    switch (p) {
        case Picture::Mechanism: return nameAndShows(kMechanismName, kMechanismShows);
        case Picture::Chart: return nameAndShows(kChartName, kChartShows);
        case Picture::Sketch: return nameAndShows(kSketchName, kSketchShows);
    }
    return {};
}

std::string_view TraceColourName(Colour colour) {
    for (const Readout& r : kReadouts)
        if (r.hasTrace() && r.trace.colour.rgb == colour) return r.trace.colour.name;
    return {};
}

std::string_view HelpTextName() { return "Справка"; }

std::string_view HelpTextDescription() {
    return "Что показывает программа и как ею пользоваться. Текст можно править; Tab переходит к кнопке «Закрыть».";
}

std::string CloseTip() { return withKey("Закрыть окно справки", kCloseKey); }

}  // namespace vendrimar::layout
