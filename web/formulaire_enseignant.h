// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's form as HTML, written at build time from the settings' table.

#pragma once

#include <string>

// The teacher's form as HTML, written at build time from the table of settings,
// so that the page never holds a copy of it: one group per setting, in the
// table's order, its label as the group's legend. A setting with choices is a
// set of radio buttons named as the setting, the game as designed first and
// checked, with an empty value since a link leaves it out; the seed, which has
// none, is a field of digits whose placeholder says what an empty one does, with
// a line that says what a seed is for, and whose error line, hidden, is for the
// page to show while it holds no seed.
std::string formulaireEnseignant();
