// The tooltips and accessible descriptions of the windows, as tables. Units and defaults of the
// input boxes come from the parameter table, so that a tooltip never disagrees with the box.

#include "ui/ControlHelp.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "core/Readouts.h"
#include "ui/Form2.h"
#include "ui/Keyboard.h"
#include "ui/PictureBox.h"

namespace vendrimar::ui {
namespace {

using enum TextBox;
using enum CheckBox;
using enum OptionButton;

QString u8(const char* s) { return QString::fromUtf8(s); }
QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A number as the window writes it, with a true minus sign.
QString number(double v) {
    char buf[kRealTextSize];
    return u8(formatReal(v, buf)).replace(QLatin1Char('-'), QChar(0x2212));
}

// An input box: what it is, the unit as the window writes it, and advice on its value.
struct InputHelp {
    TextBox box;
    const char* what;
    const char* unit;
    const char* advice;  // a sensible range, what too large or too small does; may be empty
};
constexpr InputHelp kInputs[] = {
    {Text1, "Масса кривошипа (звено 1)", "кг", "Разумно от 0,1 до 100."},
    {Text2, "Масса шатуна (звено 2)", "кг", "Разумно от 0,1 до 100."},
    {Text3, "Масса поршня (звено 3)", "кг", "Разумно от 0,1 до 100."},
    {Text4, "Длина кривошипа", "м",
     "Должна быть меньше длины шатуна L2, иначе механизм при некоторых углах не собирается."},
    {Text5, "Длина шатуна", "м", "Больше длины кривошипа L1; ноль недопустим."},
    {Text6, "Масштаб сил: сколько ньютонов в одном сантиметре картины механизма и осциллограммы "
            "(для моментов MJ1, MJ2 — н*м в сантиметре)",
     "н/см", "Больше — короче стрелки и ниже графики сил. Можно менять во время расчёта."},
    {Text7, "Начальная угловая скорость кривошипа", "рад/с", "Положительная — вращение против часовой стрелки."},
    {Text8, "Момент сопротивления на кривошипе: постоянный (Ms=M0) или амплитуда синусоидального "
            "(Ms=M0*Sin(w0*T))",
     "н*м", "0 — без момента сопротивления."},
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
     "шаг, иначе расчёт расходится."},
    {Text21, "Коэффициент вязкого трения в соединениях (метод Даламбера)", "кн/(м/с)",
     "Слишком малый (до нуля) — колебания в соединениях не затухают, силы F21 и F23 дрожат. Слишком "
     "большой — трение отнимает энергию (dE% убывает) и требует меньшего шага: при шаге 0,00001 "
     "годится до 50, при 70 расчёт расходится."},
    {Text22, "Смещение графиков осциллограммы по вертикали (кроме MJ1 и MJ2)", "см",
     "Осциллограмма — от −5 до 5 см; смещение разводит графики двух расчётов. Можно менять во время расчёта."},
    {Text24, "Момент инерции маховика, добавляется к моменту инерции кривошипа", "н*м*с^2/рад",
     "0 — без маховика."},
    {Text52, "Число шагов решения между обновлениями экрана", "шагов",
     "Целое, не больше 32767; 1 — обновление после каждого шага. Больше — быстрее расчёт и реже точки "
     "графиков."},
    {Text16, "Начальный угол кривошипа, от оси X против часовой стрелки", "град", ""},
};

// The sweep's width, and its length in time at the default time scale, where a text names them.
QString withSweepFigures(QString text) {
    const std::string_view defaultMt = FindParameter(Text11)->defaultText;
    return text.replace(QStringLiteral("{sweep}"), number(kSweepWidth))
        .replace(QStringLiteral("{sweepTime}"), number(kSweepWidth * parseReal(defaultMt).value()));
}

QString inputTip(const InputHelp& in) {
    const Parameter& p = *FindParameter(in.box);
    QString tip = u8(in.what) + QStringLiteral(".\nЕдиница: ") + u8(in.unit) + QStringLiteral(". По умолчанию ")
                  + u8(p.defaultText) + QLatin1Char('.');
    if (*in.advice) tip += QLatin1Char('\n') + u8(in.advice);
    return withSweepFigures(tip);
}

// A read-out: what it shows in the solution mode, and in the test mode where that differs.
struct ReadOutHelp {
    TextBox box;
    const char* what;
};
constexpr ReadOutHelp kReadOuts[] = {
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
QString scaleName(const Readout& r) {
    for (const Parameter& p : kParameters)
        if (p.real != nullptr && p.real == r.trace.scale) return u8(p.key);
    return {};
}

QString traceScale(const Readout& r) {
    switch (r.trace.placement) {
        case Placement::Percent: return QStringLiteral("1 % в сантиметре");
        case Placement::MomentBand:
            return scaleName(r) + QStringLiteral(", около линии ") + number(kMomentBand);
        case Placement::Scaled: break;
    }
    return scaleName(r);
}

QString traceTip(const Readout& r) {
    return QStringLiteral("Рисовать %1 на осциллограмме: %2 точки, масштаб %3. Можно включать и выключать во "
                          "время расчёта.")
        .arg(u8(r.label), u8(r.trace.colour.name), traceScale(r));
}

struct OptionHelp {
    OptionButton option;
    const char* tip;
};
constexpr OptionHelp kOptions[] = {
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

struct ButtonHelp {
    int command;
    const char* tip;
};
constexpr ButtonHelp kButtons[] = {
    {1, "Прочитать данные и начать новый расчёт"},
    {2, "Остановить расчёт после ближайшего обновления экрана"},
    {3, "Продолжить остановленный расчёт с того же места"},
    {10, "Сделать NC0 шагов решения и остановиться"},
    {5, "Стереть обе картинки и нарисовать сетки заново; идущий расчёт продолжается"},
    {6, "Окно со справкой о программе"},
    {4, "Закрыть окно программы"},
};

QString withKey(const QString& tip, const QKeySequence& key) {
    if (key.isEmpty()) return tip;
    return tip + QStringLiteral(" (клавиша ") + key.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

// The pictures and the sketch: a name for a screen reader, and what they show.
constexpr const char* kMechanismName = "Картина механизма";
constexpr const char* kMechanismShows =
    "Механизм в текущем положении: кривошип зелёный, шатун жёлтый, поршень голубой, шарниры — красные "
    "кружки, силы F21 и F23 — синие отрезки по осям. Длины в масштабе Mx, силы в масштабе MF. "
    "В режиме «Тест» — вращающийся кривошип.";
constexpr const char* kChartName = "Осциллограмма";
constexpr const char* kChartShows =
    "Отмеченные справа величины по времени: по горизонтали T/Mt, см, по вертикали величина, делённая на "
    "свой масштаб, плюс смещение по оси Y; сетка через 1 см. При заполнении развёртки картинка "
    "стирается. В режиме «Тест» — точное решение линией и численное кружками.";
constexpr const char* kSketchName = "Схема обозначений";
constexpr const char* kSketchShows =
    "Кривошипно-шатунный механизм на осях X и Y: углы fi1 и fi2, момент сопротивления Ms, силы тяжести "
    "m1*g, m2*g, m3*g и составляющие сил в шарнирах Fx21, Fy21, Fx23, Fy23.";

// The text as the control's description for a screen reader, and as its tooltip, where it is
// written as rich text, so that Qt wraps a long one to a readable width.
void explain(QWidget* w, const QString& text) {
    w->setAccessibleDescription(text);
    w->setToolTip(QStringLiteral("<p>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                  + QStringLiteral("</p>"));
}

void describe(QWidget* w, const char* name, const char* shows) {
    w->setAccessibleName(u8(name));
    explain(w, u8(name) + QStringLiteral(". ") + u8(shows));
}

}  // namespace

QString traceColourName(Colour colour) {
    for (const Readout& r : kReadouts)
        if (r.hasTrace() && r.trace.colour.rgb == colour) return u8(r.trace.colour.name);
    return {};
}

void describeForm1(const Form1Controls& c) {
    for (const InputHelp& in : kInputs) explain(c.text(in.box), inputTip(in));
    for (const ReadOutHelp& r : kReadOuts)
        explain(c.text(r.box), u8(r.what) + QStringLiteral(". Показание расчёта: введённое здесь не читается."));
    for (const Readout& r : kReadouts)
        if (r.hasTrace()) explain(c.check(r.trace.check), traceTip(r));
    explain(c.check(Check21), u8("Закончить расчёт, когда кривошип дойдёт до нижнего положения: угол fi1 больше "
                                 "270° (или меньше −90° при вращении назад)"));
    for (const OptionHelp& o : kOptions) explain(c.option(o.option), u8(o.tip));
    for (const ButtonHelp& b : kButtons) explain(c.Command[b.command], withKey(u8(b.tip), runShortcut(b.command)));
    describe(c.Picture1, kMechanismName, kMechanismShows);
    describe(c.Picture2, kChartName, kChartShows);
    describe(c.Image1, kSketchName, kSketchShows);
}

void describeForm2(Form2& about) {
    about.Text1->setAccessibleName(u8("Справка"));
    about.Text1->setAccessibleDescription(
        u8("Что показывает программа и как ею пользоваться. Текст можно править; Tab переходит к кнопке "
           "«Закрыть»."));
    explain(about.Command1, withKey(u8("Закрыть окно справки"), QKeySequence(Qt::Key_Escape)));
}

}  // namespace vendrimar::ui
