// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A message box as the pupil saw it, for the tests that measure one.

#pragma once

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

struct BoiteVue {
    QString titre;
    QStringList boutons;
    bool modale = false;
    QFont police;
    QSize bouton;
    // The text's corner in the box: the margin and the indent before it.
    QPoint texte;
    // From the box's middle to the screen's, and the thickness of its frame.
    QPoint decalage;
    QSize cadre;
};

// Runs montrer, which shows a box and returns once it is gone; notes the box
// while it is up and dismisses it by "OK".
inline BoiteVue voirLaBoite(const std::function<void()>& montrer) {
    BoiteVue vue;
    QTimer regard;
    QObject::connect(&regard, &QTimer::timeout, [&vue, &regard] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boite == nullptr || !boite->isVisible()) {
            return;
        }
        regard.stop();
        vue.titre = boite->windowTitle();
        for (const QAbstractButton* b : boite->buttons()) {
            vue.boutons << b->text();
        }
        vue.modale = boite->isModal();
        const auto* texte = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        vue.police = texte->font();
        vue.texte = texte->mapTo(boite, QPoint());
        vue.bouton = boite->buttons().first()->size();
        vue.decalage = boite->screen()->geometry().center() - boite->geometry().center();
        vue.cadre = boite->frameGeometry().size() - boite->size();
        QTest::mouseClick(boite->buttons().first(), Qt::LeftButton);
    });
    regard.start(2);
    montrer();
    return vue;
}
