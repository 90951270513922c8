// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who plays at random: clicks, keys, drags and typing through the window
// system, drawn from a seeded generator, with the game's rules checked after every
// gesture and inside every message box. A failure names the seed and the number of
// gestures that replay it.

#include "application_essai.h"
#include "bouton.h"
#include "etiquette.h"
#include "frappe.h"
#include "potard.h"
#include "saisies_hostiles.h"
#include "tfm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

using jeu::Controle;

namespace {

// The visible controls as a set of bits, one per control.
using Masque = std::uint32_t;

// Sets one bit per control, at the place jeu::indice gives it, so that index must stay below 32. A
// control listed twice changes nothing, and a mask of a single control serves elsewhere as a
// membership test. Being constexpr, it lets the phase table below be built at compile time.
constexpr Masque masque(std::initializer_list<Controle> controles) {
    Masque m = 0;
    for (Controle c : controles) {
        m |= Masque{1} << jeu::indice(c);
    }
    return m;
}

// The groups from here to bitOk are the shared pieces of the phase table. A placement question is
// droite, curseur and bitValid; its correction swaps bitValid for bitOk and adds pt2. A control
// added to a group therefore changes each phase built from it.
constexpr Masque droite =
    masque({Controle::dg, Controle::g01, Controle::g02, Controle::g03, Controle::g04, Controle::g05,
            Controle::l01, Controle::l02, Controle::Label2, Controle::jarre, Controle::consigne,
            Controle::absc, Controle::quit});
constexpr Masque curseur =
    masque({Controle::potard, Controle::pt, Controle::preciz, Controle::Label1, Controle::indic});
constexpr Masque bitValid = masque({Controle::valid});
constexpr Masque bitOk = masque({Controle::ok});

// The order is part of the contract: the values index the table phases and the weight columns of
// Frequence, so a new or moved phase means changing both.
enum class Phase { accueil, placer, lire, correctionPlacer, correctionLire, repos };

struct DefinitionPhase {
    Phase phase;
    Masque visibles;
    const char* nom;
};

// Rows follow the order of Phase, because nomPhase and verifierBoite index by the enum's value.
// releve goes the other way and looks for a row whose mask equals the visible controls exactly, so
// no two masks may be equal: accueil and repos differ by the welcome control alone.
constexpr std::array<DefinitionPhase, 6> phases{{
    {Phase::accueil, masque({Controle::welcome, Controle::depart, Controle::quit}), "accueil"},
    {Phase::placer, droite | curseur | bitValid, "question a placer"},
    {Phase::lire, droite | bitValid | masque({Controle::rep, Controle::pt}), "question a lire"},
    {Phase::correctionPlacer, droite | curseur | bitOk | masque({Controle::pt2}),
     "correction d'un placement"},
    {Phase::correctionLire, droite | bitOk | masque({Controle::rep, Controle::pt}),
     "correction d'une lecture"},
    {Phase::repos, masque({Controle::depart, Controle::quit}), "repos apres une serie"},
}};

std::string nomsDe(Masque m) {
    std::string noms;
    for (Controle c : jeu::tousLesControles) {
        if ((m & masque({c})) != 0) {
            noms += std::string(jeu::nomControle(c)) + " ";
        }
    }
    return noms;
}

const char* nomPhase(Phase p) {
    return phases[static_cast<std::size_t>(p)].nom;
}

bool enSerie(Phase p) {
    return p != Phase::accueil && p != Phase::repos;
}
bool aPlacer(Phase p) {
    return p == Phase::placer || p == Phase::correctionPlacer;
}
bool correction(Phase p) {
    return p == Phase::correctionPlacer || p == Phase::correctionLire;
}

// The rules of the number line, written out again here rather than taken from the
// code under test, so that a slip there cannot hide behind itself.
constexpr int potardMin = 0;
constexpr int potardMax = 900;
// Values are counted in tenths, 20 slider steps to a tenth: -18 (written -1,8) gives 80, 0 gives
// 440 and 22 gives 880. The values that verifierSerie admits thus stay inside 0..900, with room on
// both sides for a near miss.
int positionDe(int v) {
    return 20 * v + 440;
}
int gaucheDuPointA(int position) {
    return position + 62;
}
// The same place as gaucheDuPointA(positionDe(v)), written as one formula: for v = 0 both give
// 502, for v = 5 both give 602. If one constant changes, the others must follow.
int gaucheSurLaValeur(int v) {
    return 20 * v + 502;
}
constexpr jeu::Couleur vert{0, 255, 0};
constexpr jeu::Couleur rouge{255, 0, 0};
// Green within one step of a multiple of 20: 439, 440 and 441 leave 19, 0 and 1 and are green,
// while 438 and 442 leave 18 and 2 and are red. Slider positions are not negative, so the
// remainder is not either.
jeu::Couleur couleurAttendue(int position) {
    const int reste = position % 20;
    return reste == 0 || reste == 1 || reste == 19 ? vert : rouge;
}
// Writes tenths with a decimal comma, and without decimals when the value is whole: 20 gives 2,
// -18 gives -1,8. The sign is written apart from the digits because -5 divided by 10 is 0, which
// would lose it; this way it gives -0,5.
std::string ecriture(int v) {
    const int a = std::abs(v);
    char texte[16];
    if (a % 10 == 0) {
        std::snprintf(texte, sizeof texte, "%s%d", v < 0 ? "-" : "", a / 10);
    } else {
        std::snprintf(texte, sizeof texte, "%s%d,%d", v < 0 ? "-" : "", a / 10, a % 10);
    }
    return texte;
}

// The box texts are compared whole, accents and punctuation included, so a change of wording in
// the game has to be repeated here.
const QString texteImprecis =
    QStringLiteral("Le placement n'est pas assez précis. Décalez le point A.");
const QString texteFaux = QStringLiteral("Non, regardez...");
QString texteFin(int score) {
    return QStringLiteral("C'est terminé, votre score est %1 sur 10").arg(score);
}
const QString titre = QStringLiteral("Pupille");

struct Reglages {
    std::uint32_t graine = 0;
    long actions = 20000;
    // When false, the random gestures avoid Quitter and no close request is made. The tests that
    // depend on it also skip their draw, so the same seed then plays a different game; echouer
    // repeats the option in its replay command for that reason.
    bool quitter = true;
};

// What the pupil sees between two gestures.
struct Etat {
    Masque visibles = 0;
    // Stays accueil when the visible controls match no row of the phase table. Outside a message
    // box releve fails in that case, but a reading taken while a box is up must rely on visibles
    // instead.
    Phase phase = Phase::accueil;
    int num = 0;
    int score = 0;
    int jarre = 0;
    int position = 0;
    jeu::Couleur disque;
    // Filled in Phase::lire alone and empty in the other phases, so an empty text here says
    // nothing about the answer box during a correction.
    std::string rep;
};

// How often each of the window's handlers ran, counted on the very signals that
// the window wires to them.
struct Compteurs {
    // These are running totals for the whole run, across the windows opened one after another.
    // What a single gesture did is the difference between two copies, taken with operator- below.
    long departClick = 0;
    long potardChange = 0;
    long validClick = 0;
    long okClick = 0;
    long quitClick = 0;

    // Leaves out potardChange: a press may well move the slider too, when the next question resets
    // it, and the rules limit button handlers alone to one per gesture.
    long boutons() const { return departClick + validClick + okClick + quitClick; }
    Compteurs operator-(const Compteurs& o) const {
        return {departClick - o.departClick, potardChange - o.potardChange,
                validClick - o.validClick, okClick - o.okClick, quitClick - o.quitClick};
    }
};

// imprecis leaves the question as it is, bonne goes on to the next question or to the end of the
// series, and mauvaise shows the correction. The placements that are precise but wrong are those
// whose disc is green over another value.
enum class Jugement { imprecis, bonne, mauvaise };

enum class Geste {
    clicBouton,
    clicAuHasard,
    toucheAuFocus,
    touchesPotard,
    glisser,
    clicPiste,
    viser,
    saisir,
    fermer
};

// How likely each gesture is in each phase, in the order of Phase. A close request
// comes now and then on top of these.
struct Frequence {
    Geste geste;
    // Weights count relative to the others in the same column. In Phase::placer the column adds up
    // to 22, so viser comes about 5 times in 22; in Phase::lire it adds up to 16, so saisir is
    // half of the gestures. A zero rules the gesture out in that phase.
    std::array<int, 6> poids;
};

// choisirGeste draws a row number and reads the gesture from that row, so rows may stand in any
// order, but reordering them changes what a given seed plays. Geste::fermer has no row because its
// chance does not depend on the phase.
constexpr std::array<Frequence, 8> frequences{{
    {Geste::clicBouton, {6, 5, 5, 7, 7, 6}},
    {Geste::clicAuHasard, {1, 1, 1, 1, 1, 1}},
    {Geste::toucheAuFocus, {2, 2, 2, 2, 2, 2}},
    {Geste::touchesPotard, {0, 4, 0, 1, 0, 0}},
    {Geste::glisser, {0, 3, 0, 1, 0, 0}},
    {Geste::clicPiste, {0, 2, 0, 1, 0, 0}},
    {Geste::viser, {0, 5, 0, 0, 0, 0}},
    {Geste::saisir, {0, 0, 8, 0, 1, 0}},
}};

// Slider keys as the game moves them: left and up towards the minimum; Home and
// End are moves past the ends.
struct ToucheCurseur {
    Qt::Key touche;
    const char* nom;
    // Steps added to the position before it is held within the slider's range. Home and End use
    // the full range, so they reach the end from anywhere.
    int pas;
};
constexpr std::array<ToucheCurseur, 8> touchesCurseur{{
    {Qt::Key_Left, "Gauche", -1},
    {Qt::Key_Right, "Droite", 1},
    {Qt::Key_Up, "Haut", -1},
    {Qt::Key_Down, "Bas", 1},
    {Qt::Key_PageUp, "PagePrec", -2},
    {Qt::Key_PageDown, "PageSuiv", 2},
    {Qt::Key_Home, "Debut", -potardMax},
    {Qt::Key_End, "Fin", potardMax},
}};

// From 899, PageSuiv makes 901 and is held at 900; from 300, Debut makes -600 and is held at 0.
int positionApres(const ToucheCurseur& t, int position) {
    return std::clamp(position + t.pas, potardMin, potardMax);
}

std::string enClair(const QString& texte) {
    std::string s;
    for (char32_t c : texte.toUcs4()) {
        if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c > 0xffff) {
            char code[16];
            std::snprintf(code, sizeof code, "\\u{%x}", static_cast<unsigned>(c));
            s += code;
        } else {
            s += QString::fromUcs4(&c, 1).toStdString();
        }
    }
    return s.size() > 60 ? s.substr(0, 60) + "..." : s;
}

class Pupille {
public:
    // A timer of interval 0 fires each time the event loop has nothing else to do, including in
    // the loop that runs while a message box is up. That is how a box gets checked and dismissed
    // while the click that raised it has not yet returned.
    explicit Pupille(const Reglages& reglages) : reglages_(reglages), hasard_(reglages.graine) {
        QObject::connect(&regard_, &QTimer::timeout, [this] { regarderBoite(); });
        regard_.start(0);
    }

    void jouer();
    [[noreturn]] void echouer(const std::string& quoi);

private:
    // --- The window -------------------------------------------------------
    void ouvrir();
    QWindow* fenetre() const { return fm_->windowHandle(); }
    // Mouse events go to the main window, so a point of any control must first be mapped to the
    // window's coordinates.
    QPoint dansFenetre(const QWidget* w, QPoint p) const { return w->mapTo(fm_.get(), p); }
    QRect rectDansFenetre(const QWidget* w) const {
        return QRect(dansFenetre(w, QPoint(0, 0)), w->size());
    }
    // The click goes to the window and not to a control, so Qt itself finds what lies under the
    // point and holds the click back when a modal box is up. Sending it straight to a widget would
    // bypass what is being tested.
    void cliquer(QPoint p) { QTest::mouseClick(fenetre(), Qt::LeftButton, {}, p); }
    void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(fenetre(), k, m);
    }
    // Questions are numbered from 1 to 10, as num() counts them. On the welcome page num is 0, so
    // callers either make sure that a question is showing or raise the number to 1 first.
    const jeu::Tquestion& question(int num) const {
        return fm_->partie().serie()[static_cast<std::uint8_t>(num)];
    }
    QStyleOptionSlider optionsPotard(int position) const;
    QRect poignee(int position) const;
    QRect rainure() const;

    // --- Drawing at random ------------------------------------------------
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard_); }
    bool pile(double p) { return std::bernoulli_distribution(p)(hasard_); }
    // QRect's right and bottom are the last pixels inside, and entre includes both its bounds, so
    // with marge 0 the whole rectangle can be drawn. The rectangle must be wider and higher than
    // twice marge, or the range would be empty.
    QPoint pointDans(QRect r, int marge) {
        return {entre(r.left() + marge, r.right() - marge),
                entre(r.top() + marge, r.bottom() - marge)};
    }
    Geste choisirGeste(Phase p);
    QString texteASaisir(std::int8_t v);

    // --- The gestures -----------------------------------------------------
    void jouerGeste(Geste g, const Etat& avant);
    void clicBouton(const Etat& etat);
    // What the game makes of "Valider" in this state, as the pupil expects it.
    Jugement jugement(const Etat& avant) const;
    void clicAuHasard();
    void toucheAuFocus();
    void touchesPotard();
    void glisser(int cible, bool avecTouches);
    void clicPiste();
    void saisir(const Etat& avant);
    void fermer();
    bool focusSurPotard();
    bool seulGestionnaire(const Compteurs& d, const QWidget* bouton) const;

    // --- The message boxes ------------------------------------------------
    void regarderBoite();
    void verifierBoite(QMessageBox* boite);
    void essayerDerriereLaBoite();
    void congedier(QMessageBox* boite);

    // --- The rules --------------------------------------------------------
    Etat releve();
    void verifierEtat(const Etat& e);
    void verifierTransition(const Etat& avant, const Etat& apres, const Compteurs& delta);
    void verifierSerie();
    void verifierFocus();
    // Since echouer does not return, code after a call may rely on the condition. The message is
    // built before the call even when the condition holds, so everything it reads must be valid on
    // success too.
    void exiger(bool condition, const std::string& quoi) {
        if (!condition) {
            echouer(quoi);
        }
    }
    void noter(std::string quoi);

    Reglages reglages_;
    // The single source of chance for both the pupil and the seeds of the games. Adding, removing
    // or reordering a draw anywhere changes everything that follows for a given seed, so old seeds
    // no longer replay the same run.
    std::mt19937 hasard_;
    std::unique_ptr<Tfm> fm_;
    QTimer regard_;
    // Set while regarderBoite handles a box. The clicks and keys it sends can let the timer fire
    // again, and the flag stops that second entry. It also makes releve accept a window that
    // matches no phase.
    bool dansLaBoite_ = false;

    Compteurs compte_;
    // potardChange as it stood when the current window had just been built. As long as the total
    // has not passed it, the slider's signals have not fired in this window, and verifierEtat
    // applies the opening rule for the disc.
    long potardALOuverture_ = 0;
    // Number of the current gesture, from 0. The journal, the failure message and the replay
    // command all read it, which is why the loop in jouer counts with a member.
    long numero_ = 0;
    long fenetres_ = 0;
    long series_ = 0;
    // Texts of the boxes met during the current gesture, in order. jouer empties it before each
    // gesture, verifierBoite fills it, and verifierTransition compares it with the boxes the rules
    // call for.
    std::vector<QString> boitesDuGeste_;
    // Index 0 counts the imprecision message, 1 the wrong answer, 2 the end of a series below 10
    // and 3 the end with 10 out of 10. The report adds the last two for its total of ends.
    std::array<long, 4> boitesParSorte_{};
    std::array<long, 5> congesParGeste_{};
    long essaisDerriere_ = 0;
    std::deque<std::string> journal_;
};

// --- The window ---------------------------------------------------------------

void Pupille::ouvrir() {
    // The previous window is destroyed before its successor is built, so the two do not exist side
    // by side. Its connections to the counters go with its widgets.
    fm_.reset();
    // The game's seed is drawn from the pupil's own generator, so the one seed on the command line
    // fixes the questions as well as the gestures. The callback returns this same number each time
    // it is called.
    const std::uint32_t graine = hasard_();
    fm_ = std::make_unique<Tfm>(titre, [graine] { return graine; });
    ++fenetres_;
    noter("ouverture d'une fenetre, graine du jeu " + std::to_string(graine));
    Tfm* fm = fm_.get();
    QObject::connect(fm->depart, &QPushButton::clicked, [this] { ++compte_.departClick; });
    QObject::connect(fm->valid, &QPushButton::clicked, [this] { ++compte_.validClick; });
    QObject::connect(fm->ok, &QPushButton::clicked, [this] { ++compte_.okClick; });
    QObject::connect(fm->quit, &QPushButton::clicked, [this] { ++compte_.quitClick; });
    // QSlider emits valueChanged only when the value really changes; the two signals of Potard
    // connected below are added to the same counter, which therefore counts signals and not
    // distinct positions.
    QObject::connect(fm->potard, &QSlider::valueChanged, [this] { ++compte_.potardChange; });
    QObject::connect(fm->potard, &Potard::pasSurPlace, [this] { ++compte_.potardChange; });
    QObject::connect(fm->potard, &Potard::actionTerminee, [this] { ++compte_.potardChange; });
    potardALOuverture_ = compte_.potardChange;

    // A fixed size makes the points drawn from a seed fall on the same controls at each replay.
    // The window must then be active before any gesture, because keys go to the control that has
    // the focus.
    fm->resize(1100, 800);
    fm->show();
    fm->activateWindow();
    exiger(QTest::qWaitForWindowActive(fm), "la fenetre ne devient pas active");
    exiger(fm->focusWidget() == fm->depart, "Nouvelle serie n'a pas le focus au demarrage");
    const Etat e = releve();
    exiger(e.phase == Phase::accueil && e.num == 0, "la fenetre ne s'ouvre pas sur l'accueil");
    verifierEtat(e);
}

// Rebuilds the style option by hand because QSlider's own initStyleOption is protected. Taking the
// position as a parameter gives the geometry of any position without moving the real slider, which
// would fire its handlers.
QStyleOptionSlider Pupille::optionsPotard(int position) const {
    // What QSlider gives its style when it draws itself, at a chosen position.
    const Potard* p = fm_->potard;
    QStyleOptionSlider o;
    o.initFrom(p);
    o.subControls = QStyle::SC_None;
    o.activeSubControls = QStyle::SC_None;
    o.orientation = p->orientation();
    o.maximum = p->maximum();
    o.minimum = p->minimum();
    o.tickPosition = p->tickPosition();
    o.tickInterval = p->tickInterval();
    // Must come before direction is overwritten on the next line: it combines the inverted
    // appearance with the widget's real layout direction, and the style is then told left to right
    // so that the mirroring is not applied twice.
    o.upsideDown = p->invertedAppearance() != (o.direction == Qt::RightToLeft);
    o.direction = Qt::LeftToRight;
    o.sliderPosition = position;
    o.sliderValue = position;
    o.singleStep = p->singleStep();
    o.pageStep = p->pageStep();
    o.state |= QStyle::State_Horizontal;
    return o;
}

// The thumb's rectangle at a position, in window coordinates. The style answers relative to the
// slider, hence the translation. glisser calls it for the present position to grip the thumb and
// for the target position to know where to drop it.
QRect Pupille::poignee(int position) const {
    const QStyleOptionSlider o = optionsPotard(position);
    const QRect r = fm_->potard->style()->subControlRect(QStyle::CC_Slider, &o,
                                                         QStyle::SC_SliderHandle, fm_->potard);
    return r.translated(dansFenetre(fm_->potard, QPoint(0, 0)));
}

QRect Pupille::rainure() const {
    const QStyleOptionSlider o = optionsPotard(fm_->potard->value());
    const QRect r = fm_->potard->style()->subControlRect(QStyle::CC_Slider, &o,
                                                         QStyle::SC_SliderGroove, fm_->potard);
    return r.translated(dansFenetre(fm_->potard, QPoint(0, 0)));
}

// --- Drawing at random ------------------------------------------------------

Geste Pupille::choisirGeste(Phase p) {
    std::vector<int> poids;
    for (const Frequence& f : frequences) {
        poids.push_back(f.poids[static_cast<std::size_t>(p)]);
    }
    // The gesture is drawn before the chance of a close request, so that draw is used up even when
    // the request replaces it. The distribution scales the weights itself; they need not add up to
    // any given sum.
    const std::size_t i =
        std::discrete_distribution<std::size_t>(poids.begin(), poids.end())(hasard_);
    // A close request of the window system now and then, as the close button gives it.
    if (reglages_.quitter && pile(1.0 / 2000)) {
        return Geste::fermer;
    }
    return frequences[i].geste;
}

// Out of 100 draws, 0 to 34 give the right answer, 35 to 44 the right answer after a plus sign, 45
// to 74 an entry from the hostile list and 75 to 99 the right answer with one slip. None of these
// is labelled right or wrong here; jugement decides from the text.
QString Pupille::texteASaisir(std::int8_t v) {
    const QString juste = QString::fromStdString(ecriture(v));
    const int tirage = entre(0, 99);
    if (tirage < 35) {
        return juste;
    }
    if (tirage < 45) {
        // Right for positive values only: for 15 it makes +1,5, which jugement accepts, but for 0
        // it makes +0 and for -18 it makes +-1,8, which count as wrong.
        return QStringLiteral("+") + juste;
    }
    if (tirage < 75) {
        const SaisieHostile& s =
            saisiesHostiles[static_cast<std::size_t>(entre(0, saisiesHostiles.size() - 1))];
        // Passing the length keeps a null character inside the entry; without it the text would
        // end there.
        return QString::fromUtf8(s.texte.data(), static_cast<qsizetype>(s.texte.size()));
    }
    // The right answer with one slip of the finger.
    static constexpr std::string_view clavier = "0123456789,.+- ";
    QString texte = juste;
    const auto c = QChar(clavier[static_cast<std::size_t>(entre(0, clavier.size() - 1))]);
    // May equal the length, which means the end of the text: an insertion is then an append, while
    // removal and replacement step back to the last character. The text has at least one digit, so
    // that index exists; removing the only one leaves an empty answer.
    const int ou = entre(0, static_cast<int>(texte.size()));
    switch (entre(0, 2)) {
    case 0:
        texte.insert(ou, c);
        break;
    case 1:
        texte.remove(std::min<qsizetype>(ou, texte.size() - 1), 1);
        break;
    default:
        texte[std::min<qsizetype>(ou, texte.size() - 1)] = c;
        break;
    }
    return texte;
}

// --- The gestures -------------------------------------------------------------

void Pupille::jouerGeste(Geste g, const Etat& avant) {
    switch (g) {
    case Geste::clicBouton:
        clicBouton(avant);
        break;
    case Geste::clicAuHasard:
        clicAuHasard();
        break;
    case Geste::toucheAuFocus:
        toucheAuFocus();
        break;
    case Geste::touchesPotard:
        touchesPotard();
        break;
    case Geste::glisser:
        // The target runs from -40 to 940, so some drags pull the pointer past the ends of the
        // slider and show that it stops there.
        glisser(entre(potardMin - 40, potardMax + 40), false);
        break;
    case Geste::clicPiste:
        clicPiste();
        break;
    case Geste::viser: {
        // Towards the right place, or just beside it, then the last steps by key.
        static constexpr std::array ecarts{0, 0, 0, 0, -1, 1, -2, 2, -20, 20, 3};
        // The offsets are chosen around the rule of the disc. With 0 or 1 step off the placement
        // is right, with 2 the disc is red, and with 20 it is green but over the neighbouring
        // value, hence wrong. The entry 3 is not an offset: it asks for a random one from -60 to
        // 60.
        const int ecart = ecarts[static_cast<std::size_t>(entre(0, ecarts.size() - 1))];
        const int cible =
            positionDe(question(avant.num).dixiemes) + (ecart == 3 ? entre(-60, 60) : ecart);
        // glisser will step by key until it reaches the target, so the target must be a position
        // the slider can take: for the value 22, 880 plus 60 is brought back to 900.
        glisser(std::clamp(cible, potardMin, potardMax), true);
        break;
    }
    case Geste::saisir:
        saisir(avant);
        break;
    case Geste::fermer:
        fermer();
        break;
    }
}

// Presses one of the visible buttons at a random point and demands that its handler, and no other
// button's, ran once. The state passed in must be the one from before the press, since it tells
// whether the press will raise a box.
void Pupille::clicBouton(const Etat& etat) {
    std::vector<QWidget*> boutons;
    for (QWidget* b : {static_cast<QWidget*>(fm_->depart), static_cast<QWidget*>(fm_->valid),
                       static_cast<QWidget*>(fm_->ok)}) {
        if (!b->isHidden()) {
            boutons.push_back(b);
        }
    }
    QWidget* bouton = boutons.empty() ? nullptr : boutons[entre(0, boutons.size() - 1)];
    // Quitter is kept rare, about one button press in 300, because each use throws away the series
    // in progress and opens a new window.
    if (reglages_.quitter && (bouton == nullptr || pile(1.0 / 300))) {
        bouton = fm_->quit;
    }
    if (bouton == nullptr) {
        return;
    }
    const QPoint p = pointDans(rectDansFenetre(bouton), 3);
    // A double click is one press: its second must not judge what the first posed.
    // Only where the first brings no box, which would take the second press: the
    // pupil's box is dismissed at once here, where a person's would still be up.
    const bool boite = (bouton == fm_->valid && (jugement(etat) != Jugement::bonne ||
                                                 etat.num == jeu::questionsParSerie)) ||
                       (bouton == fm_->ok && etat.num == jeu::questionsParSerie);
    const bool double_ = bouton != fm_->quit && !boite && pile(0.25);
    noter(std::string(double_ ? "double clic" : "clic") + " sur " +
          bouton->objectName().toStdString() + " en (" + std::to_string(p.x()) + "," +
          std::to_string(p.y()) + ")");
    const Compteurs avant = compte_;
    if (double_) {
        QTest::mouseDClick(fenetre(), Qt::LeftButton, {}, p);
    } else {
        cliquer(p);
    }
    const Compteurs d = compte_ - avant;
    // By the time the click returns, any box it raised has been answered from the timer, so the
    // difference covers the whole effect of the press. The same demand holds for a double click:
    // two handler runs would fail here.
    exiger(seulGestionnaire(d, bouton), "un clic sur le bouton visible " +
                                            bouton->objectName().toStdString() +
                                            " n'a pas lance son seul gestionnaire");
}

void Pupille::clicAuHasard() {
    const QRect interdit = rectDansFenetre(fm_->quit).adjusted(-2, -2, 2, 2);
    QPoint p;
    do {
        // With quitting allowed the loop runs once. Without it, points on Quitter or within two
        // pixels of it are drawn again.
        p = pointDans(fm_->rect(), 0);
    } while (!reglages_.quitter && interdit.contains(p));
    const QWidget* sous = fm_->childAt(p);
    noter("clic au hasard en (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ") sur " +
          (sous != nullptr
               ? sous->objectName().toStdString() + " (" + sous->metaObject()->className() + ")"
               : std::string("rien")));
    cliquer(p);
}

void Pupille::toucheAuFocus() {
    struct Choix {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        const char* nom;
    };
    static const std::array<Choix, 16> choix{{
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Tab, Qt::ShiftModifier, "Maj+Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Backtab"},
        {Qt::Key_Space, Qt::NoModifier, "Espace"},
        {Qt::Key_Return, Qt::NoModifier, "Entree"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Entree du pave"},
        {Qt::Key_Escape, Qt::NoModifier, "Echap"},
        {Qt::Key_Left, Qt::NoModifier, "Gauche"},
        {Qt::Key_Right, Qt::NoModifier, "Droite"},
        {Qt::Key_Up, Qt::NoModifier, "Haut"},
        {Qt::Key_Down, Qt::NoModifier, "Bas"},
        {Qt::Key_PageUp, Qt::NoModifier, "PagePrec"},
        {Qt::Key_PageDown, Qt::NoModifier, "PageSuiv"},
        {Qt::Key_Home, Qt::NoModifier, "Debut"},
        {Qt::Key_End, Qt::NoModifier, "Fin"},
        {Qt::Key_0, Qt::NoModifier, "0"},
    }};
    const Choix& c = choix[static_cast<std::size_t>(entre(0, choix.size() - 1))];
    const bool presse =
        c.touche == Qt::Key_Space || c.touche == Qt::Key_Return || c.touche == Qt::Key_Enter;
    if (!reglages_.quitter && presse && fm_->focusWidget() == fm_->quit) {
        return;
    }
    // Read before the key goes out, because the key may move the focus: pressing Valider can hide
    // that button. The check afterwards needs the control that received the key.
    const QWidget* focus = fm_->focusWidget();
    noter(std::string("touche ") + c.nom + " sur " +
          (focus != nullptr ? focus->objectName().toStdString() : std::string("rien")));
    // Space and Enter press the button that has the focus, and nothing else does.
    const bool bouton =
        focus == fm_->depart || focus == fm_->valid || focus == fm_->ok || focus == fm_->quit;
    const Compteurs compte = compte_;
    touche(c.touche, c.modificateurs);
    const Compteurs d = compte_ - compte;
    if (presse && bouton) {
        exiger(seulGestionnaire(d, focus), std::string(c.nom) + " sur " +
                                               focus->objectName().toStdString() +
                                               " n'a pas lance son seul gestionnaire");
    } else {
        exiger(d.boutons() == 0, std::string("la touche ") + c.nom + " a presse un bouton");
    }
}

bool Pupille::seulGestionnaire(const Compteurs& d, const QWidget* bouton) const {
    // Both counts are needed: the first shows that the button's own handler ran, the total that no
    // other did. A press that ran validClick and okClick once each would give 2 and fail. Any
    // button not compared above is taken for Quitter.
    const long n = bouton == fm_->depart  ? d.departClick
                   : bouton == fm_->valid ? d.validClick
                   : bouton == fm_->ok    ? d.okClick
                                          : d.quitClick;
    return n == 1 && d.boutons() == 1;
}

bool Pupille::focusSurPotard() {
    // Tab and Shift+Tab as a pupil does, until the slider has the focus.
    const bool arriere = pile(0.3);
    // Gives up after eight presses, so a slider that Tab cannot reach makes this return false
    // instead of looping for good; touchesPotard turns that into a failure.
    for (int i = 0; i < 8 && fm_->focusWidget() != fm_->potard; ++i) {
        touche(Qt::Key_Tab, arriere ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return fm_->focusWidget() == fm_->potard;
}

void Pupille::touchesPotard() {
    // The weights already keep slider gestures to phases that show the slider. This fallback,
    // repeated in the other slider gestures, keeps a gesture useful should the weights change.
    if (fm_->potard->isHidden()) {
        toucheAuFocus();
        return;
    }
    noter("tabulations jusqu'au potard");
    exiger(focusSurPotard(), "Tab n'atteint pas le potard visible");
    const int n = entre(1, 6);
    for (int i = 0; i < n; ++i) {
        const ToucheCurseur& t =
            touchesCurseur[static_cast<std::size_t>(entre(0, touchesCurseur.size() - 1))];
        // Worked out before the key is sent, from the slider's present value, so each key is
        // checked alone and a wrong step is reported at the key that caused it.
        const int attendu = positionApres(t, fm_->potard->value());
        noter(std::string("touche du potard ") + t.nom);
        touche(t.touche);
        exiger(fm_->potard->value() == attendu,
               std::string("la touche ") + t.nom + " mene le potard a " +
                   std::to_string(fm_->potard->value()) + " au lieu de " + std::to_string(attendu));
    }
}

// Drags the thumb to a target in one of two ways. With avecTouches it goes straight there and
// finishes by key, and cible must lie in the slider's range. Without, it wanders first, may aim
// past an end, and leaves the landing place to the general checks made after each gesture.
void Pupille::glisser(int cible, bool avecTouches) {
    if (fm_->potard->isHidden()) {
        toucheAuFocus();
        return;
    }
    const QPoint depart = poignee(fm_->potard->value()).center();
    const QRect fenetreEntiere = fm_->rect();
    // Keeps the pointer inside the window. Qt warns about mouse events that fall outside, and
    // messageDeQt treats that warning as a failure of the run.
    auto dedans = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), 0, fenetreEntiere.width() - 1),
                      std::clamp(p.y(), 0, fenetreEntiere.height() - 1));
    };
    noter("glisser le potard de " + std::to_string(fm_->potard->value()) + " vers " +
          std::to_string(cible));
    QTest::mousePress(fenetre(), Qt::LeftButton, {}, depart);
    exiger(fm_->focusWidget() == fm_->potard, "un clic sur le potard ne lui donne pas le focus");
    QPoint ici = depart;
    const int detours = avecTouches ? 0 : entre(0, 3);
    for (int i = 0; i < detours; ++i) {
        // Detours stray up to 40 pixels beyond either end of the groove and 30 above or below the
        // thumb, with the button held, as an unsteady hand would.
        ici = dedans(QPoint(entre(rainure().left() - 40, rainure().right() + 40),
                            depart.y() + entre(-30, 30)));
        QTest::mouseMove(fenetre(), ici);
    }
    // The target's thumb centre, where the thumb's grip point must come.
    const int cibleDansLaPlage = std::clamp(cible, potardMin, potardMax);
    // Positions beyond the ends have no thumb rectangle, so the excess is added in pixels: for 930
    // the pointer goes 30 pixels to the right of the thumb's centre at 900.
    ici = dedans(
        QPoint(poignee(cibleDansLaPlage).center().x() + (cible - cibleDansLaPlage), depart.y()));
    QTest::mouseMove(fenetre(), ici);
    QTest::mouseRelease(fenetre(), Qt::LeftButton, {}, ici);
    if (!avecTouches) {
        return;
    }
    // A pixel need not match one slider step, so the drop can land a little off. Page keys close
    // the gap by twos and an arrow takes the last step: a gap of 5 needs PageDown, PageDown,
    // Right. After 40 keys the slider stays where it is.
    for (int i = 0; i < 40 && fm_->potard->value() != cible; ++i) {
        const int ecart = cible - fm_->potard->value();
        touche(ecart >= 2    ? Qt::Key_PageDown
               : ecart <= -2 ? Qt::Key_PageUp
               : ecart > 0   ? Qt::Key_Right
                             : Qt::Key_Left);
    }
    noter("potard ajuste a " + std::to_string(fm_->potard->value()));
}

void Pupille::clicPiste() {
    if (fm_->potard->isHidden()) {
        toucheAuFocus();
        return;
    }
    const int avant = fm_->potard->value();
    const QRect p = poignee(avant);
    const QRect r = rainure();
    std::vector<int> abscisses;
    for (int x = r.left(); x <= r.right(); ++x) {
        // Leaves out the thumb and two pixels on each side, so the click falls on the bare groove
        // and pages the slider instead of gripping it.
        if (x < p.left() - 2 || x > p.right() + 2) {
            abscisses.push_back(x);
        }
    }
    if (abscisses.empty()) {
        return;
    }
    const int x = abscisses[static_cast<std::size_t>(entre(0, abscisses.size() - 1))];
    noter("clic sur la piste du potard en x=" + std::to_string(x) + ", poignee en " +
          std::to_string(p.center().x()));
    cliquer(QPoint(x, p.center().y()));
    // One page step towards the pointer, or none when the pointer is at the thumb's value.
    const int pas = x > p.center().x() ? 2 : -2;
    const int apres = fm_->potard->value();
    // Staying put is accepted besides the single page step. The step is held within the range:
    // from 1, a click on the left may lead to 0.
    exiger(apres == avant || apres == std::clamp(avant + pas, potardMin, potardMax),
           "un clic sur la piste mene le potard de " + std::to_string(avant) + " a " +
               std::to_string(apres));
    exiger(fm_->focusWidget() == fm_->potard,
           "un clic sur la piste ne donne pas le focus au potard");
}

void Pupille::saisir(const Etat& avant) {
    if (fm_->rep->isHidden()) {
        toucheAuFocus();
        return;
    }
    cliquer(pointDans(rectDansFenetre(fm_->rep), 3));
    exiger(fm_->focusWidget() == fm_->rep, "un clic dans la reponse ne lui donne pas le focus");
    const bool remplacer = pile(0.8);
    if (remplacer) {
        // Control+A and Backspace empty the box first in about four cases out of five. Otherwise
        // the new text joins what an earlier gesture left there, which yields answers that a
        // single entry would not.
        touche(Qt::Key_A, Qt::ControlModifier);
        touche(Qt::Key_Backspace);
    }
    const QString texte = texteASaisir(question(avant.num).dixiemes);
    noter(std::string(remplacer ? "remplacer la reponse par " : "ajouter a la reponse ") + "<<" +
          enClair(texte) + ">>");
    taper(fenetre(), texte);
    bool imprimable = true;
    for (QChar c : texte) {
        imprimable = imprimable && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    }
    // The box is compared with the typed text only if it was emptied first and the text is plain
    // printable ASCII. For the rest no exact content is demanded here; jugement works from what
    // the box really holds.
    if (remplacer && imprimable) {
        exiger(fm_->rep->text() == texte, "la reponse tapee <<" + enClair(texte) + ">> se lit <<" +
                                              enClair(fm_->rep->text()) + ">>");
    }
}

void Pupille::fermer() {
    noter("demande de fermeture par le systeme de fenetres");
    // The request is made to the window handle, the level at which the window system speaks, and
    // not through the Quitter button. jouer then expects the window to be gone.
    fenetre()->close();
}

// --- The message boxes ----------------------------------------------------------

void Pupille::regarderBoite() {
    QWidget* modale = QApplication::activeModalWidget();
    // Nothing to do when no modal window is up, when a box is already being handled, or when it is
    // not shown yet; in the last case a later tick of the timer finds it.
    if (modale == nullptr || dansLaBoite_ || !modale->isVisible()) {
        return;
    }
    auto* boite = qobject_cast<QMessageBox*>(modale);
    exiger(boite != nullptr, std::string("une fenetre modale qui n'est pas une boite du jeu: ") +
                                 modale->metaObject()->className());
    dansLaBoite_ = true;
    verifierBoite(boite);
    if (pile(0.2)) {
        essayerDerriereLaBoite();
    }
    congedier(boite);
    // Reads the box once more after it was dismissed, so this relies on the box object still
    // existing until this function returns.
    exiger(!boite->isVisible(), "la boite <<" + boite->text().toStdString() +
                                    ">> reste ouverte apres le geste qui la ferme");
    dansLaBoite_ = false;
}

void Pupille::verifierBoite(QMessageBox* boite) {
    const QString texte = boite->text();
    noter("boite <<" + texte.toStdString() + ">>");
    boitesDuGeste_.push_back(texte);
    exiger(boite->windowTitle() == titre,
           "boite sous le titre <<" + boite->windowTitle().toStdString() + ">>");
    exiger(boite->buttons().size() == 1 && boite->buttons().first()->text() == "OK",
           "la boite n'a pas un seul bouton OK");
    exiger(boite->icon() == QMessageBox::NoIcon, "la boite a une icone");

    const Etat e = releve();
    // Outside a series num can be 0, which is no question. Raising it to 1 keeps the lookup valid,
    // so that an unexpected box is reported by the checks below.
    const jeu::Tquestion& q = question(std::max(e.num, 1));
    const Masque placer = phases[static_cast<std::size_t>(Phase::placer)].visibles;
    const Masque lire = phases[static_cast<std::size_t>(Phase::lire)].visibles;
    if (texte == texteImprecis) {
        ++boitesParSorte_[0];
        exiger(e.visibles == placer && e.disque != vert,
               "le message d'imprecision hors d'une question a placer au disque rouge");
    } else if (texte == texteFaux) {
        ++boitesParSorte_[1];
        exiger(e.visibles == (q.aPlacer ? placer : lire),
               "<<Non, regardez...>> sur une fenetre qui ne montre pas la question: " +
                   nomsDe(e.visibles));
        // A placement with a red disc is refused as imprecise before its value is judged, so a
        // wrong-answer message for a placement implies a green disc.
        exiger(!q.aPlacer || e.disque == vert,
               "<<Non, regardez...>> pour un placement au disque rouge");
    } else if (texte.startsWith(QStringLiteral("C'est terminé"))) {
        ++boitesParSorte_[texte == texteFin(10) ? 3 : 2];
        exiger(e.num == 10, "la fin de serie arrive a la question " + std::to_string(e.num));
        exiger(texte == texteFin(e.score), "fin de serie <<" + texte.toStdString() +
                                               ">> pour un score de " + std::to_string(e.score));
        exiger(e.jarre == e.score, "la jarre ne montre pas le score final pendant la fin");
        // The end box appears over the last question with Valider showing, even when OK on a
        // correction led to it. The window goes to rest only after the box is gone, which
        // verifierTransition checks.
        exiger(e.visibles == (q.aPlacer ? placer : lire),
               "la fin de serie ne montre pas la question 10 avec Valider");
    } else {
        echouer("une boite qui n'est pas du jeu: <<" + texte.toStdString() + ">>");
    }
}

void Pupille::essayerDerriereLaBoite() {
    // Clicks and keys on the main window while the box is up: the window system
    // must hold them back, so that nothing of the game moves.
    ++essaisDerriere_;
    noter("clics et touches sur la fenetre derriere la boite");
    const Etat avant = releve();
    const Compteurs compte = compte_;
    for (QWidget* w : {static_cast<QWidget*>(fm_->valid), static_cast<QWidget*>(fm_->depart),
                       static_cast<QWidget*>(fm_->potard), static_cast<QWidget*>(fm_->rep),
                       static_cast<QWidget*>(fm_->quit)}) {
        // The rectangle is known even for a control that is hidden at the moment, so the same five
        // places are clicked in each phase.
        cliquer(rectDansFenetre(w).center());
    }
    // Each key would leave a trace if it got through: End moves the slider, Space and Return press
    // a focused button, and 5 lands in the answer box.
    for (Qt::Key k : {Qt::Key_End, Qt::Key_Space, Qt::Key_Return, Qt::Key_5}) {
        touche(k);
    }
    const Etat apres = releve();
    const Compteurs d = compte_ - compte;
    exiger(fm_->isVisible() && d.boutons() == 0 && d.potardChange == 0 &&
               apres.visibles == avant.visibles && apres.num == avant.num &&
               apres.score == avant.score && apres.position == avant.position &&
               apres.rep == avant.rep,
           "un clic ou une touche sur la fenetre a passe derriere la boite");
}

void Pupille::congedier(QMessageBox* boite) {
    // verifierBoite has already made sure that there is exactly one button, so the first one is
    // OK. The five ways of closing share their numbers with congesParGeste_, and the report names
    // them in this order.
    QAbstractButton* ok = boite->buttons().first();
    const int geste = entre(0, 4);
    ++congesParGeste_[static_cast<std::size_t>(geste)];
    switch (geste) {
    case 0:
        noter("clic sur OK");
        QTest::mouseClick(boite->windowHandle(), Qt::LeftButton, {},
                          ok->mapTo(boite, ok->rect().center()));
        break;
    case 1:
        noter("Echap");
        QTest::keyClick(boite->windowHandle(), Qt::Key_Escape);
        break;
    case 2:
        noter("Entree");
        QTest::keyClick(boite->windowHandle(), Qt::Key_Return);
        break;
    case 3:
        noter("Espace");
        QTest::keyClick(boite->windowHandle(), Qt::Key_Space);
        break;
    default:
        noter("case de fermeture");
        boite->close();
        break;
    }
}

// --- The rules --------------------------------------------------------------------

Etat Pupille::releve() {
    Etat e;
    for (Controle c : jeu::tousLesControles) {
        // isHidden asks whether the control itself was hidden. isVisible would also depend on the
        // window being shown, and a closed window would then seem to have no controls.
        if (!fm_->controle(c)->isHidden()) {
            e.visibles |= masque({c});
        }
    }
    const auto definie = std::find_if(phases.begin(), phases.end(), [&](const DefinitionPhase& d) {
        return d.visibles == e.visibles;
    });
    e.phase = definie != phases.end() ? definie->phase : Phase::accueil;
    e.num = fm_->partie().num();
    e.score = fm_->partie().score();
    e.jarre = fm_->jarre->value();
    e.position = fm_->potard->value();
    e.disque = fm_->couleurDisque();
    if (e.phase == Phase::lire) {
        e.rep = fm_->texteRep();
    }
    // While a box is up, unmatched controls are left for verifierBoite to judge; at any other
    // moment the window must be in one of the known phases.
    if (definie == phases.end() && !dansLaBoite_) {
        echouer("les controles visibles ne font aucune phase: " + nomsDe(e.visibles));
    }
    return e;
}

void Pupille::verifierEtat(const Etat& e) {
    exiger(e.jarre == e.score, "la jarre montre " + std::to_string(e.jarre) + " pour un score de " +
                                   std::to_string(e.score));
    // In a fresh window the disc is red although position 0 would be green by the rule of
    // remainders. The rule applies only once one of the slider's signals has fired in this window.
    if (compte_.potardChange > potardALOuverture_) {
        exiger(e.disque == couleurAttendue(e.position),
               "le disque n'a pas la couleur de la position " + std::to_string(e.position));
    } else {
        exiger(e.disque == rouge && e.position == 0,
               "le disque ou le potard ont change sans que le potard bouge");
    }
    if (!enSerie(e.phase)) {
        exiger(e.score == 0, "un score hors d'une serie");
        exiger(e.phase == Phase::accueil ? e.num == 0 : e.num == 10,
               std::string(nomPhase(e.phase)) + " avec num " + std::to_string(e.num));
        return;
    }
    exiger(e.num >= 1 && e.num <= 10, "num " + std::to_string(e.num) + " pendant une serie");
    // Each question gives at most one point and the current one has not been counted: at question
    // 4 the score is 3 at most.
    exiger(e.score <= e.num - 1,
           "score " + std::to_string(e.score) + " a la question " + std::to_string(e.num));
    // Two booleans that differ mean exactly one of the buttons is visible: Valider while the
    // question is open, OK during its correction.
    exiger(((e.visibles & bitValid) != 0) != ((e.visibles & bitOk) != 0),
           "Valider et OK ensemble ou aucun");
    const jeu::Tquestion& q = question(e.num);
    exiger(q.aPlacer == aPlacer(e.phase), std::string(nomPhase(e.phase)) + " sur une question " +
                                              (q.aPlacer ? "a placer" : "a lire"));
    const std::string texteV = ecriture(q.dixiemes);
    const int gauchePt = fm_->gauche(Controle::pt);
    const QString consigne = fm_->consigne->text();
    const QString absc = fm_->absc->text();
    if (aPlacer(e.phase)) {
        // The point follows the slider whether the placement is right or not: at position 440 its
        // left edge is at 502.
        exiger(gauchePt == gaucheDuPointA(e.position), "le point A en " + std::to_string(gauchePt) +
                                                           " pour le potard en " +
                                                           std::to_string(e.position));
        exiger(consigne ==
                   QStringLiteral("Placez le point A de façon à ce que son abscisse soit :"),
               "consigne d'une question a placer: " + consigne.toStdString());
        exiger(absc.toStdString() == texteV, "la valeur a placer se lit " + absc.toStdString());
    } else {
        exiger(gauchePt == gaucheSurLaValeur(q.dixiemes),
               "le point A a lire en " + std::to_string(gauchePt) + " pour " + texteV);
        exiger(consigne == (e.phase == Phase::lire
                                ? QStringLiteral("Quelle est l'abscisse du point A ?")
                                : QStringLiteral("L'abscisse de A est :")),
               "consigne d'une lecture: " + consigne.toStdString());
        exiger(absc.isEmpty(), "l'abscisse montree pendant une lecture");
    }
    if (e.phase == Phase::correctionPlacer) {
        exiger(fm_->gauche(Controle::pt2) == gaucheSurLaValeur(q.dixiemes),
               "la marque de la bonne place n'est pas sur " + texteV);
    }
}

Jugement Pupille::jugement(const Etat& avant) const {
    const jeu::Tquestion& q = question(avant.num);
    const std::string juste = ecriture(q.dixiemes);
    if (q.aPlacer) {
        // The disc comes first, as in the game's messages. For the value -18 the right position is
        // 80: 79 to 81 count as right, 83 is red and so imprecise, and 100 is green but belongs to
        // -17 and so wrong.
        if (avant.disque != vert) {
            return Jugement::imprecis;
        }
        return std::abs(avant.position - positionDe(q.dixiemes)) <= 1 ? Jugement::bonne
                                                                      : Jugement::mauvaise;
    }
    // The answer must match the written form to the character, with a comma and no needless
    // decimals: for 20 the text 2 is right and 2,0 is wrong. A plus sign is allowed for values
    // above 0 only.
    return avant.rep == juste || (q.dixiemes > 0 && avant.rep == "+" + juste) ? Jugement::bonne
                                                                              : Jugement::mauvaise;
}

// Decides from the counters which button was pressed, then holds the state after it and the boxes
// seen against what the rules make of the state before. Expected scores are computed from the
// state before, so a game that adds a point wrongly cannot confirm itself.
void Pupille::verifierTransition(const Etat& avant, const Etat& apres, const Compteurs& d) {
    const std::vector<QString>& boites = boitesDuGeste_;
    exiger(d.boutons() <= 1, "un seul geste a lance plusieurs gestionnaires de bouton");
    auto memeQuestion = [&](Phase phase) {
        exiger(apres.phase == phase && apres.num == avant.num && apres.score == avant.score,
               std::string("attendu: ") + nomPhase(phase) + " a la meme question, vu: " +
                   nomPhase(apres.phase) + " num " + std::to_string(apres.num));
    };
    // A question just posed: the slider back at its start, or an empty answer box.
    auto posee = [&](int num, int score) {
        exiger(enSerie(apres.phase) && !correction(apres.phase) && apres.num == num &&
                   apres.score == score,
               "la question " + std::to_string(num) + " n'est pas posee avec le score " +
                   std::to_string(score));
        exiger(apres.phase == Phase::placer ? apres.position == potardMin : apres.rep.empty(),
               "la question " + std::to_string(num) +
                   " est posee sur un potard ou une reponse "
                   "laisses par la precedente");
    };
    auto suivante = [&](int score) {
        if (avant.num < 10) {
            exiger(boites.empty(), "une boite en passant a la question suivante");
            posee(avant.num + 1, score);
        } else {
            // Exactly one box, with exactly this text. The score has to be read from the box
            // because it is back to 0 when the window is at rest, as verifierEtat demands.
            exiger(boites == std::vector<QString>{texteFin(score)},
                   "pas de fin de serie avec le score " + std::to_string(score));
            exiger(apres.phase == Phase::repos, "la fin de serie ne ramene pas au repos");
            ++series_;
        }
    };

    if (d.boutons() == 0) {
        exiger(boites.empty(), "une boite sans qu'un bouton soit presse");
        // Without a press the phase, question and score may not move. Slider and answer are not
        // compared, since drags and typing change them rightfully.
        memeQuestion(avant.phase);
        return;
    }
    if (d.departClick == 1) {
        exiger(!enSerie(avant.phase), "Nouvelle serie pendant une serie");
        exiger(boites.empty(), "une boite au depart d'une serie");
        posee(1, 0);
        verifierSerie();
        return;
    }
    if (d.okClick == 1) {
        exiger(correction(avant.phase), "OK hors d'une correction");
        // The wrong answer was settled when the correction appeared, so OK moves on with the score
        // unchanged.
        suivante(avant.score);
        return;
    }
    if (d.validClick != 1) {
        return;
    }
    exiger(enSerie(avant.phase) && !correction(avant.phase), "Valider hors d'une question");
    const jeu::Tquestion& q = question(avant.num);
    const std::string juste = ecriture(q.dixiemes);
    // Judged on the state before the press: afterwards the slider may be reset and the answer
    // replaced by the next question or by the correction.
    switch (jugement(avant)) {
    case Jugement::imprecis:
        exiger(boites == std::vector<QString>{texteImprecis},
               "Valider au disque rouge sans le seul message d'imprecision");
        memeQuestion(Phase::placer);
        return;
    case Jugement::bonne:
        suivante(avant.score + 1);
        return;
    case Jugement::mauvaise:
        break;
    }
    exiger(boites == std::vector<QString>{texteFaux},
           "une mauvaise reponse sans <<Non, regardez...>>");
    memeQuestion(q.aPlacer ? Phase::correctionPlacer : Phase::correctionLire);
    if (!q.aPlacer) {
        exiger(fm_->texteRep() == juste, "la correction n'ecrit pas " + juste);
    }
    exiger(apres.position == avant.position, "la correction a bouge le potard");
}

void Pupille::verifierFocus() {
    // A hidden control takes no input: the keyboard focus, or the control that gets
    // it when the window becomes active again, is never one.
    const QWidget* focus = fm_->focusWidget();
    for (Controle c : jeu::tousLesControles) {
        exiger(focus != fm_->controle(c) || !focus->isHidden(),
               "le controle cache " + std::string(jeu::nomControle(c)) + " garde le focus");
    }
}

void Pupille::verifierSerie() {
    // Ten distinct values in the set mean that no two questions share one. The bounds keep the
    // right positions between 80 and 880, inside the slider's range. Called at the start of each
    // series.
    std::set<int> valeurs;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        const int v = fm_->partie().serie()[i].dixiemes;
        exiger(v >= -18 && v <= 22, "une valeur tiree hors de -18..22: " + std::to_string(v));
        valeurs.insert(v);
    }
    exiger(valeurs.size() == 10, "deux questions de la serie ont la meme valeur");
}

void Pupille::noter(std::string quoi) {
    // Keeps the last 40 notes, so a long run does not grow in memory and a failure shows what led
    // up to it. A gesture may leave several notes under the same number.
    journal_.push_back("#" + std::to_string(numero_) + " " + std::move(quoi));
    if (journal_.size() > 40) {
        journal_.pop_front();
    }
}

void Pupille::echouer(const std::string& quoi) {
    std::printf("\nECHEC au geste %ld sur %ld: %s\n", numero_, reglages_.actions, quoi.c_str());
    std::printf("Derniers gestes:\n");
    for (const std::string& ligne : journal_) {
        std::printf("  %s\n", ligne.c_str());
    }
    // Gestures are numbered from 0 and the failing one has to be played again, hence the plus one:
    // a failure at gesture 41 is replayed with 42 actions.
    std::printf("Pour rejouer: %s --seed %u --actions %ld%s\n",
                qPrintable(QCoreApplication::applicationFilePath()), reglages_.graine, numero_ + 1,
                reglages_.quitter ? "" : " --sans-quitter");
    // Needed before leaving: _Exit runs no destructors or exit handlers and need not write out
    // what stdout still holds, so the report could be lost.
    std::fflush(stdout);
    // Straight out: the window may be in the middle of a handler or a message box.
    std::_Exit(1);
}

void Pupille::jouer() {
    QElapsedTimer chrono;
    chrono.start();
    ouvrir();
    for (numero_ = 0; numero_ < reglages_.actions; ++numero_) {
        // The previous gesture may have closed the window. The new one is opened before the state
        // is read, so each gesture starts with a visible window.
        if (!fm_->isVisible()) {
            ouvrir();
        }
        const Etat avant = releve();
        const Compteurs compte = compte_;
        // The state, the counters and the empty list of boxes must all be taken before the gesture
        // is played, or its effects would leak into the starting point.
        boitesDuGeste_.clear();
        const Geste g = choisirGeste(avant.phase);
        jouerGeste(g, avant);
        exiger(QApplication::activeModalWidget() == nullptr, "une boite est restee ouverte");
        const Compteurs d = compte_ - compte;
        if (!fm_->isVisible()) {
            // A window that has closed has no state left to check, so only the cause is verified:
            // a close request or one press of Quitter. The next turn of the loop opens another.
            exiger(g == Geste::fermer || d.quitClick == 1,
                   "la fenetre s'est fermee sans Quitter ni demande de fermeture");
            continue;
        }
        exiger(d.quitClick == 0, "Quitter n'a pas ferme la fenetre");
        exiger(g != Geste::fermer, "la fenetre ne s'est pas fermee a la demande");
        const Etat apres = releve();
        verifierEtat(apres);
        verifierTransition(avant, apres, d);
        verifierFocus();
        if (!fm_->isActiveWindow()) {
            // What the window manager does once a message box has gone.
            fm_->activateWindow();
            QCoreApplication::processEvents();
            exiger(fm_->isActiveWindow() || QTest::qWaitForWindowActive(fm_.get()),
                   "la fenetre ne redevient pas active");
            // Checked a second time because activation can hand the focus back to the control that
            // had it before, which may have been hidden since.
            verifierFocus();
        }
    }
    const double secondes = static_cast<double>(chrono.elapsed()) / 1000.0;

    std::printf("%ld gestes en %.1f s, %ld fenetres, %ld series finies\n", reglages_.actions,
                secondes, fenetres_, series_);
    std::printf("gestionnaires: departClick %ld, potardChange %ld, validClick %ld, okClick %ld, "
                "quitClick %ld\n",
                compte_.departClick, compte_.potardChange, compte_.validClick, compte_.okClick,
                compte_.quitClick);
    std::printf("boites: imprecision %ld, <<Non, regardez...>> %ld, fin %ld (dont 10 sur 10: %ld); "
                "fermees par clic %ld, Echap %ld, Entree %ld, Espace %ld, case %ld; essais "
                "derriere %ld\n",
                boitesParSorte_[0], boitesParSorte_[1], boitesParSorte_[2] + boitesParSorte_[3],
                boitesParSorte_[3], congesParGeste_[0], congesParGeste_[1], congesParGeste_[2],
                congesParGeste_[3], congesParGeste_[4], essaisDerriere_);
    // A run in which some handler was not reached would pass without having tested it, so that
    // counts as a failure too. Quitter is excused when the pupil was told to stay away from it.
    const bool tous = compte_.departClick > 0 && compte_.potardChange > 0 &&
                      compte_.validClick > 0 && compte_.okClick > 0 &&
                      (compte_.quitClick > 0 || !reglages_.quitter);
    exiger(tous, "un gestionnaire n'a jamais tourne");
    // Shorter runs, such as most replays of an early failure, may end before a series does; from
    // 1000 gestures on, at least one must have been finished.
    exiger(series_ > 0 || reglages_.actions < 1000, "aucune serie finie");
    std::fflush(stdout);
    fm_.reset();
}

// --- The command line ------------------------------------------------------------

std::optional<long> nombre(const char* texte) {
    if (texte == nullptr || *texte == '\0') {
        return std::nullopt;
    }
    char* fin = nullptr;
    const long n = std::strtol(texte, &fin, 10);
    // The whole text must be digits for the number to count: 12a stops at the letter and -5 is
    // negative, and both are refused.
    if (*fin != '\0' || n < 0) {
        return std::nullopt;
    }
    return n;
}

// Ends with code 2, so a caller can tell a wrong command line from a broken rule, which ends with
// 1.
[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: pupille [--seed N] [--actions N] [--sans-quitter]\n"
                         "  or PUPILLE_GRAINE=N PUPILLE_ACTIONS=N pupille\n"
                         "  without a seed, the seed comes from the clock\n");
    std::exit(2);
}

Reglages lireReglages(int argc, char* argv[]) {
    Reglages r;
    std::optional<long> graine = nombre(std::getenv("PUPILLE_GRAINE"));
    // The environment is read first and the arguments after it, so an argument wins over a
    // variable, and the last of two equal options wins. A variable that is not a number is treated
    // as unset, while such an argument ends in usage.
    if (const auto actions = nombre(std::getenv("PUPILLE_ACTIONS"))) {
        r.actions = *actions;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--sans-quitter") {
            r.quitter = false;
        } else if ((option == "--seed" || option == "--actions") && i + 1 < argc) {
            const auto n = nombre(argv[++i]);
            if (!n) {
                usage();
            }
            if (option == "--seed") {
                graine = n;
            } else {
                r.actions = *n;
            }
        } else {
            usage();
        }
    }
    // The seed keeps its low 32 bits, which is what the generator takes. One taken from the clock
    // is printed at the start, so that the run can be repeated.
    r.graine = graine ? static_cast<std::uint32_t>(*graine)
                      : static_cast<std::uint32_t>(
                            std::chrono::system_clock::now().time_since_epoch().count());
    return r;
}

// Qt's message handler is a plain function that carries no data of its own, so it reaches the
// pupil through this pointer. It must be set before the handler is installed.
Pupille* laPupille = nullptr;

// Qt's own complaints while the pupil plays: an error of Qt, or a gesture aimed
// outside the window, fails the run; what the headless platform and the fonts
// say of themselves is only shown, once.
void messageDeQt(QtMsgType sorte, const QMessageLogContext&, const QString& message) {
    static const std::array<const char*, 3> bruit{
        "OpenType support missing", "does not support propagateSizeHints", "XDG_RUNTIME_DIR"};
    if (sorte == QtCriticalMsg || sorte == QtFatalMsg || message.contains("occurs outside")) {
        laPupille->echouer("Qt dit: " + message.toStdString());
    }
    // Messages that hold one of the fragments above are dropped. Any other that does not fail the
    // run is written to stderr the first time it comes, so a repeated warning does not drown the
    // output.
    static std::set<QString> dejaVus;
    const bool connu =
        std::any_of(bruit.begin(), bruit.end(), [&](const char* b) { return message.contains(b); });
    if (!connu && dejaVus.insert(message).second) {
        std::fprintf(stderr, "Qt: %s\n", qPrintable(message));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const Reglages reglages = lireReglages(argc, argv);
    // The pupil reads its own arguments; Qt is given none of them.
    int argcQt = 1;
    // Qt keeps a reference to the argument count, so argcQt has to live as long as the
    // application. The pupil is built after it because its timer needs the application's event
    // loop.
    ApplicationEssai application(argcQt, argv);
    std::printf("pupille: graine %u, %ld gestes%s\n", reglages.graine, reglages.actions,
                reglages.quitter ? "" : ", sans Quitter");
    // Written out before play starts, so the seed is known even if the program crashes on the way.
    std::fflush(stdout);
    Pupille pupille(reglages);
    laPupille = &pupille;
    qInstallMessageHandler(messageDeQt);
    pupille.jouer();
    return 0;
}
