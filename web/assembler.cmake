# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a page from its template: the game's page from page.html.in, with the
# font inlined as base64, the first screen's HTML, and the script that the page
# loads; the teacher's page from enseignant.html.in, with its form's HTML.
#   cmake -DGABARIT=page.html.in -DPOLICE=font.otf [-DPREMIER_ECRAN=premier_ecran.html]
#         -DSCRIPT=x.js -DSORTIE=index.html -P assembler.cmake
#   cmake -DGABARIT=enseignant.html.in -DFORMULAIRE=formulaire.html -DSORTIE=enseignant.html
#         -P assembler.cmake
if(POLICE)
    execute_process(COMMAND base64 -w0 ${POLICE} OUTPUT_VARIABLE POLICE_BASE64 COMMAND_ERROR_IS_FATAL ANY)
endif()
if(FORMULAIRE)
    file(READ ${FORMULAIRE} FORMULAIRE_HTML)
endif()
if(PREMIER_ECRAN)
    file(READ ${PREMIER_ECRAN} PREMIER_ECRAN_HTML)
endif()
configure_file(${GABARIT} ${SORTIE} @ONLY)
