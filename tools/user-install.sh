#!/bin/bash
# Brings the user's own installation up to date from a staged program folder
# and prints the installation's folder. The build's folder is never the one a
# user runs: the tests take it as a fresh program folder.
#
# The installation is "${XDG_DATA_HOME:-$HOME/.local/share}/Tessal 2004"
# (TESSAL_INSTALL_FOLDER overrides it). A list of what each file was when it
# was copied (".instalado.sha256") decides what a newer build may replace:
#   - a file the installation lacks is copied;
#   - a file still as it was copied (the programs, the definitions, a database
#     the program never wrote) is replaced by the build's;
#   - a file the program has changed since (the data databases, the program's
#     INI) is the user's and stays as it is; the program itself brings such a
#     database up to a newer template (BDV.mdb) at its next start.
# usage: tools/user-install.sh STAGE_FOLDER
set -euo pipefail
stage="${1:?staged program folder}"
dest="${TESSAL_INSTALL_FOLDER:-${XDG_DATA_HOME:-$HOME/.local/share}/Tessal 2004}"
if [ ! -x "$stage/Tessal_2004" ]; then
  echo "The main program Tessal_2004 is not built yet; nothing to install." >&2
  exit 1
fi
stage="$(cd "$stage" && pwd)"
mkdir -p "$dest"
dest="$(cd "$dest" && pwd)"
if [ "$dest" = "$stage" ]; then
  echo "The installation cannot be the staged folder itself: $dest" >&2
  exit 1
fi
lista="$dest/.instalado.sha256"

suma() { sha256sum <"$1" | cut -d' ' -f1; }

declare -A copiado=()
if [ -f "$lista" ]; then
  while IFS= read -r linea; do
    [ -n "$linea" ] && copiado["${linea#*  }"]="${linea%%  *}"
  done <"$lista"
fi

nueva="$lista.nueva"
: >"$nueva"
while IFS= read -r -d '' f; do
  rel="${f#./}"
  case "$rel" in *.ldb | *.LDB) continue ;; esac
  origen="$stage/$rel"
  destino="$dest/$rel"
  nuevo="$(suma "$origen")"
  registrado="$nuevo"
  if [ -e "$destino" ]; then
    actual="$(suma "$destino")"
    if [ "$actual" != "$nuevo" ]; then
      if [ "${copiado[$rel]-}" = "$actual" ]; then
        # A replaced file is written aside and renamed over the old one, so
        # that a program still running keeps its own.
        cp -p "$origen" "$destino.nuevo"
        mv -f "$destino.nuevo" "$destino"
      else
        registrado="${copiado[$rel]-}"
        echo "Kept as the user left it: $rel" >&2
      fi
    fi
  else
    mkdir -p "$(dirname "$destino")"
    cp -p "$origen" "$destino.nuevo"
    mv -f "$destino.nuevo" "$destino"
  fi
  [ -n "$registrado" ] && printf '%s  %s\n' "$registrado" "$rel" >>"$nueva"
done < <(cd "$stage" && find . -type f -print0 | sort -z)
mv -f "$nueva" "$lista"
printf '%s\n' "$dest"
