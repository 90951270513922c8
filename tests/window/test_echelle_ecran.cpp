// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a dense screen, and maximised on a screen larger than the design.
// Qt scales every control, picture and position by the device-pixel ratio, and
// the window its surface by its own scale; the game's own pixel positions must
// keep landing on the same device pixels as the line picture's marks, whole
// factor or not, and every mark, tick and stretch of the line must keep one width.
//
// Where a design coordinate lands: x becomes (o + x·e)·s on the device, where e
// is the surface's scale and o the margin that centres it, and a boundary that
// falls inside a device pixel goes to the nearer pixel edge, a half going right,
// which is how Qt rounds a widget's rectangle. So at the design's own scale
// window column X shows on the device columns from ⌊X·s + ½⌋ to ⌊(X + 1)·s + ½⌋ − 1:
// exactly s of them at a whole ratio, one or two at 1.25 and 1.5; at e = 1.77 one
// or two as well. The pictures' straight strokes are the exception: a tenth mark,
// a tick's bar and the line's two rows are each their design width times e·s,
// rounded, device pixels wide (at least one), centred from the device edge of the
// window pixel their centre falls in (traits.h): a mark starts on the edge of its
// window column, and is one or two device pixels wide at 1.77 for all 44 marks
// alike. Point A is on the mark of v when the cross's centre, the left edge of
// the picture's column 10, is the mark's first device column, both being the
// edge of window column 20 × v + 512.

#include "application_essai.h"
#include "disposition.h"
#include "etiquette.h"
#include "tfm.h"
#include "traits.h"

#include <QPainter>
#include <QScrollArea>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

using jeu::Controle;

namespace {

constexpr QRgb noir = qRgb(0, 0, 0);
constexpr QRgb rouge = qRgb(255, 0, 0);

// The number line, its ticks and its two numbers, and point A.
constexpr std::array groupeDeLaDroite{Controle::dg,  Controle::g01, Controle::g02,
                                      Controle::g03, Controle::g04, Controle::g05,
                                      Controle::l01, Controle::l02, Controle::pt};

// Every label, with a value in the one that starts empty.
constexpr std::array etiquettes{Controle::welcome, Controle::consigne, Controle::indic,
                                Controle::absc,    Controle::l01,      Controle::l02,
                                Controle::Label1,  Controle::Label2};

// Point A's picture: the letter's first row shows columns 11 and 12, its second
// row columns 10 to 12, and nothing else of the window is drawn there.
constexpr int hautDuPoint = 343;
constexpr int premiereLigneDuA = hautDuPoint + 31;
constexpr int deuxiemeLigneDuA = hautDuPoint + 32;
// The line picture's second row: only the marks and the ticks are black there,
// and point A's cross only at its columns 1 to 3 and 16 to 18.
constexpr int ligneDesReperes = 345;
// The two rows of the line.
constexpr int ligneDeLaDroite = 352;

// Everything the line group draws, from point A's leftmost place to the slider.
constexpr QRect zoneDeLaDroite(62, 328, 923, 72);

qreal echelleDemandee() {
    bool lu = false;
    const double facteur = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&lu);
    return lu ? facteur : 1.0;
}

// One axis from design pixels to device pixels: the device-pixel ratio, and the
// surface's scale and margin on that axis. A ratio alone maps window pixels.
struct Axe {
    Axe(qreal densite, qreal echelle = 1, int origine = 0)
        : densite(densite), echelle(echelle), origine(origine) {}
    qreal densite;
    qreal echelle;
    int origine;
};

int versAppareil(int x, const Axe& a) {
    return static_cast<int>(std::floor((a.origine + x * a.echelle) * a.densite + 0.5));
}

QList<int> pixelsDe(int x, const Axe& a) {
    QList<int> pixels;
    for (int d = versAppareil(x, a); d < versAppareil(x + 1, a); ++d) {
        pixels << d;
    }
    return pixels;
}

jeu::Axe versLeJeu(const Axe& a) {
    return {a.origine * a.densite, a.echelle * a.densite};
}

// The device pixels of a straight stroke over window pixels debut to fin, by the
// pictures' stroke rule.
QList<int> pixelsDuTrait(int debut, int fin, const Axe& a) {
    const jeu::Etendue e = jeu::trait(versLeJeu(a), debut, fin);
    QList<int> pixels;
    for (int d = e.debut; d < e.fin; ++d) {
        pixels << d;
    }
    return pixels;
}

QRect rectangleAppareil(const QRect& r, const Axe& ax, const Axe& ay) {
    const int gauche = versAppareil(r.left(), ax);
    const int haut = versAppareil(r.top(), ay);
    return {gauche, haut, versAppareil(r.left() + r.width(), ax) - gauche,
            versAppareil(r.top() + r.height(), ay) - haut};
}

QRect rectangleAppareil(const QRect& r, qreal s) {
    return rectangleAppareil(r, s, s);
}

// The device row through the middle of design row y: whatever the rounding, it
// shows that row and no other, a design pixel being at least one device pixel.
int milieuAppareil(int y, const Axe& a) {
    return static_cast<int>(std::floor((a.origine + (y + 0.5) * a.echelle) * a.densite));
}

// Maximised, the window fills the screen it is given, and scales its surface.
bool maximisee() {
    return qEnvironmentVariableIsSet("ECHELLE_ECRAN_MAXIMISEE");
}

QRgb couleur(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xff000000u;
}

bool estNoir(const QImage& image, int x, int y) {
    return couleur(image, x, y) == noir;
}

QList<int> colonnesNoires(const QImage& image, int ligne, int de, int a) {
    QList<int> colonnes;
    for (int d = de; d < a; ++d) {
        if (estNoir(image, d, ligne)) {
            colonnes << d;
        }
    }
    return colonnes;
}

// The runs of black along a device row, from de to before a.
QList<jeu::Etendue> plagesNoires(const QImage& image, int ligne, int de, int a) {
    QList<jeu::Etendue> plages;
    for (int d : colonnesNoires(image, ligne, de, a)) {
        if (!plages.isEmpty() && plages.back().fin == d) {
            ++plages.back().fin;
        } else {
            plages.append({d, d + 1});
        }
    }
    return plages;
}

// A stroke of n design pixels at this factor: n times it, rounded, at least one.
int largeurAttendue(int n, qreal facteur) {
    return std::max(1, static_cast<int>(std::floor(n * facteur + 0.5)));
}

QWidget* surfaceDe(const Tfm& fm) {
    const auto* zone = qobject_cast<QScrollArea*>(fm.centralWidget());
    return zone != nullptr ? zone->widget() : nullptr;
}

QString nomDe(Controle c) {
    return QString::fromUtf8(jeu::nomControle(c));
}

// What the window shows of its pictures over zone, device pixel by device pixel:
// each shown picture's rectangles by the pictures' rules, from its place in the
// design, in drawing order, over the window's colour.
QImage dessinsAttendus(const Tfm& f, const QRect& zone, const Axe& ax, const Axe& ay, QRgb fond) {
    QImage attendue(zone.size(), QImage::Format_RGB32);
    attendue.fill(fond);
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.genre != jeu::Genre::image || !f.controle(d.controle)->isVisible()) {
            continue;
        }
        const jeu::Taille boite{d.place.largeur, d.place.hauteur};
        std::vector<jeu::Pave> paves;
        jeu::paver(jeu::planDe(jeu::dessinDe(d.motif), boite), f.gauche(d.controle), d.place.haut,
                   boite, versLeJeu(ax), versLeJeu(ay), paves);
        for (const jeu::Pave& p : paves) {
            const QRect r = QRect(QPoint(p.gauche, p.haut), QPoint(p.droite - 1, p.bas - 1)) & zone;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    attendue.setPixel(x - zone.left(), y - zone.top(), 0xff000000u | p.couleur);
                }
            }
        }
    }
    return attendue;
}

} // namespace

Q_DECLARE_METATYPE(jeu::Controle)

class TestEchelleEcran : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tfm> fm;
    QWidget* surface = nullptr;
    qreal s = 1;
    // From design pixels to the device's, across and down.
    Axe ax{1};
    Axe ay{1};

    // The surface as the screen gets it, in device pixels.
    QImage vue() const { return surface->grab().toImage(); }

private slots:
    void initTestCase();
    void cleanupTestCase() { fm.reset(); }
    void leRapportEstCeluiDemande();
    void laCroixEstSurLeRepere_data();
    void laCroixEstSurLeRepere();
    void lesDessinsSontNetsEtAlignes_data();
    void lesDessinsSontNetsEtAlignes();
    void lesTraitsSontEgaux();
    void aucuneEtiquetteNEstRognee_data();
    void aucuneEtiquetteNEstRognee();
};

void TestEchelleEcran::initTestCase() {
    fm = std::make_unique<Tfm>(QStringLiteral("Essai"), [] { return 1U; });
    if (maximisee()) {
        fm->showMaximized();
    } else {
        fm->resize(1100, 800);
        fm->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(fm.get()));
    surface = surfaceDe(*fm);
    QVERIFY(surface != nullptr);
    s = surface->devicePixelRatioF();
    QCOMPARE(fm->echelle() > 1.3, maximisee());
    ax = Axe(s, fm->echelle(), fm->origine().x());
    ay = Axe(s, fm->echelle(), fm->origine().y());
    for (Controle c : groupeDeLaDroite) {
        fm->montrer(c, true);
    }
}

// Otherwise every run would test the same ratio.
void TestEchelleEcran::leRapportEstCeluiDemande() {
    // Qt keeps the factor to a few decimals.
    QVERIFY2(std::abs(s - echelleDemandee()) < 1e-4, qPrintable(QString::number(s)));
    const QImage image = vue();
    QCOMPARE(image.devicePixelRatio(), s);
    QCOMPARE(image.size(), rectangleAppareil(QRect(QPoint(), surface->size()), s).size());
    QVERIFY(surface->width() >= 985);
}

void TestEchelleEcran::laCroixEstSurLeRepere_data() {
    QTest::addColumn<int>("v");
    for (int v = -21; v <= 22; ++v) {
        QTest::addRow("v = %d", v) << v;
    }
}

void TestEchelleEcran::laCroixEstSurLeRepere() {
    QFETCH(int, v);
    const int gauche = 20 * v + 502;
    const int repere = 20 * v + 512;
    fm->placerGauche(Controle::pt, gauche);
    QCOMPARE(fm->gauche(Controle::pt), gauche);
    const QImage image = vue();
    // The mark, a stroke one window pixel wide, from the edge of its window column.
    const QList<int> attendues = pixelsDuTrait(repere, repere + 1, ax);
    QVERIFY(!attendues.isEmpty());
    QCOMPARE(attendues.front(), versAppareil(repere, ax));

    // Column 10 of the cross is the column that the letter's second row adds to
    // its first: measured from what is drawn, not from the rule. A letter has no
    // straight strokes: its columns keep the edge rule, and the left edge of
    // column 10, the cross's centre, is the mark's first device column.
    const int de = versAppareil(gauche, ax) - 1;
    const int a = versAppareil(gauche + 20, ax) + 1;
    const QList<int> avant = colonnesNoires(image, milieuAppareil(premiereLigneDuA, ay), de, a);
    QList<int> colonne10;
    for (int d : colonnesNoires(image, milieuAppareil(deuxiemeLigneDuA, ay), de, a)) {
        if (!avant.contains(d)) {
            colonne10 << d;
        }
    }
    QCOMPARE(colonne10, pixelsDe(repere, ax));
    QCOMPARE(colonne10.front(), attendues.front());

    // Between the cross's arms, the line's second row shows the mark alone, or the
    // tick standing on it for the whole values.
    const QList<int> repereVu =
        colonnesNoires(image, milieuAppareil(ligneDesReperes, ay), versAppareil(gauche + 5, ax),
                       versAppareil(gauche + 15, ax));
    if (v % 10 != 0) {
        QCOMPARE(repereVu, attendues);
    } else {
        // The tick's bar is three columns wide, centred on the mark but for the
        // tick of 1, which starts on it.
        const int barre = v == 10 ? repere : repere - 1;
        QCOMPARE(repereVu, pixelsDuTrait(barre, barre + 3, ax));
    }

    // Left of the cross, the line's two rows are a stroke over window rows 352 and 353.
    QList<int> lignes;
    const int colonne = milieuAppareil(repere - 15, ax);
    for (int e = versAppareil(ligneDesReperes, ay); e < versAppareil(ligneDeLaDroite + 10, ay);
         ++e) {
        if (estNoir(image, colonne, e)) {
            lignes << e;
        }
    }
    QCOMPARE(lignes, pixelsDuTrait(ligneDeLaDroite, ligneDeLaDroite + 2, ay));
}

void TestEchelleEcran::lesDessinsSontNetsEtAlignes_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("juste");
    QTest::addColumn<bool>("avecJuste");
    QTest::addRow("A sur -2,1") << -21 << 0 << false;
    QTest::addRow("A sur -0,7, juste sur 0,4") << -7 << 4 << true;
    QTest::addRow("A sur 0") << 0 << 0 << false;
    QTest::addRow("A et juste sur 1") << 10 << 10 << true;
    QTest::addRow("A sur 1,3, juste sur 1,2") << 13 << 12 << true;
    QTest::addRow("A sur 2,2") << 22 << 0 << false;
}

// Drawn on the device exactly as the pictures' rules give each shown picture from
// its place in the design, in drawing order: the line, its ticks and both points
// keep their places against one another, and no pixel is blended.
void TestEchelleEcran::lesDessinsSontNetsEtAlignes() {
    QFETCH(int, v);
    QFETCH(int, juste);
    QFETCH(bool, avecJuste);
    fm->placerGauche(Controle::pt, 20 * v + 502);
    fm->placerGauche(Controle::pt2, 20 * juste + 502);
    fm->montrer(Controle::pt2, avecJuste);
    const QImage image = vue();
    const QRgb fond = surface->palette().color(QPalette::Window).rgb();
    const QRect zone = rectangleAppareil(zoneDeLaDroite, ax, ay);
    const QImage reference = dessinsAttendus(*fm, zone, ax, ay, fond);
    fm->montrer(Controle::pt2, false);

    for (int e = zone.top(); e <= zone.bottom(); ++e) {
        for (int d = zone.left(); d <= zone.right(); ++d) {
            const QRgb vu = couleur(image, d, e);
            const QRgb voulu = couleur(reference, d - zone.left(), e - zone.top());
            if (vu != voulu) {
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2: %3 au lieu de %4")
                                     .arg(d)
                                     .arg(e)
                                     .arg(vu, 8, 16)
                                     .arg(voulu, 8, 16)));
            }
            if (vu != fond && vu != noir && vu != rouge) {
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1, %2 mêlé: %3").arg(d).arg(e).arg(vu, 8, 16)));
            }
        }
    }

    // At a whole ratio, every window pixel is a square block of one colour.
    const int entier = static_cast<int>(s);
    if (entier != s || fm->echelle() != 1) {
        return;
    }
    for (int y = zoneDeLaDroite.top(); y <= zoneDeLaDroite.bottom(); ++y) {
        for (int x = zoneDeLaDroite.left(); x <= zoneDeLaDroite.right(); ++x) {
            const QRgb coin = couleur(image, x * entier, y * entier);
            for (int i = 0; i < entier * entier; ++i) {
                QCOMPARE(couleur(image, x * entier + i % entier, y * entier + i / entier), coin);
            }
        }
    }
}

// Every tenth mark one width, every tick one width, the line one thickness and
// the marks spaced evenly to a device pixel, measured on the screen alone: a mark
// bolder than the others would read as meaning something. The figures go to the log.
void TestEchelleEcran::lesTraitsSontEgaux() {
    const qreal facteur = fm->echelle() * s;
    constexpr std::array dessus{Controle::g01, Controle::g02, Controle::g03,
                                Controle::g04, Controle::g05, Controle::pt};
    for (Controle c : dessus) {
        fm->montrer(c, false);
    }
    const QImage droite = vue();
    for (Controle c : dessus) {
        fm->montrer(c, true);
    }
    const QImage graduee = vue();

    // The marks through the line picture's third row, left of the arrow head.
    const QList<jeu::Etendue> reperes =
        plagesNoires(droite, milieuAppareil(346, ay), versAppareil(72, ax), versAppareil(957, ax));
    QCOMPARE(reperes.size(), 44);
    std::set<int> largeurs;
    std::set<int> ecarts;
    for (qsizetype i = 0; i < reperes.size(); ++i) {
        largeurs.insert(reperes[i].fin - reperes[i].debut);
        if (i > 0) {
            ecarts.insert(reperes[i].debut - reperes[i - 1].debut);
        }
    }
    QCOMPARE(largeurs, std::set<int>{largeurAttendue(1, facteur)});
    QVERIFY(*ecarts.rbegin() - *ecarts.begin() <= 1);

    // Between the marks, the line's device rows, column by column.
    std::set<std::pair<int, int>> lignes;
    const int haut = versAppareil(344, ay);
    const int bas = versAppareil(364, ay);
    for (qsizetype i = 0; i + 1 < reperes.size(); ++i) {
        for (int d = reperes[i].fin; d < reperes[i + 1].debut; ++d) {
            QList<int> noires;
            for (int e = haut; e < bas; ++e) {
                if (estNoir(droite, d, e)) {
                    noires << e;
                }
            }
            QVERIFY(!noires.isEmpty());
            QCOMPARE(noires.back() - noires.front() + 1, noires.size());
            lignes.insert({noires.front(), noires.back() + 1});
        }
    }
    QCOMPARE(lignes.size(), std::size_t{1});
    const int epaisseur = lignes.begin()->second - lignes.begin()->first;
    QCOMPARE(epaisseur, largeurAttendue(2, facteur));

    // The ticks above the line, where nothing else is drawn.
    const QList<jeu::Etendue> graduations =
        plagesNoires(graduee, milieuAppareil(330, ay), versAppareil(72, ax), versAppareil(977, ax));
    QCOMPARE(graduations.size(), 5);
    std::set<int> largeursDesGraduations;
    for (const jeu::Etendue& g : graduations) {
        largeursDesGraduations.insert(g.fin - g.debut);
    }
    QCOMPARE(largeursDesGraduations, std::set<int>{largeurAttendue(3, facteur)});

    qInfo("× %.3f: tenth marks %d px, spaced %d to %d px; unit ticks %d px; line %d px", facteur,
          *largeurs.begin(), *ecarts.begin(), *ecarts.rbegin(), *largeursDesGraduations.begin(),
          epaisseur);
}

void TestEchelleEcran::aucuneEtiquetteNEstRognee_data() {
    QTest::addColumn<Controle>("etiquette");
    QTest::addColumn<QString>("texte");
    for (Controle c : etiquettes) {
        if (c != Controle::absc) {
            QTest::newRow(qPrintable(nomDe(c))) << c << QString();
        }
    }
    for (const char* valeur : {"-2,1", "0", "1,7", "-0,4", "22"}) {
        QTest::addRow("absc = %s", valeur) << Controle::absc << QString::fromUtf8(valeur);
    }
    // The instruction's other two texts, which end in other glyphs than ":".
    for (const char* consigne : {"Quelle est l'abscisse du point A ?", "L'abscisse de A est :"}) {
        QTest::addRow("consigne = %s", consigne)
            << Controle::consigne << QString::fromUtf8(consigne);
    }
}

namespace {

// Where the label draws its text in the window: inside its box, past its margins.
QRect rectangleDuTexte(const QLabel* label) {
    return label->contentsRect().translated(label->pos());
}

// The label's text drawn as the label draws it, at its place in the window, in
// its font and colour at this ratio, but with nothing to cut it off: the device
// pixels of its ink.
QRect encreEntiere(const QLabel* label, QSize tailleAppareil, qreal s) {
    QImage image(tailleAppareil, QImage::Format_RGB32);
    image.setDevicePixelRatio(s);
    const QRgb fond = label->palette().color(QPalette::Window).rgb() | 0xff000000u;
    image.fill(fond);
    QPainter peintre(&image);
    peintre.setFont(label->font());
    peintre.setPen(label->palette().color(QPalette::WindowText));
    const int drapeaux = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip |
                         (label->wordWrap() ? Qt::TextWordWrap : 0);
    peintre.drawText(rectangleDuTexte(label), drapeaux, label->text());
    peintre.end();

    const QRect autour =
        rectangleAppareil(label->geometry().adjusted(-20, -20, 20, 20), s) & image.rect();
    QRect encre;
    for (int e = autour.top(); e <= autour.bottom(); ++e) {
        for (int d = autour.left(); d <= autour.right(); ++d) {
            if (couleur(image, d, e) != fond) {
                encre |= QRect(d, e, 1, 1);
            }
        }
    }
    return encre;
}

QString enTexte(const QRect& r) {
    return QStringLiteral("%1, %2 à %3, %4")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom());
}

} // namespace

// The box, in device pixels, holds all the ink of its text at this ratio, and the
// window shows every pixel of that ink: a glyph cut at the box's edge would lose
// some. The last glyph may well reach the box's last column without being cut.
// At the design's own scale the text stays at the design's corner, the box
// growing around it where it must.
void TestEchelleEcran::aucuneEtiquetteNEstRognee() {
    QFETCH(Controle, etiquette);
    QFETCH(QString, texte);
    auto* label = static_cast<Etiquette*>(fm->controle(etiquette));
    if (!texte.isEmpty()) {
        fm->ecrire(etiquette, texte.toStdString());
    }
    QVERIFY(!label->text().isEmpty());
    fm->montrer(etiquette, true);
    if (fm->echelle() == 1) {
        const jeu::Rectangle& place = jeu::dispositionDe(etiquette).place;
        QCOMPARE(rectangleDuTexte(label).topLeft(), QPoint(place.gauche, place.haut));
    }

    const QRect boite = rectangleAppareil(label->geometry(), s);
    const QImage image = vue();
    const QRect encre = encreEntiere(label, image.size(), s);
    const QString cas = QStringLiteral("encre %1, boîte %2").arg(enTexte(encre), enTexte(boite));
    QVERIFY2(!encre.isEmpty(), qPrintable(cas));
    QVERIFY2(boite.contains(encre), qPrintable(cas));

    const QRgb fond = label->palette().color(QPalette::Window).rgb() | 0xff000000u;
    QRect montree;
    for (int e = boite.top(); e <= boite.bottom(); ++e) {
        for (int d = boite.left(); d <= boite.right(); ++d) {
            if (couleur(image, d, e) != fond) {
                montree |= QRect(d, e, 1, 1);
            }
        }
    }
    QCOMPARE(montree, encre);
}

KORVELANE_QTEST_MAIN(TestEchelleEcran)

#include "test_echelle_ecran.moc"
