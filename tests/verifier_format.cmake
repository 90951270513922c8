# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a C++ file of ours is not as clang-format would write it.
file(GLOB_RECURSE sources ${SOURCE_DIR}/jeu/*.[ch]* ${SOURCE_DIR}/window/*.[ch]* ${SOURCE_DIR}/paquet/*.[ch]*
     ${SOURCE_DIR}/tests/*.[ch]* ${SOURCE_DIR}/bench/*.[ch]*)
list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources} RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "clang-format would change the files above: run scripts/format")
endif()
