// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tfm.h"

#include "boite_message.h"
#include "bornes_restaurees.h"
#include "bouton.h"
#include "bulles.h"
#include "conversions.h"
#include "dessins_qt.h"
#include "disposition.h"
#include "disque.h"
#include "etiquette.h"
#include "image.h"
#include "lisibilite.h"
#include "potard.h"
#include "style.h"
#include "surface.h"

#include <QApplication>
#include <QInputDevice>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

using jeu::Controle;

namespace {

// The slider may be taller than its designed 9 pixels for Qt to draw its ticks,
// but must stop short of "Précision " below it.
constexpr int hauteurMaxPotard = 28;

// What a click on each button runs.
struct Clic {
    Controle bouton;
    void (Tfm::*gestionnaire)();
};
constexpr std::array<Clic, 4> clics{{{Controle::depart, &Tfm::departClick},
                                     {Controle::valid, &Tfm::validClick},
                                     {Controle::ok, &Tfm::okClick},
                                     {Controle::quit, &Tfm::quitClick}}};
static_assert(std::ranges::all_of(jeu::disposition,
                                  [](const jeu::Disposition& d) {
                                      return d.genre != jeu::Genre::bouton ||
                                             std::ranges::find(clics, d.controle, &Clic::bouton) !=
                                                 clics.end();
                                  }),
              "every button runs a handler");

// Buttons, the slider, the gauge and the edit box lie above every picture, label
// and the disc: they must come after them in the layout, whose order is the
// order of drawing.
constexpr bool fenetresApresDessins() {
    const auto dessine = [](const jeu::Disposition& d) {
        return d.genre == jeu::Genre::image || d.genre == jeu::Genre::etiquette ||
               d.genre == jeu::Genre::forme;
    };
    return std::ranges::is_partitioned(jeu::disposition, dessine);
}
static_assert(fenetresApresDessins(), "windowed controls come after the drawn ones");

} // namespace

Tfm::Tfm(const QString& titre, jeu::Jeu::Horloge horloge)
    : titre_(titre), jeu_(*this, std::move(horloge)) {
    setWindowTitle(enQString(jeu::titreFenetre));
    setWindowIcon(QPixmap::fromImage(dessins::iconeFenetre()));
    setFont(policeDuJeu());

    // Scroll bars appear when the client area is smaller than the extent of the
    // visible controls; the controls keep their coordinates inside it.
    zone_ = new QScrollArea(this);
    zone_->setFrameShape(QFrame::NoFrame);
    zone_->setFocusPolicy(Qt::NoFocus);
    zone_->setWidgetResizable(true);
    surface_ = new Surface;
    zone_->setWidget(surface_);
    setCentralWidget(zone_);
    zone_->installEventFilter(this);
    for (const jeu::Disposition& d : jeu::disposition) {
        gauches_[jeu::indice(d.controle)] = d.place.gauche;
    }

    // Only what the idle screen shows is made now; the other controls, hidden until
    // a series starts, are made when the game first uses them, which spares the
    // start-up their fonts, pictures and text layouts.
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.visibleAuDepart) {
            controle(d.controle);
        }
    }
    depart->setFocus();
    setPalette(paletteDuJeu(QApplication::palette(this)));
    // Both owned by the window.
    bulles_ = new Bulles(this);
    new BornesRestaurees(this, QRect(102, -10, 865, 705));
    FormCreate();
}

Tfm::~Tfm() = default;

QWidget* Tfm::controle(Controle c) const {
    QWidget*& w = controles_[jeu::indice(c)];
    if (w == nullptr) {
        // To the game every control exists from the start: making one changes
        // nothing that it can see, so this reads as const.
        w = const_cast<Tfm*>(this)->creer(jeu::dispositionDe(c));
    }
    return w;
}

QWidget* Tfm::creer(const jeu::Disposition& d) {
    QWidget* w = creerControle(d);
    w->setObjectName(enQString(jeu::nomControle(d.controle)));
    if (!d.bulle.empty()) {
        w->setToolTip(enQString(d.bulle));
        w->setToolTipDuration(2500);
    }
    // What a screen reader says of the controls that show no text of their own;
    // the buttons and labels are read by their captions and texts.
    if (!d.nomAccessible.empty()) {
        w->setAccessibleName(enQString(d.nomAccessible));
    }
    if (!d.visibleAuDepart) {
        w->hide();
    }
    encrer(d, w, encres());
    ranger(d, w);
    return w;
}

QWidget* Tfm::creerControle(const jeu::Disposition& d) {
    const QString texte = enQString(d.texte);
    QWidget* w = nullptr;
    switch (d.genre) {
    case jeu::Genre::image:
        w = new Image(dessins::versQImage(jeu::dessinDe(d.motif)), surface_);
        break;
    case jeu::Genre::etiquette: {
        auto* etiquette = new Etiquette(texte, surface_);
        w = etiquette;
        break;
    }
    case jeu::Genre::forme:
        w = new Disque(versQt(jeu::rouge), surface_);
        break;
    case jeu::Genre::bouton: {
        auto* bouton = new Bouton(texte, surface_);
        connect(bouton, &QPushButton::clicked, this,
                std::ranges::find(clics, d.controle, &Clic::bouton)->gestionnaire);
        w = bouton;
        break;
    }
    case jeu::Genre::potard: {
        auto* curseur = new Potard(surface_);
        connect(curseur, &QSlider::valueChanged, this, &Tfm::potardChange);
        connect(curseur, &Potard::pasSurPlace, this, &Tfm::potardChange);
        connect(curseur, &Potard::actionTerminee, this, &Tfm::potardChange);
        creerBoutonsDuDoigt(curseur);
        w = curseur;
        break;
    }
    case jeu::Genre::jauge: {
        auto* jauge = new QProgressBar(surface_);
        jauge->setOrientation(Qt::Vertical);
        jauge->setRange(0, 10);
        jauge->setValue(0);
        jauge->setTextVisible(false);
        jauge->setFocusPolicy(Qt::NoFocus);
        w = jauge;
        break;
    }
    case jeu::Genre::saisie: {
        auto* saisie = new QLineEdit(surface_);
        // No length limit of its own: Qt's default would cut at 32767.
        saisie->setMaxLength(std::numeric_limits<int>::max());
        w = saisie;
        break;
    }
    }
    placer(d, w);
    return w;
}

void Tfm::creerBoutonsDuDoigt(Potard* curseur) {
    const auto devices = QInputDevice::devices();
    if (std::ranges::none_of(devices, [](const QInputDevice* appareil) {
            return appareil->type() == QInputDevice::DeviceType::TouchScreen;
        })) {
        return;
    }
    for (std::size_t i = 0; i < jeu::boutonsDuDoigt.size(); ++i) {
        const jeu::BoutonDuDoigt& b = jeu::boutonsDuDoigt[i];
        auto* bouton = new QPushButton(enQString(b.texte), surface_);
        bouton->setObjectName(enQString(b.nom));
        bouton->setAccessibleName(enQString(b.nomAccessible));
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->setAutoDefault(false);
        // Held, Qt presses it again after 500 ms, then every 50 ms, as a held key.
        bouton->setAutoRepeat(true);
        bouton->setAutoRepeatDelay(500);
        bouton->setAutoRepeatInterval(50);
        bouton->setGeometry(versEcran(b.place));
        bouton->hide();
        // Each press, held or not, is one step; only letting go ends the gesture,
        // as a key's release does: while held, Qt also reports a release before
        // each press again.
        connect(bouton, &QPushButton::pressed, curseur,
                [curseur, pas = b.pas] { curseur->pas(pas); });
        connect(bouton, &QPushButton::released, curseur, [curseur, bouton] {
            if (!bouton->isDown()) {
                curseur->terminer();
            }
        });
        boutonsDuDoigt_[i] = bouton;
    }
}

int Tfm::versEcran(int x) const {
    return static_cast<int>(std::floor(x * cadrage_.echelle + 0.5));
}

namespace {

// The device pixel edge nearest to a place in the window, a half going right, as
// Qt rounds a control's rectangle onto a dense screen and the pictures their
// pixels' edges.
int bordAppareil(double x, double densite) {
    return static_cast<int>(std::floor(x * densite + 0.5));
}

} // namespace

// A control's rectangle holds the device pixels that its design rectangle covers,
// so a picture drawn pixel by pixel from its unrounded place never loses a row
// or a column at its edges: its top-left corner goes to the last window pixel
// whose edge falls on the device no later, its bottom-right to the first that
// falls no earlier. On a screen of whole device pixels both are the nearest
// window pixel, a half going right.
QRect Tfm::versEcran(const jeu::Rectangle& r) const {
    const double e = cadrage_.echelle;
    const double d = surface_->devicePixelRatioF();
    const auto avant = [d](double v) {
        int x = static_cast<int>(std::floor(v));
        while (bordAppareil(x + 1, d) <= bordAppareil(v, d)) {
            ++x;
        }
        return x;
    };
    const auto apres = [d](double v) {
        int x = static_cast<int>(std::ceil(v));
        while (bordAppareil(x - 1, d) >= bordAppareil(v, d)) {
            --x;
        }
        return x;
    };
    const QPoint coin(avant(origine_.x() + r.gauche * e), avant(origine_.y() + r.haut * e));
    const QPoint fin(apres(origine_.x() + (r.gauche + r.largeur) * e),
                     apres(origine_.y() + (r.haut + r.hauteur) * e));
    return {coin, QSize(fin.x() - coin.x(), fin.y() - coin.y())};
}

void Tfm::placer(const jeu::Disposition& d, QWidget* w) {
    const double e = cadrage_.echelle;
    jeu::Rectangle r = d.place;
    r.gauche = gauches_[jeu::indice(d.controle)];
    const QRect place = versEcran(r);
    switch (d.genre) {
    case jeu::Genre::etiquette: {
        auto* etiquette = static_cast<Etiquette*>(w);
        // Each label number keeps a font of its own, equal to the window's.
        if (d.controle == Controle::l01 || d.controle == Controle::l02) {
            etiquette->setFont(policeDuJeu(e));
        }
        if (d.coupure > 0) {
            etiquette->couperA(versEcran(d.coupure));
        }
        // A label's box follows its text: only its corner is placed. Qt draws the
        // text from the corner's unrounded place on a dense screen, but clips it
        // from the rounded one: where that edge rounds right, the first glyph
        // would lose its first column of ink. The corner goes left or up to the
        // nearest window pixel whose edge rounds the other way, which every place
        // of the design already is at the usual ratios; at the design's own scale
        // the labels keep its places whatever the ratio.
        const double densite = e == 1 ? 1 : surface_->devicePixelRatioF();
        const auto arrondiAvant = [densite](int x) {
            // A few pixels at most at any usual ratio; never more than a glyph's edge.
            for (int pas = 0; pas < 4 && x * densite - std::floor(x * densite) >= 0.5; ++pas) {
                --x;
            }
            return x;
        };
        etiquette->move(arrondiAvant(place.x()), arrondiAvant(place.y()));
        return;
    }
    case jeu::Genre::potard:
        w->setProperty(proprieteEchelle, e);
        w->setGeometry(place.x(), place.y(), place.width(),
                       std::min(w->sizeHint().height(), versEcran(hauteurMaxPotard)));
        return;
    case jeu::Genre::image:
        w->setGeometry(place);
        static_cast<Image*>(w)->cadrer(
            e, e == 1 ? QRect() : QRect(r.gauche, r.haut, r.largeur, r.hauteur), origine_);
        return;
    case jeu::Genre::forme:
        static_cast<Disque*>(w)->cadrer(e);
        break;
    default:
        break;
    }
    w->setGeometry(place);
}

void Tfm::recadrer() {
    // Only maximised or full screen, as classrooms show the game on a large
    // screen: a window sized by hand keeps the pixels the game was drawn at, as
    // does every window smaller than the design, which scrolls instead.
    const bool plein = (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    const QSize aire = zone_->maximumViewportSize();
    const jeu::Cadrage cadrage =
        plein ? jeu::cadrer(aire.width(), aire.height(), 1.0) : jeu::Cadrage{};
    // Rounded as the design's edges are, the two margins differ by a pixel at most.
    const QPoint origine(static_cast<int>(std::floor(cadrage.gauche + 0.5)),
                         static_cast<int>(std::floor(cadrage.haut + 0.5)));
    // A window moved to a screen of another density is resized there too; its
    // controls' rectangles follow that screen's device pixels.
    const double densite = surface_->devicePixelRatioF();
    if (cadrage.echelle == cadrage_.echelle && origine == origine_ && densite == densite_) {
        return;
    }
    densite_ = densite;
    const bool autreEchelle = cadrage.echelle != cadrage_.echelle;
    cadrage_ = cadrage;
    origine_ = origine;
    if (autreEchelle) {
        setFont(policeDuJeu(cadrage_.echelle));
        bulles_->cadrer(cadrage_.echelle);
    }
    for (const jeu::Disposition& d : jeu::disposition) {
        if (QWidget* w = controles_[jeu::indice(d.controle)]) {
            placer(d, w);
        }
    }
    for (std::size_t i = 0; i < boutonsDuDoigt_.size(); ++i) {
        if (boutonsDuDoigt_[i] != nullptr) {
            boutonsDuDoigt_[i]->setGeometry(versEcran(jeu::boutonsDuDoigt[i].place));
        }
    }
}

bool Tfm::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == zone_ && evenement->type() == QEvent::Resize) {
        recadrer();
    }
    return QMainWindow::eventFilter(objet, evenement);
}

void Tfm::ranger(const jeu::Disposition& d, QWidget* w) {
    const auto ligne = jeu::disposition.begin() + (&d - jeu::disposition.data());
    // Drawn under the controls that come after it in the layout, as if every
    // control had been made in the layout's order.
    const auto suivant = std::find_if(ligne + 1, jeu::disposition.end(), [this](const auto& e) {
        return controles_[jeu::indice(e.controle)] != nullptr;
    });
    if (suivant != jeu::disposition.end()) {
        w->stackUnder(controles_[jeu::indice(suivant->controle)]);
    }
    if (d.ordreTab < 0) {
        return;
    }
    // Right after the nearest tab stop before it that has been made. "Nouvelle
    // série", first in the tab order, is made with the window, so there is one.
    const jeu::Disposition* avant = nullptr;
    for (const jeu::Disposition& e : jeu::disposition) {
        if (e.ordreTab >= 0 && e.ordreTab < d.ordreTab &&
            controles_[jeu::indice(e.controle)] != nullptr &&
            (avant == nullptr || e.ordreTab > avant->ordreTab)) {
            avant = &e;
        }
    }
    if (avant != nullptr) {
        QWidget::setTabOrder(controles_[jeu::indice(avant->controle)], w);
    }
}

Encres Tfm::encres() const {
    return encresSur(palette().color(QPalette::Window), palette().color(QPalette::WindowText));
}

void Tfm::encrer(const jeu::Disposition& d, QWidget* w, const Encres& encres) {
    if (d.genre == jeu::Genre::image) {
        static_cast<Image*>(w)->recolorer(
            {{qRgb(0, 0, 0), encres.trait.rgb()}, {qRgb(255, 0, 0), encres.marqueur.rgb()}});
    } else if (d.genre == jeu::Genre::forme) {
        static_cast<Disque*>(w)->entourer(encres.trait);
    }
}

// Only the controls made so far: the others take the inks when they are made.
void Tfm::encrerDessins() {
    const Encres actuelles = encres();
    for (const jeu::Disposition& d : jeu::disposition) {
        if (QWidget* w = controles_[jeu::indice(d.controle)]) {
            encrer(d, w, actuelles);
        }
    }
}

// The desktop's colours may change while the game runs (a dark theme chosen at
// night): the window takes them as it took them at start. Qt hands this event
// to no change handler, and the window's own palette, set whole, would not follow.
bool Tfm::event(QEvent* evenement) {
    if (evenement->type() == QEvent::ApplicationPaletteChange) {
        setPalette(paletteDuJeu(QApplication::palette(this)));
    }
    return QMainWindow::event(evenement);
}

void Tfm::changeEvent(QEvent* evenement) {
    QMainWindow::changeEvent(evenement);
    if (evenement->type() == QEvent::PaletteChange) {
        encrerDessins();
    } else if (evenement->type() == QEvent::WindowStateChange) {
        recadrer();
    }
}

void Tfm::departClick() {
    jeu_.departClick();
}
void Tfm::FormCreate() {
    jeu_.FormCreate();
}
void Tfm::potardChange() {
    jeu_.potardChange();
}
void Tfm::validClick() {
    jeu_.validClick();
}
void Tfm::okClick() {
    jeu_.okClick();
}
void Tfm::quitClick() {
    jeu_.quitClick();
}

void Tfm::montrer(Controle c, bool visible) {
    // A control not made yet is hidden: hiding it again needs nothing made.
    if (!visible && controles_[jeu::indice(c)] == nullptr) {
        return;
    }
    QWidget* w = controle(c);
    if (w->isHidden() != visible) {
        return;
    }
    // Qt would hand the focus on to the next control; the game leaves it with the
    // window until the pupil clicks a control or presses Tab. Asked of the window
    // rather than of the control: just after a message box the window is not
    // active yet, and would give the focus to the next control ("OK", "Quitter")
    // once active again.
    if (!visible && w == focusWidget()) {
        surface_->prendreLeFocus();
    }
    w->setVisible(visible);
    if (c == Controle::potard) {
        for (QPushButton* bouton : boutonsDuDoigt_) {
            if (bouton != nullptr) {
                bouton->setVisible(visible);
            }
        }
    }
}

// The game places and reads in design pixels; only the screen sees the scale.
void Tfm::placerGauche(Controle c, int gauche) {
    QWidget* w = controle(c);
    gauches_[jeu::indice(c)] = gauche;
    placer(jeu::dispositionDe(c), w);
}

int Tfm::gauche(Controle c) const {
    controle(c);
    return gauches_[jeu::indice(c)];
}

void Tfm::ecrire(Controle c, std::string_view texte) {
    const QString qtexte = enQString(texte);
    if (c == Controle::rep) {
        if (rep->text() != qtexte) {
            rep->setText(qtexte);
        }
        return;
    }
    static_cast<Etiquette*>(controle(c))->ecrireTexte(qtexte);
}

std::string Tfm::texteRep() const {
    return rep->text().toStdString();
}

void Tfm::placerPotard(int position) {
    potard->setValue(position);
}

int Tfm::positionPotard() const {
    return potard->value();
}

void Tfm::colorerDisque(jeu::Couleur couleur) {
    preciz->colorer(versQt(couleur));
}

jeu::Couleur Tfm::couleurDisque() const {
    return versJeu(preciz->couleur());
}

void Tfm::placerJarre(int position) {
    // QProgressBar ignores a value outside its range; the gauge keeps it within.
    jarre->setValue(std::clamp(position, jarre->minimum(), jarre->maximum()));
}

int Tfm::positionJarre() const {
    return jarre->value();
}

void Tfm::message(std::string_view texte) {
    afficherMessage(this, titre_, enQString(texte));
}

void Tfm::fermer() {
    close();
}
