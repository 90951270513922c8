// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's restored place and size, frame included.

#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// The window's restored bounds, given as its outer rectangle, frame and caption
// included. Qt sizes a window by its client area and learns the frame only once
// the window manager has framed it, after the window has shown maximised; so the
// client area is first given the whole outer size, and shrunk by the frame the
// first time the window is restored to it. Where no frame is reported, the client
// area keeps the outer size.
class BornesRestaurees : public QObject {
    Q_OBJECT
public:
    BornesRestaurees(QWidget* fenetre, QRect exterieur);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void oterLeCadre();

    QWidget* fenetre_;
    QRect exterieur_;
    bool cadreOte_ = false;
};
