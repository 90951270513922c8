#include "application.h"

#include "accessibilite.h"
#include "dessins_qt.h"
#include "style.h"
#include "titre.h"

#include <QApplication>
#include <QPixmap>

QString preparerApplication() {
    QApplication::setStyle(new StyleJeu);
    installerAccessibilite();
    QApplication::setWindowIcon(QPixmap::fromImage(dessins::iconeApplication()));
    return titreApplication(QCoreApplication::applicationFilePath());
}
