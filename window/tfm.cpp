// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's one window: its controls made from the layout and wired to the game.

#include "tfm.h"

#include "boite_message.h"
#include "bornes_restaurees.h"
#include "bouton.h"
#include "bulles.h"
#include "conversions.h"
#include "dessins_qt.h"
#include "disposition.h"
#include "disque.h"
#include "durees.h"
#include "etiquette.h"
#include "image.h"
#include "lisibilite.h"
#include "potard.h"
#include "style.h"
#include "surface.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

using jeu::Controle;

namespace {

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
    : surface_(new Surface), placement_(surface_), titre_(titre), jeu_(*this, std::move(horloge)) {
    setWindowTitle(enQString(jeu::titreFenetre));
    setWindowIcon(QPixmap::fromImage(dessins::iconeFenetre()));
    setFont(policeDuJeu());

    // Scroll bars appear when the client area is smaller than the extent of the
    // visible controls; the controls keep their coordinates inside it.
    zone_ = new QScrollArea(this);
    zone_->setFrameShape(QFrame::NoFrame);
    zone_->setFocusPolicy(Qt::NoFocus);
    zone_->setWidgetResizable(true);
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
        w->setToolTipDuration(jeu::dureeDesBulles);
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
        w = new Image(jeu::dessinDe(d.motif), surface_);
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
        boutonsDuDoigt_.creer(curseur, surface_, placement_);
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

// Places every control anew where the surface's fit has changed; the window's
// font and the hints follow a change of scale.
void Tfm::suivreLaZone() {
    const double avant = placement_.echelle();
    if (!placement_.recadrer(windowState(), zone_->maximumViewportSize())) {
        return;
    }
    if (placement_.echelle() != avant) {
        setFont(policeDuJeu(placement_.echelle()));
        bulles_->cadrer(placement_.echelle());
    }
    for (const jeu::Disposition& d : jeu::disposition) {
        if (QWidget* w = controles_[jeu::indice(d.controle)]) {
            placer(d, w);
        }
    }
    boutonsDuDoigt_.placer(placement_);
}

void Tfm::placer(const jeu::Disposition& d, QWidget* w) {
    placement_.placer(d, gauches_[jeu::indice(d.controle)], w);
}

bool Tfm::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == zone_ && evenement->type() == QEvent::Resize) {
        suivreLaZone();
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
        suivreLaZone();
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
        boutonsDuDoigt_.montrer(visible);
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
    afficherMessage(this, titre_, enQString(texte), echelle());
}

void Tfm::fermer() {
    close();
}

void Tfm::retenirPressions(Controle bouton) {
    static_cast<Bouton*>(controle(bouton))->retenir();
}
