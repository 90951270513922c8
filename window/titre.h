// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The title that the game's messages carry, from the program's file name.

#pragma once

#include <QString>

// The title under which the game speaks to the pupil: the program file's name,
// cut at its first dot, lower case after the first letter ("NOMBRES.V2.EXE" gives "Nombres").
QString titreApplication(const QString& cheminProgramme);
