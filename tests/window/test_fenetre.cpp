// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the desktop's window.

#include "application_essai.h"
#include "bouton.h"
#include "controle.h"
#include "dessins_qt.h"
#include "disque.h"
#include "graine_voulue.h"
#include "potard.h"
#include "tfm.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>

using jeu::Controle;

namespace {

// qRgb() sets alpha to 255, so these compare equal to what pixel() returns after it forces the
// alpha byte.
constexpr QRgb noir = qRgb(0, 0, 0);
constexpr QRgb rouge = qRgb(255, 0, 0);

// Texts that only the pupil reads, kept here letter for letter.
const QString texteAccueil = QStringLiteral(
    "Bienvenue dans KORVELANE. Vous devez placer ou lire des nombres décimaux sur une droite "
    "graduée. Cliquez sur Nouvelle série. Vous aurez 10 nombres à placer ou à lire, chaque "
    "bonne réponse rapporte 1 point.");
const QString bulleDuPotard =
    QStringLiteral("Vous pouvez déplacer le curseur avec la souris (maintenez le clic gauche) ou "
                   "avec les touches CTRL flèches droites et gauches.");
const QString bulleDuDisque =
    QStringLiteral("Quand le disque est vert, vous pouvez valider votre réponse");

// Walks the list of controls and compares names, since the tables identify a control by text. The
// view's length is passed on because a string_view need not end with a null character. An unknown
// name gives an empty result, which callers check before dereferencing.
std::optional<Controle> controleNomme(const QString& nom) {
    for (Controle c : jeu::tousLesControles) {
        const std::string_view n = jeu::nomControle(c);
        if (QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())) == nom) {
            return c;
        }
    }
    return std::nullopt;
}

// The controls are children of the widget inside the scroll area, so their pos() and a grab() of
// this widget share one coordinate system. Returns null when the central widget is not a
// QScrollArea.
QWidget* surfaceDe(const Tfm& fm) {
    const auto* zone = qobject_cast<QScrollArea*>(fm.centralWidget());
    return zone != nullptr ? zone->widget() : nullptr;
}

// Tries the three text-bearing families in turn. Images, the slider, the progress bar and the disc
// fall through to a null string, which compares equal to the empty text in their table rows.
QString texteDe(const QWidget* w) {
    if (const auto* etiquette = qobject_cast<const QLabel*>(w)) {
        return etiquette->text();
    }
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(w)) {
        return bouton->text();
    }
    if (const auto* boite = qobject_cast<const QLineEdit*>(w)) {
        return boite->text();
    }
    return {};
}

// The box a label takes for its text: one line, an empty text measured as one space.
QSize boiteDuTexte(const QWidget* etiquette, const QString& texte) {
    // Measured with the label's own font rather than the window's, so the result stays right for
    // labels that carry a separate copy.
    const QFontMetrics mesure = etiquette->fontMetrics();
    return {mesure.horizontalAdvance(texte.isEmpty() ? QStringLiteral(" ") : texte),
            mesure.height()};
}

// Forces the alpha byte to 255 so that a comparison depends on red, green and blue alone, whatever
// format the grab came back in.
QRgb pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xff000000u;
}

// Cuts at mid-grey, so the pale edge pixels of smoothed text do not count as ink. qGray weights
// the channels: pure red gives 255 * 11 / 32 = 87 and therefore counts as dark.
bool fonce(QRgb couleur) {
    return qGray(couleur) < 128;
}

// The controls that make up the number line, as the game shows them together.
constexpr std::array groupeDeLaDroite{Controle::dg,  Controle::g01, Controle::g02, Controle::g03,
                                      Controle::g04, Controle::g05, Controle::l01, Controle::l02};

// The size exceeds the 985 by 609 that the controls span with the slider shown, so nothing has to
// scroll. Returns false if the window is not exposed in time; callers must check it before they
// grab pixels.
bool montrerEnGrand(Tfm& fm) {
    fm.resize(1100, 800);
    fm.show();
    return QTest::qWaitForWindowExposed(&fm);
}

// The line's pixels in window coordinates: its two rows from just right of its
// left end to the arrow's tip, a mark every 20 columns, and the arrow head.
bool encreDeLaDroite(int x, int y) {
    // The line picture has its corner at (72, 344), so these are its rows 8 and 9, columns 1 to
    // 899.
    if ((y == 352 || y == 353) && x >= 73 && x <= 971) {
        return true;
    }
    // Marks sit at 72 + 20k for k from 1 to 44, that is from 92 to 952, and are 20 rows high. The
    // bounds on x exclude k = 0 and the multiples of 20 further right.
    if (y >= 344 && y <= 363 && x >= 92 && x <= 952 && (x - 72) % 20 == 0) {
        return true;
    }
    struct Trait {
        int ligne, de, a;
    };
    // Row, first column and last column, both ends included, relative to the picture's corner. {7,
    // 891, 897} means y = 351 and x from 963 to 969. Rows 8 and 9 are absent because the line
    // itself already covers them up to x = 971.
    static constexpr std::array<Trait, 8> fleche{{{4, 885, 888},
                                                  {5, 885, 891},
                                                  {6, 888, 894},
                                                  {7, 891, 897},
                                                  {10, 892, 899},
                                                  {11, 889, 896},
                                                  {12, 885, 892},
                                                  {13, 885, 889}}};
    for (const Trait& t : fleche) {
        if (y == 344 + t.ligne && x >= 72 + t.de && x <= 72 + t.a) {
            return true;
        }
    }
    return false;
}

// Left edges of g01 to g04, then g05. The last must stay last: Scene takes back() as the tick
// drawn over the points. The fourth is 711, not 710, so the spacing cannot be computed.
constexpr std::array bordsDesTraits{110, 310, 510, 711, 910};

// A tick shrunk to 4 × 41: its first column white, the three others dark.
bool encreDuTrait(int bord, int x, int y) {
    // The white column at bord shows whatever lies behind, so it is not ink. For bord = 910 the
    // dark columns are 911 to 913, over 41 rows.
    return x >= bord + 1 && x <= bord + 3 && y >= 328 && y <= 368;
}

// Point A with its left edge at gauche: the cross over the line, the letter A under it.
bool encreDuPoint(int gauche, int x, int y) {
    // Switches to the picture's own coordinates. Points are drawn with their top at y = 343, and
    // ink is confined to 20 columns and 50 rows although the control measures 25 by 57.
    const int c = x - gauche;
    const int r = y - 343;
    if (c < 0 || c >= 20 || r < 0 || r >= 50) {
        return false;
    }
    // Two diagonals, each three pixels wide and clipped at the picture's sides. In row 9 one
    // covers columns 8 to 10 and the other 9 to 11, so the cross is centred on columns 9 and 10.
    if (r <= 20) {
        return std::abs(c - r) <= 1 || (c + r >= 18 && c + r <= 20);
    }
    struct Trait {
        int ligne, de, a;
    };
    // Runs of dark columns per row, both ends included. Two entries with the same row are the two
    // legs: row 38 has 7 to 9 and 11 to 13, leaving column 10 open. Rows 21 to 30 have no entry,
    // which is the gap between cross and letter.
    static constexpr std::array<Trait, 28> lettre{{
        {31, 11, 12}, {32, 10, 12}, {33, 10, 12}, {34, 9, 12},  {35, 8, 13},  {36, 8, 13},
        {37, 7, 13},  {38, 7, 9},   {38, 11, 13}, {39, 6, 8},   {39, 11, 13}, {40, 6, 8},
        {40, 11, 14}, {41, 5, 14},  {42, 4, 14},  {43, 4, 14},  {44, 3, 6},   {44, 12, 15},
        {45, 3, 5},   {45, 12, 15}, {46, 3, 5},   {46, 13, 15}, {47, 2, 5},   {47, 13, 16},
        {48, 2, 4},   {48, 13, 16}, {49, 2, 4},   {49, 14, 15},
    }};
    for (const Trait& t : lettre) {
        if (r == t.ligne && c >= t.de && c <= t.a) {
            return true;
        }
    }
    return false;
}

// What the window shows around the line, drawn in creation order: the line,
// the first four ticks, point A, the right position, and the tick of 2 last.
struct Scene {
    // The two optionals hold the left edges of pt and pt2; an empty one means that point is not
    // expected in the picture.
    QRgb fond;
    std::optional<int> point;
    std::optional<int> juste;

    // Siblings created later are painted on top, so the tests run in reverse creation order and
    // the first ink found decides the colour. Reordering them would change the expected result
    // wherever a red cross meets a black one or the tick of 2.
    QRgb operator()(int x, int y) const {
        if (encreDuTrait(bordsDesTraits.back(), x, y)) {
            return noir;
        }
        if (juste && encreDuPoint(*juste, x, y)) {
            return rouge;
        }
        if (point && encreDuPoint(*point, x, y)) {
            return noir;
        }
        // The bound i + 1 leaves out the last tick, already handled at the top. These four ticks
        // and the line are both black, so their relative order does not affect the result.
        for (std::size_t i = 0; i + 1 < bordsDesTraits.size(); ++i) {
            if (encreDuTrait(bordsDesTraits[i], x, y)) {
                return noir;
            }
        }
        return encreDeLaDroite(x, y) ? noir : fond;
    }
};

// The first pixel of the zone where the image differs from what is expected, or empty.
QString premiereDifference(const QImage& image, const QRect& zone,
                           const std::function<QRgb(int, int)>& attendu) {
    // Goes row by row and stops at the first mismatch, so the message names its topmost pixel.
    // bottom() and right() are the last row and column inside a QRect, hence <=. The zone must lie
    // within the image.
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QRgb obtenu = pixel(image, x, y);
            // The expected colour gets the same forced alpha as pixel(), otherwise a colour given
            // without alpha would differ everywhere. The message prints both as hexadecimal.
            if (obtenu != (attendu(x, y) | 0xff000000u)) {
                return QStringLiteral("x %1, y %2: %3 au lieu de %4")
                    .arg(x)
                    .arg(y)
                    .arg(obtenu, 8, 16)
                    .arg(attendu(x, y) | 0xff000000u, 8, 16);
            }
        }
    }
    return {};
}

// Everything the line and the points can cover, below the labels "0" and "1" and
// above the slider.
const QRect zoneDeLaDroite(QPoint(56, 320), QPoint(990, 399));

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name. Each test builds its own Tfm, since controls are created on first use and one
// left from another test would hide an ordering error. The application palette outlives the
// window, so fenetre() puts it back.
class TestFenetre : public QObject {
    Q_OBJECT

private slots:
    void controles_data();
    void controles();
    void auDepartSeulLAccueilEstFait();
    void police();
    void etiquettesSuiventLeurTexte_data();
    void etiquettesSuiventLeurTexte();
    void accueilSurPlusieursLignes();
    void reglages();
    void ordreDeTabulation_data();
    void ordreDeTabulation();
    void fenetre();
    void etendueDesControles();
    void barresDeDefilement();
    void droiteGraduee();
    void pointSurChaqueGraduation();
    void superposition_data();
    void superposition();
    void chiffresAuDessusDesTraits();
};

// One row per control, tagged with the object name that controles() searches for. The position of
// a row is itself an expected value: inserting or moving one shifts the rank of those that follow.
void TestFenetre::controles_data() {
    QTest::addColumn<int>("rang");
    QTest::addColumn<QByteArray>("classe");
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QPoint>("coin");
    // A side of -1 follows the text. The height may run from the designed one up
    // to hauteurMax, which only the slider uses, as Qt draws it taller.
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<int>("hauteurMax");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("bulle");
    QTest::addColumn<bool>("prendLeFocus");

    int rang = 0;
    // The counter is captured by reference and advanced once per row. The three shorter helpers go
    // through this one, so ranks stay continuous whichever helper adds a row.
    const auto ajouter = [&rang](const char* nom, const char* classe, const char* base, QPoint coin,
                                 QSize taille, int hauteurMax, bool visible, const QString& texte,
                                 const QString& bulle, bool focus) {
        QTest::newRow(nom) << rang++ << QByteArray(classe) << QByteArray(base) << coin << taille
                           << hauteurMax << visible << texte << bulle << focus;
    };
    // Passing the designed height as the maximum too makes the height check exact. Pictures start
    // hidden and take no focus.
    const auto image = [&](const char* nom, QPoint coin, QSize taille) {
        ajouter(nom, "Image", "QWidget", coin, taille, taille.height(), false, {}, {}, false);
    };
    // With the default width both sides are -1 and the size must equal boiteDuTexte(). A given
    // width, as for welcome, fixes that side alone; the wrapped height is checked in
    // accueilSurPlusieursLignes().
    const auto etiquette = [&](const char* nom, QPoint coin, const QString& texte,
                               bool visible = false, int largeur = -1) {
        ajouter(nom, "Etiquette", "QLabel", coin, QSize(largeur, -1), -1, visible, texte, {},
                false);
    };
    const auto bouton = [&](const char* nom, QPoint coin, QSize taille, const QString& texte,
                            bool visible = false) {
        ajouter(nom, "Bouton", "QPushButton", coin, taille, taille.height(), visible, texte, {},
                true);
    };

    // In creation order.
    image("dg", {72, 344}, {905, 25});
    image("g01", {110, 328}, {9, 41});
    image("g02", {310, 328}, {9, 41});
    image("g03", {510, 328}, {9, 41});
    image("g04", {711, 328}, {9, 41});
    etiquette("welcome", {64, 8}, texteAccueil, true, 745);
    image("pt", {62, 343}, {25, 57});
    etiquette("consigne", {56, 232},
              QStringLiteral("Placez le point A de façon à ce que son abscisse soit :"));
    etiquette("indic", {56, 584},
              QStringLiteral("(utilisez la barre de progression pour changer la position de A "
                             "de droite à gauche)"));
    // Starts empty, so its box is expected to be one space wide, not zero.
    etiquette("absc", {456, 232}, QString());
    etiquette("l01", {504, 296}, QStringLiteral("0"));
    etiquette("l02", {712, 296}, QStringLiteral("1"));
    etiquette("Label1", {440, 428}, QStringLiteral("Précision "));
    image("pt2", {30, 343}, {25, 57});
    ajouter("preciz", "Disque", "QWidget", {528, 428}, {25, 25}, 25, false, {}, bulleDuDisque,
            false);
    etiquette("Label2", {640, 264}, QStringLiteral("Votre score"));
    image("g05", {910, 328}, {9, 41});
    bouton("depart", {424, 112}, {121, 33}, QStringLiteral("Nouvelle série"), true);
    // Taller than designed so that Qt can draw its ticks, but ending above "Précision ".
    ajouter("potard", "Potard", "QSlider", {72, 400}, {913, 9}, 28, false, {}, bulleDuPotard, true);
    bouton("valid", {440, 472}, {113, 33}, QStringLiteral("Valider"));
    // Shares one rectangle with valid. Being created later, it lies on top if both are shown.
    bouton("ok", {440, 472}, {113, 33}, QStringLiteral("OK"));
    ajouter("jarre", "QProgressBar", "QProgressBar", {736, 120}, {153, 169}, 169, false, {}, {},
            false);
    bouton("quit", {784, 576}, {121, 33}, QStringLiteral("Quitter"), true);
    ajouter("rep", "QLineEdit", "QLineEdit", {344, 224}, {73, 31}, 31, false, {}, {}, true);
}

void TestFenetre::controles() {
    QFETCH(int, rang);
    QFETCH(QByteArray, classe);
    QFETCH(QByteArray, base);
    QFETCH(QPoint, coin);
    QFETCH(QSize, taille);
    QFETCH(int, hauteurMax);
    QFETCH(bool, visible);
    QFETCH(QString, texte);
    QFETCH(QString, bulle);
    QFETCH(bool, prendLeFocus);
    const QString nom = QString::fromLatin1(QTest::currentDataTag());

    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    QWidget* surface = surfaceDe(fm);
    QVERIFY(surface != nullptr);
    // The hidden controls are made when first used; made here in the reverse of
    // the table's order, each must still take its place among the others.
    for (auto d = jeu::disposition.rbegin(); d != jeu::disposition.rend(); ++d) {
        // Creates the control on the first request; later calls must return the same object, which
        // the comparison with findChild() below confirms.
        fm.controle(d->controle);
    }
    auto* w = fm.findChild<QWidget*>(nom);
    QVERIFY(w != nullptr);
    // The name has to lead to the same widget by two routes, the object tree and the enumeration,
    // so a control filed under another's name is caught.
    const std::optional<Controle> c = controleNomme(nom);
    QVERIFY(c.has_value());
    QCOMPARE(fm.controle(*c), w);

    // The exact class name comes from the meta-object, so a plain QLabel in place of an Etiquette
    // fails here even though inherits() would accept it.
    QCOMPARE(QByteArray(w->metaObject()->className()), classe);
    QVERIFY(w->inherits(base.constData()));
    QCOMPARE(w->parentWidget(), surface);
    // Siblings keep their creation order, which is the order the table lists them in.
    const QList<QWidget*> freres =
        surface->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // A control created twice, or a stray helper widget on the surface, would make this count
    // differ.
    QCOMPARE(freres.size(), jeu::tousLesControles.size());
    QCOMPARE(freres.indexOf(w), rang);

    QCOMPARE(w->pos(), coin);
    if (taille.width() >= 0) {
        QCOMPARE(w->width(), taille.width());
    }
    if (taille.height() >= 0) {
        // For the slider the range is 9 to 28: with its top at 400, a height of 28 ends exactly
        // where Label1 begins at 428. For the other controls with a designed height both bounds
        // are equal.
        QVERIFY2(w->height() >= taille.height() && w->height() <= hauteurMax,
                 qPrintable(QStringLiteral("hauteur %1").arg(w->height())));
    }
    if (taille.width() < 0 && taille.height() < 0) {
        QCOMPARE(w->size(), boiteDuTexte(w, texte));
    }

    // isHidden() is used because the window has not been shown: isVisible() would be false for
    // each child, even those meant to appear.
    QCOMPARE(!w->isHidden(), visible);
    QCOMPARE(texteDe(w), texte);
    QCOMPARE(w->toolTip(), bulle);
    // Tests one bit, so policies that add click or wheel focus to Tab pass as well. Controls
    // outside the Tab order must have exactly NoFocus.
    if (prendLeFocus) {
        QVERIFY(w->focusPolicy() & Qt::TabFocus);
    } else {
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }

    // An opaque background hides whatever lies behind the label's box, and top-left alignment
    // keeps the text at the designed corner as the box grows.
    if (const auto* etiquette = qobject_cast<QLabel*>(w)) {
        QVERIFY(etiquette->autoFillBackground());
        QCOMPARE(etiquette->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
    if (const auto* bouton = qobject_cast<QPushButton*>(w)) {
        QVERIFY(!bouton->isDefault());
        QVERIFY(!bouton->autoDefault());
    }
}

void TestFenetre::auDepartSeulLAccueilEstFait() {
    // Start-up makes only what it shows; hiding a control never shown makes nothing.
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    // Leaves out the three controls visible at start. For the others, montrer(c, false) must
    // return without creating the widget.
    for (Controle c : jeu::tousLesControles) {
        if (c != Controle::welcome && c != Controle::depart && c != Controle::quit) {
            fm.montrer(c, false);
        }
    }
    QStringList faits;
    for (const QWidget* w :
         surfaceDe(fm)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        faits.append(w->objectName());
    }
    // The comparison covers order as well as content: the three must also stand in creation order.
    QCOMPARE(faits, QStringList({QStringLiteral("welcome"), QStringLiteral("depart"),
                                 QStringLiteral("quit")}));
}

void TestFenetre::police() {
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    const QFont police = fm.font();
    // Looks at the first two families alone, in order of preference, so further fallbacks may
    // follow them.
    QCOMPARE(police.families().mid(0, 2),
             QStringList({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")}));
    // pixelSize() returns -1 for a font set in points, so this also checks that the size does not
    // depend on screen resolution.
    QCOMPARE(police.pixelSize(), 16);
    QCOMPARE(police.weight(), QFont::Normal);
    QVERIFY(!police.italic());
    QVERIFY(!police.underline());
    QVERIFY(!police.strikeOut());
    // The font really drawn is one of the two, not some unrelated default.
    QVERIFY2(police.families().mid(0, 2).contains(QFontInfo(police).family()),
             qPrintable(QFontInfo(police).family()));

    for (Controle c : jeu::tousLesControles) {
        const QWidget* w = fm.controle(c);
        QVERIFY2(w->font() == police, qPrintable(w->objectName()));
        const bool enPropre = c == Controle::l01 || c == Controle::l02;
        // All controls show the same font at first, so equality cannot tell an inherited font from
        // a copied one. WA_SetFont is set when a widget was given its own; that must hold for l01
        // and l02 and for no other.
        QVERIFY2(w->testAttribute(Qt::WA_SetFont) == enPropre, qPrintable(w->objectName()));
    }

    // Their own copy does not follow a change of the window's font.
    QFont autre = police;
    autre.setPixelSize(30);
    fm.setFont(autre);
    QCOMPARE(fm.controle(Controle::consigne)->font().pixelSize(), 30);
    QCOMPARE(fm.controle(Controle::l01)->font(), police);
    QCOMPARE(fm.controle(Controle::l02)->font(), police);
}

// A null avant means no earlier text is written, while a null texte is still written as an empty
// string. The rows make a box grow, shrink and fall back to the width of a space.
void TestFenetre::etiquettesSuiventLeurTexte_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("texte");

    QTest::newRow("absc prend une valeur") << "absc" << QString() << QStringLiteral("2,2");
    QTest::newRow("absc negative") << "absc" << QStringLiteral("0,3") << QStringLiteral("-1,7");
    QTest::newRow("absc revient a vide") << "absc" << QStringLiteral("2,2") << QString();
    QTest::newRow("consigne de lecture")
        << "consigne" << QString() << QStringLiteral("Quelle est l'abscisse du point A ?");
    QTest::newRow("consigne de correction")
        << "consigne" << QStringLiteral("Quelle est l'abscisse du point A ?")
        << QStringLiteral("L'abscisse de A est :");
}

void TestFenetre::etiquettesSuiventLeurTexte() {
    QFETCH(QString, nom);
    QFETCH(QString, avant);
    QFETCH(QString, texte);

    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    const std::optional<Controle> c = controleNomme(nom);
    QVERIFY(c.has_value());
    auto* etiquette = qobject_cast<QLabel*>(fm.controle(*c));
    QVERIFY(etiquette != nullptr);
    // Recorded before the writes: a longer text must extend the label without moving its corner.
    const QPoint coin = etiquette->pos();

    if (!avant.isNull()) {
        fm.ecrire(*c, avant.toStdString());
        // Confirms the box fitted the first text, so the final check starts from a known different
        // size and not from one that was never updated.
        QCOMPARE(etiquette->size(), boiteDuTexte(etiquette, avant));
    }
    fm.ecrire(*c, texte.toStdString());
    QCOMPARE(etiquette->text(), texte);
    QCOMPARE(etiquette->pos(), coin);
    QCOMPARE(etiquette->size(), boiteDuTexte(etiquette, texte));

    // The text is drawn whole inside the box, from its left edge to its right one.
    fm.montrer(*c, true);
    QVERIFY(montrerEnGrand(fm));
    const QImage image = surfaceDe(fm)->grab().toImage();
    // The surface is filled with the window's Button colour. Any other pixel counts as ink here,
    // including pale smoothed edges, which is stricter than fonce().
    const QRgb fond = fm.palette().color(QPalette::Button).rgb();
    const QRect boite = etiquette->geometry();
    // The starting values are out of range on purpose: with no ink found, the right end stays at
    // -1, which is what the empty text expects.
    int gaucheDeLEncre = image.width();
    int droiteDeLEncre = -1;
    // Scans 10 rows and 20 columns beyond the box so that overflowing text is seen. The margin
    // must stay clear of other visible controls, whose pixels would count as ink: depart ends at
    // row 144, and these labels start at 232, scanned from 222.
    for (int y = boite.top() - 10; y <= boite.bottom() + 10; ++y) {
        for (int x = boite.left() - 20; x <= boite.right() + 20; ++x) {
            if (pixel(image, x, y) != fond) {
                QVERIFY2(boite.contains(x, y),
                         qPrintable(QStringLiteral("x %1, y %2").arg(x).arg(y)));
                gaucheDeLEncre = std::min(gaucheDeLEncre, x);
                droiteDeLEncre = std::max(droiteDeLEncre, x);
            }
        }
    }
    if (texte.isEmpty()) {
        QCOMPARE(droiteDeLEncre, -1);
    } else {
        const QString encre =
            QStringLiteral("encre de %1 a %2").arg(gaucheDeLEncre).arg(droiteDeLEncre);
        // Letters leave a little blank on either side, hence the tolerance of 3 and 4 pixels. For
        // absc, whose left edge is 456, ink must start at 459 or before.
        QVERIFY2(gaucheDeLEncre <= boite.left() + 3, qPrintable(encre));
        QVERIFY2(droiteDeLEncre >= boite.right() - 4, qPrintable(encre));
    }
}

void TestFenetre::accueilSurPlusieursLignes() {
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    const QWidget* accueil = fm.controle(Controle::welcome);
    const QFontMetrics mesure = accueil->fontMetrics();
    // Establishes that the text cannot fit on one line; without this the wrapping checks below
    // would prove nothing.
    QVERIFY(mesure.horizontalAdvance(texteAccueil) > 745);
    QCOMPARE(accueil->pos(), QPoint(64, 8));
    QCOMPARE(accueil->width(), 745);
    // Repeats the wrapping with the label's font at the same width. The 1000 is just ample room
    // for the layout; the height used is that of the lines actually laid out.
    const QRect lignes = mesure.boundingRect(
        QRect(0, 0, 745, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texteAccueil);
    QCOMPARE(accueil->height(), lignes.height());
    QVERIFY2(accueil->height() >= 2 * mesure.height(),
             qPrintable(QStringLiteral("hauteur %1").arg(accueil->height())));

    // Every line is drawn whole inside the 745 pixels, down to the last one.
    QVERIFY(montrerEnGrand(fm));
    const QImage image = surfaceDe(fm)->grab().toImage();
    int basDeLEncre = -1;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The button depart also has dark text within these 300 rows, so its rectangle is left
            // out. The button quit starts at 576, below the scanned part.
            if (fonce(pixel(image, x, y)) && !fm.depart->geometry().contains(x, y)) {
                QVERIFY2(accueil->geometry().contains(x, y),
                         qPrintable(QStringLiteral("x %1, y %2").arg(x).arg(y)));
                basDeLEncre = std::max(basDeLEncre, y);
            }
        }
    }
    // Ink must reach into the last line. If three lines took 66 pixels, 22 each, the lowest ink
    // would have to lie below row 8 + 66 - 22 = 52.
    QVERIFY2(basDeLEncre > accueil->y() + accueil->height() - mesure.height(),
             qPrintable(QStringLiteral("bas de l'encre %1").arg(basDeLEncre)));
}

void TestFenetre::reglages() {
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });

    const QSlider* potard = fm.potard;
    QCOMPARE(potard->orientation(), Qt::Horizontal);
    QCOMPARE(potard->minimum(), 0);
    QCOMPARE(potard->maximum(), 900);
    QCOMPARE(potard->value(), 0);
    QCOMPARE(potard->singleStep(), 1);
    QCOMPARE(potard->pageStep(), 2);
    QCOMPARE(potard->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(potard->tickInterval(), 1);

    const QProgressBar* jarre = fm.jarre;
    QCOMPARE(jarre->orientation(), Qt::Vertical);
    QCOMPARE(jarre->minimum(), 0);
    // Matches the ten numbers, worth one point each, announced in the welcome text.
    QCOMPARE(jarre->maximum(), 10);
    QCOMPARE(jarre->value(), 0);
    // Without inversion a vertical bar fills from the bottom up.
    QVERIFY(!jarre->invertedAppearance());
    QVERIFY(!jarre->isTextVisible());
    QCOMPARE(jarre->focusPolicy(), Qt::NoFocus);

    // Red is the starting state; the disc's tooltip reserves green for the moment when an answer
    // can be validated.
    QCOMPARE(fm.preciz->couleur(), QColor(255, 0, 0));

    // No length limit: Qt's own would cut at 32767 characters.
    QVERIFY(fm.rep->text().isEmpty());
    QVERIFY(fm.rep->maxLength() >= 1'000'000);
    // Longer than 32767, so a box left with Qt's default limit would hand back a shortened text
    // and fail the comparison.
    const std::string reponseLongue(40'000, '7');
    fm.ecrire(Controle::rep, reponseLongue);
    QCOMPARE(fm.texteRep(), reponseLongue);
}

void TestFenetre::ordreDeTabulation_data() {
    QTest::addColumn<bool>("aRebours");
    QTest::newRow("montres dans l'ordre") << false;
    // Each control made late must still find its place among those already made.
    QTest::newRow("montres a rebours") << true;
}

void TestFenetre::ordreDeTabulation() {
    QFETCH(bool, aRebours);
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    // A copy of the list, so that it can be reversed. Each montrer() below creates its control,
    // which makes this order the real order of creation.
    QList<Controle> aMontrer(jeu::tousLesControles.begin(), jeu::tousLesControles.end());
    if (aRebours) {
        std::reverse(aMontrer.begin(), aMontrer.end());
    }
    for (Controle c : aMontrer) {
        fm.montrer(c, true);
    }
    QVERIFY(montrerEnGrand(fm));
    fm.activateWindow();
    // QApplication::focusWidget() is null until the window is active, and the key presses below
    // are sent to that widget.
    QVERIFY(QTest::qWaitForWindowActive(&fm));
    QCOMPARE(QApplication::focusWidget(), fm.depart);

    // The controls that accept Tab, in the table's order and not in that of creation. valid and ok
    // both appear, since both are shown here.
    const QList<QWidget*> ordre{fm.depart, fm.potard, fm.valid, fm.ok, fm.quit, fm.rep};
    // Starts at 1 because depart already has the focus. The modulo closes the ring: at i = 6 Tab
    // must go from rep back to ordre[0], depart.
    for (qsizetype i = 1; i <= ordre.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ordre[i % ordre.size()]);
    }
    // The forward loop ended on depart, so the first Backtab must wrap round to the last entry,
    // rep, and the final one return to depart.
    for (qsizetype i = ordre.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), ordre[i]);
    }
}

void TestFenetre::fenetre() {
    // Window and Button differ here, so that only a window that takes the button
    // colour for its background passes.
    const QPalette paletteDOrigine = QApplication::palette();
    QPalette contrastee = paletteDOrigine;
    contrastee.setColor(QPalette::Window, QColor(60, 70, 80));
    contrastee.setColor(QPalette::Button, QColor(210, 200, 180));
    // Set before the window is built, so that its colours come from the contrasting palette.
    QApplication::setPalette(contrastee);
    // A failing check returns from the function at once. The guard restores the palette on that
    // path too, so later tests do not inherit these colours.
    const auto restaurer = qScopeGuard([&] { QApplication::setPalette(paletteDOrigine); });

    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    QCOMPARE(fm.windowTitle(), QStringLiteral("KORVELANE"));
    QVERIFY(fm.testAttribute(Qt::WA_SetWindowIcon));
    // QImage comparison treats different formats as unequal, so both icons are converted to one
    // format before their pixels are compared.
    const auto enArgb = [](const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32); };
    QCOMPARE(enArgb(fm.windowIcon().pixmap(QSize(32, 32)).toImage()),
             enArgb(dessins::iconeFenetre()));

    QWidget* surface = surfaceDe(fm);
    QVERIFY(surface != nullptr);
    // Right and bottom edges of quit: 784 + 121 = 905 and 576 + 33 = 609.
    QCOMPARE(surface->minimumSizeHint(), QSize(905, 609));
    QVERIFY(surface->autoFillBackground());
    QCOMPARE(surface->palette().color(QPalette::Window), QColor(210, 200, 180));

    QVERIFY(montrerEnGrand(fm));
    const QImage image = surface->grab().toImage();
    // None of these points lies under a visible control. The third is beyond 905 by 609, so it
    // also shows that the surface stretches to fill the larger window.
    for (const QPoint& vide : {QPoint(5, 5), QPoint(30, 300), QPoint(1000, 700)}) {
        QCOMPARE(pixel(image, vide.x(), vide.y()), qRgb(210, 200, 180));
    }
}

// The extent that the scroll area scrolls over is the bounding box of the visible
// controls from the client area's origin.
void TestFenetre::etendueDesControles() {
    // Looks for a seed whose series has aPlacer set at index 1, so that departClick() brings up a
    // question with the slider.
    const std::uint32_t graine = graineOu([](const jeu::Serie& s) { return s[1].aPlacer; });
    Tfm fm(QStringLiteral("Essai"), [graine] { return graine; });
    const QWidget* surface = surfaceDe(fm);
    QVERIFY(surface != nullptr);
    // Idle, "Quitter" reaches furthest right and down.
    QCOMPARE(surface->minimumSizeHint(), QSize(905, 609));
    // The expected width becomes 72 + 913 = 985. The height stays 609 because quit remains the
    // lowest control.
    fm.departClick();
    // The slider's right edge.
    QCOMPARE(surface->minimumSizeHint(), QSize(985, 609));
    fm.montrer(Controle::potard, false);
    // The line picture's right edge.
    QCOMPARE(surface->minimumSizeHint(), QSize(977, 609));

    // A label that grows past every other control widens it, and narrows it again.
    fm.ecrire(Controle::consigne, std::string(120, 'm'));
    // A precondition: the label must pass the line picture's edge, 72 + 905 = 977, or the next
    // comparison would measure the picture instead.
    QVERIFY(fm.controle(Controle::consigne)->geometry().right() > 977);
    // right() is the last column inside the rectangle, so the width counted from the origin is one
    // more.
    QCOMPARE(surface->minimumSizeHint(),
             QSize(fm.controle(Controle::consigne)->geometry().right() + 1, 609));
    fm.ecrire(Controle::consigne, "court");
    QCOMPARE(surface->minimumSizeHint(), QSize(977, 609));
}

void TestFenetre::barresDeDefilement() {
    const std::uint32_t graine = graineOu([](const jeu::Serie& s) { return s[1].aPlacer; });
    Tfm fm(QStringLiteral("Essai"), [graine] { return graine; });
    auto* zone = qobject_cast<QScrollArea*>(fm.centralWidget());
    QVERIFY(zone != nullptr);
    const QScrollBar* horizontale = zone->horizontalScrollBar();
    const QScrollBar* verticale = zone->verticalScrollBar();

    // The restored size is narrower than the controls, but tall enough for them;
    // the scroll bar follows the controls as the game shows and hides them.
    fm.resize(865, 705);
    fm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    // Lets pending layout and resize events run; scroll bars read before that may still reflect
    // the previous state.
    QCoreApplication::processEvents();
    QVERIFY(horizontale->isVisible());
    QVERIFY(!verticale->isVisible());
    // The range is the part of the content that does not fit. A viewport 865 wide gives 905 - 865
    // = 40, and 120 once the slider brings the content to 985. The viewport is measured because
    // frame and bars take room from the window.
    QCOMPARE(horizontale->maximum(), 905 - zone->viewport()->width());
    fm.departClick();
    QCoreApplication::processEvents();
    QCOMPARE(horizontale->maximum(), 985 - zone->viewport()->width());

    // A netbook's 1024 x 600 screen, maximised: the height needs scrolling, the width
    // does not, in a question as well as idle.
    fm.resize(1024, 540);
    QCoreApplication::processEvents();
    // The vertical bar takes width from the viewport. With 985 needed out of 1024, it and the
    // frame may use at most 39 pixels before a horizontal bar appears too.
    QVERIFY(verticale->isVisible());
    QVERIFY(!horizontale->isVisible());
    fm.okClick();
    // This call and the next set by hand the visibility of the idle state, slider hidden and
    // depart shown, without playing the series to its end.
    fm.montrer(Controle::potard, false);
    fm.montrer(Controle::depart, true);
    QCoreApplication::processEvents();
    QVERIFY(verticale->isVisible());
    QVERIFY(!horizontale->isVisible());

    fm.resize(1100, 800);
    QCoreApplication::processEvents();
    QVERIFY(!horizontale->isVisible());
    QVERIFY(!verticale->isVisible());
}

void TestFenetre::droiteGraduee() {
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    QVERIFY(montrerEnGrand(fm));
    for (Controle c : groupeDeLaDroite) {
        fm.montrer(c, true);
    }
    fm.montrer(Controle::pt, true);
    fm.montrer(Controle::pt2, true);
    const QImage image = surfaceDe(fm)->grab().toImage();
    const QRgb fond = fm.palette().color(QPalette::Button).rgb();

    // Read straight from the design, before the whole picture is compared.
    for (int x = 73; x <= 971; ++x) {
        QVERIFY2(pixel(image, x, 352) == noir && pixel(image, x, 353) == noir,
                 qPrintable(QStringLiteral("ligne, x %1").arg(x)));
    }
    // Spells out the 44 marks on their own, from 92 to 952, so that an error in encreDeLaDroite()
    // cannot hide one that is missing from the picture.
    for (int k = 1; k <= 44; ++k) {
        for (int y = 344; y <= 363; ++y) {
            QVERIFY2(pixel(image, 72 + 20 * k, y) == noir,
                     qPrintable(QStringLiteral("graduation %1, y %2").arg(k).arg(y)));
        }
    }
    for (int bord : bordsDesTraits) {
        for (int y = 328; y <= 368; ++y) {
            // Covers the control's full 9 columns although the picture has 4. Beyond the three
            // dark ones the line or the background must show through.
            for (int x = bord; x <= bord + 8; ++x) {
                const bool surLaDroite = encreDeLaDroite(x, y);
                // The condition joins both tests before choosing: black if the column is in the
                // tick or the line passes there. At bord = 110 the mark at x = 112 falls inside
                // the dark columns 111 to 113.
                const QRgb attendu = (x >= bord + 1 && x <= bord + 3) || surLaDroite ? noir : fond;
                QVERIFY2(
                    pixel(image, x, y) == attendu,
                    qPrintable(QStringLiteral("trait %1, x %2, y %3").arg(bord).arg(x).arg(y)));
            }
        }
    }

    // 62 and 30 are the left edges of pt and pt2 at start. The ink of pt2 ends at column 49, left
    // of the zone's first column 56, so no red is expected in this comparison.
    const QString difference = premiereDifference(image, zoneDeLaDroite, Scene{fond, 62, 30});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestFenetre::pointSurChaqueGraduation() {
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    QVERIFY(montrerEnGrand(fm));
    for (Controle c : groupeDeLaDroite) {
        fm.montrer(c, true);
    }
    fm.montrer(Controle::pt, true);
    const QRgb fond = fm.palette().color(QPalette::Button).rgb();

    // Here v counts tenths, with 0 at x = 512 and 1 at 712. The range covers the 44 marks: the
    // point's left edge runs from 82 to 942, ten columns left of its mark. For v = 3 it is 562 and
    // the mark is at 572.
    for (int v = -21; v <= 22; ++v) {
        const int gauche = 20 * v + 502;
        fm.placerGauche(Controle::pt, gauche);
        QCOMPARE(fm.gauche(Controle::pt), gauche);
        const QImage image = surfaceDe(fm)->grab().toImage();
        const QString dixiemes = QStringLiteral("v = %1: ").arg(v);

        // The cross's right middle column is the mark of v, its middle rows the line.
        const int graduation = 20 * v + 512;
        for (int y = 344; y <= 363; ++y) {
            QVERIFY2(pixel(image, graduation, y) == noir,
                     qPrintable(dixiemes + QStringLiteral("y %1").arg(y)));
        }
        for (int x = graduation - 1; x <= graduation; ++x) {
            QVERIFY2(pixel(image, x, 352) == noir && pixel(image, x, 353) == noir,
                     qPrintable(dixiemes + QStringLiteral("x %1").arg(x)));
        }
        // White in the picture shows what lies behind: the background above the
        // line, the line itself between the cross's arms, nothing under the cross.
        QVERIFY2(pixel(image, gauche + 5, 343) == fond, qPrintable(dixiemes));
        QVERIFY2(pixel(image, gauche + 15, 343) == fond, qPrintable(dixiemes));
        // Row 352 is the picture's row 9, where the cross covers columns 8 to 11. Column 2 is
        // white there, so the black must come from the line behind.
        QVERIFY2(pixel(image, gauche + 2, 352) == noir, qPrintable(dixiemes));
        // Picture row 25 lies in the gap between cross and letter, and below the marks, which end
        // at row 363.
        QVERIFY2(pixel(image, gauche + 5, 368) == fond, qPrintable(dixiemes));

        // Takes in the control's full 25 by 57 pixels with a small margin, so a stray pixel just
        // outside the ink is noticed as well.
        const QRect autour = QRect(gauche - 4, 326, 30, 74).intersected(zoneDeLaDroite);
        const QString difference =
            premiereDifference(image, autour, Scene{fond, gauche, std::nullopt});
        QVERIFY2(difference.isEmpty(), qPrintable(dixiemes + difference));
    }
}

// Left edges of the two points. From 902 the cross is centred on the mark at 912, under g05's dark
// columns 911 to 913. The other rows shift one point by a few pixels either way, and the last
// keeps both clear of that tick.
void TestFenetre::superposition_data() {
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("juste");

    QTest::newRow("pt2 exactement sur pt, sous le trait de 2") << 902 << 902;
    QTest::newRow("pt2 un pixel a droite de pt") << 902 << 903;
    QTest::newRow("pt2 a gauche de pt") << 905 << 898;
    QTest::newRow("pt2 une demi-graduation a droite de pt") << 892 << 902;
    QTest::newRow("loin du trait de 2") << 482 << 484;
}

void TestFenetre::superposition() {
    QFETCH(int, point);
    QFETCH(int, juste);

    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    QVERIFY(montrerEnGrand(fm));
    for (Controle c : groupeDeLaDroite) {
        fm.montrer(c, true);
    }
    // The points are placed while still hidden, so this also requires montrer() to keep a position
    // set earlier.
    fm.placerGauche(Controle::pt, point);
    fm.placerGauche(Controle::pt2, juste);
    fm.montrer(Controle::pt, true);
    fm.montrer(Controle::pt2, true);
    const QImage image = surfaceDe(fm)->grab().toImage();
    const QRgb fond = fm.palette().color(QPalette::Button).rgb();

    // Where red and black meet, red must win, and g05 must win over both.
    int rougesSurNoir = 0;
    for (int y = 343; y < 393; ++y) {
        // The columns that both 20-wide pictures share. For 905 and 898 that is 905 to 917.
        for (int x = std::max(point, juste); x < std::min(point, juste) + 20; ++x) {
            if (encreDuPoint(point, x, y) && encreDuPoint(juste, x, y) &&
                !encreDuTrait(910, x, y)) {
                ++rougesSurNoir;
                QVERIFY2(pixel(image, x, y) == rouge,
                         qPrintable(QStringLiteral("x %1, y %2").arg(x).arg(y)));
            }
        }
    }
    // Guards against an empty check: if the two inks never met, the loop would pass without
    // testing which one is on top.
    QVERIFY(rougesSurNoir > 0);

    // The loop covered the shared ink alone; this compares the whole zone, including the tick of 2
    // over both points.
    const QString difference = premiereDifference(image, zoneDeLaDroite, Scene{fond, point, juste});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestFenetre::chiffresAuDessusDesTraits() {
    Tfm fm(QStringLiteral("Essai"), [] { return 1U; });
    QVERIFY(montrerEnGrand(fm));
    for (Controle c : groupeDeLaDroite) {
        fm.montrer(c, true);
    }
    const QImage image = surfaceDe(fm)->grab().toImage();

    // Both corners are included in these rectangles. They start at the designed corners of l01 and
    // l02, and the one for the digit 1 is narrower, 7 columns against 10.
    const std::array chiffres{QRect(QPoint(504, 296), QPoint(513, 318)),
                              QRect(QPoint(712, 296), QPoint(718, 318))};
    std::array<int, 2> encre{};
    // All the dark ink above the ticks belongs to the two digits, each in its place.
    for (int y = 270; y <= 326; ++y) {
        // Stops at row 326, just above the ticks, which start at 328. Label2 at (640, 264) would
        // put ink in this area if it were shown, so the test must leave it hidden.
        for (int x = 470; x <= 760; ++x) {
            if (!fonce(pixel(image, x, y))) {
                continue;
            }
            const auto dans = std::find_if(chiffres.begin(), chiffres.end(),
                                           [&](const QRect& r) { return r.contains(x, y); });
            QVERIFY2(dans != chiffres.end(),
                     qPrintable(QStringLiteral("x %1, y %2").arg(x).arg(y)));
            // The iterator's distance from the start is the digit's index, so ink is counted
            // separately for 0 and 1.
            ++encre[static_cast<std::size_t>(dans - chiffres.begin())];
        }
    }
    // Both counts are needed: a digit that was not drawn, or was covered by a neighbour, would
    // leave no stray ink and pass the loop unnoticed.
    QVERIFY(encre[0] > 0);
    QVERIFY(encre[1] > 0);
}

// The class uses Q_OBJECT inside a .cpp, so moc's output for it is included just below, after the
// full class definition it relies on.
KORVELANE_QTEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
