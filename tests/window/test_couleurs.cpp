// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on light, dark and high-contrast desktops: the pictures stand out
// from the window's colour, the texts read on their backgrounds, and a light
// desktop sees exactly what the game was drawn with.

#include "application_essai.h"
#include "contraste.h"
#include "lisibilite.h"
#include "parties_du_curseur.h"
#include "potard.h"
#include "style.h"
#include "tfm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <algorithm>
#include <array>
#include <utility>

using jeu::Controle;

namespace {

constexpr QRgb noir = qRgb(0, 0, 0);
constexpr QRgb blanc = qRgb(255, 255, 255);
constexpr QRgb rouge = qRgb(255, 0, 0);

// qt6ct's "darker" colour scheme as its file lists it, one colour per palette
// role in Qt's order.
QPalette paletteSombre() {
    const QStringList couleurs =
        QStringLiteral("#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, "
                       "#ffffffff, #ffffffff, #ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, "
                       "#ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                       "#ff3f3f36, #ffffffff, #80ffffff")
            .split(QStringLiteral(", "));
    QPalette palette;
    for (int role = 0; role < couleurs.size(); ++role) {
        palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(couleurs[role]));
    }
    return palette;
}

// Black backgrounds, white texts, a yellow selection.
QPalette paletteContrasteEleve() {
    QPalette palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white,
                     Qt::black, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

QRgb pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xff000000u;
}

QString enTexte(QRgb couleur) {
    return QColor(couleur).name();
}

QWidget* surfaceDe(const Tfm& fm) {
    return qobject_cast<QScrollArea*>(fm.centralWidget())->widget();
}

// Point A on 0 and the right position on 1, where neither covers the other.
constexpr int gauchePoint = 502;
constexpr int gaucheJuste = 702;

// The window with its line, point A, the right position and the disc shown, as
// after a wrong placement.
QImage vueDeLaDroite(Tfm& fm) {
    fm.resize(1100, 800);
    fm.show();
    if (!QTest::qWaitForWindowExposed(&fm)) {
        return {};
    }
    for (Controle c :
         {Controle::dg, Controle::g01, Controle::g02, Controle::g03, Controle::g04, Controle::g05,
          Controle::l01, Controle::l02, Controle::consigne, Controle::Label1, Controle::preciz,
          Controle::pt, Controle::pt2, Controle::ok, Controle::rep}) {
        fm.montrer(c, true);
    }
    fm.placerGauche(Controle::pt, gauchePoint);
    fm.placerGauche(Controle::pt2, gaucheJuste);
    return surfaceDe(fm)->grab().toImage();
}

// Chooses one application palette for the life of a test, and brings back the
// one it found.
class PaletteDuBureau {
public:
    explicit PaletteDuBureau(const QPalette& palette) : avant_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteDuBureau() { QApplication::setPalette(avant_); }
    PaletteDuBureau(const PaletteDuBureau&) = delete;
    PaletteDuBureau& operator=(const PaletteDuBureau&) = delete;

private:
    QPalette avant_;
};

} // namespace

class TestCouleurs : public QObject {
    Q_OBJECT

private:
    // What the game starts with on this desktop: Fusion's light palette.
    QPalette paletteClaire_;

    void casDePalettes();

private slots:
    void initTestCase() {
        paletteClaire_ = QApplication::palette();
        QVERIFY(rapportDeContraste(Qt::black, paletteClaire_.color(QPalette::Button)) >= 3);
    }

    void contraste_data();
    void contraste();
    void encres_data();
    void encres();
    void textesLisibles_data();
    void textesLisibles();
    void dessinsSurLaFenetre_data();
    void dessinsSurLaFenetre();
    void textesSurLaFenetre_data();
    void textesSurLaFenetre();
    void changementDePaletteEnCours();
    void encreDuPouce_data();
    void encreDuPouce();
    void pouceSurLeSillon_data();
    void pouceSurLeSillon();
};

void TestCouleurs::contraste_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("rapport");

    QTest::newRow("noir sur blanc") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("blanc sur blanc") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    QTest::newRow("noir sur noir") << QColor(Qt::black) << QColor(Qt::black) << 1.0;
    QTest::newRow("rouge sur noir") << QColor(rouge) << QColor(Qt::black) << 5.252;
    QTest::newRow("rouge sur blanc") << QColor(rouge) << QColor(Qt::white) << 3.998;
    QTest::newRow("vert sur noir") << QColor(0, 255, 0) << QColor(Qt::black) << 15.304;
    QTest::newRow("bleu sur blanc") << QColor(0, 0, 255) << QColor(Qt::white) << 8.592;
    // The grey that just passes 4.5 on white, and its neighbour that just fails.
    QTest::newRow("gris 767676 sur blanc")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.542;
    QTest::newRow("gris 777777 sur blanc")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
    // A dark channel below the sRGB curve's knee, which is linear.
    QTest::newRow("gris 0a0a0a sur noir") << QColor(10, 10, 10) << QColor(Qt::black) << 1.061;
    QTest::newRow("noir sur le bouton de darker")
        << QColor(Qt::black) << QColor(0x42, 0x42, 0x45) << 2.096;
    QTest::newRow("noir sur le bouton de Fusion")
        << QColor(Qt::black) << QColor(0xef, 0xef, 0xef) << 18.263;
}

// The ratio, whichever colour is the background.
void TestCouleurs::contraste() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, rapport);
    QVERIFY2(qAbs(rapportDeContraste(a, b) - rapport) < 0.001,
             qPrintable(QString::number(rapportDeContraste(a, b), 'f', 4)));
    QCOMPARE(rapportDeContraste(b, a), rapportDeContraste(a, b));
}

void TestCouleurs::encres_data() {
    QTest::addColumn<QColor>("fond");
    QTest::addColumn<QColor>("texte");
    QTest::addColumn<QColor>("trait");
    QTest::addColumn<bool>("rougePur");

    QTest::newRow("Fusion clair") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black)
                                  << QColor(Qt::black) << true;
    QTest::newRow("blanc") << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::black) << true;
    QTest::newRow("darker") << QColor(0x42, 0x42, 0x45) << QColor(Qt::white) << QColor(Qt::white)
                            << false;
    QTest::newRow("contraste élevé")
        << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::white) << true;
    // Black still reads here, red does not: the red darkens instead.
    QTest::newRow("gris moyen") << QColor(0x77, 0x77, 0x77) << QColor(Qt::black)
                                << QColor(Qt::black) << false;
    // The palette's own text would vanish too: white takes its place.
    QTest::newRow("texte gris sur gris sombre")
        << QColor(0x42, 0x42, 0x45) << QColor(0x50, 0x50, 0x50) << QColor(Qt::white) << false;
}

// The line's ink and the marker stand 3:1 from the window; the marker stays a
// strong red, and the nearest one to pure red that does.
void TestCouleurs::encres() {
    QFETCH(QColor, fond);
    QFETCH(QColor, texte);
    QFETCH(QColor, trait);
    QFETCH(bool, rougePur);

    const Encres encres = encresSur(fond, texte);
    QCOMPARE(encres.trait, trait);
    QVERIFY(rapportDeContraste(encres.trait, fond) >= 3);

    const QColor marqueur = encres.marqueur;
    QVERIFY2(rapportDeContraste(marqueur, fond) >= 3, qPrintable(marqueur.name()));
    QCOMPARE(marqueur == QColor(rouge), rougePur);
    QCOMPARE(marqueur.hsvHue(), 0);
    QVERIFY2(marqueur.hsvSaturation() >= 128, qPrintable(marqueur.name()));
    if (rougePur) {
        return;
    }
    // One step back towards pure red, it would no longer stand out.
    const bool eclairci = marqueur.red() == 255;
    const QColor avant = eclairci ? QColor(255, marqueur.green() - 1, marqueur.blue() - 1)
                                  : QColor(marqueur.red() + 1, 0, 0);
    QVERIFY2(eclairci ? marqueur.green() == marqueur.blue() : marqueur.green() == 0,
             qPrintable(marqueur.name()));
    QVERIFY2(rapportDeContraste(avant, fond) < 3, qPrintable(avant.name()));
}

void TestCouleurs::textesLisibles_data() {
    QTest::addColumn<QPalette>("bureau");
    QTest::addColumn<QPalette::ColorRole>("texte");
    QTest::addColumn<QPalette::ColorRole>("fond");
    QTest::addColumn<QColor>("attendu");

    QPalette illisible = paletteSombre();
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        illisible.setColor(groupe, QPalette::WindowText, QColor(0x50, 0x50, 0x50));
        illisible.setColor(groupe, QPalette::ButtonText, QColor(0x60, 0x60, 0x60));
        illisible.setColor(groupe, QPalette::Text, QColor(0x70, 0x70, 0x70));
        illisible.setColor(groupe, QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
        illisible.setColor(groupe, QPalette::HighlightedText, QColor(0x20, 0x70, 0x9a));
    }
    // The labels lie on the window, which takes the button colour, not the window's.
    QTest::newRow("étiquettes") << illisible << QPalette::WindowText << QPalette::Button
                                << QColor(Qt::white);
    QTest::newRow("boutons") << illisible << QPalette::ButtonText << QPalette::Button
                             << QColor(Qt::white);
    QTest::newRow("case, fond clair")
        << illisible << QPalette::Text << QPalette::Base << QColor(Qt::black);
    QTest::newRow("sélection") << illisible << QPalette::HighlightedText << QPalette::Highlight
                               << QColor(Qt::white);
    QTest::newRow("darker, déjà lisible")
        << paletteSombre() << QPalette::WindowText << QPalette::Button << QColor(Qt::white);
    QTest::newRow("contraste élevé, déjà lisible")
        << paletteContrasteEleve() << QPalette::HighlightedText << QPalette::Highlight
        << QColor(Qt::black);
}

// Every text stands 4.5:1 from what it is drawn on, in the active and inactive
// window alike; greyed-out texts keep their faint colour.
void TestCouleurs::textesLisibles() {
    QFETCH(QPalette, bureau);
    QFETCH(QPalette::ColorRole, texte);
    QFETCH(QPalette::ColorRole, fond);
    QFETCH(QColor, attendu);

    const QPalette jeu = paletteDuJeu(bureau);
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(jeu.color(groupe, QPalette::Window), bureau.color(QPalette::Button));
        QCOMPARE(jeu.color(groupe, texte), attendu);
        QVERIFY(rapportDeContraste(jeu.color(groupe, texte), bureau.color(groupe, fond)) >= 4.5);
        QCOMPARE(jeu.color(groupe, fond), bureau.color(groupe, fond));
    }
    QCOMPARE(jeu.color(QPalette::Disabled, texte), bureau.color(QPalette::Disabled, texte));
}

void TestCouleurs::casDePalettes() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QRgb>("trait");
    QTest::addColumn<bool>("rougePur");

    QTest::newRow("clair") << paletteClaire_ << noir << true;
    QTest::newRow("darker") << paletteSombre() << blanc << false;
    QTest::newRow("contraste élevé") << paletteContrasteEleve() << blanc << true;
}

void TestCouleurs::dessinsSurLaFenetre_data() {
    casDePalettes();
}

// From the window's pixels: the line's rows, a mark, a tick, point A's cross and
// letter, the right position and the disc's outline, each 3:1 from the window.
void TestCouleurs::dessinsSurLaFenetre() {
    QFETCH(QPalette, palette);
    QFETCH(QRgb, trait);
    QFETCH(bool, rougePur);

    const PaletteDuBureau bureau(palette);
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    const QImage image = vueDeLaDroite(fm);
    QVERIFY(!image.isNull());

    const QRgb fond = pixel(image, 30, 300);
    QCOMPARE(enTexte(fond), palette.color(QPalette::Button).name());

    struct Point {
        const char* quoi;
        int x, y;
    };
    const std::array encreDuTrait{
        Point{"la droite, ligne 352", 80, 352},
        Point{"la droite, ligne 353", 80, 353},
        Point{"le repère de -2,1", 92, 344},
        Point{"le trait de -2", 111, 330},
        Point{"le trait de 2", 913, 366},
        Point{"la croix du point A", gauchePoint, 343},
        Point{"le centre de la croix", gauchePoint + 9, 352},
        Point{"la lettre A", gauchePoint + 11, 374},
        Point{"le tour du disque", 540, 428},
    };
    for (const Point& p : encreDuTrait) {
        QCOMPARE(enTexte(pixel(image, p.x, p.y)), enTexte(trait));
        QVERIFY2(rapportDeContraste(pixel(image, p.x, p.y), fond) >= 3, p.quoi);
    }

    const QRgb marqueur = pixel(image, gaucheJuste, 343);
    QCOMPARE(pixel(image, gaucheJuste + 11, 374), marqueur);
    QCOMPARE(marqueur == rouge, rougePur);
    QVERIFY(rapportDeContraste(marqueur, fond) >= 3);
    QVERIFY(marqueur != trait);

    // The disc's fill is the game's state, the same on every desktop.
    QCOMPARE(enTexte(pixel(image, 540, 440)), enTexte(rouge));

    // Nothing around the line keeps another colour: no black left on a dark window.
    for (int y = 326; y < 400; ++y) {
        for (int x = 72; x < 985; ++x) {
            const QRgb couleur = pixel(image, x, y);
            QVERIFY2(
                couleur == fond || couleur == trait || couleur == marqueur,
                qPrintable(QStringLiteral("x %1, y %2: %3").arg(x).arg(y).arg(enTexte(couleur))));
        }
    }
}

void TestCouleurs::textesSurLaFenetre_data() {
    casDePalettes();
}

// Each text is drawn in a colour that stands 4.5:1 from its background, and the
// strongest pixel of a label's glyphs shows it.
void TestCouleurs::textesSurLaFenetre() {
    QFETCH(QPalette, palette);

    const PaletteDuBureau bureau(palette);
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    const QImage image = vueDeLaDroite(fm);
    QVERIFY(!image.isNull());

    for (Controle c : {Controle::welcome, Controle::consigne, Controle::Label1, Controle::l01,
                       Controle::depart, Controle::ok, Controle::quit, Controle::rep}) {
        const QWidget* w = fm.controle(c);
        const QColor texte = w->palette().color(w->foregroundRole());
        const QColor fond = w->palette().color(w->backgroundRole());
        QVERIFY2(rapportDeContraste(texte, fond) >= 4.5, jeu::nomControle(c).data());
    }

    const QRgb fond = pixel(image, 30, 300);
    for (Controle c : {Controle::consigne, Controle::Label1, Controle::l01}) {
        const QRect boite = fm.controle(c)->geometry();
        double plusFort = 1;
        for (int y = boite.top(); y <= boite.bottom(); ++y) {
            for (int x = boite.left(); x <= boite.right(); ++x) {
                plusFort = std::max(plusFort, rapportDeContraste(pixel(image, x, y), fond));
            }
        }
        QVERIFY2(plusFort >= 4.5, jeu::nomControle(c).data());
    }
}

// Dark at night, light again in the morning: the window follows each change of
// the desktop's palette, and comes back to exactly what it showed.
void TestCouleurs::changementDePaletteEnCours() {
    const PaletteDuBureau bureau(paletteClaire_);
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    const QImage claire = vueDeLaDroite(fm);
    QVERIFY(!claire.isNull());
    QCOMPARE(pixel(claire, 80, 352), noir);

    // Qt tells the windows of a new palette through the event queue.
    QApplication::setPalette(paletteSombre());
    QCoreApplication::processEvents();
    const QImage sombre = surfaceDe(fm)->grab().toImage();
    QCOMPARE(enTexte(pixel(sombre, 30, 300)), QStringLiteral("#424245"));
    QCOMPARE(pixel(sombre, 80, 352), blanc);
    QCOMPARE(pixel(sombre, gauchePoint, 343), blanc);
    QVERIFY(pixel(sombre, gaucheJuste, 343) != rouge);
    QCOMPARE(fm.controle(Controle::consigne)->palette().color(QPalette::WindowText),
             QColor(Qt::white));

    QApplication::setPalette(paletteClaire_);
    QCoreApplication::processEvents();
    QCOMPARE(surfaceDe(fm)->grab().toImage(), claire);
}

void TestCouleurs::encreDuPouce_data() {
    QTest::addColumn<QColor>("trait");
    QTest::addColumn<QColor>("sillon");
    QTest::addColumn<QColor>("rempli");
    QTest::addColumn<bool>("celleDuTrait");

    // darker: the white line's ink stands out from its grey groove and its blue fill.
    QTest::newRow("darker") << QColor(Qt::white) << QColor(0x42, 0x42, 0x45)
                            << QColor(0x12, 0x60, 0x8a) << true;
    // White on a yellow fill, 1.07:1: no ink stands out from black and yellow but a grey.
    QTest::newRow("contraste élevé, sélection jaune")
        << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::yellow) << false;
    QTest::newRow("contraste élevé, sélection blanche")
        << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::white) << false;
    // A black window with a dark blue selection: white still stands out from both.
    QTest::newRow("contraste élevé, sélection bleu nuit")
        << QColor(Qt::white) << QColor(Qt::black) << QColor(0, 0, 0x80) << true;
}

// The line's ink where it stands 3:1 from both sides of the groove; otherwise
// the grey that stands furthest from both, which here still reaches 3:1.
void TestCouleurs::encreDuPouce() {
    QFETCH(QColor, trait);
    QFETCH(QColor, sillon);
    QFETCH(QColor, rempli);
    QFETCH(bool, celleDuTrait);

    const QColor encre = ::encreDuPouce(trait, sillon, rempli);
    QCOMPARE(encre == trait, celleDuTrait);
    const auto ecart = [&sillon, &rempli](const QColor& c) {
        return std::min(rapportDeContraste(c, sillon), rapportDeContraste(c, rempli));
    };
    QVERIFY2(ecart(encre) >= 3, qPrintable(encre.name()));
    if (celleDuTrait) {
        return;
    }
    QCOMPARE(encre.red(), encre.green());
    QCOMPARE(encre.green(), encre.blue());
    // Neither grey beside it stands further from both.
    for (const int voisin : {encre.red() - 1, encre.red() + 1}) {
        QVERIFY(ecart(QColor(voisin, voisin, voisin)) <= ecart(encre));
    }
}

void TestCouleurs::pouceSurLeSillon_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<double>("echelle");
    // Left of the thumb the groove is filled, in the selection's colour; right of
    // it, bare.
    QTest::addColumn<bool>("cotePlein");

    const std::array cas{std::pair{"darker", paletteSombre()},
                         std::pair{"contraste élevé", paletteContrasteEleve()}};
    for (const auto& [nom, palette] : cas) {
        for (const double echelle : {1.0, 1.74}) {
            for (const bool plein : {false, true}) {
                QTest::addRow("%s%s, sillon %s", nom, echelle == 1 ? "" : ", tableau",
                              plein ? "plein" : "nu")
                    << palette << echelle << plein;
            }
        }
    }
}

// On a dark desktop the slider's thumb is outlined in an ink that stands 3:1
// from the groove on either side of it, filled or bare, at the design's scale
// and grown. The figures go to the log.
void TestCouleurs::pouceSurLeSillon() {
    QFETCH(QPalette, palette);
    QFETCH(double, echelle);
    QFETCH(bool, cotePlein);

    const PaletteDuBureau bureau(palette);
    Potard curseur(nullptr);
    // As the window's surface gives it to its slider.
    curseur.setPalette(paletteDuJeu(QApplication::palette()));
    curseur.setProperty(proprieteEchelle, echelle);
    curseur.resize(qRound(913 * echelle), curseur.sizeHint().height());
    curseur.setValue(440);
    const QImage image = curseur.grab().toImage();

    const QRect pouce = partieDuCurseur(curseur, QStyle::SC_SliderHandle);
    const int y = partieDuCurseur(curseur, QStyle::SC_SliderGroove).center().y();
    // The outline's side, as thick as the scale, a pixel inside the thumb's box,
    // and the groove a few pixels past the box.
    const int epaisseur = std::max(1, qRound(echelle));
    const int bord = cotePlein ? pouce.left() + 1 : pouce.right() - epaisseur;
    const QRgb trait = pixel(image, bord, y);
    QVERIFY(trait != noir);
    const QPalette jeu = curseur.palette();
    const QColor fond = jeu.color(QPalette::Window);
    QCOMPARE(enTexte(trait), ::encreDuPouce(encresSur(fond, jeu.color(QPalette::WindowText)).trait,
                                            fond, jeu.color(QPalette::Highlight))
                                 .name());
    for (int x = bord; x < bord + epaisseur; ++x) {
        QCOMPARE(enTexte(pixel(image, x, y)), enTexte(trait));
    }
    const QRgb sillon = pixel(image, cotePlein ? pouce.left() - 4 : pouce.right() + 4, y);
    const double rapport = rapportDeContraste(trait, sillon);
    qInfo("outline %s, groove %s: %.2f:1", qPrintable(enTexte(trait)), qPrintable(enTexte(sillon)),
          rapport);
    QVERIFY2(rapport >= 3, qPrintable(QStringLiteral("%1 sur %2: %3")
                                          .arg(enTexte(trait), enTexte(sillon))
                                          .arg(rapport, 0, 'f', 2)));
    // The outline also stands out from the window around the slider.
    QVERIFY(rapportDeContraste(trait, fond) >= 3);
}

KORVELANE_QTEST_MAIN(TestCouleurs)

#include "test_couleurs.moc"
