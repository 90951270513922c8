// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the desktop's pictures as shown.

#include "dessins_qt.h"
#include "image.h"

#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace {

// Checks the pictures of the line, the stroke, the two points and the icons pixel by pixel, first
// as converted to QImage, then as painted by the Image widget. Small predicates describe where the
// ink lies and surLeFond turns a picture into what a box over the background should show.
// premiereDifference compares a result with such a description and names the first wrong pixel.
// The two display tests share one table of cases, at single and double density, and the last test
// stacks three widgets using the same predicates.
QImage enImage(const jeu::Dessin& dessin) {
    return dessins::versQImage(dessin);
}

// qRgb sets alpha to 255, so these constants equal a value from pixel() only when that value is
// opaque.
constexpr QRgb noir = qRgb(0, 0, 0);
constexpr QRgb blanc = qRgb(255, 255, 255);
constexpr QRgb rouge = qRgb(255, 0, 0);
constexpr QRgb marine = qRgb(0, 0, 128);
constexpr QRgb sarcelle = qRgb(0, 128, 128);
constexpr QRgb vertFonce = qRgb(0, 128, 0);
constexpr QRgb citron = qRgb(0, 255, 0);
constexpr QRgb jaune = qRgb(255, 255, 0);
constexpr QRgb cyan = qRgb(0, 255, 255);
constexpr QRgb bleu = qRgb(0, 0, 255);
constexpr QRgb violet = qRgb(128, 0, 128);
constexpr QRgb magenta = qRgb(255, 0, 255);

// The 16 colours of a 4-bit palette picture, in their usual order.
const QList<QRgb> palette16 = {
    noir,
    qRgb(128, 0, 0),
    vertFonce,
    qRgb(128, 128, 0),
    marine,
    violet,
    sarcelle,
    qRgb(192, 192, 192),
    qRgb(128, 128, 128),
    rouge,
    citron,
    jaune,
    bleu,
    magenta,
    cyan,
    blanc,
};

// Not a colour of any picture, so that it can only come from behind.
constexpr QRgb fond = qRgb(40, 160, 90);

// The first pixel where an image differs from what is expected, or empty.
QString premiereDifference(const QImage& image, const std::function<QRgb(int, int)>& attendu) {
    // The scan covers the image's own size, so a wrong size goes unnoticed here and an empty image
    // gives an empty result; the size needs its own check.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque so that only the colour counts; attendu must therefore
            // return opaque values.
            const QRgb obtenu = image.pixel(x, y) | 0xff000000u;
            if (obtenu != attendu(x, y)) {
                return QStringLiteral("colonne %1, ligne %2: %3 au lieu de %4")
                    .arg(x)
                    .arg(y)
                    .arg(obtenu, 8, 16)
                    .arg(attendu(x, y), 8, 16);
            }
        }
    }
    return {};
}

// Takes a copy and sorts it, so that two colour tables compare equal whatever order their entries
// are in.
QList<QRgb> triee(QList<QRgb> couleurs) {
    std::sort(couleurs.begin(), couleurs.end());
    return couleurs;
}

// Ink of the line picture, 900 × 20: a shaft two rows thick starting at column 1, a full-height
// mark every 20 columns, and an arrow head. The map gives, for each row of the head, its first and
// last black column, both included; rows 8 and 9 are absent because the shaft already fills them.
bool noirSurLaDroite(int c, int r) {
    static const std::map<int, std::pair<int, int>> fleche = {
        {4, {885, 888}},  {5, {885, 891}},  {6, {888, 894}},  {7, {891, 897}},
        {10, {892, 899}}, {11, {889, 896}}, {12, {885, 892}}, {13, {885, 889}},
    };
    const bool surLaLigne = (r == 8 || r == 9) && c >= 1;
    const bool surUnRepere = c % 20 == 0 && c >= 20 && c <= 880;
    const auto rangee = fleche.find(r);
    const bool surLaFleche =
        rangee != fleche.end() && c >= rangee->second.first && c <= rangee->second.second;
    return surLaLigne || surUnRepere || surLaFleche;
}

// Rows 31 to 49 of the point pictures.
constexpr const char* lettreA[] = {
    "...........##.......", // 31
    "..........###.......", // 32
    "..........###.......", // 33
    ".........####.......", // 34
    "........######......", // 35
    "........######......", // 36
    ".......#######......", // 37
    ".......###.###......", // 38
    "......###..###......", // 39
    "......###..####.....", // 40
    ".....##########.....", // 41
    "....###########.....", // 42
    "....###########.....", // 43
    "...####.....####....", // 44
    "...###......####....", // 45
    "...###.......###....", // 46
    "..####.......####...", // 47
    "..###........####...", // 48
    "..###.........##....", // 49
};

// Ink shared by both point pictures, valid only for columns 0 to 19 and rows 0 to 49, since the
// lower part indexes lettreA directly. Rows 0 to 20 hold a cross of two strokes, each three
// columns wide: on row 5 they cover columns 4 to 6 and 13 to 15. Rows 21 to 30 are blank, and the
// test on 31 comes first so that they never index the table.
bool encreDuPoint(int c, int r) {
    if (r <= 20) {
        const bool descendante = c >= r - 1 && c <= r + 1;
        const bool montante = c >= 18 - r && c <= 20 - r;
        return descendante || montante;
    }
    return r >= 31 && lettreA[r - 31][c] == '#';
}

// The picture as it should show in its box over the background, at its own size.
QImage surLeFond(const QImage& dessin, QSize boite) {
    QImage attendu(boite, QImage::Format_RGB32);
    for (int y = 0; y < boite.height(); ++y) {
        for (int x = 0; x < boite.width(); ++x) {
            // The part of the box beyond the picture counts as white, and so ends up as background
            // like the picture's own white.
            const bool dedans = x < dessin.width() && y < dessin.height();
            const QRgb couleur = dedans ? dessin.pixel(x, y) | 0xff000000u : blanc;
            attendu.setPixel(x, y, couleur == blanc ? fond : couleur);
        }
    }
    return attendu;
}

// Window filled with fond, so that a see-through pixel can be told from a drawn one. The caller
// owns it, and it deletes the widgets parented to it.
std::unique_ptr<QWidget> fenetreDeFond(QSize taille) {
    auto fenetre = std::make_unique<QWidget>();
    QPalette palette = fenetre->palette();
    palette.setColor(QPalette::Window, QColor(fond));
    fenetre->setPalette(palette);
    // A child widget left transparent shows whatever the window paints, so the window has to fill
    // itself with the palette colour set above.
    fenetre->setAutoFillBackground(true);
    fenetre->setFixedSize(taille);
    return fenetre;
}

} // namespace

// Lets jeu::Dessin be the type of a data column, which addColumn and QFETCH identify by metatype.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(jeu::Dessin)

class TestDessins : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared, and calls each _data slot to fill the
    // table of the test with the matching name.
    void droite();
    void trait();
    void point_data();
    void point();
    void iconeFenetre();
    void iconeApplication();
    void affichage_data();
    void affichage();
    void affichageEnDoubleDensite_data();
    void affichageEnDoubleDensite();
    void superposition();

private:
    // Not a slot, so Qt Test does not run it as a test of its own; both _data slots of the display
    // tests call it.
    static void casDAffichage();
};

void TestDessins::droite() {
    const QImage droite = enImage(jeu::dessins::droite());
    QCOMPARE(droite.size(), QSize(900, 20));
    QCOMPARE(droite.depth(), 1);
    QCOMPARE(triee(droite.colorTable()), triee({blanc, noir}));

    const QString difference = premiereDifference(
        droite, [](int c, int r) { return noirSurLaDroite(c, r) ? noir : blanc; });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Above the arrow head, only the marks reach row 0.
    QList<int> reperes;
    for (int c = 0; c < droite.width(); ++c) {
        if (droite.pixel(c, 0) == noir) {
            reperes << c;
        }
    }
    // One mark every 20 columns from 20 to 880 makes 880 / 20 = 44.
    QCOMPARE(reperes.size(), 44);
    QCOMPARE(reperes.front(), 20);
    QCOMPARE(reperes.back(), 880);
    // The shaft runs to the last column but leaves column 0 blank.
    QCOMPARE(droite.pixel(899, 9), noir);
    QCOMPARE(droite.pixel(0, 8), blanc);
}

void TestDessins::trait() {
    const QImage trait = enImage(jeu::dessins::trait());
    QCOMPARE(trait.size(), QSize(5, 50));
    QCOMPARE(trait.depth(), 1);
    const QString difference =
        premiereDifference(trait, [](int c, int) { return c >= 1 && c <= 3 ? noir : blanc; });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDessins::point_data() {
    QTest::addColumn<QImage>("dessin");
    QTest::addColumn<QRgb>("encre");
    QTest::addColumn<int>("profondeur");
    QTest::addColumn<QList<QRgb>>("table");

    QTest::newRow("point A") << enImage(jeu::dessins::pointA()) << noir << 1
                             << QList<QRgb>{blanc, noir};
    QTest::newRow("position juste")
        << enImage(jeu::dessins::pointJuste()) << rouge << 8 << palette16;
}

void TestDessins::point() {
    QFETCH(QImage, dessin);
    QFETCH(QRgb, encre);
    QFETCH(int, profondeur);
    QFETCH(QList<QRgb>, table);

    QCOMPARE(dessin.size(), QSize(20, 50));
    QCOMPARE(dessin.depth(), profondeur);
    QCOMPARE(triee(dessin.colorTable()), triee(table));
    // A picture of more than one bit is shown without its bottom-left colour, so this pixel has to
    // be white for the white around the ink to let the background through, as surLeFond expects.
    QCOMPARE(dessin.pixel(0, 49), blanc);

    const QString difference = premiereDifference(
        dessin, [encre](int c, int r) { return encreDuPoint(c, r) ? encre : blanc; });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The strokes cross on the two rows that meet the line.
    for (int r : {9, 10}) {
        for (int c = 0; c < 20; ++c) {
            // On row 9 the strokes cover columns 8 to 10 and 9 to 11, on row 10 the same two spans
            // swapped, so both rows have ink exactly from 8 to 11.
            QCOMPARE(dessin.pixel(c, r) == encre, c >= 8 && c <= 11);
        }
    }
}

void TestDessins::iconeFenetre() {
    const QImage icone = dessins::iconeFenetre();
    QCOMPARE(icone.size(), QSize(32, 32));
    // Without an alpha channel pixel() returns opaque values, which the direct comparisons with
    // the constants below depend on.
    QVERIFY(!icone.hasAlphaChannel());

    const QList<QRgb> spectre = {marine, sarcelle, vertFonce, citron,  jaune, cyan,
                                 blanc,  bleu,     violet,    magenta, rouge};
    for (int r = 0; r < 32; ++r) {
        for (int c = 0; c < 32; ++c) {
            QVERIFY2(spectre.contains(icone.pixel(c, r)),
                     qPrintable(QStringLiteral("%1, %2").arg(c).arg(r)));
        }
    }
    QCOMPARE(icone.pixel(0, 0), rouge);
    QCOMPARE(icone.pixel(0, 31), bleu);
    QCOMPARE(icone.pixel(31, 31), marine);

    // Going out from the lower-right corner, along the bottom edge and up the left
    // one, the colours turn up in the order of the spectrum.
    QList<QRgb> ordre;
    // Notes a colour only the first time it is met, so a mixed area that returns to an earlier
    // colour does not disturb the order. The corner (0, 31), visited by both walks, is harmless
    // for the same reason.
    const auto noter = [&](int c, int r) {
        if (!ordre.contains(icone.pixel(c, r))) {
            ordre << icone.pixel(c, r);
        }
    };
    for (int c = 31; c >= 0; --c) {
        noter(c, 31);
    }
    for (int r = 31; r >= 0; --r) {
        noter(0, r);
    }
    // List equality also requires that all eleven colours were met, not just that those met are in
    // order.
    QCOMPARE(ordre, spectre);

    // White and blue are mixed, not two plain bands.
    QList<int> blancs;
    for (int c = 0; c < 32; ++c) {
        if (icone.pixel(c, 31) == blanc) {
            blancs << c;
        }
    }
    // front() and back() below need at least one element; a failed QVERIFY leaves the test before
    // they are reached.
    QVERIFY(!blancs.isEmpty());
    bool bleuEntreDeuxBlancs = false;
    // Looks for blue between the first and last white columns of the bottom row. With a single
    // white pixel the loop does not run, and the check below fails.
    for (int c = blancs.front(); c < blancs.back(); ++c) {
        bleuEntreDeuxBlancs = bleuEntreDeuxBlancs || icone.pixel(c, 31) == bleu;
    }
    QVERIFY(bleuEntreDeuxBlancs);

    int violets = 0;
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 32; ++c) {
            violets += icone.pixel(c, r) == violet ? 1 : 0;
        }
    }
    // More than half of the upper 16 rows, that is over 256 of 512 pixels, must be violet.
    QVERIFY2(violets > 16 * 32 / 2, qPrintable(QString::number(violets)));
}

void TestDessins::iconeApplication() {
    const QImage fenetre = dessins::iconeFenetre();
    const QImage application = dessins::iconeApplication();
    QCOMPARE(application.size(), QSize(32, 32));
    QVERIFY(!application.hasAlphaChannel());

    // Columns and rows 8 to 23. Outside this square the icon must equal the window's; inside it
    // only yellow and black are allowed.
    const QRect carre(8, 8, 16, 16);
    QRect chiffre;
    for (int r = 0; r < 32; ++r) {
        for (int c = 0; c < 32; ++c) {
            const QRgb couleur = application.pixel(c, r);
            const QString ou = QStringLiteral("%1, %2").arg(c).arg(r);
            if (!carre.contains(c, r)) {
                QVERIFY2(couleur == fenetre.pixel(c, r), qPrintable(ou));
            } else if (couleur == jaune) {
                // Grows the bounding box by one pixel; uniting with the initial null rectangle
                // simply gives that pixel.
                chiffre |= QRect(c, r, 1, 1);
            } else {
                QVERIFY2(couleur == noir, qPrintable(ou));
            }
        }
    }
    // Both corners are included, so the yellow spans 9 columns and 14 rows. Only its extent is
    // checked, not its shape.
    QCOMPARE(chiffre, QRect(QPoint(12, 9), QPoint(20, 22)));
}

void TestDessins::casDAffichage() {
    QTest::addColumn<jeu::Dessin>("dessin");
    QTest::addColumn<QSize>("boite");
    QTest::addColumn<QImage>("attendu");

    // Larger than the 900 × 20 picture, so the case also checks that the picture is not stretched
    // and that the spare columns and rows show the background.
    const QSize boiteDroite(905, 25);
    QTest::newRow("droite") << jeu::dessins::droite() << boiteDroite
                            << surLeFond(enImage(jeu::dessins::droite()), boiteDroite);
    const QSize boitePoint(25, 57);
    QTest::newRow("point A") << jeu::dessins::pointA() << boitePoint
                             << surLeFond(enImage(jeu::dessins::pointA()), boitePoint);
    QTest::newRow("position juste") << jeu::dessins::pointJuste() << boitePoint
                                    << surLeFond(enImage(jeu::dessins::pointJuste()), boitePoint);

    // Shrunk to 4 × 41: the bar keeps box columns 1 to 3.
    QImage trait(9, 41, QImage::Format_RGB32);
    for (int y = 0; y < trait.height(); ++y) {
        for (int x = 0; x < trait.width(); ++x) {
            trait.setPixel(x, y, x >= 1 && x <= 3 ? noir : fond);
        }
    }
    QTest::newRow("trait") << jeu::dessins::trait() << trait.size() << trait;

    // Halved: every other column and row of the line.
    QImage moitie(450, 30, QImage::Format_RGB32);
    // Halving gives 450 × 10, so rows 10 to 29 of the box keep this fill.
    moitie.fill(fond);
    const QImage droite = enImage(jeu::dessins::droite());
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 450; ++x) {
            // Row 4 takes source row 8 and so holds the shaft, while source row 9 is skipped; the
            // mark at column 20 lands on column 10.
            moitie.setPixel(x, y, droite.pixel(2 * x, 2 * y) == noir ? noir : fond);
        }
    }
    QTest::newRow("droite réduite de moitié") << jeu::dessins::droite() << moitie.size() << moitie;

    // A one-bit picture leaves white out even where its bottom-left pixel is black.
    jeu::Dessin mono({3, 2}, 1, {{0, 0, 0}, {255, 255, 255}});
    // Column 1, row 0 takes colour 1, white; the other pixels, the bottom-left one included, keep
    // colour 0, black. The box is one column and one row larger than the picture, and that surplus
    // stays background.
    mono.poser(1, 0, 1);
    QImage attenduMono(4, 3, QImage::Format_RGB32);
    attenduMono.fill(fond);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) {
            attenduMono.setPixel(x, y, x == 1 && y == 0 ? fond : noir);
        }
    }
    QTest::newRow("un bit, coin noir") << mono << attenduMono.size() << attenduMono;

    // Any other picture leaves out its bottom-left colour, and white is drawn.
    jeu::Dessin couleurs({3, 3}, 4, {{0, 0, 255}, {255, 255, 255}, {255, 0, 0}});
    // The bottom-left pixel keeps colour 0, blue, so every blue pixel should let the background
    // through. The red one at column 2, row 0 would show up a swap of columns and rows.
    couleurs.poser(1, 1, 1);
    couleurs.poser(2, 0, 2);
    QImage attenduCouleurs(3, 3, QImage::Format_RGB32);
    attenduCouleurs.fill(fond);
    attenduCouleurs.setPixel(1, 1, blanc);
    attenduCouleurs.setPixel(2, 0, rouge);
    QTest::newRow("couleurs, coin bleu") << couleurs << attenduCouleurs.size() << attenduCouleurs;
}

void TestDessins::affichage_data() {
    casDAffichage();
}

// Shown over a coloured window, with a margin that nothing may reach.
void TestDessins::affichage() {
    QFETCH(jeu::Dessin, dessin);
    QFETCH(QSize, boite);
    QFETCH(QImage, attendu);

    const QPoint coin(3, 4);
    // With the box at (3, 4), 8 extra pixels each way leave margins of 3 on the left, 5 on the
    // right, and 4 above and below.
    auto fenetre = fenetreDeFond(boite + QSize(8, 8));
    // The window is the parent and deletes the image, so no other owner is needed.
    auto* image = new Image(dessin, fenetre.get());
    image->setGeometry(QRect(coin, boite));
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));

    const QImage vue = fenetre->grab().toImage();
    // grab() returns device pixels, so equal sizes mean a density of 1, where the coordinates
    // below are also window coordinates.
    QCOMPARE(vue.size(), fenetre->size());
    const QRect dansLaBoite(coin, boite);
    const QString difference = premiereDifference(vue, [&](int x, int y) {
        return dansLaBoite.contains(x, y) ? attendu.pixel(x - coin.x(), y - coin.y()) : fond;
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDessins::affichageEnDoubleDensite_data() {
    casDAffichage();
}

// Each pixel as shown at its own density becomes a 2 × 2 block: no smoothing.
void TestDessins::affichageEnDoubleDensite() {
    QFETCH(jeu::Dessin, dessin);
    QFETCH(QSize, boite);
    QFETCH(QImage, attendu);

    Image image(dessin, nullptr);
    image.resize(boite);
    QImage vue(boite * 2, QImage::Format_RGB32);
    // With this ratio the 2 × boite device pixels measure boite in widget units, so the render
    // fills the whole image.
    vue.setDevicePixelRatio(2);
    vue.fill(fond);
    // DrawChildren alone leaves out the widget's own background, so the fill made just before
    // shows wherever the picture is see-through.
    image.render(&vue, QPoint(), QRegion(), QWidget::DrawChildren);

    // Device columns 0 and 1 both map to column 0, 2 and 3 to column 1, and likewise for rows.
    const QString difference =
        premiereDifference(vue, [&](int x, int y) { return attendu.pixel(x / 2, y / 2); });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Sibling images laid over one another, as on the window: the line under point A,
// the right position over both, each showing through the white of those above.
void TestDessins::superposition() {
    // One row lower than the points, so the shaft's rows 8 and 9 fall on window rows 9 and 10,
    // where the strokes of the points cross.
    const QPoint coinDroite(0, 1);
    const QPoint coinPoint(430, 0);
    const QPoint coinJuste(432, 0);
    // Siblings created later lie on top, so the order of the three creations below sets the
    // stacking the expected colours rely on.
    auto fenetre = fenetreDeFond(QSize(905, 57));
    (new Image(jeu::dessins::droite(), fenetre.get()))
        ->setGeometry(QRect(coinDroite, QSize(905, 25)));
    (new Image(jeu::dessins::pointA(), fenetre.get()))
        ->setGeometry(QRect(coinPoint, QSize(25, 57)));
    (new Image(jeu::dessins::pointJuste(), fenetre.get()))
        ->setGeometry(QRect(coinJuste, QSize(25, 57)));
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));

    const auto encre = [](const QPoint& coin, QSize taille, int x, int y,
                          const std::function<bool(int, int)>& noircit) {
        // Moves to the picture's own coordinates and tests the bounds before calling the
        // predicate, because encreDuPoint may not be asked about a pixel outside its picture.
        const QPoint p = QPoint(x, y) - coin;
        return QRect(QPoint(), taille).contains(p) && noircit(p.x(), p.y());
    };
    // Asks the pictures from the top one down, and the first with ink gives the colour. At (440,
    // 9) all three have ink and red wins; at (438, 9) the top one is blank and point A gives
    // black.
    const QString difference = premiereDifference(fenetre->grab().toImage(), [&](int x, int y) {
        if (encre(coinJuste, QSize(20, 50), x, y, encreDuPoint)) {
            return rouge;
        }
        if (encre(coinPoint, QSize(20, 50), x, y, encreDuPoint)) {
            return noir;
        }
        return encre(coinDroite, QSize(900, 20), x, y, noirSurLaDroite) ? noir : fond;
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestDessins)
#include "test_dessins.moc"
