#!/usr/bin/env bash
# Installs what is missing from Debian's packages: the build tools, Qt 6 with its German texts,
# GoogleTest, giflib, the Liberation fonts, and for the end-to-end test: Xvfb with xdotool and XTEST,
# the window managers and panels to run the scenes under (xfce4-panel with the settings daemon and session bus
# it needs), strace to see what the program starts, dbus-launch,
# which the D-Bus library would run if the program let it, and a Wayland session: weston with
# Xwayland, and Qt's Wayland platform, which the program must not take by itself.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
          libgtest-dev libgmock-dev libgif-dev libxcb1-dev libxcb-xkb-dev libxcb-xfixes0-dev libxcb-xtest0-dev
          fonts-liberation xvfb xauth xdotool openbox xfwm4 mutter metacity icewm dbus-daemon dbus tint2
          xfce4-panel xfconf strace dbus-x11 weston
          xwayland qt6-wayland)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
