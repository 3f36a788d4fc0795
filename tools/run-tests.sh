#!/bin/bash
# Runs every test of a build tree headless and prints only what needs reading:
# the failures with their output, and ctest's summary. The whole run stays in
# the tree's Testing/Temporary/LastTest.log.
# usage: tools/run-tests.sh BUILD_DIR JOBS
set -o pipefail
cd "${1:?build folder}" || exit 2
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-label-summary -j "${2:-4}" --timeout 300 |
  sed -E '/^ *Start +[0-9]+: /d; /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$/d'
