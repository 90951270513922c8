// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts, shows its window maximised and quits as soon as the window's central
// area has been painted once. "jeu" makes the game's window exactly as the game's
// main does; "plancher" makes an empty maximised window, the least that any Qt
// program pays to get there; "accueil" adds to that empty window the welcome text
// alone, in the game's font and at its place: what showing any text at all costs;
// "repos" shows what the game shows at start and nothing else: the welcome text
// and the two buttons, in the game's font and style, in a main window with a
// scroll area like the game's. The game can hardly start faster than that.
#include "application.h"
#include "bouton.h"
#include "conversions.h"
#include "disposition.h"
#include "etiquette.h"
#include "lisibilite.h"
#include "style.h"
#include "tfm.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

// Quits the event loop once its widget has had a paint event. The quit is
// queued, so the pass of painting that holds that event, and the flush of the
// window to the screen that ends it, run to their end first.
class PremierePeinture : public QObject {
public:
    explicit PremierePeinture(QWidget* zone) { zone->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && !vue_) {
            vue_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    bool vue_ = false;
};

int dansLeJeu(int argc, char* argv[]) {
    ApplicationJeu application(argc, argv);
    Tfm fm(preparerApplication());
    // The drawing surface, inside the scroll area that is the central widget.
    auto* zone = qobject_cast<QScrollArea*>(fm.centralWidget());
    if (zone == nullptr || zone->widget() == nullptr) {
        std::fprintf(stderr, "demarrage: the window has no drawing surface\n");
        return 1;
    }
    PremierePeinture attente(zone->widget());
    fm.showMaximized();
    QApplication::exec();
    return 0;
}

// The size that the game's window asks for before it is maximised: where no
// window manager maximises it, as under a bare Xvfb, it keeps that size, and the
// windows then cost the same to paint and to store.
constexpr QSize tailleDuJeu{865, 705};

int auPlancher(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.resize(tailleDuJeu);
    PremierePeinture attente(&fenetre);
    fenetre.showMaximized();
    application.exec();
    return 0;
}

int aLAccueil(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.resize(tailleDuJeu);
    QFont police;
    police.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    police.setPixelSize(16);
    fenetre.setFont(police);
    auto* accueil =
        new Etiquette(QStringLiteral("Bienvenue dans KORVELANE. Vous devez placer ou lire des "
                                     "nombres décimaux sur une droite graduée. Cliquez sur "
                                     "Nouvelle série. Vous aurez 10 nombres à placer ou à lire, "
                                     "chaque bonne réponse rapporte 1 point."),
                      &fenetre);
    accueil->move(64, 8);
    accueil->couperA(745);
    PremierePeinture attente(&fenetre);
    fenetre.showMaximized();
    application.exec();
    return 0;
}

int auRepos(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(new StyleJeu);
    QMainWindow fenetre;
    fenetre.setWindowTitle(enQString(jeu::titreFenetre));
    fenetre.setPalette(paletteDuJeu(QApplication::palette(&fenetre)));
    fenetre.setFont(policeDuJeu());

    auto* zone = new QScrollArea(&fenetre);
    zone->setFrameShape(QFrame::NoFrame);
    zone->setFocusPolicy(Qt::NoFocus);
    zone->setWidgetResizable(true);
    auto* surface = new QWidget;
    surface->setMinimumSize(jeu::tailleDuDessin.largeur, jeu::tailleDuDessin.hauteur);
    surface->setAutoFillBackground(true);
    zone->setWidget(surface);
    fenetre.setCentralWidget(zone);

    const jeu::Disposition& bienvenue = jeu::dispositionDe(jeu::Controle::welcome);
    auto* accueil = new Etiquette(enQString(bienvenue.texte), surface);
    accueil->move(bienvenue.place.gauche, bienvenue.place.haut);
    accueil->couperA(bienvenue.coupure);
    Bouton* premier = nullptr;
    for (jeu::Controle c : {jeu::Controle::depart, jeu::Controle::quit}) {
        const jeu::Disposition& d = jeu::dispositionDe(c);
        auto* bouton = new Bouton(enQString(d.texte), surface);
        const jeu::Rectangle& r = d.place;
        bouton->setGeometry(r.gauche, r.haut, r.largeur, r.hauteur);
        premier = premier != nullptr ? premier : bouton;
    }
    premier->setFocus();

    fenetre.resize(tailleDuJeu);
    PremierePeinture attente(surface);
    fenetre.showMaximized();
    application.exec();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "jeu") == 0) {
        return dansLeJeu(argc, argv);
    }
    if (argc == 2 && std::strcmp(argv[1], "plancher") == 0) {
        return auPlancher(argc, argv);
    }
    if (argc == 2 && std::strcmp(argv[1], "accueil") == 0) {
        return aLAccueil(argc, argv);
    }
    if (argc == 2 && std::strcmp(argv[1], "repos") == 0) {
        return auRepos(argc, argv);
    }
    std::fprintf(stderr, "usage: demarrage jeu|plancher|accueil|repos\n");
    return 2;
}
