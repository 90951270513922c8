// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rounding from the design's pixels to the surface's, alone: a length, a
// control's rectangle at whole and fractional device-pixel ratios, a label's
// box, and the surface's origin.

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
    void boiteDeLEtiquette_data();
    void boiteDeLEtiquette();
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

void TestPlacement::boiteDeLEtiquette_data() {
    QTest::addColumn<QPoint>("coin");
    QTest::addColumn<QSize>("texte");
    QTest::addColumn<double>("avance");
    QTest::addColumn<double>("densite");
    QTest::addColumn<QRect>("attendu");

    // One device pixel per window pixel: the text's own box, whatever its advance.
    QTest::newRow("ratio 1") << QPoint(56, 232) << QSize(370, 23) << 370.438 << 1.0
                             << QRect(56, 232, 370, 23);
    // Every edge on a device edge, and the advance's end, 851.8, in the box's last
    // device pixel, before its edge at 852.
    QTest::newRow("ratio 2") << QPoint(56, 232) << QSize(370, 23) << 369.9 << 2.0
                             << QRect(56, 232, 370, 23);
    // The advance's end, 852.876, reaches into device pixel 852, past the rounded
    // advance's edge at 852: one window pixel more on the right.
    QTest::newRow("ratio 2, l'avance dépasse")
        << QPoint(56, 232) << QSize(370, 23) << 370.438 << 2.0 << QRect(56, 232, 371, 23);
    // "Votre score" at 1.17: 748.8 rounds to 749, after the corner's device pixel
    // 748; 639 falls at 747.63, rounded 748. Down, 308.88 rounds to 309, after
    // 308; 263 falls at 307.71, rounded 308. The advance ends at 838.54, in
    // device pixel 838, before the rounded advance's edge at 838.89, rounded 839.
    QTest::newRow("ratio 1,17, coin arrondi à droite")
        << QPoint(640, 264) << QSize(77, 23) << 76.703 << 1.17 << QRect(639, 263, 78, 24);
    // The place instruction at 1.17: 65.52 rounds to 66, after the corner's device
    // pixel 65, so the left edge goes to 55 (64.35, rounded 64); 271.44 rounds to
    // the corner's own 271, and the top stays. The advance ends at 498.93, in
    // device pixel 498, past the rounded advance's edge at 426 (498.42, rounded
    // 498): the right edge goes to 427 (499.59, rounded 500).
    QTest::newRow("ratio 1,17, avance arrondie en dessous")
        << QPoint(56, 232) << QSize(370, 23) << 370.438 << 1.17 << QRect(55, 232, 372, 23);
    // 2.5 rounds right past device pixel 2, to the left edge of window pixel 1
    // (1.25); 3.75 rounds right past 3, to the edge of window pixel 2 (2.5,
    // rounded 3), its own. The advance ends on an edge, 7.5, rounded 8.
    QTest::newRow("ratio 1,25, des moitiés")
        << QPoint(2, 3) << QSize(4, 5) << 4.0 << 1.25 << QRect(1, 2, 5, 6);
    // The welcome text, wrapped within 745: its lines' height is the label's to
    // add. 74.88 rounds past device pixel 74, to 63's edge (73.71); 946.53, the
    // wrapping width's end, rounds to 947, its own edge.
    QTest::newRow("lignes coupées, ratio 1,17")
        << QPoint(64, 8) << QSize(745, 0) << 745.0 << 1.17 << QRect(63, 8, 746, 0);
}

void TestPlacement::boiteDeLEtiquette() {
    QFETCH(QPoint, coin);
    QFETCH(QSize, texte);
    QFETCH(double, avance);
    QFETCH(double, densite);
    QFETCH(QRect, attendu);
    const QRect boite = boiteDEtiquette(coin, texte, avance, densite);
    QCOMPARE(boite, attendu);
    // The text's corner always lies inside its box.
    QVERIFY(boite.left() <= coin.x() && boite.top() <= coin.y());
    QVERIFY(boite.right() + 1 >= coin.x() + texte.width());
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
