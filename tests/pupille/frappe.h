// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing a text through the window system, one key per character.

#pragma once

#include <QString>
#include <QWindow>
#include <QtTest>

// Types a text through the window system, one key per character as a keyboard
// or an input method sends it: a surrogate pair goes as one key, a combining mark
// as a key of its own. Qt's key codes for printable ASCII are the upper-case
// characters; any other character comes as an unknown key carrying its text.
inline void taper(QWindow* fenetre, const QString& texte) {
    for (qsizetype i = 0; i < texte.size();) {
        const qsizetype n = texte.at(i).isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
        const QString caractere = texte.mid(i, n);
        const char32_t point = caractere.toUcs4().value(0);
        const auto touche =
            point >= 0x20 && point < 0x7f
                ? static_cast<Qt::Key>(QChar(static_cast<char16_t>(point)).toUpper().unicode())
                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, fenetre, touche, caractere, Qt::NoModifier);
        i += n;
    }
}
