#!/bin/sh
# Starts the main program from the staged program folder.
stage="$1"
if [ ! -x "$stage/Tessal_2004" ]; then
  echo "The main program Tessal_2004 is not built yet; nothing to start." >&2
  exit 1
fi
cd "$stage" && exec ./Tessal_2004
