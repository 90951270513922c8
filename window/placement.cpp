// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rounding from design to surface pixels, and the fit that places each kind of control.

#include "placement.h"

#include "disque.h"
#include "etiquette.h"
#include "image.h"
#include "style.h"
#include "traits.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The slider may be taller than its designed 9 pixels for Qt to draw its ticks,
// but must stop short of "Précision " below it.
constexpr int hauteurMaxPotard = 28;

} // namespace

int versEcran(int x, double echelle) {
    return jeu::bordAppareil(x * echelle);
}

QRect versEcran(const jeu::Rectangle& r, double echelle, QPoint origine, double densite) {
    // The device pixel edge nearest to a place in the window, as Qt rounds a
    // control's rectangle onto a dense screen and the pictures their pixels' edges.
    const auto bordAppareil = [densite](double x) { return jeu::bordAppareil(x * densite); };
    const auto avant = [&bordAppareil](double v) {
        int x = static_cast<int>(std::floor(v));
        while (bordAppareil(x + 1) <= bordAppareil(v)) {
            ++x;
        }
        return x;
    };
    const auto apres = [&bordAppareil](double v) {
        int x = static_cast<int>(std::ceil(v));
        while (bordAppareil(x - 1) >= bordAppareil(v)) {
            --x;
        }
        return x;
    };
    const QPoint coin(avant(origine.x() + r.gauche * echelle),
                      avant(origine.y() + r.haut * echelle));
    const QPoint fin(apres(origine.x() + (r.gauche + r.largeur) * echelle),
                     apres(origine.y() + (r.haut + r.hauteur) * echelle));
    return {coin, QSize(fin.x() - coin.x(), fin.y() - coin.y())};
}

QRect boiteDEtiquette(QPoint coin, QSize texte, double avance, double densite) {
    if (densite == 1) {
        return {coin, texte};
    }
    const auto bord = [densite](int x) { return jeu::bordAppareil(x * densite); };
    const auto avant = [&bord, densite](int x) {
        const double pixelDuCoin = std::floor(x * densite);
        while (bord(x) > pixelDuCoin) {
            --x;
        }
        return x;
    };
    const int finDeLAvance = static_cast<int>(std::ceil((coin.x() + avance) * densite));
    int droite = coin.x() + texte.width();
    while (bord(droite) < finDeLAvance) {
        ++droite;
    }
    const QPoint debut(avant(coin.x()), avant(coin.y()));
    return {debut, QPoint(droite - 1, coin.y() + texte.height() - 1)};
}

QPoint origineDe(const jeu::Cadrage& cadrage) {
    return {jeu::bordAppareil(cadrage.gauche), jeu::bordAppareil(cadrage.haut)};
}

bool Placement::recadrer(Qt::WindowStates etat, QSize aire) {
    // Only maximised or full screen, as classrooms show the game on a large
    // screen: a window sized by hand keeps the pixels the game was drawn at, as
    // does every window smaller than the design, which scrolls instead.
    const bool plein = (etat & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    const jeu::Cadrage cadrage =
        plein ? jeu::cadrer(aire.width(), aire.height(), 1.0) : jeu::Cadrage{};
    const QPoint origine = origineDe(cadrage);
    // A window moved to a screen of another density is resized there too; its
    // controls' rectangles follow that screen's device pixels.
    const double densite = surface_->devicePixelRatioF();
    if (cadrage.echelle == cadrage_.echelle && origine == origine_ && densite == densite_) {
        return false;
    }
    cadrage_ = cadrage;
    origine_ = origine;
    densite_ = densite;
    return true;
}

QRect Placement::versEcran(const jeu::Rectangle& r) const {
    return ::versEcran(r, cadrage_.echelle, origine_, surface_->devicePixelRatioF());
}

void Placement::placer(const jeu::Disposition& d, int gauche, QWidget* w) const {
    const double e = cadrage_.echelle;
    jeu::Rectangle r = d.place;
    r.gauche = gauche;
    const QRect place = versEcran(r);
    switch (d.genre) {
    case jeu::Genre::etiquette: {
        auto* etiquette = static_cast<Etiquette*>(w);
        // Each label number keeps a font of its own, equal to the window's.
        if (d.controle == jeu::Controle::l01 || d.controle == jeu::Controle::l02) {
            etiquette->setFont(policeDuJeu(e));
        }
        if (d.coupure > 0) {
            etiquette->couperA(versEcran(d.coupure));
        }
        // A label's box follows its text: only its text's corner is placed.
        etiquette->placer(place.topLeft(), surface_->devicePixelRatioF());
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
