#include "accessibilite.h"

#include "disque.h"
#include "image.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* accessibleDuJeu(const QString& classe, QObject* objet) {
    if (!objet->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(objet);
    if (classe == QLatin1String(Image::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (classe == QLatin1String(Disque::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Indicator);
    }
    return nullptr;
}

} // namespace

void installerAccessibilite() {
    QAccessible::installFactory(accessibleDuJeu);
}
