#include "ui/CommandLine.h"

#include "core/NumberFormat.h"

#include "ui/ScreenFit.h"

#include <QCommandLineParser>
#include <QSize>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace vendrimar::ui {
namespace {

const QString kProgram = QStringLiteral("vendrimar");

QString qs(const Phrase& p) { return QString::fromUtf8(p.data(), static_cast<qsizetype>(p.size())); }

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption scale{QStringLiteral("scale"), QString(), QStringLiteral("F")};
    QCommandLineOption pace{QStringLiteral("pace"), QString(), QStringLiteral("P")};
    QCommandLineOption batch{QStringLiteral("batch"), QString(), QStringLiteral("FILE")};
    QCommandLineOption seconds{QStringLiteral("seconds"), QString(), QStringLiteral("S")};
    QCommandLineOption output{QStringLiteral("output"), QString(), QStringLiteral("OUT")};
    QCommandLineOption progress{QStringLiteral("progress")};
    QCommandLineOption allMethods{QStringLiteral("all-methods")};
    QCommandLineOption compare{QStringLiteral("compare"), QString(), QStringLiteral("FILE")};
    QCommandLineOption lang{QStringLiteral("lang"), QString(), QStringLiteral("L")};
    QCommandLineOption sweep{QStringLiteral("sweep"), QString(), QStringLiteral("FILE")};
    QCommandLineOption convergence{QStringLiteral("convergence"), QString(), QStringLiteral("FILE")};
    QCommandLineOption parameter{QStringLiteral("parameter"), QString(), QStringLiteral("KEY")};
    QCommandLineOption from{QStringLiteral("from"), QString(), QStringLiteral("A")};
    QCommandLineOption to{QStringLiteral("to"), QString(), QStringLiteral("B")};
    QCommandLineOption runs{QStringLiteral("runs"), QString(), QStringLiteral("N")};
    QCommandLineOption result{QStringLiteral("result"), QString(), QStringLiteral("R")};
    QCommandLineOption steps{QStringLiteral("steps"), QString(), QStringLiteral("LIST")};
    QCommandLineOption halvings{QStringLiteral("halvings"), QString(), QStringLiteral("K")};
    QCommandLineOption threads{QStringLiteral("threads"), QString(), QStringLiteral("T")};

    std::vector<const QCommandLineOption*> all() const {
        return {&help, &version, &scale, &pace, &batch, &seconds, &output, &progress, &allMethods, &compare, &lang,
                &sweep, &convergence, &parameter, &from, &to, &runs, &result, &steps, &halvings, &threads};
    }
    // the options of one experiment, and of the other
    std::vector<const QCommandLineOption*> sweepOnly() const { return {&parameter, &from, &to, &runs, &result}; }
    std::vector<const QCommandLineOption*> convergenceOnly() const { return {&steps, &halvings}; }
    void addTo(QCommandLineParser& parser) const {
        for (const QCommandLineOption* option : all()) parser.addOption(*option);
    }
    // an option given twice: its first name
    std::optional<QString> repeated(const QCommandLineParser& parser) const {
        const QStringList given = parser.optionNames();  // every occurrence, in order
        for (const QCommandLineOption* option : all()) {
            const QStringList names = option->names();
            const auto times = std::count_if(given.begin(), given.end(), [&](const QString& n) { return names.contains(n); });
            if (times > 1) return names.size() > 1 ? names.at(1) : names.first();
        }
        return std::nullopt;
    }
};

QString quoted(const QString& text) { return QStringLiteral("«%1»").arg(text); }

constexpr Phrase kUnknownLanguage{"--lang: языка %1 нет, есть %2; программа работает на русском",
                                  "--lang: there is no language %1, the languages offered are %2; the program goes "
                                  "on in Russian"};

// One line whatever the arguments it quotes: their control characters are shown as \n, \r, \t, \xNN.
CommandLine usageError(const QString& what) {
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = kProgram + QStringLiteral(": ");
    for (const QChar c : what) {
        if (c == QLatin1Char('\n')) line.error += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r')) line.error += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t')) line.error += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            line.error += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else line.error += c;
    }
    return line;
}

// Accepts a decimal point or a decimal comma, as the window's boxes do.
std::optional<double> readScale(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < kMinScale || value > kMaxScale) return std::nullopt;
    return value;
}

// A positive model time, with a decimal point or a decimal comma.
std::optional<double> readSeconds(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0)) return std::nullopt;
    return value;
}

// --seconds S and --output OUT of a command that runs, into `line`; the usage error when either is bad.
std::optional<CommandLine> readRunOptions(const QCommandLineParser& parser, const Options& options, CommandLine& line) {
    const QString text = parser.value(options.seconds);
    const std::optional<double> seconds = readSeconds(text);
    if (!seconds) return usageError(qs(Phrase{"--seconds: нужно положительное число, а не ", "--seconds: a positive number is needed, not "}) + quoted(text));
    line.seconds = *seconds;
    if (parser.isSet(options.output)) {
        line.output = parser.value(options.output);
        if (line.output->isEmpty()) return usageError(qs(Phrase{"--output: нужно имя файла", "--output: a file name is needed"}));
        line.outputPath = line.output->toStdString();
    }
    return std::nullopt;
}

// --batch FILE --seconds S [--output OUT.csv], or --compare FILE with the same: nothing of the
// window goes with it.
CommandLine batchLine(const QCommandLineParser& parser, const Options& options, bool compare = false) {
    if (compare && parser.isSet(options.batch))
        return usageError(qs(Phrase{"--compare не действует вместе с --batch", "--compare does not go with --batch"}));
    if (compare && parser.isSet(options.progress))
        return usageError(qs(Phrase{"--progress действует только вместе с --batch", "--progress goes only with --batch"}));
    const QString name = compare ? QStringLiteral("--compare") : QStringLiteral("--batch");
    if (!parser.positionalArguments().isEmpty())
        return usageError(qs(Phrase{"лишний аргумент ", "one argument too many: "}) + quoted(parser.positionalArguments().first()));
    for (const QCommandLineOption* windowOption : {&options.scale, &options.pace})
        if (parser.isSet(*windowOption))
            return usageError(QStringLiteral("--") + windowOption->names().first() +
                              qs(Phrase{" не действует вместе с ", " does not go with "}) + name);
    if (!parser.isSet(options.seconds)) return usageError(name + qs(Phrase{": нужно и «--seconds S»", ": «--seconds S» is needed too"}));
    CommandLine line;
    line.action = compare ? CommandLine::Action::Compare : CommandLine::Action::Batch;
    line.setUpFile = parser.value(compare ? options.compare : options.batch);
    if (auto error = readRunOptions(parser, options, line)) return *error;
    line.setUpPath = line.setUpFile.toStdString();
    line.progress = parser.isSet(options.progress);
    line.allMethods = parser.isSet(options.allMethods);
    return line;
}

QString dashed(const QCommandLineOption& option) { return QStringLiteral("--") + option.names().first(); }

// A whole number from `least` to `most`, or nothing.
std::optional<int> readCount(const QString& text, int least, int most) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < least || value > most) return std::nullopt;
    return value;
}

// --sweep FILE or --convergence FILE: --seconds and --output as --compare's, the experiment's own
// options, --threads; nothing of the window, of the batch run or of the other experiment.
CommandLine experimentLine(const QCommandLineParser& parser, const Options& options, bool sweep) {
    const QCommandLineOption& command = sweep ? options.sweep : options.convergence;
    const QString name = dashed(command);
    for (const QCommandLineOption* other : {&options.batch, &options.compare, &options.progress, &options.allMethods,
                                            &options.scale, &options.pace, sweep ? &options.convergence : &options.sweep})
        if (parser.isSet(*other)) return usageError(dashed(*other) + qs(Phrase{" не действует вместе с ", " does not go with "}) + name);
    for (const QCommandLineOption* foreign : sweep ? options.convergenceOnly() : options.sweepOnly())
        if (parser.isSet(*foreign))
            return usageError(dashed(*foreign) + qs(Phrase{" действует только вместе с ", " goes only with "})
                              + dashed(sweep ? options.convergence : options.sweep));
    if (!parser.positionalArguments().isEmpty())
        return usageError(qs(Phrase{"лишний аргумент ", "one argument too many: "}) + quoted(parser.positionalArguments().first()));
    std::vector<const QCommandLineOption*> needed{&options.seconds};
    if (sweep) needed = {&options.parameter, &options.from, &options.to, &options.runs, &options.seconds};
    for (const QCommandLineOption* option : needed)
        if (!parser.isSet(*option))
            return usageError(name + qs(Phrase{": нужно и «", ": also needed: «"}) + dashed(*option) + QStringLiteral(" ")
                              + option->valueName() + QStringLiteral("»"));

    CommandLine line;
    line.action = sweep ? CommandLine::Action::Sweep : CommandLine::Action::Convergence;
    line.setUpFile = parser.value(command);
    line.setUpPath = line.setUpFile.toStdString();
    if (auto error = readRunOptions(parser, options, line)) return *error;
    if (parser.isSet(options.threads)) {
        const QString t = parser.value(options.threads);
        const auto n = readCount(t, 1, kMaxThreads);
        if (!n) return usageError(qs(Phrase{"--threads: нужно целое число от 1 до %1, а не ", "--threads: a whole number from 1 to %1 is needed, not "}).arg(kMaxThreads) + quoted(t));
        line.threads = static_cast<unsigned>(*n);
    }
    if (sweep) {
        line.parameter = parser.value(options.parameter);
        line.from = parser.value(options.from);
        line.to = parser.value(options.to);
        line.runs = parser.value(options.runs);
        if (parser.isSet(options.result)) line.result = parser.value(options.result);
        return line;
    }
    if (parser.isSet(options.steps) && parser.isSet(options.halvings))
        return usageError(qs(Phrase{"--steps и --halvings не действуют вместе: или список шагов, или число делений", "--steps and --halvings do not go together: either a list of steps or a number of halvings"}));
    if (parser.isSet(options.steps)) line.steps = parser.value(options.steps);
    if (parser.isSet(options.halvings)) {
        const QString k = parser.value(options.halvings);
        const auto n = readCount(k, 1, kMaxHalvings);
        if (!n) return usageError(qs(Phrase{"--halvings: нужно целое число от 1 до %1, а не ", "--halvings: a whole number from 1 to %1 is needed, not "}).arg(kMaxHalvings) + quoted(k));
        line.halvings = *n;
    }
    return line;
}

// An argument's bytes as text, a leading byte-order mark kept as the character it is: skipped, as
// QString::fromUtf8 skips it, "\xEF\xBB\xBF--output" would be an option to the parser and a file
// name to the reader of the bytes below. Each argument is whole: an incomplete sequence at its end is
// a character that is not valid, not one held back for more bytes.
QString bytesAsText(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options options;
    options.addTo(parser);

    if (!parser.parse(QStringList{kProgram} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.first();
            return usageError(qs(Phrase{"неизвестный параметр ", "unknown option "})
                              + quoted((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
        }
        // the only other failure: an option that takes a value came last
        return usageError(qs(Phrase{"после ", "after "}) + quoted(arguments.last()) + qs(Phrase{" нужно значение", " a value is needed"}));
    }

    CommandLine line;
    if (parser.isSet(options.help)) {
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (parser.isSet(options.version)) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    if (const auto twice = options.repeated(parser))
        return usageError(QStringLiteral("--") + *twice + qs(Phrase{" задан больше одного раза", " is given more than once"}));
    if (parser.isSet(options.sweep)) return experimentLine(parser, options, true);
    if (parser.isSet(options.convergence)) return experimentLine(parser, options, false);
    // --compare FILE alone opens the window on the file with its comparison
    const bool compareWindow = parser.isSet(options.compare) && !parser.isSet(options.seconds) &&
                               !parser.isSet(options.output) && !parser.isSet(options.batch);
    if (parser.isSet(options.compare) && !compareWindow) return batchLine(parser, options, true);
    if (parser.isSet(options.batch)) return batchLine(parser, options);
    for (const QCommandLineOption* batchOption : {&options.seconds, &options.output, &options.progress})
        if (parser.isSet(*batchOption))
            return usageError(QStringLiteral("--") + batchOption->names().first() +
                              qs(Phrase{" действует только вместе с --batch", " goes only with --batch"}));
    for (const QCommandLineOption* sweepOption : options.sweepOnly())
        if (parser.isSet(*sweepOption)) return usageError(dashed(*sweepOption) + qs(Phrase{" действует только вместе с --sweep", " goes only with --sweep"}));
    for (const QCommandLineOption* convergenceOption : options.convergenceOnly())
        if (parser.isSet(*convergenceOption))
            return usageError(dashed(*convergenceOption) + qs(Phrase{" действует только вместе с --convergence", " goes only with --convergence"}));
    if (parser.isSet(options.threads))
        return usageError(qs(Phrase{"--threads действует только вместе с --sweep или --convergence", "--threads goes only with --sweep or --convergence"}));
    const QStringList files = parser.positionalArguments();
    if (files.size() > (compareWindow ? 0 : 1))
        return usageError(qs(Phrase{"лишний аргумент ", "one argument too many: "}) + quoted(files.at(compareWindow ? 0 : 1)));
    if (!files.isEmpty()) line.setUpFile = files.first();
    if (compareWindow) line.setUpFile = parser.value(options.compare);
    line.compareWindow = compareWindow;
    line.setUpPath = line.setUpFile.toStdString();

    if (parser.isSet(options.scale)) {
        const QString text = parser.value(options.scale);
        line.scaleFit = text == QStringLiteral("fit");
        if (!line.scaleFit) line.scale = readScale(text);
        if (!line.scale && !line.scaleFit)
            return usageError(qs(Phrase{"--scale: нужно число от 0,5 до 5 или fit, а не ", "--scale: a number from 0.5 to 5 or fit is needed, not "}) + quoted(text));
    }
    if (parser.isSet(options.pace)) {
        const QString text = parser.value(options.pace);
        const std::optional<Pace> pace = paceFromName(text.toStdString());
        if (!pace) return usageError(qs(Phrase{"--pace: нужно max, real или slow, а не ", "--pace: max, real or slow is needed, not "}) + quoted(text));
        line.pace = *pace;
        line.paceGiven = true;
    }
    line.allMethods = parser.isSet(options.allMethods);
    return line;
}

LanguageChoice chosenLanguage(const std::vector<std::string>& arguments) {
    LanguageChoice choice;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--") break;
        std::string value;
        if (a == "--lang" || a == "-lang") {
            if (i + 1 == arguments.size()) break;  // the usage error says what is missing
            value = arguments[i + 1];
        } else if (a.rfind("--lang=", 0) == 0 || a.rfind("-lang=", 0) == 0) {
            value = a.substr(a.find('=') + 1);
        } else {
            continue;
        }
        choice.given = true;
        choice.language = LanguageByCode(value);
        if (!choice.language) choice.unknown = QString::fromStdString(value);
        break;  // a second --lang is the parser's usage error
    }
    return choice;
}

QString unknownLanguageLine(const QString& code) {
    const std::string_view offered = OfferedLanguageCodes();
    QString line = QString::fromUtf8(kUnknownLanguage.data(), static_cast<qsizetype>(kUnknownLanguage.size()));
    return kProgram + QStringLiteral(": ")
           + line.arg(quoted(code), QString::fromUtf8(offered.data(), static_cast<qsizetype>(offered.size())));
}

// The bytes of the file names, found as QCommandLineParser finds their values: "--name VALUE",
// "--name=VALUE", the same with one dash, positional arguments, and all after "--" positional.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    QStringList decoded;
    for (const std::string& a : arguments) decoded << bytesAsText(a);
    CommandLine line = parseCommandLine(decoded);
    const bool runsAFile = line.action == CommandLine::Action::Batch || line.action == CommandLine::Action::Compare ||
                           line.action == CommandLine::Action::Sweep || line.action == CommandLine::Action::Convergence;
    if (line.action != CommandLine::Action::Window && !runsAFile) return line;

    const Options options;
    auto takesValue = [&](const std::string& name) {
        for (const QCommandLineOption* option : options.all())
            if (!option->valueName().isEmpty() && option->names().contains(QString::fromStdString(name))) return true;
        return false;
    };
    std::optional<std::string> batch, output, positional;
    bool onlyPositional = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (onlyPositional || a.size() < 2 || a[0] != '-') {
            if (!positional) positional = a;
            continue;
        }
        if (a == "--") {
            onlyPositional = true;
            continue;
        }
        const std::string body = a.substr(a[1] == '-' ? 2 : 1);
        const auto eq = body.find('=');
        const std::string name = body.substr(0, eq);
        if (!takesValue(name)) continue;
        std::string value;
        if (eq != std::string::npos) value = body.substr(eq + 1);
        else if (i + 1 < arguments.size()) value = arguments[++i];
        if (name == "batch" || name == "compare" || name == "sweep" || name == "convergence") batch = value;
        if (name == "output") output = value;
    }
    if (runsAFile) {
        line.setUpPath = batch.value_or(std::string());
        if (line.outputPath) line.outputPath = output;
    } else if (line.compareWindow) {
        line.setUpPath = batch.value_or(std::string());
    } else if (positional) {
        line.setUpPath = *positional;
    }
    return line;
}

QString usageLine() {
    return qs(Phrase{"Использование: vendrimar [--scale F] [--pace P] [--lang L] [ФАЙЛ]; подробнее: vendrimar --help", "Usage: vendrimar [--scale F] [--pace P] [--lang L] [FILE]; more: vendrimar --help"});
}

QString versionText() { return kProgram + QStringLiteral(" ") + QStringLiteral(VENDRIMAR_VERSION); }

// Which enlargement fits which screen, as --scale fit finds it: a desktop panel of 40 pixels and the
// window's frame taken off the screen. Three lines of the help.
QString fittingScales() {
    QStringList sizes;
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)}) {
        const double f = fittingScale(screen - QSize(0, kDesktopPanel), kMainWindowSize, kWindowFrame);
        sizes << qs(Phrase{"%1 × %2 - до %3", "%1 × %2: up to %3"}).arg(screen.width()).arg(screen.height())
                     .arg(QString::number(f).replace(QLatin1Char('.'), QLatin1Char(currentDecimal().front())));
    }
    const QString indent = QStringLiteral("              ");
    return indent + qs(Phrase{"окно %1 × %2 при F = 1; на экран помещается при F:\n", "the window is %1 × %2 at F = 1; it fits the screen at F:\n"})
                        .arg(kMainWindowSize.width()).arg(kMainWindowSize.height())
           + indent + sizes[0] + QStringLiteral("; ") + sizes[1] + QStringLiteral(";\n")
           + indent + sizes[2] + QStringLiteral("; ") + sizes[3] + QStringLiteral("\n");
}

constexpr Phrase kHelp{
        "Использование:\n"
        "  vendrimar [--scale F] [--pace P] [--lang L] [ФАЙЛ]\n"
        "  vendrimar --batch ФАЙЛ --seconds S [--output ВЫХОД.csv] [--progress]\n"
        "  vendrimar --compare ФАЙЛ --seconds S [--output ВЫХОД.csv]\n"
        "  vendrimar --sweep ФАЙЛ --parameter KEY --from A --to B --runs N --seconds S [--result R] [--threads T] [--output ВЫХОД.csv]\n"
        "  vendrimar --convergence ФАЙЛ --seconds S [--steps LIST | --halvings K] [--threads T] [--output ВЫХОД.csv]\n"
        "  vendrimar [--scale F] [--pace P] --compare ФАЙЛ\n"
        "  vendrimar --help | --version\n"
        "\n"
        "Учебный тренажёр: динамика кривошипно-ползунного механизма.\n"
        "\n"
        "Параметры:\n"
        "  --scale F   увеличить всё окно в F раз (от 0,5 до 5), например для проектора;\n"
        "              то же, что переменная окружения QT_SCALE_FACTOR=F; --scale fit -\n"
        "              наибольший F (с шагом 0,25), при котором окно помещается на экран;\n"
        "%1"
        "  --pace P    темп показа расчёта: max - как можно быстрее (по умолчанию),\n"
        "              real - реальное время, slow - замедленно, в 10 раз медленнее\n"
        "              реального времени; в окне темп выбирается в контекстном меню.\n"
        "              Выбранные темп, --scale и --lang запоминаются до следующего\n"
        "              запуска (~/.config/vendrimar/vendrimar.conf)\n"
        "  --lang L    язык текстов и чисел: ru - русский (по умолчанию, с десятичной\n"
        "              запятой), en - английский (с десятичной точкой); в окне язык\n"
        "              выбирается и в контекстном меню\n"
        "  ФАЙЛ        файл параметров урока: открыть его в окне при запуске\n"
        "  --batch ФАЙЛ  расчёт без окна (и без дисплея) по файлу параметров: от «Начать»\n"
        "              до модельного времени S, угла «fi1 > 270» или ошибки\n"
        "  --compare ФАЙЛ  сравнить четыре метода на файле параметров: расчёт каждым\n"
        "              до модельного времени S и таблица их отличий от точного\n"
        "              движения жёсткого механизма (в стандартный вывод); без --seconds -\n"
        "              окно с этим файлом и окно «Сравнить методы» (F9) с расчётом\n"
        "  --sweep ФАЙЛ  серия сравнений четырёх методов (как --compare), N расчётов,\n"
        "              и таблица величины R каждого метода; расчёт со сбоем - тоже\n"
        "              результат (шаг сбоя и сообщение)\n"
        "  --parameter KEY  что меняет --sweep: ключ файла параметров (kF, m3, w10, h,\n"
        "              J4, ...) или L2/L1\n"
        "  --from A    первое значение --sweep (в единицах поля)\n"
        "  --to B      последнее значение --sweep, больше A\n"
        "  --runs N    число расчётов --sweep, от 2 до 1000, значения поровну от A до B\n"
        "  --result R  величина в таблице --sweep: fi1 - max |Δfi1| от точного движения\n"
        "              (по умолчанию), w1 - max |Δw1|, dE - max |dE%|, residual -\n"
        "              max |E-E0-W|, force - max |F| в шарнире, guide - max |N|\n"
        "              направляющей, guide-min - min N, step - шаг сбоя\n"
        "  --convergence ФАЙЛ  сходимость по шагу: ошибка fi1 каждого метода при T = S\n"
        "              против точного движения и её наклон в логарифмическом масштабе\n"
        "              (порядок метода)\n"
        "  --steps LIST  шаги --convergence, через пробел или «;»\n"
        "  --halvings K  или h файла, делённый пополам K раз (от 1 до 12; по умолчанию 5)\n"
        "  --threads T  сколько ядер занять --sweep или --convergence (по умолчанию все)\n"
        "  --seconds S   модельное время конца расчёта --batch, --compare, --sweep\n"
        "              или --convergence, с\n"
        "  --output ВЫХОД.csv  куда записать таблицу расчёта --batch (как «Сохранить\n"
        "              данные…» в окне); без него или с «-» - в стандартный вывод;\n"
        "              для --compare - таблица и ряды fi1(T) всех методов; для --sweep\n"
        "              и --convergence - все величины всех методов\n"
        "  --all-methods  все четыре метода: включить в окне (и в --batch) методы\n"
        "              возможных перемещений и уравнений Лагранжа 1-го рода; то же,\n"
        "              что «Все четыре метода» в контекстном меню окна\n"
        "  --progress  показывать ход расчёта --batch в стандартном потоке ошибок,\n"
        "              и не на терминале (строкой раз в секунду)\n"
        "  --help      показать эту справку\n"
        "  --version   показать версию программы\n"
        "\n"
        "Код выхода: 0 - успех; 1 - нет дисплея для окна, расчёт не удался (в --sweep\n"
        "и --convergence - хотя бы один) или файл не записан\n"
        "(сообщение программы - в стандартном потоке ошибок); 2 - ошибка в командной\n"
        "строке или в файле параметров.\n",
        "Usage:\n"
        "  vendrimar [--scale F] [--pace P] [--lang L] [FILE]\n"
        "  vendrimar --batch FILE --seconds S [--output OUT.csv] [--progress]\n"
        "  vendrimar --compare FILE --seconds S [--output OUT.csv]\n"
        "  vendrimar --sweep FILE --parameter KEY --from A --to B --runs N --seconds S [--result R] [--threads T] [--output OUT.csv]\n"
        "  vendrimar --convergence FILE --seconds S [--steps LIST | --halvings K] [--threads T] [--output OUT.csv]\n"
        "  vendrimar [--scale F] [--pace P] --compare FILE\n"
        "  vendrimar --help | --version\n"
        "\n"
        "A teaching simulator: the dynamics of a slider-crank mechanism.\n"
        "\n"
        "Options:\n"
        "  --scale F   enlarge the whole window F times (0.5 to 5), for a projector, say;\n"
        "              the same as the environment variable QT_SCALE_FACTOR=F; --scale fit:\n"
        "              the largest F (in steps of 0.25) at which the window fits the screen;\n"
        "%1  --pace P    the pace a run is shown at: max, as fast as possible (the default),\n"
        "              real, real time, slow, ten times slower than real time; in the\n"
        "              window the pace is chosen in the context menu.\n"
        "              The pace, --scale and --lang chosen are remembered until the next\n"
        "              start (~/.config/vendrimar/vendrimar.conf)\n"
        "  --lang L    the language of the texts and numbers: ru, Russian (the default,\n"
        "              with a decimal comma), or en, English (with a decimal point); in\n"
        "              the window it is chosen in the context menu too\n"
        "  FILE        a lesson's set-up file: open it in the window at start\n"
        "  --batch FILE  a run without a window (and without a display) from a set-up file:\n"
        "              from «Start» to the model time S, the angle «fi1 > 270» or an error\n"
        "  --compare FILE  compare the four methods on a set-up file: a run of each to the\n"
        "              model time S and a table of how far each is from the exact motion\n"
        "              of the rigid mechanism (on standard output); without --seconds, the\n"
        "              window with this file and the «Compare methods» window (F9) running\n"
        "  --sweep FILE  a series of comparisons of the four methods (as --compare), N runs,\n"
        "              and a table of the quantity R for each method; a run that fails is\n"
        "              a result too (the step it failed at and its message)\n"
        "  --parameter KEY  what --sweep changes: a key of the set-up file (kF, m3, w10, h,\n"
        "              J4, ...) or L2/L1\n"
        "  --from A    the first value of --sweep (in the box's units)\n"
        "  --to B      the last value of --sweep, above A\n"
        "  --runs N    the number of runs of --sweep, 2 to 1000, the values evenly from A to B\n"
        "  --result R  the quantity in the --sweep table: fi1, max |Δfi1| from the exact\n"
        "              motion (the default), w1, max |Δw1|, dE, max |dE%|, residual,\n"
        "              max |E-E0-W|, force, the largest |F| in a joint, guide, the largest\n"
        "              |N| of the guide, guide-min, the least N, step, the step of a failure\n"
        "  --convergence FILE  convergence with the step: the error of fi1 of each method at\n"
        "              T = S against the exact motion, and its slope on logarithmic axes\n"
        "              (the order of the method)\n"
        "  --steps LIST  the steps of --convergence, apart by blanks or «;»\n"
        "  --halvings K  or the file's h halved K times (1 to 12; 5 by default)\n"
        "  --threads T  how many cores --sweep or --convergence take (all by default)\n"
        "  --seconds S   the model time at which --batch, --compare, --sweep or\n"
        "              --convergence ends, s\n"
        "  --output OUT.csv  where the table of the --batch run goes (as «Save data…» in\n"
        "              the window); without it or with «-», to standard output; for\n"
        "              --compare, the table and every method's fi1(T); for --sweep and\n"
        "              --convergence, every quantity of every method\n"
        "  --all-methods  all four methods: switch on the methods of virtual displacements\n"
        "              and of Lagrange's equations of the 1st kind in the window (and in\n"
        "              --batch); the same as «All four methods» in the window's context menu\n"
        "  --progress  show the progress of a --batch run on standard error, also when it\n"
        "              is not a terminal (a line a second)\n"
        "  --help      show this help\n"
        "  --version   show the program's version\n"
        "\n"
        "Exit status: 0, success; 1, no display for the window, a run failed (for --sweep\n"
        "and --convergence, at least one) or a file was not written (the program's message\n"
        "on standard error); 2, an error in the command line or in the set-up file.\n"};

QString helpText() {
    return qs(kHelp).arg(fittingScales());
}

}  // namespace vendrimar::ui
