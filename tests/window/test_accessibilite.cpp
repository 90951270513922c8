// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as assistive tools see it: every control named in French, with a
// role that says what it is, and the states that the pupil reads from colours and
// bars given in words and numbers.

#include "application_essai.h"
#include "disque.h"
#include "tfm.h"

#include <QAccessible>
#include <QProgressBar>
#include <QtTest>

#include <map>
#include <memory>

using jeu::Controle;

namespace {

// One row of the table below. nomEtRole compares both members for strict equality, so a changed
// word, accent or space in a control's name fails its row.
struct Attendu {
    QString nom;
    QAccessible::Role role;
};

// The adjacent literals join into one string, so the space that ends a piece is part of the
// expected text and must stay when the lines are rewrapped.
const QString accueil = QStringLiteral(
    "Bienvenue dans KORVELANE. Vous devez placer ou lire des nombres décimaux sur une droite "
    "graduée. Cliquez sur Nouvelle série. Vous aurez 10 nombres à placer ou à lire, chaque "
    "bonne réponse rapporte 1 point.");

// What a screen reader says of each control of a window just opened.
const std::map<Controle, Attendu>& attendus() {
    // Built once, on the first call, and handed out by reference. nomEtRole relies on this: it
    // takes find() from one call and end() from another, and the two iterators can be compared
    // only because they belong to the same map.
    static const std::map<Controle, Attendu> table = {
        {Controle::dg, {QStringLiteral("Droite graduée"), QAccessible::Graphic}},
        {Controle::g01, {QStringLiteral("Graduation -2"), QAccessible::Graphic}},
        {Controle::g02, {QStringLiteral("Graduation -1"), QAccessible::Graphic}},
        {Controle::g03, {QStringLiteral("Graduation 0"), QAccessible::Graphic}},
        {Controle::g04, {QStringLiteral("Graduation 1"), QAccessible::Graphic}},
        {Controle::welcome, {accueil, QAccessible::StaticText}},
        {Controle::depart, {QStringLiteral("Nouvelle série"), QAccessible::Button}},
        {Controle::potard, {QStringLiteral("Position du point A"), QAccessible::Slider}},
        {Controle::pt, {QStringLiteral("Point A"), QAccessible::Graphic}},
        {Controle::valid, {QStringLiteral("Valider"), QAccessible::Button}},
        {Controle::ok, {QStringLiteral("OK"), QAccessible::Button}},
        {Controle::consigne,
         {QStringLiteral("Placez le point A de façon à ce que son abscisse soit :"),
          QAccessible::StaticText}},
        {Controle::indic,
         {QStringLiteral("(utilisez la barre de progression pour changer la position de A de "
                         "droite à gauche)"),
          QAccessible::StaticText}},
        // Empty until the game writes a value in it.
        {Controle::absc, {QString(), QAccessible::StaticText}},
        {Controle::l01, {QStringLiteral("0"), QAccessible::StaticText}},
        {Controle::l02, {QStringLiteral("1"), QAccessible::StaticText}},
        {Controle::Label1, {QStringLiteral("Précision "), QAccessible::StaticText}},
        {Controle::pt2, {QStringLiteral("Bonne position du point A"), QAccessible::Graphic}},
        {Controle::preciz, {QStringLiteral("Précision : pas assez précis"), QAccessible::Graphic}},
        {Controle::jarre, {QStringLiteral("Votre score"), QAccessible::ProgressBar}},
        {Controle::Label2, {QStringLiteral("Votre score"), QAccessible::StaticText}},
        {Controle::quit, {QStringLiteral("Quitter"), QAccessible::Button}},
        {Controle::rep, {QStringLiteral("Abscisse du point A"), QAccessible::EditableText}},
        {Controle::g05, {QStringLiteral("Graduation 2"), QAccessible::Graphic}},
    };
    return table;
}

// Serves to label the data rows, so that a failure names the control concerned.
QString nomDe(Controle c) {
    return QString::fromUtf8(jeu::nomControle(c));
}

} // namespace

// Lets a test column hold a Controle and QFETCH read it back. The macro specialises a Qt template,
// so it has to stand outside any namespace and before the first column that uses the type.
Q_DECLARE_METATYPE(jeu::Controle)

class TestAccessibilite : public QObject {
    Q_OBJECT

private:
    // Replaced before each data row. An accessible interface belongs to a widget of this window,
    // so none may be kept from one row to the next.
    std::unique_ptr<Tfm> fm;

    // Null when Qt has no interface for the widget, hence the check in each test before use. Qt
    // keeps ownership of the result: callers must not delete it.
    QAccessibleInterface* interfaceDe(Controle c) const {
        return QAccessible::queryAccessibleInterface(fm->controle(c));
    }

private slots:
    // QtTest runs this before each data row, not just once per test function, so colours,
    // positions and texts set by one row never reach the next. The function passed in returns 1
    // each time, which gives all the windows the same seed.
    void init() {
        fm = std::make_unique<Tfm>(QStringLiteral("Essai"), [] { return 1U; });
    }
    void cleanup() { fm.reset(); }

    // Rows come from the game's own list of controls rather than from the table, so a control
    // added to that list without an entry in attendus() fails instead of going unnoticed.
    void nomEtRole_data() {
        QTest::addColumn<Controle>("controle");
        for (Controle c : jeu::tousLesControles) {
            QTest::newRow(qPrintable(nomDe(c))) << c;
        }
    }

    // The window is never shown here, so controls are checked whether or not a pupil would see
    // them at that moment. QVERIFY leaves the function when it fails, which keeps the lines after
    // it from using a missing entry or a null interface.
    void nomEtRole() {
        QFETCH(Controle, controle);
        const auto attendu = attendus().find(controle);
        QVERIFY(attendu != attendus().end());
        QAccessibleInterface* iface = interfaceDe(controle);
        QVERIFY(iface != nullptr && iface->isValid());
        // Makes sure that the interface speaks for this very widget and not for another object.
        QCOMPARE(iface->object(), fm->controle(controle));
        QCOMPARE(iface->text(QAccessible::Name), attendu->second.nom);
        QCOMPARE(iface->role(), attendu->second.role);
    }

    // Sequences of colours given to the disc, from a new window whose disc is red;
    // "v" stands for green, "r" for red.
    void leDisqueDitSaCouleur_data() {
        QTest::addColumn<QString>("couleurs");
        QTest::addColumn<QString>("nom");
        const QString precis = QStringLiteral("Précision : assez précis");
        const QString imprecis = QStringLiteral("Précision : pas assez précis");
        // With an empty sequence the loop in the test does not run, so only the opening state is
        // checked.
        QTest::newRow("au départ") << QString() << imprecis;
        QTest::newRow("vert") << QStringLiteral("v") << precis;
        QTest::newRow("vert puis rouge") << QStringLiteral("vr") << imprecis;
        // The same colour twice must leave the name as it is; a name that merely flipped at each
        // call would fail here.
        QTest::newRow("vert deux fois") << QStringLiteral("vv") << precis;
        QTest::newRow("rouge, déjà rouge") << QStringLiteral("r") << imprecis;
        QTest::newRow("vert, rouge, vert") << QStringLiteral("vrv") << precis;
    }

    // The name follows the colour, whichever way it went.
    void leDisqueDitSaCouleur() {
        QFETCH(QString, couleurs);
        QFETCH(QString, nom);
        QAccessibleInterface* iface = interfaceDe(Controle::preciz);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        // The interface is obtained once, before the loop, so the same one must follow each
        // change. With "vrv" the name is read after green, after red and after green again.
        for (QChar c : couleurs) {
            fm->colorerDisque(c == u'v' ? jeu::vert : jeu::rouge);
            // The expected name comes from the colour read back from the window, which ties name
            // and state together at each step.
            const bool vert = fm->couleurDisque() == jeu::vert;
            QCOMPARE(iface->text(QAccessible::Name),
                     vert ? QStringLiteral("Précision : assez précis")
                          : QStringLiteral("Précision : pas assez précis"));
        }
        // The loop alone would pass if colorerDisque did nothing, since name and colour would both
        // stay red. The row's own value rules that out: "v" must end on "assez précis".
        QCOMPARE(iface->text(QAccessible::Name), nom);
    }

    // A disc made in either colour says so from the start.
    void unDisqueNeufDitSaCouleur_data() {
        QTest::addColumn<QColor>("couleur");
        QTest::addColumn<QString>("nom");
        QTest::newRow("vert") << QColor(0, 255, 0) << QStringLiteral("Précision : assez précis");
        QTest::newRow("rouge") << QColor(255, 0, 0)
                               << QStringLiteral("Précision : pas assez précis");
    }

    void unDisqueNeufDitSaCouleur() {
        QFETCH(QColor, couleur);
        QFETCH(QString, nom);
        // A disc without parent or window, so its name can only come from the colour given to the
        // constructor, with no call to colorerDisque.
        Disque disque(couleur, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&disque);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        QCOMPARE(iface->text(QAccessible::Name), nom);
    }

    void laJarreDonneSonScore_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("score");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("10") << 10 << 10;
        // Out-of-range positions are brought back to the nearest bound: 12 reads as 10, and -1 in
        // the next row reads as 0.
        QTest::newRow("au-dessus de 10") << 12 << 10;
        QTest::newRow("au-dessous de 0") << -1 << 0;
    }

    void laJarreDonneSonScore() {
        QFETCH(int, position);
        QFETCH(int, score);
        fm->placerJarre(position);
        QAccessibleInterface* iface = interfaceDe(Controle::jarre);
        QVERIFY(iface != nullptr);
        QAccessibleValueInterface* valeur = iface->valueInterface();
        QVERIFY(valeur != nullptr);
        QCOMPARE(valeur->currentValue().toInt(), score);
        // The announced value must also agree with the window's own reading: after
        // placerJarre(12), both give 10.
        QCOMPARE(valeur->currentValue().toInt(), fm->positionJarre());
        QCOMPARE(valeur->minimumValue().toInt(), 0);
        QCOMPARE(valeur->maximumValue().toInt(), 10);
        // The name stays the same at any score; the number is carried by the value interface
        // alone.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Votre score"));
    }

    void lePotardDonneSaPosition_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("0") << 0;
        QTest::newRow("440") << 440;
        QTest::newRow("900") << 900;
    }

    // Each position must come back unchanged through the value interface, while the name stays
    // fixed.
    void lePotardDonneSaPosition() {
        QFETCH(int, position);
        fm->placerPotard(position);
        QAccessibleInterface* iface = interfaceDe(Controle::potard);
        QVERIFY(iface != nullptr && iface->valueInterface() != nullptr);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), position);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Position du point A"));
    }

    // Texts written one after the other into a label: its name follows each one.
    void lesEtiquettesSuiventLeurTexte_data() {
        QTest::addColumn<Controle>("etiquette");
        QTest::addColumn<QStringList>("textes");
        QTest::newRow("absc 2,2") << Controle::absc << QStringList{QStringLiteral("2,2")};
        QTest::newRow("absc -0,4 puis 1")
            << Controle::absc << QStringList{QStringLiteral("-0,4"), QStringLiteral("1")};
        // An emptied label must lose its name too, rather than keep announcing "2,2". QCOMPARE
        // treats a null QString and an empty one as equal.
        QTest::newRow("absc vidée")
            << Controle::absc << QStringList{QStringLiteral("2,2"), QString()};
        QTest::newRow("consigne") << Controle::consigne
                                  << QStringList{
                                         QStringLiteral("Quelle est l'abscisse du point A ?")};
    }

    void lesEtiquettesSuiventLeurTexte() {
        QFETCH(Controle, etiquette);
        QFETCH(QStringList, textes);
        QAccessibleInterface* iface = interfaceDe(etiquette);
        QVERIFY(iface != nullptr);
        // Read before the first write, for the check that ends the test.
        const QString avant = iface->text(QAccessible::Name);
        for (const QString& texte : textes) {
            fm->ecrire(etiquette, texte.toStdString());
            QCOMPARE(iface->text(QAccessible::Name), texte);
        }
        // Guards the row itself: if its first text were already the label's opening name, the
        // first comparison would pass without anything having changed. Each row therefore needs at
        // least one text, different from that name.
        QVERIFY(avant != textes.first());
    }
};

KORVELANE_QTEST_MAIN(TestAccessibilite)

#include "test_accessibilite.moc"
