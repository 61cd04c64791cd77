#pragma once
// The About window: the help text, the notice and the credit line, and its close button. Modeless;
// loading it (constructing it) composes the help text afresh, closing it destroys it.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Form2 final : public QWidget {
    Q_OBJECT
public:
    // `allMethods`: "Все четыре метода" is on as the window loads, and its help says so
    explicit Form2(bool allMethods = false, QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;  // the help text; the user may edit it until the window closes
    QLabel* Label1 = nullptr;         // the credit line
    QPushButton* Command1 = nullptr;  // "Закрыть"

    void reloadHelpText() { Form_Load(); }  // in the current language, the user's edits dropped

signals:
    void unloaded();  // the window is closed and about to be destroyed

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    bool allMethods_ = false;
    QString helpText_;  // the text the Load handler composes
};
