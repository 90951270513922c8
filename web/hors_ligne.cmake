# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the page of a folder kept for offline use, and its service worker. The
# version is the hash of every file of the folder, the page taken with its
# script's address unversioned and the worker before its version is written in:
# a new build served is then a byte-different worker, and a page that asks for
# its own script by that version, which no worker of an earlier build holds.
#   cmake <assembler.cmake's -D options> -DFICHIERS=a,b,... -DTRAVAILLEUR=hors-ligne.js.in
#         -DBROUILLON=folder -P hors_ligne.cmake
# FICHIERS are the other files of the page's folder, already there; BROUILLON is a
# folder of the build's own, not the one a teacher copies.
get_filename_component(dossier ${SORTIE} DIRECTORY)
get_filename_component(PAGE ${SORTIE} NAME)
set(page ${SORTIE})
set(script ${SCRIPT})

file(READ ${CMAKE_CURRENT_LIST_DIR}/hors_ligne_page.js inscription)
string(REGEX REPLACE "^// SPDX[^\n]*\n// SPDX[^\n]*\n\n" "" inscription "${inscription}")
set(HORS_LIGNE_HTML "<script>\n${inscription}</script>")

set(SORTIE ${BROUILLON}/${PAGE})
include(${CMAKE_CURRENT_LIST_DIR}/assembler.cmake)
file(SHA256 ${SORTIE} empreintes)
file(SHA256 ${TRAVAILLEUR} empreinte)
string(APPEND empreintes " ${empreinte}")
string(REPLACE "," ";" fichiers "${FICHIERS}")
foreach(fichier IN LISTS fichiers)
    file(SHA256 ${dossier}/${fichier} empreinte)
    string(APPEND empreintes " ${fichier} ${empreinte}")
endforeach()
string(SHA256 VERSION "${empreintes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)

set(SORTIE ${page})
set(SCRIPT "${script}?v=${VERSION}")
include(${CMAKE_CURRENT_LIST_DIR}/assembler.cmake)

# What the worker keeps: the page, and the other files with the script by its version.
set(FICHIERS "\"${PAGE}\"")
foreach(fichier IN LISTS fichiers)
    if(fichier STREQUAL script)
        set(fichier ${SCRIPT})
    endif()
    string(APPEND FICHIERS ", \"${fichier}\"")
endforeach()
set(FICHIERS "[${FICHIERS}]")
configure_file(${TRAVAILLEUR} ${dossier}/hors-ligne.js @ONLY)
