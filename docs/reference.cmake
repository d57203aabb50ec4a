# SPDX-License-Identifier: MIT
cmake_policy(VERSION 3.25)
# Writes the API reference: the README's tour as its main page, the pages of
# docs/ and the examples, then Doxygen. Every warning is printed; an undocumented public name is one, and
# the count of those is printed on its own. STRICT fails on any warning, and
# on a page that names the library's own namespace.
#   cmake -DDOXYGEN=... -DDOXYFILE=... -DREADME=... -DPAGES=<docs/> -DEXEMPLES=<examples/>
#         -DACCUEIL=... -DSORTIE=... [-DSTRICT=ON] -P reference.cmake

# Links of the Markdown sources as the reference holds them: a page of docs/
# becomes a reference to that page, an example a reference to its page of
# examples; the other files of the source tree are not in the reference, and
# their text stays without the link.
function(liens texte resultat)
    string(REGEX REPLACE "\\]\\((\\.\\./)?(docs/)?(exactness|checking)\\.md(#[^)]*)?\\)" "](@ref \\3)"
        texte "${texte}")
    string(REGEX REPLACE "\\]\\((\\.\\./)?examples/([^)/]+/[^)/]+\\.(cpp|sh))\\)" "](@ref \\2)"
        texte "${texte}")
    string(REGEX REPLACE "\\[([^]\\[]*)\\]\\(([^@)][^)]*)?\\)" "\\1" texte "${texte}")
    # `::name` is code here, not a request for a link: `::%name` shows the same.
    string(REPLACE "`::" "`::%" texte "${texte}")
    set(${resultat} "${texte}" PARENT_SCOPE)
endfunction()

# The pages of docs/, each under the name its links use.
foreach(page exactness checking)
    file(READ "${PAGES}/${page}.md" texte)
    string(REGEX REPLACE "^# ([^\n]*)\n" "# \\1 {#${page}}\n" texte "${texte}")
    liens("${texte}" texte)
    file(WRITE "${SORTIE}/${page}.md" "${texte}")
endforeach()

# The examples, each with the comment it opens with, up to its usage lines.
file(GLOB exemples RELATIVE "${EXEMPLES}" "${EXEMPLES}/*/*.cpp" "${EXEMPLES}/*/*.sh")
list(SORT exemples)
set(dox "")
foreach(exemple IN LISTS exemples)
    file(STRINGS "${EXEMPLES}/${exemple}" lignes ENCODING UTF-8)
    set(resume "")
    foreach(ligne IN LISTS lignes)
        if(ligne MATCHES "^#!|SPDX-License-Identifier")
            continue()
        elseif(NOT ligne MATCHES "^(//|#) [^ ]")
            break()
        endif()
        string(REGEX REPLACE "^(//|#) " " * " ligne "${ligne}")
        string(APPEND resume "${ligne}\n")
    endforeach()
    string(APPEND dox "/** \\example ${exemple}\n${resume} */\n")
endforeach()
file(WRITE "${SORTIE}/exemples.dox" "${dox}")

# The tour, from its heading to the next one, as the main page.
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
liens("${tour}" tour)
file(WRITE "${ACCUEIL}" "# A tour of the classes {#mainpage}\n${tour}")

file(REMOVE_RECURSE "${SORTIE}/html")
# Its warnings about its own configuration (an obsolete tag, one it does not
# know) come on its standard error, before the log file is open: they count
# as the others do.
execute_process(COMMAND "${DOXYGEN}" "${DOXYFILE}" RESULT_VARIABLE statut
    ERROR_VARIABLE erreurs)
if(NOT erreurs STREQUAL "")
    message("${erreurs}")
endif()
if(NOT statut EQUAL 0)
    message(FATAL_ERROR "doxygen failed (${statut})")
endif()
string(REGEX MATCHALL "[^\n]*warning[^\n]*" avertissements_configuration "${erreurs}")
# The lists of all members, which name the class each member comes from,
# are linked from no page (DoxygenLayout.xml).
file(GLOB listes "${SORTIE}/html/*-members.html")
if(listes)
    file(REMOVE ${listes})
endif()

file(STRINGS "${SORTIE}/avertissements.txt" avertissements)
list(APPEND avertissements ${avertissements_configuration})
# Doxygen hides an undocumented class or member without a word
# (HIDE_UNDOC_CLASSES and HIDE_UNDOC_MEMBERS, which keep the library's own
# names out of sight): its XML holds them all, and each public one outside
# mathvaleurs_detail must have a description of its own. Build macros
# (MATHVALEURS_*) are no API.
function(vide texte resultat) # whether a description holds no text
    string(REGEX REPLACE "<[^>]*>|[ \t\r\n]" "" texte "${texte}")
    if(texte STREQUAL "")
        set(${resultat} ON PARENT_SCOPE)
    else()
        set(${resultat} OFF PARENT_SCOPE)
    endif()
endfunction()
function(description bloc resultat) # the brief and detailed texts of a block
    string(REGEX MATCH "<briefdescription>.*</detaileddescription>" texte "${bloc}")
    set(${resultat} "${texte}" PARENT_SCOPE)
endfunction()
file(GLOB compositions "${SORTIE}/xml/class*.xml" "${SORTIE}/xml/struct*.xml"
    "${SORTIE}/xml/namespace*.xml" "${SORTIE}/xml/*_8h.xml")
# A base of a public class, the revisions' shared one, is the library's own,
# but its public members are the revisions': they count, it does not.
set(bases "")
foreach(composition IN LISTS compositions)
    file(STRINGS "${composition}" references REGEX "<basecompoundref ")
    foreach(reference IN LISTS references)
        # Its name, without the template's arguments.
        string(REGEX MATCH ">([^&<]*)" _ "${reference}")
        string(STRIP "${CMAKE_MATCH_1}" base)
        list(APPEND bases "${base}")
    endforeach()
endforeach()
foreach(composition IN LISTS compositions)
    file(READ "${composition}" xml)
    string(REGEX MATCH "<compoundname>([^<]*)</compoundname>" _ "${xml}")
    set(nom "${CMAKE_MATCH_1}")
    if(nom IN_LIST bases)
        set(base ON)
    elseif(nom MATCHES "^mathvaleurs_detail(::|$)")
        continue()
    else()
        set(base OFF)
    endif()
    # Each member in turn, then what is left: the compound's own.
    set(reste "${xml}")
    while(TRUE)
        string(FIND "${reste}" "<memberdef " debut)
        if(debut EQUAL -1)
            break()
        endif()
        string(FIND "${reste}" "</memberdef>" fin)
        math(EXPR longueur "${fin} - ${debut}")
        string(SUBSTRING "${reste}" ${debut} ${longueur} membre)
        math(EXPR fin "${fin} + 12")
        string(SUBSTRING "${reste}" ${fin} -1 reste)
        string(REGEX MATCH "<qualifiedname>([^<]*)</qualifiedname>" _ "${membre}")
        set(qualifie "${CMAKE_MATCH_1}")
        string(REGEX MATCH "<name>([^<]*)</name>" _ "${membre}")
        set(membre_nom "${CMAKE_MATCH_1}")
        string(REPLACE "&lt;" "<" membre_nom "${membre_nom}")
        string(REPLACE "&gt;" ">" membre_nom "${membre_nom}")
        string(REPLACE "&amp;" "&" membre_nom "${membre_nom}")
        # A friend is documented where it is declared.
        if((qualifie MATCHES "^mathvaleurs_detail::" AND NOT base) OR membre_nom MATCHES "^MATHVALEURS_" OR
            membre MATCHES "^<memberdef kind=\"friend\"" OR
            NOT membre MATCHES "^<memberdef kind=\"[a-z]*\" id=\"[^\"]*\" prot=\"public\"")
            continue()
        endif()
        # Its own descriptions come before those of its parameters.
        string(REGEX REPLACE "<(param|templateparamlist)>.*</(param|templateparamlist)>" "" membre
            "${membre}")
        description("${membre}" texte)
        vide("${texte}" sans)
        if(sans)
            list(APPEND avertissements
                "${composition}: warning: Member ${membre_nom} of ${nom} is not documented.")
        endif()
    endwhile()
    if(NOT composition MATCHES "_8h\\.xml$" AND NOT base)
        string(REGEX REPLACE ".*<briefdescription>" "<briefdescription>" fin "${reste}")
        string(REGEX REPLACE "<location .*" "" fin "${fin}")
        vide("${fin}" sans)
        if(sans)
            list(APPEND avertissements "${composition}: warning: Compound ${nom} is not documented.")
        endif()
    endif()
endforeach()
set(non_documentes 0)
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
