# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a page from its template: the game's page from page.html.in, with the
# font inlined as base64, the first screen's HTML and style, and the script that
# the page loads; the teacher's page from enseignant.html.in, with its form's HTML.
# Then node writes the hashes of its inline scripts and styles in its policy.
#   cmake -DNODE=node -DGABARIT=page.html.in -DPOLICE=font.otf
#         [-DPREMIER_ECRAN=premier_ecran.html -DPREMIER_ECRAN_STYLE=premier_ecran.css]
#         -DSCRIPT=x.js -DSORTIE=index.html -P assembler.cmake
#   cmake -DNODE=node -DGABARIT=enseignant.html.in -DFORMULAIRE=formulaire.html
#         -DSORTIE=enseignant.html -P assembler.cmake
if(POLICE)
    execute_process(COMMAND base64 -w0 ${POLICE} OUTPUT_VARIABLE POLICE_BASE64 COMMAND_ERROR_IS_FATAL ANY)
endif()
if(FORMULAIRE)
    file(READ ${FORMULAIRE} FORMULAIRE_HTML)
endif()
if(PREMIER_ECRAN)
    file(READ ${PREMIER_ECRAN} PREMIER_ECRAN_HTML)
endif()
if(PREMIER_ECRAN_STYLE)
    file(READ ${PREMIER_ECRAN_STYLE} PREMIER_ECRAN_CSS)
endif()
configure_file(${GABARIT} ${SORTIE} @ONLY)
# The page's policy names its inline scripts and style sheets by their hashes.
execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/politique.mjs ${SORTIE} COMMAND_ERROR_IS_FATAL ANY)
