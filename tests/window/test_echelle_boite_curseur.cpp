// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The message box and the slider on a surface scaled as on a whiteboard or a
// laptop, each beside itself at the design's scale: the box's text, button and
// margins, and the slider's thumb, groove and height, grow by the scale; the box
// stays what it was, one "OK", modal, captioned, in the middle of the screen.

#include "application_essai.h"
#include "boite_message.h"
#include "boite_vue.h"
#include "parties_du_curseur.h"
#include "potard.h"
#include "style.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A box over a window, at the scale given.
BoiteVue boiteA(double echelle) {
    QWidget fenetre;
    fenetre.show();
    return voirLaBoite([&fenetre, echelle] {
        afficherMessage(&fenetre, QStringLiteral("Nombres"), QStringLiteral("Non, regardez..."),
                        echelle);
    });
}

// The game's slider on a surface at that scale, as tall as it asks to be.
std::unique_ptr<Potard> curseurA(double echelle) {
    auto curseur = std::make_unique<Potard>(nullptr);
    curseur->setProperty(proprieteEchelle, echelle);
    curseur->resize(qRound(913 * echelle), curseur->sizeHint().height());
    return curseur;
}

int grandi(int longueur, double echelle) {
    return qRound(longueur * echelle);
}

} // namespace

class TestEchelleBoiteCurseur : public QObject {
    Q_OBJECT

private:
    static void echelles() {
        QTest::addColumn<double>("echelle");
        QTest::newRow("tableau") << 1.74;
        QTest::newRow("portable") << 1.387;
    }

private slots:
    void laBoiteGrandit_data() { echelles(); }
    void laBoiteGrandit();
    void lePouceEtLeSillonGrandissent_data() { echelles(); }
    void lePouceEtLeSillonGrandissent();
};

void TestEchelleBoiteCurseur::laBoiteGrandit() {
    QFETCH(double, echelle);
    const BoiteVue une = boiteA(1);
    const BoiteVue vue = boiteA(echelle);

    for (const BoiteVue& b : {une, vue}) {
        QCOMPARE(b.titre, QStringLiteral("Nombres"));
        QCOMPARE(b.boutons, QStringList{QStringLiteral("OK")});
        QVERIFY(b.modale);
        // Its frame aside, which Qt places by its corner.
        QVERIFY2(std::abs(b.decalage.x()) <= b.cadre.width() / 2 + 1 &&
                     std::abs(b.decalage.y()) <= b.cadre.height() / 2 + 1,
                 qPrintable(QStringLiteral("%1, %2").arg(b.decalage.x()).arg(b.decalage.y())));
    }
    QCOMPARE(vue.decalage, une.decalage);

    if (une.police.pixelSize() > 0) {
        QCOMPARE(vue.police.pixelSize(), grandi(une.police.pixelSize(), echelle));
    } else {
        QVERIFY2(std::abs(vue.police.pointSizeF() - une.police.pointSizeF() * echelle) < 0.01,
                 qPrintable(QString::number(vue.police.pointSizeF())));
    }
    // "OK" is short: the button keeps the least size the style gives it, grown.
    QCOMPARE(vue.bouton,
             QSize(grandi(une.bouton.width(), echelle), grandi(une.bouton.height(), echelle)));
    // The margin, the indent and the spacing before the text, each rounded.
    for (const auto& [a, b] :
         {std::pair{une.texte.x(), vue.texte.x()}, std::pair{une.texte.y(), vue.texte.y()}}) {
        QVERIFY2(
            std::abs(b - a * echelle) <= 1.5,
            qPrintable(QStringLiteral("%1 à l'échelle 1, %2 à %3").arg(a).arg(b).arg(echelle)));
    }
}

void TestEchelleBoiteCurseur::lePouceEtLeSillonGrandissent() {
    QFETCH(double, echelle);
    const auto un = curseurA(1);
    const auto vu = curseurA(echelle);

    const QRect pouce = partieDuCurseur(*un, QStyle::SC_SliderHandle);
    const QRect pouceVu = partieDuCurseur(*vu, QStyle::SC_SliderHandle);
    QCOMPARE(pouceVu.size(),
             QSize(grandi(pouce.width(), echelle), grandi(pouce.height(), echelle)));
    const QRect sillon = partieDuCurseur(*un, QStyle::SC_SliderGroove);
    const QRect sillonVu = partieDuCurseur(*vu, QStyle::SC_SliderGroove);
    QCOMPARE(sillonVu.height(), grandi(sillon.height(), echelle));
    QCOMPARE(sillonVu.width(), vu->width());

    // The slider grows with its thumb, which shows as much of itself as at the
    // design's scale, and stays centred on the groove.
    QVERIFY2(std::abs(vu->height() - un->height() * echelle) <= 1,
             qPrintable(QString::number(vu->height())));
    QVERIFY2(std::abs(pouceVu.top() - pouce.top() * echelle) <= 1,
             qPrintable(QString::number(pouceVu.top())));
    QVERIFY(std::abs(pouceVu.center().y() - sillonVu.center().y()) <= 1);

    // At the end, the thumb's right edge is the groove's.
    vu->setValue(vu->maximum());
    QCOMPARE(partieDuCurseur(*vu, QStyle::SC_SliderHandle).right(), sillonVu.right());
}

KORVELANE_QTEST_MAIN(TestEchelleBoiteCurseur)

#include "test_echelle_boite_curseur.moc"
