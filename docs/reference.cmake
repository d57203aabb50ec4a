# SPDX-License-Identifier: MIT
# Writes the API reference: the README's tour as its main page, then
# Doxygen. Every warning is printed; an undocumented public name is one, and
# the count of those is printed on its own. STRICT fails on any warning, and
# on a page that names the library's own namespace.
#   cmake -DDOXYGEN=... -DDOXYFILE=... -DREADME=... -DACCUEIL=... -DSORTIE=...
#         [-DSTRICT=ON] -P reference.cmake

# The tour, from its heading to the next one, as the main page. Its links
# lead to files of the source tree, which the reference does not hold: their
# text stays, without the link.
file(READ "${README}" readme)
string(FIND "${readme}" "\n## A tour of the classes\n" debut)
if(debut EQUAL -1)
    message(FATAL_ERROR "${README} has no section \"A tour of the classes\"")
endif()
math(EXPR debut "${debut} + 1")
string(SUBSTRING "${readme}" ${debut} -1 tour)
string(FIND "${tour}" "\n## " fin)
string(SUBSTRING "${tour}" 0 ${fin} tour)
string(REGEX REPLACE "^## [^\n]*\n" "" tour "${tour}")
string(REGEX REPLACE "\\[([^]\\[]*)\\]\\([^)]*\\)" "\\1" tour "${tour}")
# `::name` is code here, not a request for a link: `::%name` shows the same.
string(REPLACE "`::" "`::%" tour "${tour}")
file(WRITE "${ACCUEIL}" "# A tour of the classes {#mainpage}\n${tour}")

file(REMOVE_RECURSE "${SORTIE}/html")
execute_process(COMMAND "${DOXYGEN}" "${DOXYFILE}" RESULT_VARIABLE statut)
if(NOT statut EQUAL 0)
    message(FATAL_ERROR "doxygen failed (${statut})")
endif()
# The lists of all members, which name the class each member comes from,
# are linked from no page (DoxygenLayout.xml).
file(GLOB listes "${SORTIE}/html/*-members.html")
if(listes)
    file(REMOVE ${listes})
endif()

file(STRINGS "${SORTIE}/avertissements.txt" avertissements)
# Doxygen hides an undocumented class without a word (HIDE_UNDOC_CLASSES,
# which keeps the revisions' shared base out of sight): each public class of
# its index must have a description of its own.
file(GLOB classes "${SORTIE}/xml/class*.xml" "${SORTIE}/xml/struct*.xml")
foreach(classe IN LISTS classes)
    file(READ "${classe}" xml)
    string(REGEX MATCH "<compoundname>([^<]*)</compoundname>" _ "${xml}")
    set(nom "${CMAKE_MATCH_1}")
    if(nom MATCHES "^mathvaleurs_detail::")
        continue()
    endif()
    # The class's own descriptions come last, after those of its members.
    string(REGEX REPLACE ".*<briefdescription>" "" fin "${xml}")
    string(REGEX REPLACE "<location .*" "" fin "${fin}")
    string(REGEX REPLACE "<[^>]*>|[ \t\r\n]" "" fin "${fin}")
    if(fin STREQUAL "")
        list(APPEND avertissements "${nom}: warning: Compound ${nom} is not documented.")
    endif()
endforeach()
set(non_documentes 0)
# The library's own names need no entry, and have none (HIDE_UNDOC_MEMBERS).
list(FILTER avertissements EXCLUDE REGEX "of namespace mathvaleurs_detail is not documented")
list(LENGTH avertissements nombre)
foreach(ligne IN LISTS avertissements)
    message("${ligne}")
    if(ligne MATCHES "is not documented")
        math(EXPR non_documentes "${non_documentes} + 1")
    endif()
endforeach()
message(STATUS "API reference: ${nombre} warnings, ${non_documentes} undocumented public names")

# No page names what users cannot name.
file(GLOB pages "${SORTIE}/html/*.html")
set(fuites "")
foreach(page IN LISTS pages)
    file(STRINGS "${page}" lignes REGEX "mathvaleurs_detail|polynome_base[^.]")
    if(lignes)
        list(APPEND fuites "${page}")
    endif()
endforeach()
if(fuites)
    list(JOIN fuites "\n    " fuites)
    message(WARNING "pages naming the library's own namespace:\n    ${fuites}")
endif()
if(STRICT AND (nombre GREATER 0 OR fuites))
    message(FATAL_ERROR "the API reference has warnings")
endif()
