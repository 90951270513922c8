// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A count of one widget's paint events, for the benchmarks.

#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paint events of one widget: a benchmark waits on them to know that
// what it timed has reached the screen.
class Peintures : public QObject {
public:
    explicit Peintures(QWidget* widget) { widget->installEventFilter(this); }
    int nombre() const { return nombre_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint) {
            ++nombre_;
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    int nombre_ = 0;
};
