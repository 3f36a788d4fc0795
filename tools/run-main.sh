#!/bin/sh
# Starts the main program from the user's own installation, first brought up
# to date from the staged program folder (tools/user-install.sh).
stage="$1"
dest="$("$(dirname "$0")/user-install.sh" "$stage")" || exit 1
cd "$dest" && exec ./Tessal_2004
