// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The touch screen's step buttons: made, wired to the slider, placed, shown.

#include "doigt.h"

#include "conversions.h"
#include "durees.h"
#include "placement.h"
#include "potard.h"

#include <QInputDevice>
#include <QPushButton>

#include <algorithm>

void BoutonsDuDoigt::creer(Potard* curseur, QWidget* surface, const Placement& placement) {
    const auto devices = QInputDevice::devices();
    if (std::ranges::none_of(devices, [](const QInputDevice* appareil) {
            return appareil->type() == QInputDevice::DeviceType::TouchScreen;
        })) {
        return;
    }
    for (std::size_t i = 0; i < jeu::boutonsDuDoigt.size(); ++i) {
        const jeu::BoutonDuDoigt& b = jeu::boutonsDuDoigt[i];
        auto* bouton = new QPushButton(enQString(b.texte), surface);
        bouton->setObjectName(enQString(b.nom));
        bouton->setAccessibleName(enQString(b.nomAccessible));
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->setAutoDefault(false);
        // Held, Qt presses it again at the game's pace of repetition, as a held key.
        bouton->setAutoRepeat(true);
        bouton->setAutoRepeatDelay(jeu::premiereRepetition);
        bouton->setAutoRepeatInterval(jeu::intervalleDeRepetition);
        bouton->setGeometry(placement.versEcran(b.place));
        bouton->hide();
        // Each press, held or not, is one step; only letting go ends the gesture,
        // as a key's release does: while held, Qt also reports a release before
        // each press again.
        QObject::connect(bouton, &QPushButton::pressed, curseur,
                         [curseur, pas = b.pas] { curseur->pas(pas); });
        QObject::connect(bouton, &QPushButton::released, curseur, [curseur, bouton] {
            if (!bouton->isDown()) {
                curseur->terminer();
            }
        });
        boutons_[i] = bouton;
    }
}

void BoutonsDuDoigt::placer(const Placement& placement) {
    for (std::size_t i = 0; i < boutons_.size(); ++i) {
        if (boutons_[i] != nullptr) {
            boutons_[i]->setGeometry(placement.versEcran(jeu::boutonsDuDoigt[i].place));
        }
    }
}

void BoutonsDuDoigt::montrer(bool visible) {
    for (QPushButton* bouton : boutons_) {
        if (bouton != nullptr) {
            bouton->setVisible(visible);
        }
    }
}
