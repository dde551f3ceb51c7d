# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian packages the build, the program and the tests need.
# Sourced by scripts/run and scripts/test.

BUILD_PACKAGES="cmake g++ make pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxcb1-dev libgtest-dev fonts-liberation librtmidi-dev libfluidsynth-dev libjack-jackd2-dev libpulse-dev libasound2-dev timgm6mb-soundfont"
TEST_PACKAGES="ninja-build ccache clang-format clang-tidy git xvfb xauth x11-xserver-utils openbox icewm fluxbox i3-wm trayer xdotool qt6-wayland sway wtype x11-utils python3 desktop-file-utils appstream dpkg-dev file lintian clang libclang-rt-14-dev jackd2 pulseaudio pulseaudio-utils dbus-bin dbus-daemon python3-dbus python3-gi at-spi2-core python3-pyatspi"
# The picture generator in tools/make_assets draws the clefs from Noto Music.
ASSET_PACKAGES="qt6-svg-dev fonts-noto-core"

# Installs whatever of the given packages is missing; as non-root, says how.
ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Klangvik needs these Debian packages. Install them as root and run again:" >&2
        echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || true
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
