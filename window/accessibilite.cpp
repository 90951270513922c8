// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers are told the disc and the pictures are.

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
    // The disc is a picture too: AT-SPI has no word for Qt's indicator and reads
    // it as "unknown", while a graphic is read as an image with its name, which
    // says whether the placement is precise enough.
    if (classe == QLatin1String(Image::staticMetaObject.className()) ||
        classe == QLatin1String(Disque::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void installerAccessibilite() {
    QAccessible::installFactory(accessibleDuJeu);
}
