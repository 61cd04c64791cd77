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

    void addTo(QCommandLineParser& parser) const {
        for (const QCommandLineOption* option : {&help, &version, &scale, &pace}) parser.addOption(*option);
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
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("лишний аргумент ") + quoted(parser.positionalArguments().first()));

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
    return QStringLiteral("Использование: vendrimar [--scale F] [--pace P]; подробнее: vendrimar --help");
}

QString versionText() { return kProgram + QStringLiteral(" ") + QStringLiteral(VENDRIMAR_VERSION); }

QString helpText() {
    return QStringLiteral(
        "Использование:\n"
        "  vendrimar [--scale F] [--pace P]\n"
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
        "  --help      показать эту справку\n"
        "  --version   показать версию программы\n"
        "\n"
        "Код выхода: 0 - успех, 1 - нет дисплея для окна, 2 - ошибка в командной строке.\n");
}

}  // namespace vendrimar::ui
