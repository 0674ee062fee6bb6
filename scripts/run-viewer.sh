#!/bin/sh
# `make run` after the build: starts the viewer from its folder, beside the sample sets.
# Without a display the window could only open on an invisible one; instead this writes a
# picture of the first sample set with the viewer's own export and says where it is.
# Usage: run-viewer.sh BIN_FOLDER PICTURE
set -eu
bin="$1"
picture="$2"
scripts="$(cd "$(dirname "$0")" && pwd)"
if [ -n "${DISPLAY:-}" ]; then
    cd "$bin"
    exec ./orvanta
fi
echo "No display (DISPLAY is not set): writing a picture of the first sample set instead of opening the window."
case "$picture" in
    /*) ;;
    *) picture="$(pwd)/$picture" ;;
esac
cd "$bin"
sh "$scripts/with-display.sh" ./orvanta --snapshot "$picture"
echo "Picture written: $picture"
