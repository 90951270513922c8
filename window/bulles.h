// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The hints of the window's controls, in place of Qt's tooltips.

#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QLabel;
class QScreen;
class QWidget;

// The hints of one window's controls, those whose toolTip is set. Qt's own
// tooltips, which this replaces in that window, stay up through key presses on
// Linux, come back 20 ms after they have expired while the pointer keeps moving,
// wait their whole pause again between two hinted controls once a tip has been
// up for 2 s, and take 300 ms to go. Here:
// - a control's hint shows once the pointer has rested on it for its style's
//   tooltip pause, and at once when the pointer comes to it straight from another
//   control whose hint is up;
// - it goes after the control's tooltip duration, when the pointer moves to a
//   place that has no hint or leaves the window, at any key press or mouse
//   button, and when the window stops being active; only a fresh rest of the
//   pointer shows a hint again;
// - hints show only while the window is active.
class Bulles : public QObject {
    Q_OBJECT
public:
    explicit Bulles(QWidget* fenetre);

    // The hints' text grows with the window's surface.
    void cadrer(qreal echelle);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void timerEvent(QTimerEvent* evenement) override;

private:
    void pointeurBouge(QPoint dansLaFenetre, QPoint global);
    QWidget* controleAvecBulle(QPoint dansLaFenetre) const;
    void montrer(QWidget* controle);
    const QScreen* ecranDuPointeur() const;
    QPoint coinDeLaBoite() const;
    void cacher();
    void oublier();

    QWidget* fenetre_;
    QLabel* boite_;
    QBasicTimer pause_;
    QBasicTimer duree_;
    // The control under the resting pointer, and the one whose hint shows.
    QPointer<QWidget> vise_;
    QPointer<QWidget> montre_;
    QPoint pointeur_;
};
