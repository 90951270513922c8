// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rounding from the design's pixels to the surface's, alone: a length, a
// control's rectangle at whole and fractional device-pixel ratios, a label's
// corner, and the surface's origin.

#include "placement.h"

#include <QtTest>

Q_DECLARE_METATYPE(jeu::Rectangle)

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void longueur_data();
    void longueur();
    void rectangle_data();
    void rectangle();
    void coinDeLEtiquette_data();
    void coinDeLEtiquette();
    void origine_data();
    void origine();
};

void TestPlacement::longueur_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<int>("attendu");

    QTest::newRow("à l'échelle du dessin") << 28 << 1.0 << 28;
    QTest::newRow("zéro") << 0 << 1.773 << 0;
    QTest::newRow("tableau, vers le bas") << 9 << 1.773 << 16;            // 15.957
    QTest::newRow("tableau, vers le haut") << 28 << 1.773 << 50;          // 49.644
    QTest::newRow("une moitié va à droite") << 9 << 1.5 << 14;            // 13.5
    QTest::newRow("négative, une moitié va à droite") << -3 << 1.5 << -4; // -4.5
    QTest::newRow("négative") << -10 << 1.773 << -18;                     // -17.73
}

void TestPlacement::longueur() {
    QFETCH(int, x);
    QFETCH(double, echelle);
    QFETCH(int, attendu);
    QCOMPARE(versEcran(x, echelle), attendu);
}

void TestPlacement::rectangle_data() {
    QTest::addColumn<jeu::Rectangle>("dessin");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<QPoint>("origine");
    QTest::addColumn<double>("densite");
    QTest::addColumn<QRect>("attendu");

    QTest::newRow("dessin, ratio 1")
        << jeu::Rectangle{72, 400, 913, 9} << 1.0 << QPoint() << 1.0 << QRect(72, 400, 913, 9);
    // The design's pixels map to whole device pixels: the rectangle keeps them.
    QTest::newRow("dessin, ratio 1,25")
        << jeu::Rectangle{72, 400, 913, 9} << 1.0 << QPoint() << 1.25 << QRect(72, 400, 913, 9);
    // 127.656 to 1746.405 across, 3 + 709.2 to 3 + 725.157 down: each edge the nearest.
    QTest::newRow("tableau, ratio 1") << jeu::Rectangle{72, 400, 913, 9} << 1.773 << QPoint(0, 3)
                                      << 1.0 << QRect(128, 712, 1618, 16);
    // 1.5 to 3 across: window pixel 2 would start at device 2.5, rounded 3, after
    // the edge at 1.875, rounded 2, so the corner stays on pixel 1 where the
    // nearest window pixel would be 2 and lose a device column.
    QTest::newRow("échelle 1,5, ratio 1,25")
        << jeu::Rectangle{1, 1, 1, 1} << 1.5 << QPoint() << 1.25 << QRect(1, 1, 2, 2);
    // 17.73 to 35.46: on device pixels twice as small, each edge goes outwards.
    QTest::newRow("tableau, ratio 2")
        << jeu::Rectangle{10, 10, 10, 10} << 1.773 << QPoint() << 2.0 << QRect(17, 17, 19, 19);
    // The end at 2.5 falls on device 3.125, rounded 3, where window edge 2 already
    // falls (2.5, rounded 3): it stays at 2, where the nearest window pixel, 3,
    // would cover a device column beyond the design's rectangle.
    QTest::newRow("échelle 2,5, ratio 1,25")
        << jeu::Rectangle{0, 0, 1, 1} << 2.5 << QPoint() << 1.25 << QRect(0, 0, 2, 2);
    // 7.4 to 9.8 across and 9.4 to 11.8 down, the margins included.
    QTest::newRow("marges, ratio 1,5")
        << jeu::Rectangle{2, 2, 2, 2} << 1.2 << QPoint(5, 7) << 1.5 << QRect(7, 9, 3, 3);
}

void TestPlacement::rectangle() {
    QFETCH(jeu::Rectangle, dessin);
    QFETCH(double, echelle);
    QFETCH(QPoint, origine);
    QFETCH(double, densite);
    QFETCH(QRect, attendu);
    QCOMPARE(versEcran(dessin, echelle, origine, densite), attendu);
}

void TestPlacement::coinDeLEtiquette_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("densite");
    QTest::addColumn<int>("attendu");

    QTest::newRow("ratio 1") << 5 << 1.0 << 5;
    QTest::newRow("ratio 2") << 7 << 2.0 << 7;
    QTest::newRow("ratio 1,25, bord entier") << 4 << 1.25 << 4; // 5
    QTest::newRow("ratio 1,25, une moitié") << 2 << 1.25 << 1;  // 2.5, then 1.25
    QTest::newRow("ratio 1,25, deux pas") << 3 << 1.25 << 1;    // 3.75, 2.5, then 1.25
    QTest::newRow("ratio 1,5, une moitié") << 7 << 1.5 << 6;    // 10.5, then 9
    QTest::newRow("ratio 1,5, bord entier") << 2 << 1.5 << 2;   // 3
    // 30.6, 29.58, 28.56, 27.54: never more than four pixels to the left.
    QTest::newRow("au plus quatre pas") << 30 << 1.02 << 26;
}

void TestPlacement::coinDeLEtiquette() {
    QFETCH(int, x);
    QFETCH(double, densite);
    QFETCH(int, attendu);
    QCOMPARE(coinDEtiquette(x, densite), attendu);
}

void TestPlacement::origine_data() {
    QTest::addColumn<double>("gauche");
    QTest::addColumn<double>("haut");
    QTest::addColumn<QPoint>("attendu");

    QTest::newRow("sans marge") << 0.0 << 0.0 << QPoint();
    QTest::newRow("une moitié va à droite") << 17.5 << 3.49 << QPoint(18, 3);
    QTest::newRow("tableau") << 0.0 << 0.4 << QPoint(0, 0);
    QTest::newRow("portable") << 6.2 << 12.7 << QPoint(6, 13);
}

void TestPlacement::origine() {
    QFETCH(double, gauche);
    QFETCH(double, haut);
    QFETCH(QPoint, attendu);
    QCOMPARE(origineDe(jeu::Cadrage{1.5, gauche, haut, false}), attendu);
}

QTEST_APPLESS_MAIN(TestPlacement)

#include "test_placement.moc"
