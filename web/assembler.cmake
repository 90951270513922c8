# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a page from its template: the game's page from page.html.in, with the
# font inlined as base64, the first screen's HTML and style, and the script that
# the page loads, with the hash of its content (INTEGRITE, empty for none); the
# teacher's page from enseignant.html.in, with its form's HTML and its scripts
# (SCRIPTS: ["address", "hash"] items of a JavaScript array). Both load their
# scripts through chargeur_page.js, inlined. Then node minifies the page's inline
# scripts (minifier.mjs) and writes their hashes and those of its styles in its
# policy.
#   cmake -DNODE=node -DGABARIT=page.html.in -DPOLICE=font.woff2
#         [-DPREMIER_ECRAN=premier_ecran.html -DPREMIER_ECRAN_STYLE=premier_ecran.css]
#         -DSCRIPT=x.js [-DINTEGRITE=sha256-...] [-DICONE=icone.png] -DSORTIE=index.html
#         -P assembler.cmake
#   cmake -DNODE=node -DGABARIT=enseignant.html.in -DFORMULAIRE=formulaire.html
#         -DSCRIPTS='["a.js", ""], ...' -DSORTIE=enseignant.html -P assembler.cmake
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
if(ICONE)
    set(ICONE_HTML "<link rel=\"icon\" href=\"${ICONE}\">\n")
endif()
# Both pages load their scripts by the same inline loader.
file(READ ${CMAKE_CURRENT_LIST_DIR}/chargeur_page.js CHARGEUR_JS)
string(REGEX REPLACE "^// SPDX[^\n]*\n// SPDX[^\n]*\n\n" "" CHARGEUR_JS "${CHARGEUR_JS}")
configure_file(${GABARIT} ${SORTIE} @ONLY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                        ${NODE} ${CMAKE_CURRENT_LIST_DIR}/minifier.mjs ${SORTIE}
                COMMAND_ERROR_IS_FATAL ANY)
# The page's policy names its inline scripts and style sheets by their hashes.
execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/politique.mjs ${SORTIE} COMMAND_ERROR_IS_FATAL ANY)
