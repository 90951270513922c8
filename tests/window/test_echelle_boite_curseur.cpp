// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The slider on a surface scaled as on a whiteboard or a laptop, beside itself
// at the design's scale: its thumb, groove and height grow by the scale.

#include "application_essai.h"
#include "parties_du_curseur.h"
#include "potard.h"
#include "style.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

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
    void lePouceEtLeSillonGrandissent_data() { echelles(); }
    void lePouceEtLeSillonGrandissent();
};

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
