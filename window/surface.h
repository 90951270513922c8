// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's client area, on which the controls stand.

#pragma once

#include <QWidget>

// The window's client area, on which every control stands at its designed place.
// Its extent, the least size that the scroll area gives it before it shows
// scroll bars, is the bounding box of the visible controls from its origin, and
// follows them as they are shown, hidden, moved or resized.
//
// It also keeps the keyboard focus for the window while no control has it. When
// the window becomes active again, Qt gives the focus back to the control that
// last had it; if none has it, the first visible tab stop takes it.
class Surface : public QWidget {
    Q_OBJECT
public:
    Surface();

    QSize minimumSizeHint() const override;

    // Takes the focus from a control that the game hides: no control has it
    // until the pupil clicks one or presses Tab. Right after a message box the
    // window is not active yet; when it becomes active, still no control has it,
    // as the box gave the focus back before the game hid the control.
    void prendreLeFocus();

protected:
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;

private:
    void suivreLesControles();
    QWidget* premierArret() const;

    QSize etendue_;
    bool garderAuRetour_ = false;
};
