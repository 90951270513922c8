# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a page from page.html.in, with the font inlined as base64 and the script
# that the page loads.
#   cmake -DGABARIT=page.html.in -DPOLICE=font.woff2 -DSCRIPT=x.js -DSORTIE=index.html -P assembler.cmake
execute_process(COMMAND base64 -w0 ${POLICE} OUTPUT_VARIABLE POLICE_BASE64 COMMAND_ERROR_IS_FATAL ANY)
configure_file(${GABARIT} ${SORTIE} @ONLY)
