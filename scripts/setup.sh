#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# As root it installs what is missing; otherwise it prints the command to run.
# `setup.sh fuzz` adds clang and its fuzzing runtime, which only `make fuzz` needs.
set -eu

PACKAGES="build-essential cmake pkg-config qt6-base-dev libqt6opengl6-dev libgl-dev \
libgtest-dev libbenchmark-dev xvfb xauth libgl1-mesa-dri fontconfig fonts-dejavu-core \
libcfitsio-dev liberfa-dev"

if [ "${1:-}" = "fuzz" ]; then
    PACKAGES="$PACKAGES clang libclang-rt-14-dev"
fi

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
else
    echo "Missing packages. Install them with:"
    echo "    sudo apt-get install$missing"
    exit 1
fi
