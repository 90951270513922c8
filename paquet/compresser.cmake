# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Compresses ENTREE into SORTIE as Debian compresses documentation: gzip -9 with no
# file name nor time stamp inside, so that two builds give the same bytes.
# Usage: cmake -DENTREE=file -DSORTIE=file.gz -P compresser.cmake
execute_process(COMMAND gzip -9n -c ${ENTREE} OUTPUT_FILE ${SORTIE} COMMAND_ERROR_IS_FATAL ANY)
