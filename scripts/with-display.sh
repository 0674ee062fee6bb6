#!/bin/sh
# Runs a command with an X display: the user's own when there is one, otherwise a
# private Xvfb server (GL rendering needs a real X server; Qt's offscreen platform
# cannot host an OpenGL widget).
set -eu
runtime="${XDG_RUNTIME_DIR:-}"
if [ -z "$runtime" ] || [ ! -d "$runtime" ]; then
    runtime="$(mktemp -d /tmp/orvanta-runtime.XXXXXX)"
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR="$runtime"
fi
if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
