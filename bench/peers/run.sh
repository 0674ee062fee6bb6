#!/bin/sh
# Times our renderer and the two peer libraries on the same synthetic full scene, in turns,
# and prints the medians and each peer's time over ours.
#
#   sh bench/peers/run.sh            (or `make bench-peers`)
#
# Knobs (environment): BUILD (build folder, default build), ROUNDS (default 3), OURS_FRAMES
# (default 40), VTK_FRAMES (default 20), MPL_FRAMES (default 5), VTK_ARGS and MPL_ARGS (more
# options for the peer scripts, e.g. VTK_ARGS="--labels hierarchy"). Everything runs nice'd,
# under one X server (scripts/with-display.sh), so that all three see the same machine.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cd "$root"

BUILD="${BUILD:-build}"
ROUNDS="${ROUNDS:-3}"
OURS_FRAMES="${OURS_FRAMES:-40}"
VTK_FRAMES="${VTK_FRAMES:-20}"
MPL_FRAMES="${MPL_FRAMES:-5}"
VTK_ARGS="${VTK_ARGS:-}"
MPL_ARGS="${MPL_ARGS:-}"
# The peers come as Debian packages, for Debian's own interpreter, whatever python3 is first
# on the PATH.
PYTHON=/usr/bin/python3
# bench_renderer turns the rig OURS_FRAMES / 4 degrees from the same start in each of its four
# parts; with one degree a part nothing changes at a part's first frame, no frame comes and
# the wait runs into its 10-second limit, which would count as a frame.
if [ "$OURS_FRAMES" -lt 8 ]; then
    OURS_FRAMES=8
fi

install_missing() {
    missing=""
    for package in python3-vtk9 python3-matplotlib python3-numpy xvfb xauth libgl1-mesa-dri \
                   fonts-dejavu-core; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:"
        echo "    sudo apt-get install$missing"
        exit 1
    fi
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
}

if [ -z "${DISPLAY:-}" ]; then
    install_missing
    ours="$BUILD/bin/bench_renderer"
    if [ ! -x "$ours" ]; then
        echo "Building $ours"
        [ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
        nice cmake --build "$BUILD" -j 2 --target bench_renderer
    fi
    # Once more under one X server for all runs.
    exec sh scripts/with-display.sh sh "$0" "$@"
fi

log="$(mktemp /tmp/orvanta-peers.XXXXXX)"
trap 'rm -f "$log"' EXIT
round=1
while [ "$round" -le "$ROUNDS" ]; do
    echo "Round $round of $ROUNDS: ours, VTK, matplotlib" >&2
    # Each program's table lines go to the log.
    # shellcheck disable=SC2086
    {
        nice "$BUILD/bin/bench_renderer" --surface window --frames "$OURS_FRAMES"
        (cd "$here" && nice "$PYTHON" peer_vtk.py --frames "$VTK_FRAMES" $VTK_ARGS)
        (cd "$here" && nice "$PYTHON" peer_matplotlib.py --frames "$MPL_FRAMES" $MPL_ARGS)
    } >> "$log"
    round=$((round + 1))
done
"$PYTHON" "$here/summarise.py" < "$log"
