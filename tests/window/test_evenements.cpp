// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the desktop's events as the pupil's input brings them.

#include "application_essai.h"
#include "bouton.h"
#include "disque.h"
#include "echelle.h"
#include "graine_voulue.h"
#include "potard.h"
#include "texte_valeur.h"
#include "tfm.h"
#include "titre.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

using jeu::Controle;

namespace {

// Each value maps to one branch of Eleve::congedier, which sends the click, key or close to a
// different receiver: the button, the box or the box's native window.
enum class Geste { clicOk, espace, entree, echap, fermeture };

// Where the focus stood before the pupil went to another application.
enum class AvantLeDepart { serieCommencee, reponseEnFocus, apresNonRegardez };

// A copy of what the box looked like while it was up, so that a test can check it after the box
// has been dismissed. The three flags have to be worked out at that moment, since they depend on
// the live buttons and on the laid-out geometry.
struct Boite {
    QString titre;
    QString texte;
    QMessageBox::Icon icone;
    QStringList boutons;
    bool okParDefautEtEchap;
    bool boutonAuMilieu;
    bool titreEnEntier;
};

// The pupil in front of the message boxes: notes each one as it stands and
// dismisses it with the chosen gesture.
class Eleve {
public:
    // The click that opens a box does not return until the box is gone, so the test itself cannot
    // dismiss it. The timer goes on firing while the box is up, looking for one every 2 ms. An
    // Eleve must therefore exist before the action that brings up a box. The connection needs no
    // context object because the timer is a member and takes the connection with it when it is
    // destroyed.
    explicit Eleve(Geste geste = Geste::clicOk) : geste_(geste) {
        QObject::connect(&regard_, &QTimer::timeout, [this] { regarder(); });
        regard_.start(2);
    }

    // Runs while a box is up, before it is dismissed.
    std::function<void(QMessageBox*)> pendant;
    QList<Boite> boites;

    // In order of appearance, so one comparison with a QStringList checks the texts, their number
    // and their order together.
    QStringList textes() const {
        QStringList t;
        for (const Boite& b : boites) {
            t << b.texte;
        }
        return t;
    }

private:
    // The order matters: the box is noted first, then the hook runs, then the box is dismissed.
    // Inside the hook, boites already counts the box that is up.
    void regarder() {
        // Null when no modal widget is up, and also when the modal widget is not a message box;
        // both are left alone until the next tick.
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boite == nullptr || !boite->isVisible()) {
            return;
        }
        QStringList boutons;
        for (QAbstractButton* b : boite->buttons()) {
            boutons << b->text();
        }
        // The size test comes first, so the default and escape buttons are compared with a sole
        // button: with two buttons the flag is false whatever they are.
        const bool okParDefautEtEchap = boite->buttons().size() == 1 &&
                                        boite->defaultButton() == boite->buttons().first() &&
                                        boite->escapeButton() == boite->buttons().first();
        const QAbstractButton* ok = boite->buttons().first();
        // Both centres are in the box's coordinates. QRect::center() works in whole pixels, hence
        // the tolerance of 1: in a box 200 wide, whose centre is 99, a button 75 wide sits at 62
        // or 63 and has its centre at 99 or 100.
        const bool boutonAuMilieu =
            std::abs(ok->mapTo(boite, ok->rect().center()).x() - boite->rect().center().x()) <= 1;
        // The title is measured in the box's own font and must leave more than 100 pixels over: a
        // title 120 pixels long needs a box at least 221 wide.
        const bool titreEnEntier =
            boite->width() > boite->fontMetrics().horizontalAdvance(boite->windowTitle()) + 100;
        boites.append({boite->windowTitle(), boite->text(), boite->icon(), boutons,
                       okParDefautEtEchap, boutonAuMilieu, titreEnEntier});
        // An empty std::function tests false, so a test that sets no hook goes straight on to the
        // dismissal.
        if (pendant) {
            pendant(boite);
        }
        congedier(boite);
    }

    // Space goes to the button, which it presses directly. Return goes to the box, so it works
    // through the dialog's default button. Escape enters at the native window and takes the usual
    // route to the focused widget, and close() raises the close event that a title bar's close box
    // would.
    void congedier(QMessageBox* boite) const {
        switch (geste_) {
        case Geste::clicOk:
            QTest::mouseClick(boite->buttons().first(), Qt::LeftButton);
            break;
        case Geste::espace:
            QTest::keyClick(boite->buttons().first(), Qt::Key_Space);
            break;
        case Geste::entree:
            QTest::keyClick(boite, Qt::Key_Return);
            break;
        case Geste::echap:
            QTest::keyClick(boite->windowHandle(), Qt::Key_Escape);
            break;
        case Geste::fermeture:
            boite->close();
            break;
        }
    }

    Geste geste_;
    QTimer regard_;
};

// Index 1 is the first question: num() runs from 1 to 10 during a series, and question() uses it
// directly as the index. The tests pass these two predicates to graineOu and open the window with
// the seed it returns.
bool premiereAPlacer(const jeu::Serie& s) {
    return s[1].aPlacer;
}
bool premiereALire(const jeu::Serie& s) {
    return !s[1].aPlacer;
}

} // namespace

// QTest keeps its data columns as meta-typed values, so the enums used in addColumn and QFETCH are
// declared here, at global scope, where the macro has to stand.
Q_DECLARE_METATYPE(Geste)
Q_DECLARE_METATYPE(AvantLeDepart)

class TestEvenements : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tfm> fm;

    // The generator is replaced by one that returns the same number at each call, which makes the
    // series repeatable. The wait matters as much: until the window is active no control has the
    // keyboard focus, and the focus checks would fail for the wrong reason.
    void ouvrir(std::uint32_t graine) {
        fm = std::make_unique<Tfm>(QStringLiteral("Nombresdecimaux"), [graine] { return graine; });
        fm->resize(1100, 800);
        fm->show();
        fm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fm.get()));
    }

    // Looked up afresh at each call. Once an answer is accepted num() has moved on and this is the
    // next question, so anything needed from the current one must be read before the click.
    const jeu::Tquestion& question() const { return fm->partie().serie()[fm->partie().num()]; }

    // Delivered straight to the widget, which skips the window's own choice of receiver. Tests
    // about modality or about focus after a box use cliquerParLaFenetre instead.
    void cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Through the window system, as a real click comes: a modal box gets its say,
    // and the window is not made active by it.
    void cliquerParLaFenetre(QWidget* w) {
        // The window is given a point, not a widget: the centre of w in window coordinates.
        // Whatever control is shown at that point receives the click.
        QTest::mouseClick(fm->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(fm.get(), w->rect().center()));
    }

    // As the window manager does once a box has gone.
    void reactiver() {
        fm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fm.get()));
    }

    // The pupil goes to another application and comes back.
    void allerEtRevenir() {
        // A second top-level window stands in for the other application. It lives until the end of
        // this function, so the game's window becomes active by being activated, not because the
        // other one vanished. The check that fm is inactive proves that the focus really left.
        QWidget autre;
        autre.show();
        autre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&autre));
        QVERIFY(!fm->isActiveWindow());
        reactiver();
    }

    // Home goes to 0, each Page Down adds 2 and Right adds 1, as lesTouchesDuPotard checks. For
    // position 45, 22 Page Downs reach 44 and one Right ends on 45.
    void placerAuClavier(int position) {
        fm->potard->setFocus();
        QTest::keyClick(fm->potard, Qt::Key_Home);
        for (int i = 0; i < position / 2; ++i) {
            QTest::keyClick(fm->potard, Qt::Key_PageDown);
        }
        if (position % 2 != 0) {
            QTest::keyClick(fm->potard, Qt::Key_Right);
        }
    }

    // Answers the current question by keyboard and mouse. A wrong answer brings up a box, so an
    // Eleve must be alive to dismiss it, and the correction then has to be acknowledged with its
    // own button before the next question comes.
    void repondre(bool juste) {
        const std::int8_t v = question().dixiemes;
        if (question().aPlacer) {
            const int position = jeu::positionDeValeur(v);
            // A wrong place must still be a precise one, or the box would ask to move point A and
            // the question would stay. It is 20 positions further on, except for 2.2, the last
            // tenth mark, where it is 20 positions back.
            placerAuClavier(juste ? position : position + (v < 22 ? 20 : -20));
        } else {
            // Typed after whatever the field already holds, so it relies on the field being empty
            // when a reading question starts. "?" is no number and is wrong for any question.
            fm->rep->setFocus();
            QTest::keyClicks(fm->rep, juste ? QString::fromStdString(jeu::texteValeur(v))
                                            : QStringLiteral("?"));
        }
        cliquer(fm->valid);
        if (!juste) {
            cliquer(fm->ok);
        }
    }

    // The control that has the keyboard focus, if any: the window itself keeps
    // it when the focused control is hidden.
    QWidget* controleEnFocus() const {
        // hasFocus() is false for all of them while another window is active, so callers bring the
        // window back first. A null result is something the tests check for, not an error.
        for (Controle c : jeu::tousLesControles) {
            if (fm->controle(c)->hasFocus()) {
                return fm->controle(c);
            }
        }
        return nullptr;
    }

private slots:
    // QTest calls this after each test function and after each of its data rows, so no window,
    // series or focus is carried from one row to the next.
    void cleanup() { fm.reset(); }

    // The rows fix the rule: take what follows the last separator, slash or backslash, stop at the
    // first dot, keep the first letter as it is and lower the rest. So
    // "/home/eleve\Jeu.V2/kORVE.x" gives "kORVE", then "korve", while ".cache" has nothing before
    // its dot and gives an empty title.
    void leTitreVientDuNomDuProgramme_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("titre");
        QTest::newRow("windows, majuscules") << "C:\\JEUX\\NOMBRES.V2.EXE"
                                             << "Nombres";
        QTest::newRow("windows, minuscules") << "C:\\Jeux\\nombres.exe"
                                             << "nombres";
        QTest::newRow("linux") << "/usr/games/NOMBRES.V2"
                               << "Nombres";
        QTest::newRow("sans point") << "/usr/bin/korvelane"
                                    << "korvelane";
        QTest::newRow("deux separateurs") << "/home/eleve\\Jeu.V2/kORVE.x"
                                          << "korve";
        QTest::newRow("accent") << "/opt/ÉCOLE.BIN"
                                << "École";
        QTest::newRow("point en tete") << "/tmp/.cache"
                                       << "";
    }
    void leTitreVientDuNomDuProgramme() {
        QFETCH(QString, chemin);
        QFETCH(QString, titre);
        QCOMPARE(titreApplication(chemin), titre);
    }

    void nouvelleSerieALeFocusPuisTabSuitLOrdreDuJeu_data() {
        QTest::addColumn<bool>("aPlacer");
        QTest::addColumn<int>("touche");
        QTest::newRow("placer, espace") << true << int(Qt::Key_Space);
        QTest::newRow("lire, entree") << false << int(Qt::Key_Return);
    }
    void nouvelleSerieALeFocusPuisTabSuitLOrdreDuJeu() {
        QFETCH(bool, aPlacer);
        QFETCH(int, touche);
        ouvrir(graineOu(aPlacer ? premiereAPlacer : premiereALire));
        QCOMPARE(controleEnFocus(), fm->depart);

        // Sent to the window, so it reaches whichever control has the focus. That the series
        // starts shows that the button had it, and that both Space and Return press it.
        QTest::keyClick(fm->windowHandle(), static_cast<Qt::Key>(touche));
        QCOMPARE(fm->partie().num(), 1);
        QVERIFY(fm->depart->isHidden());
        QCOMPARE(controleEnFocus(), nullptr);

        QWidget* potard = fm->potard;
        QWidget* valid = fm->valid;
        QWidget* quit = fm->quit;
        QWidget* rep = fm->rep;
        // The last entry repeats the first to show that Tab wraps round. Only three controls take
        // part in each case: the slider is absent when reading, the answer field when placing.
        const QList<QWidget*> ordre = aPlacer ? QList<QWidget*>{potard, valid, quit, potard}
                                              : QList<QWidget*>{valid, quit, rep, valid};
        for (QWidget* attendu : ordre) {
            QTest::keyClick(fm->windowHandle(), Qt::Key_Tab);
            QCOMPARE(controleEnFocus(), attendu);
        }
    }

    // All rows start from 100. Down and Page Down raise the value, the reverse of a plain QSlider,
    // so that down and right go the same way along the line.
    void lesTouchesDuPotard_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("position");
        QTest::newRow("droite") << int(Qt::Key_Right) << 101;
        QTest::newRow("bas") << int(Qt::Key_Down) << 101;
        QTest::newRow("gauche") << int(Qt::Key_Left) << 99;
        QTest::newRow("haut") << int(Qt::Key_Up) << 99;
        QTest::newRow("page suivante") << int(Qt::Key_PageDown) << 102;
        QTest::newRow("page precedente") << int(Qt::Key_PageUp) << 98;
        QTest::newRow("fin") << int(Qt::Key_End) << 900;
        QTest::newRow("debut") << int(Qt::Key_Home) << 0;
    }
    void lesTouchesDuPotard() {
        QFETCH(int, touche);
        QFETCH(int, position);
        ouvrir(graineOu(premiereAPlacer));
        cliquer(fm->depart);
        fm->placerPotard(100);
        fm->potard->setFocus();
        // Created after placerPotard, so the move to 100 is not counted. One key press must give
        // exactly one change, and point A and the disc must already have followed it.
        QSignalSpy changements(fm->potard, &QSlider::valueChanged);

        QTest::keyClick(fm->potard, static_cast<Qt::Key>(touche));
        QCOMPARE(fm->potard->value(), position);
        QCOMPARE(changements.size(), 1);
        QCOMPARE(fm->gauche(Controle::pt), jeu::gauchePointA(position));
        QCOMPARE(fm->couleurDisque(), jeu::couleurPrecision(position));
        QCOMPARE(controleEnFocus(), fm->potard);
    }

    // At an end, a key that cannot move the slider is answered all the same: on its
    // press, on each auto-repeat, and once more at its release.
    void uneToucheAuBoutDuPotardEstQuandMemeSignalee_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("touche");
        QTest::newRow("gauche a 0") << 0 << int(Qt::Key_Left);
        QTest::newRow("haut a 0") << 0 << int(Qt::Key_Up);
        QTest::newRow("page precedente a 0") << 0 << int(Qt::Key_PageUp);
        QTest::newRow("debut a 0") << 0 << int(Qt::Key_Home);
        QTest::newRow("droite a 900") << 900 << int(Qt::Key_Right);
        QTest::newRow("bas a 900") << 900 << int(Qt::Key_Down);
        QTest::newRow("page suivante a 900") << 900 << int(Qt::Key_PageDown);
        QTest::newRow("fin a 900") << 900 << int(Qt::Key_End);
    }
    void uneToucheAuBoutDuPotardEstQuandMemeSignalee() {
        QFETCH(int, position);
        QFETCH(int, touche);
        ouvrir(graineOu(premiereAPlacer));
        cliquer(fm->depart);
        // The first question stands at 0 and nothing has coloured the disc yet.
        QCOMPARE(fm->couleurDisque(), jeu::rouge);
        fm->placerPotard(position);
        // Put back to red because placing the slider may have coloured the disc. The green
        // expected below can then come only from the answer to the key, since the value does not
        // change.
        fm->colorerDisque(jeu::rouge);
        fm->potard->setFocus();
        QSignalSpy deplacements(fm->potard, &QSlider::valueChanged);
        QSignalSpy surPlace(fm->potard, &Potard::pasSurPlace);
        QSignalSpy fins(fm->potard, &Potard::actionTerminee);
        const auto cle = static_cast<Qt::Key>(touche);

        QTest::keyPress(fm->potard, cle);
        QCOMPARE(fm->potard->value(), position);
        QCOMPARE(surPlace.size(), 1);
        QCOMPARE(fins.size(), 0);
        QCOMPARE(fm->couleurDisque(), jeu::vert);

        // The last argument marks the event as an auto-repeat, which QTest::keyPress has no way to
        // ask for. sendEvent delivers it before returning, so the event can live on the stack.
        QKeyEvent repetition(QEvent::KeyPress, touche, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(fm->potard, &repetition);
        QCOMPARE(surPlace.size(), 2);

        QTest::keyRelease(fm->potard, cle);
        QCOMPARE(fins.size(), 1);
        QCOMPARE(deplacements.size(), 0);
        QCOMPARE(fm->potard->value(), position);
    }

    void rienNeSeFaitDerriereUneBoite() {
        ouvrir(graineOu(premiereAPlacer));
        cliquer(fm->depart);
        Eleve eleve;
        // Through the window system, as a real click or key press comes, so that
        // the modal box gets its say.
        eleve.pendant = [this](QMessageBox*) {
            // Each of these would leave a trace if it got through: the first a second text in the
            // list, the second a closed window, and End a slider at 900 instead of 0.
            cliquerParLaFenetre(fm->valid);
            cliquerParLaFenetre(fm->quit);
            QTest::keyClick(fm->windowHandle(), Qt::Key_End);
        };
        cliquer(fm->valid); // the disc is still red
        QCOMPARE(eleve.textes(),
                 QStringList{"Le placement n'est pas assez précis. Décalez le point A."});
        QVERIFY(fm->isVisible());
        QCOMPARE(fm->potard->value(), 0);
        QCOMPARE(fm->partie().num(), 1);
        QVERIFY(!fm->valid->isHidden());
    }

    void entreeOuEchapDansLaReponseNeValidentRien() {
        ouvrir(graineOu(premiereALire));
        cliquer(fm->depart);
        Eleve eleve;
        fm->rep->setFocus();
        // The right answer is typed so that a key that validated would show at once, as question
        // 2. The click afterwards also proves that the three keys left the text intact, since it
        // scores the point.
        QTest::keyClicks(fm->rep, QString::fromStdString(jeu::texteValeur(question().dixiemes)));
        QTest::keyClick(fm->rep, Qt::Key_Return);
        QTest::keyClick(fm->rep, Qt::Key_Enter);
        QTest::keyClick(fm->rep, Qt::Key_Escape);
        QCOMPARE(fm->partie().num(), 1);
        QVERIFY(eleve.boites.isEmpty());
        cliquer(fm->valid);
        QCOMPARE(fm->partie().num(), 2);
        QCOMPARE(fm->partie().score(), 1);
    }

    // Young pupils and whiteboard pens press twice: the second press of a double
    // click must not judge the question that the first has just posed.
    void uneDoublePressionEstUnePression_data() {
        QTest::addColumn<bool>("correction");
        QTest::addColumn<bool>("lente");
        QTest::newRow("Valider, double clic") << false << false;
        QTest::newRow("OK de la correction, double clic") << true << false;
        QTest::newRow("Valider, deux pressions lentes") << false << true;
    }
    void uneDoublePressionEstUnePression() {
        QFETCH(bool, correction);
        QFETCH(bool, lente);
        ouvrir(graineOu(premiereALire));
        cliquer(fm->depart);
        Eleve eleve;
        fm->rep->setFocus();
        QTest::keyClicks(
            fm->rep, correction ? QStringLiteral("?")
                                : QString::fromStdString(jeu::texteValeur(question().dixiemes)));
        QWidget* bouton = fm->valid;
        if (correction) {
            cliquer(fm->valid);
            QCOMPARE(eleve.textes(), QStringList{"Non, regardez..."});
            bouton = fm->ok;
        }
        // Worked out before the first press, because the handler may hide the button; both presses
        // of the double click must land on the same spot.
        const QPoint centre = bouton->mapTo(fm.get(), bouton->rect().center());
        if (lente) {
            // QTest spaces its clicks by more than the double-click interval.
            cliquerParLaFenetre(bouton);
            cliquerParLaFenetre(bouton);
        } else {
            QTest::mouseDClick(fm->windowHandle(), Qt::LeftButton, {}, centre);
        }
        // The same number is right for the slow presses too: the second one judges question 2
        // wrong or imprecise, which does not move on to question 3.
        QCOMPARE(fm->partie().num(), 2);
        QCOMPARE(fm->partie().score(), correction ? 0 : 1);
        QCOMPARE(fm->jarre->value(), correction ? 0 : 1);
        if (lente) {
            // The second press judged the second question, which nobody answered.
            QCOMPARE(eleve.boites.size(), 1);
            // Which text comes depends on the kind of the second question, which the seed does not
            // settle: an empty field is a wrong reading, and a disc that is still red is an
            // imprecise placement.
            QVERIFY(QStringList({"Non, regardez...",
                                 "Le placement n'est pas assez précis. Décalez le point A."})
                        .contains(eleve.textes().first()));
            return;
        }
        QCOMPARE(eleve.boites.size(), correction ? 1 : 0);
        QVERIFY(!fm->valid->isHidden());
        QVERIFY(fm->ok->isHidden());
        QVERIFY(question().aPlacer || fm->rep->text().isEmpty());
    }

    void chaqueBoiteSeFermeCommeOk_data() {
        QTest::addColumn<Geste>("geste");
        QTest::newRow("clic sur OK") << Geste::clicOk;
        QTest::newRow("espace") << Geste::espace;
        QTest::newRow("entree") << Geste::entree;
        QTest::newRow("echap") << Geste::echap;
        QTest::newRow("case de fermeture") << Geste::fermeture;
    }
    void chaqueBoiteSeFermeCommeOk() {
        QFETCH(Geste, geste);
        ouvrir(graineOu(premiereALire));
        cliquer(fm->depart);
        Eleve eleve(geste);
        cliquer(fm->valid); // an empty box is a wrong answer
        QCOMPARE(eleve.boites.size(), 1);
        const Boite& boite = eleve.boites.first();
        QCOMPARE(boite.titre, QStringLiteral("Nombresdecimaux"));
        QCOMPARE(boite.texte, QStringLiteral("Non, regardez..."));
        QCOMPARE(boite.icone, QMessageBox::NoIcon);
        QCOMPARE(boite.boutons, QStringList{"OK"});
        QVERIFY(boite.okParDefautEtEchap);
        QVERIFY(boite.boutonAuMilieu);
        QVERIFY(boite.titreEnEntier);
        // The handler that asked went on once the box was gone.
        QVERIFY(!fm->ok->isHidden());
        QVERIFY(fm->valid->isHidden());
        QCOMPARE(fm->rep->text(), QString::fromStdString(jeu::texteValeur(question().dixiemes)));
    }

    void uneSerieEntiereAuClavierEtALaSouris_data() {
        QTest::addColumn<bool>("juste");
        QTest::addColumn<QString>("fin");
        QTest::newRow("tout juste") << true << "C'est terminé, votre score est 10 sur 10";
        QTest::newRow("tout faux") << false << "C'est terminé, votre score est 0 sur 10";
    }
    void uneSerieEntiereAuClavierEtALaSouris() {
        QFETCH(bool, juste);
        QFETCH(QString, fin);
        ouvrir(2024);
        Eleve eleve;
        // Stays at -1 if the final box never shows the expected text, which neither expected
        // score, 10 or 0, can be mistaken for.
        int jarrePendantLaFin = -1;
        eleve.pendant = [&](QMessageBox* boite) {
            if (boite->text() == fin) {
                // Read while the box is up because the gauge is back at 0 once the series has
                // ended, as checked below.
                jarrePendantLaFin = fm->jarre->value();
            }
        };
        cliquer(fm->depart);
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(fm->partie().num(), i);
            repondre(juste);
        }
        QCOMPARE(eleve.textes().last(), fin);
        // All right, there is just the final box; all wrong, ten corrections and the final one.
        QCOMPARE(eleve.boites.size(), juste ? 1 : 11);
        QCOMPARE(jarrePendantLaFin, juste ? 10 : 0);
        QCOMPARE(fm->jarre->value(), 0);
        for (Controle c : jeu::tousLesControles) {
            QCOMPARE(fm->controle(c)->isHidden(), c != Controle::depart && c != Controle::quit);
        }
        cliquer(fm->depart);
        QCOMPARE(fm->partie().num(), 1);
    }

    // No Eleve is there on purpose: a confirmation box would have nobody to dismiss it. Both ways
    // out are tried, the button and the window's own close, whose true result means that the close
    // was accepted.
    void quitterFermeLaFenetreSansQuestion() {
        ouvrir(1);
        cliquer(fm->depart);
        cliquer(fm->quit);
        QVERIFY(!fm->isVisible());
        ouvrir(1);
        QVERIFY(fm->close());
    }

    // The handler hides the focused button once the box has gone, before the
    // window manager makes the window active again: the focus must then stay
    // with the window, not pass to the next button, where a Space meant for
    // nothing would press "OK" or even "Quitter".
    void apresUneMauvaiseReponseLeFocusResteALaFenetre_data() {
        QTest::addColumn<bool>("aPlacer");
        QTest::newRow("lecture") << false;
        QTest::newRow("placement") << true;
    }
    void apresUneMauvaiseReponseLeFocusResteALaFenetre() {
        QFETCH(bool, aPlacer);
        ouvrir(graineOu(aPlacer ? premiereAPlacer : premiereALire));
        Eleve eleve(Geste::echap);
        cliquerParLaFenetre(fm->depart);
        if (aPlacer) {
            fm->placerPotard(20); // green, and no question asks -2.1
        }
        cliquerParLaFenetre(fm->valid);
        QCOMPARE(eleve.textes(), QStringList{"Non, regardez..."});
        QVERIFY(!fm->ok->isHidden());
        reactiver();
        QCOMPARE(controleEnFocus(), nullptr);

        // With no control in focus this must do nothing. Had the focus passed to the correction's
        // button, the press would have hidden it and moved on to question 2.
        QTest::keyClick(fm->windowHandle(), Qt::Key_Space);
        QVERIFY(!fm->ok->isHidden());
        QCOMPARE(fm->partie().num(), 1);
        QTest::keyClick(fm->windowHandle(), Qt::Key_Tab);
        QCOMPARE(controleEnFocus(),
                 aPlacer ? static_cast<QWidget*>(fm->potard) : static_cast<QWidget*>(fm->ok));
    }

    void apresLaFinDUneSerieLeFocusResteALaFenetre() {
        ouvrir(1);
        Eleve eleve(Geste::echap);
        cliquerParLaFenetre(fm->depart);
        for (int i = 1; i <= 10; ++i) {
            const std::int8_t v = question().dixiemes;
            if (question().aPlacer) {
                // Answers are set directly, without giving the slider or the field the focus, so
                // that the clicks alone decide where it stands when the series ends.
                fm->placerPotard(jeu::positionDeValeur(v));
            } else {
                fm->rep->setText(QString::fromStdString(jeu::texteValeur(v)));
            }
            cliquerParLaFenetre(fm->valid);
        }
        QCOMPARE(eleve.textes(), QStringList{"C'est terminé, votre score est 10 sur 10"});
        QVERIFY(fm->valid->isHidden());
        reactiver();
        QCOMPARE(controleEnFocus(), nullptr);

        QTest::keyClick(fm->windowHandle(), Qt::Key_Space);
        // The two buttons left at the end are the ones a stray Space could press: one would close
        // the window, the other would start a series and be hidden.
        QVERIFY(fm->isVisible());
        QVERIFY(!fm->depart->isHidden());
    }

    // Back in the window, the focus goes to the control that last had it or, if
    // none has it, to the first visible tab stop; right after a message box, though,
    // no control has it (above).
    void auRetourLeFocusVaAuDernierControleOuAuPremierArret_data() {
        QTest::addColumn<bool>("aPlacer");
        QTest::addColumn<AvantLeDepart>("avant");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("placer, Nouvelle serie cachee")
            << true << AvantLeDepart::serieCommencee << "potard";
        QTest::newRow("lire, Nouvelle serie cachee")
            << false << AvantLeDepart::serieCommencee << "valid";
        QTest::newRow("lire, la reponse avait le focus")
            << false << AvantLeDepart::reponseEnFocus << "rep";
        QTest::newRow("placer, apres Non, regardez")
            << true << AvantLeDepart::apresNonRegardez << "potard";
        QTest::newRow("lire, apres Non, regardez")
            << false << AvantLeDepart::apresNonRegardez << "ok";
    }
    void auRetourLeFocusVaAuDernierControleOuAuPremierArret() {
        QFETCH(bool, aPlacer);
        QFETCH(AvantLeDepart, avant);
        QFETCH(QString, attendu);
        ouvrir(graineOu(aPlacer ? premiereAPlacer : premiereALire));
        Eleve eleve(Geste::echap);
        // Starting with the keyboard hides the focused button and leaves no control in focus,
        // which is the common ground for the three situations that follow.
        QTest::keyClick(fm->windowHandle(), Qt::Key_Space);
        QCOMPARE(controleEnFocus(), nullptr);
        if (avant == AvantLeDepart::reponseEnFocus) {
            cliquer(fm->rep);
            QCOMPARE(controleEnFocus(), fm->rep);
        }
        if (avant == AvantLeDepart::apresNonRegardez) {
            if (aPlacer) {
                fm->placerPotard(20); // green, and no question asks -2.1
            }
            cliquerParLaFenetre(fm->valid);
            QCOMPARE(eleve.textes(), QStringList{"Non, regardez..."});
            reactiver();
            QCOMPARE(controleEnFocus(), nullptr);
        }

        allerEtRevenir();
        // Checked first because the next line dereferences the result. Comparing object names
        // makes a failure say which control had the focus.
        QVERIFY(controleEnFocus() != nullptr);
        QCOMPARE(controleEnFocus()->objectName(), attendu);
    }

    void seulsLePotardEtLeDisqueOntUneBulle() {
        ouvrir(1);
        for (Controle c : jeu::tousLesControles) {
            const bool bulle = c == Controle::potard || c == Controle::preciz;
            QCOMPARE(!fm->controle(c)->toolTip().isEmpty(), bulle);
            if (bulle) {
                QCOMPARE(fm->controle(c)->toolTipDuration(), 2500);
            }
        }
        // The delay is a style hint and not a property of each control, so it is checked once, on
        // the window's style. Like the durations above, it is in milliseconds.
        QCOMPARE(fm->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    }
};

KORVELANE_QTEST_MAIN(TestEvenements)

#include "test_evenements.moc"
