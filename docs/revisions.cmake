# SPDX-License-Identifier: MIT
cmake_policy(VERSION 3.25)
# Doxygen's input filter: each header as Doxygen reads it. Users build and
# use a revision of polynome through what it inherits (its constructors come
# in by `using base::base`, its algebra returns the base's P), which Doxygen
# shows as "inherited" members returning an unexplained P, and without the
# constructors. So each revision's class is read here with the public part of
# the shared base written in its body, P and the base's name turned into
# polynome: its page then lists the constructors, the evaluation and the
# algebra, in the order the base declares them, before its own members. The
# compiler never sees this text. Every other header passes as it is.
#   INPUT_FILTER = cmake -DSORTIE=<folder> -P revisions.cmake   (the file last)
math(EXPR dernier "${CMAKE_ARGC} - 1")
set(entete "${CMAKE_ARGV${dernier}}")
file(READ "${entete}" texte)
if(entete MATCHES "/(polynome|ponderes)/polynome\\.h$")
    get_filename_component(dossier "${entete}" DIRECTORY)
    set(source "${dossier}/../polynome/polynome_base.h")
    file(READ "${source}" base)
    # From the base's `public:` to the `\cond` that hides its protected part.
    string(FIND "${base}" "\nclass polynome_base {\n  public:\n" debut)
    string(FIND "${base}" "\n    /// \\cond\n  protected:\n" fin)
    if(debut EQUAL -1 OR fin EQUAL -1)
        message(FATAL_ERROR "${source}: no `class polynome_base {` with its `public:`, or no "
            "`/// \\cond` before its `protected:`: docs/revisions.cmake reads the base by them")
    endif()
    string(LENGTH "\nclass polynome_base {\n  public:\n" longueur)
    math(EXPR debut "${debut} + ${longueur}")
    math(EXPR longueur "${fin} - ${debut} + 1")
    string(SUBSTRING "${base}" ${debut} ${longueur} publique)
    string(REPLACE "polynome_base" "polynome" publique "${publique}")
    # P as a whole word, twice for the places where two occurrences touch.
    foreach(passe 1 2)
        string(REGEX REPLACE "([^A-Za-z0-9_])P([^A-Za-z0-9_])" "\\1polynome\\2" publique
            "${publique}")
    endforeach()
    # The revision without its base: the base's public part stands where
    # `using base::base;` did, and the other `using base` lines go.
    string(REGEX REPLACE " : public mathvaleurs_detail::polynome_base<[^\n]*> {" " {" texte "${texte}")
    string(REGEX REPLACE "\n    using base = [^\n]*;" "" texte "${texte}")
    string(FIND "${texte}" "\n    using base::base;\n" ici)
    if(ici EQUAL -1)
        message(FATAL_ERROR "${entete}: no `using base::base;`, where docs/revisions.cmake writes "
            "the base's public members")
    endif()
    string(REPLACE "\n    using base::base;\n" "\n${publique}" texte "${texte}")
    string(REGEX REPLACE "\n    using base::[^\n]*;" "" texte "${texte}")
endif()
string(MD5 nom "${entete}")
file(WRITE "${SORTIE}/filtre-${nom}.h" "${texte}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${SORTIE}/filtre-${nom}.h")
