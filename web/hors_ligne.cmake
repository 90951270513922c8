# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the pages of a folder kept for offline use, the game's and, with
# FORMULAIRE_ENSEIGNANT, the teacher's, and its service worker. The version is the
# hash of every file of the folder, the pages taken with their scripts' addresses
# unversioned and the worker before its version is written in: a new build served
# is then a byte-different worker, and pages that ask for their scripts by that
# version, which no worker of an earlier build holds. Each script is named in its
# page with the hash of its content, and each file in the worker with its own:
# a browser runs, and a worker keeps, only the files of the build that names them.
#   cmake <assembler.cmake's -D options> -DFICHIERS=a,b,... -DTRAVAILLEUR=hors-ligne.js.in
#         -DBROUILLON=folder [-DFORMULAIRE_ENSEIGNANT=formulaire.html
#         -DGABARIT_ENSEIGNANT=enseignant.html.in -DSCRIPTS_ENSEIGNANT=qrcode.js,x.js]
#         -P hors_ligne.cmake
# FICHIERS are the other files of the page's folder, already there, the teacher's
# scripts among them; BROUILLON is a folder of the build's own, not the one a
# teacher copies.
cmake_policy(SET CMP0057 NEW)
get_filename_component(dossier ${SORTIE} DIRECTORY)
get_filename_component(PAGE ${SORTIE} NAME)
set(script ${SCRIPT})
string(REPLACE "," ";" fichiers "${FICHIERS}")
string(REPLACE "," ";" scripts_enseignant "${SCRIPTS_ENSEIGNANT}")
set(enseignant enseignant.html)

file(READ ${CMAKE_CURRENT_LIST_DIR}/hors_ligne_page.js inscription)
string(REGEX REPLACE "^// SPDX[^\n]*\n// SPDX[^\n]*\n\n" "" inscription "${inscription}")
set(HORS_LIGNE_HTML "<script>\n${inscription}</script>")

# The hash of a file of the folder, as its page and the worker name it.
function(integrite fichier variable)
    execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/integrite.mjs ${dossier}/${fichier}
                    OUTPUT_VARIABLE empreinte OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} ${empreinte} PARENT_SCOPE)
endfunction()

# Each page by assembler.cmake, in a scope of its own: the game's with its script
# and that script's hash, the teacher's with its scripts ("address", "hash").
function(ecrirePageDuJeu sortie adresse empreinte)
    set(SORTIE ${sortie})
    set(SCRIPT ${adresse})
    set(INTEGRITE ${empreinte})
    include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/assembler.cmake)
endfunction()
function(ecrirePageEnseignant sortie version)
    set(SCRIPTS "")
    foreach(fichier IN LISTS scripts_enseignant)
        set(empreinte "")
        set(adresse ${fichier})
        if(NOT version STREQUAL "")
            integrite(${fichier} empreinte)
            set(adresse "${fichier}?v=${version}")
        endif()
        list(APPEND SCRIPTS "[\"${adresse}\", \"${empreinte}\"]")
    endforeach()
    list(JOIN SCRIPTS ", " SCRIPTS)
    set(SORTIE ${sortie})
    set(GABARIT ${GABARIT_ENSEIGNANT})
    set(FORMULAIRE ${FORMULAIRE_ENSEIGNANT})
    unset(POLICE)
    unset(PREMIER_ECRAN)
    unset(PREMIER_ECRAN_STYLE)
    unset(ICONE)
    include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/assembler.cmake)
endfunction()

ecrirePageDuJeu(${BROUILLON}/${PAGE} ${script} "")
file(SHA256 ${BROUILLON}/${PAGE} empreintes)
file(SHA256 ${TRAVAILLEUR} empreinte)
string(APPEND empreintes " ${empreinte}")
if(FORMULAIRE_ENSEIGNANT)
    ecrirePageEnseignant(${BROUILLON}/${enseignant} "")
    file(SHA256 ${BROUILLON}/${enseignant} empreinte)
    string(APPEND empreintes " ${enseignant} ${empreinte}")
endif()
foreach(fichier IN LISTS fichiers)
    file(SHA256 ${dossier}/${fichier} empreinte)
    string(APPEND empreintes " ${fichier} ${empreinte}")
endforeach()
string(SHA256 VERSION "${empreintes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)

integrite(${script} empreinte)
ecrirePageDuJeu(${dossier}/${PAGE} "${script}?v=${VERSION}" ${empreinte})
set(gardes ${PAGE})
if(FORMULAIRE_ENSEIGNANT)
    ecrirePageEnseignant(${dossier}/${enseignant} ${VERSION})
    list(APPEND gardes ${enseignant})
endif()

# What the worker keeps, each file with its hash: the pages, and the other files
# with the scripts by their version.
set(FICHIERS "")
foreach(fichier IN LISTS gardes fichiers)
    integrite(${fichier} empreinte)
    if(fichier STREQUAL script OR fichier IN_LIST scripts_enseignant)
        set(fichier "${fichier}?v=${VERSION}")
    endif()
    list(APPEND FICHIERS "[\"${fichier}\", \"${empreinte}\"]")
endforeach()
list(JOIN FICHIERS ",\n  " FICHIERS)
set(FICHIERS "[\n  ${FICHIERS},\n]")
configure_file(${TRAVAILLEUR} ${dossier}/hors-ligne.js @ONLY)
