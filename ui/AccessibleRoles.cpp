#include "ui/AccessibleRoles.h"

#include <QAccessibleWidget>

#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/PictureBox.h"

namespace vendrimar::ui {
namespace {

QAccessibleInterface* windowRoles(const QString&, QObject* object) {
    if (qobject_cast<Form1*>(object) || qobject_cast<Form2*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* picture = dynamic_cast<PictureBox*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;  // Qt's own interface
}

}  // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(windowRoles);
        return true;
    }();
    (void)installed;
}

}  // namespace vendrimar::ui
