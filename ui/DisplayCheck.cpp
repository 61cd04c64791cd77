#include "ui/DisplayCheck.h"

#include "core/Language.h"

#include <QList>
#include <cstdio>
#include <cstdlib>

namespace vendrimar::ui {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString category, text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* held = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString line = noDisplayMessage(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"));
        std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);  // Qt would abort once this returns
    }
    held->append({type, QString::fromUtf8(context.category ? context.category : ""), text});
}

}  // namespace

namespace {

constexpr vendrimar::Phrase kNoWindowOnPlatform{"не удалось открыть окно на платформе «%1»",
                                               "could not open a window on the platform «%1»"};
constexpr vendrimar::Phrase kNoDisplayVariable{"нет дисплея для окна: переменная DISPLAY не задана",
                                              "no display for the window: the DISPLAY variable is not set"};
constexpr vendrimar::Phrase kNoDisplayConnection{"нет дисплея для окна: не удалось подключиться к дисплею «%1»",
                                                "no display for the window: could not connect to the display «%1»"};

QString phrase(const vendrimar::Phrase& p) { return QString::fromUtf8(p.data(), static_cast<qsizetype>(p.size())); }

}  // namespace

QString noDisplayMessage(const QString& platform, const QString& display) {
    const QString program = QStringLiteral("vendrimar: ");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return program + phrase(kNoWindowOnPlatform).arg(platform);
    if (display.isEmpty()) return program + phrase(kNoDisplayVariable);
    return program + phrase(kNoDisplayConnection).arg(display);
}

DisplayCheck::DisplayCheck() {
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayCheck::~DisplayCheck() { release(); }

void DisplayCheck::release() {
    if (!held) return;
    qInstallMessageHandler(previousHandler);
    QList<HeldMessage>* messages = held;
    held = nullptr;
    for (const HeldMessage& m : *messages) {
        const QByteArray category = m.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        qt_message_output(m.type, context, m.text);
    }
    delete messages;
}

}  // namespace vendrimar::ui
