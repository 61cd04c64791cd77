#include "ui/Form2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include "layout/AboutWindow.h"
#include "ui/AccessibleRoles.h"
#include "ui/ControlHelp.h"
#include "ui/HelpText.h"
#include "ui/Keyboard.h"
#include "ui/Twips.h"
#include "ui/WindowFont.h"

using vendrimar::ui::toRect;
namespace layout = vendrimar::layout;

namespace {
QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

Form2::Form2(bool allMethods, QWidget* parent) : QWidget(parent, Qt::Window), allMethods_(allMethods) {
    vendrimar::ui::installAccessibleRoles();
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u8(layout::kAboutTitle));
    setFont(vendrimar::ui::windowFont(font()));
    setGeometry(toRect(layout::kAboutPlace));  // a fixed place on the screen

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(toRect(layout::kHelpTextPlace));
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WordWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);  // the text stays editable; Tab leads on to "Закрыть"

    Label1 = new QLabel(u8(layout::kCreditLine), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(toRect(layout::kCreditPlace));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);

    Command1 = new QPushButton(u8(layout::kCloseCaption), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(toRect(layout::kClosePlace));
    Command1->setAccessibleName(Command1->text());
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    vendrimar::ui::pressButtonsOnEnter(this);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    vendrimar::ui::describeForm2(*this);

    Form_Load();
}

void Form2::Form_Load() {
    helpText_ = vendrimar::ui::composeHelpText(allMethods_);
    // the box shows each CR LF as one line break
    QString shown = helpText_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(shown);
}

void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}
