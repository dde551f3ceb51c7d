#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the picture generator and redraws every picture in assets/.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/scripts/packages.sh"
# shellcheck disable=SC2086
ensure_packages $BUILD_PACKAGES $ASSET_PACKAGES
build=${MAKE_ASSETS_BUILD:-$root/build/make_assets}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel >/dev/null
QT_QPA_PLATFORM=offscreen "$build/make_assets" "$root/assets"
# The sign outlines are source code: laid out as the rest of it.
clang-format -i "$root/assets/signoutlines.h"
