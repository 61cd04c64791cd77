#include "ui/QtWindowOps.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include "ui/RepaintThrottle.h"

namespace vendrimar::ui {
namespace {

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QtWindowOps::QtWindowOps(const Form1Controls& controls, QWidget* mainWindow)
    : controls_(controls), mainWindow_(mainWindow) {
    for (size_t id = 0; id < controls_.Text.size(); ++id) {
        QLineEdit* box = controls_.Text[id];
        if (!box) continue;
        std::string& cache = utf8_[id];
        cache = box->text().toStdString();
        connect(box, &QLineEdit::textChanged, this, [&cache](const QString& t) { cache = t.toStdString(); });
    }
}

std::string_view QtWindowOps::text(TextBox box) { return utf8_[static_cast<size_t>(box)]; }

void QtWindowOps::setText(TextBox box, std::string_view text) {
    if (utf8_[static_cast<size_t>(box)] == text) return;
    QLineEdit* edit = controls_.text(box);
    edit->setText(fromUtf8(text));
    edit->setCursorPosition(0);  // a long number shows its leading digits
}

void QtWindowOps::setVisible(TextBox box, bool visible) { controls_.text(box)->setVisible(visible); }

bool QtWindowOps::optionValue(OptionButton option) { return controls_.option(option)->isChecked(); }

int QtWindowOps::checkValue(CheckBox box) { return controls_.check(box)->isChecked() ? 1 : 0; }

void QtWindowOps::msgBox(std::string_view text, std::string_view title) {
    if (throttle_ && mainLoaded_) throttle_->paintNow();  // the window behind shows what the box reports on
    if (messageSink_)
        messageSink_(fromUtf8(text), fromUtf8(title));
    else
        showMessageBox(fromUtf8(text), fromUtf8(title));
}

void QtWindowOps::showMessageBox(const QString& text, const QString& title) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, mainLoaded_ ? mainWindow_ : nullptr);
    box.setTextFormat(Qt::PlainText);  // the leading blanks of a message are part of it
    box.exec();
}

int QtWindowOps::doEvents() {
    ++pumps_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return (mainLoaded_ ? 1 : 0) + (aboutLoaded_ ? 1 : 0);
}

}  // namespace vendrimar::ui
