#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <cmath>

namespace vendrimar::ui {
namespace {

const QString kProgram = QStringLiteral("vendrimar");

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption scale{QStringLiteral("scale"), QString(), QStringLiteral("F")};
    QCommandLineOption pace{QStringLiteral("pace"), QString(), QStringLiteral("P")};
    QCommandLineOption batch{QStringLiteral("batch"), QString(), QStringLiteral("FILE")};
    QCommandLineOption seconds{QStringLiteral("seconds"), QString(), QStringLiteral("S")};
    QCommandLineOption output{QStringLiteral("output"), QString(), QStringLiteral("OUT")};

    void addTo(QCommandLineParser& parser) const {
        for (const QCommandLineOption* option : {&help, &version, &scale, &pace, &batch, &seconds, &output})
            parser.addOption(*option);
    }
};

QString quoted(const QString& text) { return QStringLiteral("«%1»").arg(text); }

CommandLine usageError(const QString& what) {
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = kProgram + QStringLiteral(": ") + what;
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

// --batch FILE --seconds S [--output OUT.csv]: nothing of the window goes with it.
CommandLine batchLine(const QCommandLineParser& parser, const Options& options) {
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("лишний аргумент ") + quoted(parser.positionalArguments().first()));
    for (const QCommandLineOption* windowOption : {&options.scale, &options.pace})
        if (parser.isSet(*windowOption))
            return usageError(QStringLiteral("--") + windowOption->names().first() +
                              QStringLiteral(" не действует вместе с --batch"));
    if (!parser.isSet(options.seconds)) return usageError(QStringLiteral("--batch: нужно и «--seconds S»"));
    CommandLine line;
    line.action = CommandLine::Action::Batch;
    line.setUpFile = parser.value(options.batch);
    const QString text = parser.value(options.seconds);
    const std::optional<double> seconds = readSeconds(text);
    if (!seconds) return usageError(QStringLiteral("--seconds: нужно положительное число, а не ") + quoted(text));
    line.seconds = *seconds;
    if (parser.isSet(options.output)) {
        line.output = parser.value(options.output);
        if (line.output->isEmpty()) return usageError(QStringLiteral("--output: нужно имя файла"));
    }
    return line;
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
            return usageError(QStringLiteral("неизвестный параметр ")
                              + quoted((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
        }
        // the only other failure: an option that takes a value came last
        return usageError(QStringLiteral("после ") + quoted(arguments.last()) + QStringLiteral(" нужно значение"));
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
    if (parser.isSet(options.batch)) return batchLine(parser, options);
    for (const QCommandLineOption* batchOption : {&options.seconds, &options.output})
        if (parser.isSet(*batchOption))
            return usageError(QStringLiteral("--") + batchOption->names().first() +
                              QStringLiteral(" действует только вместе с --batch"));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return usageError(QStringLiteral("лишний аргумент ") + quoted(files.at(1)));
    if (!files.isEmpty()) line.setUpFile = files.first();

    if (parser.isSet(options.scale)) {
        const QString text = parser.value(options.scale);
        line.scale = readScale(text);
        if (!line.scale)
            return usageError(QStringLiteral("--scale: нужно число от 0,5 до 5, а не ") + quoted(text));
    }
    if (parser.isSet(options.pace)) {
        const QString text = parser.value(options.pace);
        const std::optional<Pace> pace = paceFromName(text.toStdString());
        if (!pace) return usageError(QStringLiteral("--pace: нужно max, real или slow, а не ") + quoted(text));
        line.pace = *pace;
    }
    return line;
}

QString usageLine() {
    return QStringLiteral("Использование: vendrimar [--scale F] [--pace P] [ФАЙЛ]; подробнее: vendrimar --help");
}

QString versionText() { return kProgram + QStringLiteral(" ") + QStringLiteral(VENDRIMAR_VERSION); }

QString helpText() {
    return QStringLiteral(
        "Использование:\n"
        "  vendrimar [--scale F] [--pace P] [ФАЙЛ]\n"
        "  vendrimar --batch ФАЙЛ --seconds S [--output ВЫХОД.csv]\n"
        "  vendrimar --help | --version\n"
        "\n"
        "Учебный тренажёр: динамика кривошипно-ползунного механизма.\n"
        "\n"
        "Параметры:\n"
        "  --scale F   увеличить всё окно в F раз (от 0,5 до 5), например для проектора;\n"
        "              то же, что переменная окружения QT_SCALE_FACTOR=F\n"
        "  --pace P    темп показа расчёта: max - как можно быстрее (по умолчанию),\n"
        "              real - реальное время, slow - замедленно, в 10 раз медленнее\n"
        "              реального времени; в окне темп выбирается в контекстном меню\n"
        "  ФАЙЛ        файл параметров урока: открыть его в окне при запуске\n"
        "  --batch ФАЙЛ  расчёт без окна (и без дисплея) по файлу параметров: от «Начать»\n"
        "              до модельного времени S, угла «fi1 > 270» или ошибки\n"
        "  --seconds S   модельное время конца расчёта --batch, с\n"
        "  --output ВЫХОД.csv  куда записать таблицу расчёта --batch (как «Сохранить\n"
        "              данные…» в окне); без него - в стандартный вывод\n"
        "  --help      показать эту справку\n"
        "  --version   показать версию программы\n"
        "\n"
        "Код выхода: 0 - успех; 1 - нет дисплея для окна или расчёт --batch не удался\n"
        "(сообщение программы - в стандартном потоке ошибок); 2 - ошибка в командной\n"
        "строке или в файле параметров.\n");
}

}  // namespace vendrimar::ui
