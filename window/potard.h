// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The slider that moves point A.

#pragma once

#include <QSlider>

#include <optional>

// The horizontal slider that moves point A. Its keys go the way the pupil reads
// the line, left and up towards the minimum. Every key press step is reported,
// also one that cannot move it past an end, and every key press or mouse action
// ends with one more report of the position reached, even where it did not move.
class Potard : public QSlider {
    Q_OBJECT
public:
    explicit Potard(QWidget* parent);

    // One step as a key press makes it, reported even at an end; sens is -1 for
    // a step left, 1 for a step right.
    void pas(int sens);
    // The end of a gesture, as a key's release reports it.
    void terminer();

signals:
    // A key press step that left the slider where it was, at an end: Qt's
    // valueChanged says nothing of it.
    void pasSurPlace();
    void actionTerminee();

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void keyReleaseEvent(QKeyEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    static std::optional<SliderAction> actionDeTouche(int touche);
    void agir(SliderAction action);
};
