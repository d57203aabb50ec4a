#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every command and snippet of README.md, as a user pastes it, in the order
# the README gives them, in a copy of the checkout (the working tree's files,
# committed afresh so that `git archive HEAD` takes them), against the
# installs its own commands make:
#   ```sh     run with bash -euo pipefail from the copy's top folder;
#   ```cpp    the one program of the README, written as app.cpp there, which
#             the commands and the CMake projects build;
#   ```cmake  a project's whole CMakeLists.txt, configured with
#             -DCMAKE_PREFIX_PATH at the static install beside app.cpp and the
#             source archive, then built and run: no CMake warning, and no
#             documentation, test or packaging machinery of the library;
#   ```text   what the block before it prints last (its last command, as a
#             rule), compared byte for byte with as many last lines.
# A block after an HTML comment that starts "<!-- readme.sh: not run" is
# left alone (the comment says why); a block of any other kind, or a
# command in an indented block, which this would not see, fails. The
# blocks run as the README writes them, nothing substituted: their installs
# go into the copy's own install/ folder. The packages' table is checked
# against the .deb files cpack made.
# Cost: measured at 76 s on 2 cores (taskset -c 2,3, two build jobs, AMD Zen
# 5), 50 s of them the set-up's programs and test suite, which .ci/run no
# longer runs on their own; each block prints its own seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install.sh pkg-config git dpkg-dev file doxygen
source .ci/travaux.sh
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
readme=$(pwd)/README.md
echoue() { echo "$*"; exit 1; }

# Indented code blocks: a line of four spaces or more, after a blank line,
# outside a fence and outside a list item.
indentes=$(awk '/^```/ {dedans = !dedans; vide = 0; next}
    !dedans && /^    / && vide {print NR ": " $0}
    {vide = ($0 == "")}' "$readme")
[ -z "$indentes" ] || echoue "README.md has indented code blocks, which no check runs; fence them:
$indentes"

# The blocks, in order: blocs/NNN.<kind>, and blocs/liste.txt with one line
# "NNN kind line skipped" each.
mkdir "$travail/blocs"
awk -v dossier="$travail/blocs" '
    /^```/ && !dedans {
        dedans = 1; n++; sorte = substr($0, 4); fichier = sprintf("%s/%03d.%s", dossier, n, sorte)
        printf "" >fichier
        printf "%03d %s %d %d\n", n, sorte, NR, saute >(dossier "/liste.txt")
        saute = 0; next
    }
    /^```$/ && dedans {dedans = 0; close(fichier); next}
    dedans {print >fichier; next}
    /^<!-- readme.sh: not run/ {saute = 1}
    /^[^<]/ {saute = 0}' "$readme"
[ -s "$travail/blocs/liste.txt" ] || echoue "README.md has no block"

# The copy of the checkout.
copie="$travail/copie"
mkdir "$copie"
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done |
    tar --null -T - -cf - | tar -xf - -C "$copie"
git -C "$copie" init -q
git -C "$copie" add -A
git -C "$copie" -c user.name=readme -c user.email=readme@localhost commit -qm copie

programmes=$(grep -c ' cpp ' "$travail/blocs/liste.txt" || true)
[ "$programmes" = 1 ] || echoue "README.md holds $programmes C++ programs; this runs one, as app.cpp"
precedent=""
# The list on its own descriptor: no command of a block may read it.
while read -r -u 3 n sorte ligne saute; do
    bloc="$travail/blocs/$n.$sorte"
    if [ "$saute" = 1 ]; then
        echo "### README.md:$ligne, $sorte: not run, as its comment says"
        continue
    fi
    echo "### README.md:$ligne, $sorte"
    debut=$SECONDS
    case $sorte in
        sh)
            sed 's/^/    /' "$bloc"
            if ! (cd "$copie" && bash -euo pipefail "$bloc") >"$bloc.sortie" 2>"$bloc.erreurs"; then
                tail -n 40 "$bloc.sortie" "$bloc.erreurs"
                echoue "README.md:$ligne fails as written"
            fi
            tail -n 2 "$bloc.sortie" | sed 's/^/    > /'
            ;;
        cpp)
            grep -q '^int main' "$bloc" || echoue "README.md:$ligne: a C++ snippet that is no program"
            cp "$bloc" "$copie/app.cpp"
            ;;
        text)
            [ -n "$precedent" ] || echoue "README.md:$ligne: an output before any command"
            if [ "${precedent##*.}" = cpp ]; then
                # What the program prints, wherever it is built.
                cp "$bloc" "$travail/app.txt"
            elif ! diff "$bloc" <(tail -n "$(wc -l <"$bloc")" "$precedent.sortie"); then
                echoue "README.md:$ligne is not what the block before it prints last (< README, > printed)"
            fi
            ;;
        cmake)
            projet="$travail/projet-$n"
            mkdir "$projet"
            cp "$bloc" "$projet/CMakeLists.txt"
            cp "$copie/app.cpp" "$projet/"
            cp "$copie"/mathvaleurs-*.tar.gz "$projet/" 2>/dev/null || true
            cmake -S "$projet" -B "$projet/build" -DCMAKE_PREFIX_PATH="$copie/install/mathvaleurs" \
                >"$projet/configure.log" 2>&1 || { cat "$projet/configure.log"; echoue "README.md:$ligne does not configure"; }
            if grep -q "^CMake [A-Za-z ]*Warning" "$projet/configure.log"; then
                cat "$projet/configure.log"
                echoue "README.md:$ligne configures with a warning"
            fi
            # What configuring wrote, not the sources FetchContent unpacked.
            machinerie=$(cd "$projet/build" && find . -path './_deps/*-src' -prune -o \( -name 'CMakeDoxy*' \
                -o -name 'Doxyfile*' -o -name 'CPack*Config.cmake' -o -name 'DartConfiguration.tcl' \
                -o -name 'CTestTestfile.cmake' \) -print | sort)
            [ -z "$machinerie" ] || echoue "README.md:$ligne: the library sets up machinery of its own in a user's build:
$machinerie"
            cmake --build "$projet/build" >"$projet/build.log" 2>&1 ||
                { cat "$projet/build.log"; echoue "README.md:$ligne does not build"; }
            "$projet/build/app" >"$bloc.sortie" || echoue "README.md:$ligne builds a program that fails"
            if ! diff "$travail/app.txt" "$bloc.sortie"; then
                echoue "README.md:$ligne builds a program that prints other than the README says (< README)"
            fi
            ;;
        *) echoue "README.md:$ligne: a block of kind '$sorte', which this does not run" ;;
    esac
    [ "$sorte" = text ] || precedent=$bloc
    [ $((SECONDS - debut)) = 0 ] || echo "    ($((SECONDS - debut)) s)"
done 3<"$travail/blocs/liste.txt" </dev/null

echo "### the packages the README names, as cpack made them"
# shellcheck disable=SC2016 # the backquotes of the README's Markdown
paquets=$(sed -n 's/^| `\([a-z0-9.-]*mathvaleurs[a-z0-9.-]*\)` (.*/\1/p' "$readme")
[ -n "$paquets" ] || echoue "README.md names no package"
for paquet in $paquets; do
    compgen -G "$copie/build/package/${paquet}_*.deb" >/dev/null || echoue "cpack made no $paquet package"
    echo "    $paquet"
done
echo "every command and snippet of README.md runs as written"
