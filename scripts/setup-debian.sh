#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building Quillon needs and that are missing.
#   setup-debian.sh run    what building and starting the program needs
#   setup-debian.sh test   that, plus everything the test suite uses, the Windows side's
#                          cross compilers, Wine and NSIS among them
# Only missing packages are installed, so a second call costs a few dpkg queries.
set -euo pipefail

profile=${1:-run}

run_packages=(
    cmake ninja-build g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-urw-base35 qt6-translations-l10n
)
test_packages=(
    googletest libgtest-dev python3 clang-format git strace
    xvfb xauth xdotool xclip x11-utils imagemagick libx11-dev
    # Qt's GTK platform theme, for the windows in a dark GTK theme
    qt6-gtk-platformtheme
    chromium openssl
    g++-mingw-w64-i686 mingw-w64-tools wine wine32 wine64
    # 32-bit Windows programs on a kernel that runs no 32-bit Linux programs: Wine's i386
    # loader through qemu's user-mode emulation, with the preloader that reserves Wine's
    # address ranges before qemu places anything there
    qemu-user-static wine32-preloader:i386
    desktop-file-utils appstream dpkg-dev file locales tzdata
    # the pictures rendered from their drawings (scripts/render-pictures.sh)
    librsvg2-bin
    # a window manager for the frame tests, and the screen reader's bus and its Python side
    openbox wmctrl at-spi2-core python3-pyatspi dbus-x11
    # quillon.exe and quillon.com (win32 threads: no winpthread inside), the Windows tests
    # (posix threads: GoogleTest's std::mutex), the installer, the version resource
    g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32
    g++-mingw-w64-x86-64-win32 gcc-mingw-w64-x86-64-win32
    g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix
    nsis python3-pefile
    # the per-machine Windows Installer package (wixl, msibuild and msiinfo, at a fixed
    # time), and signing the downloads
    wixl msitools faketime osslsigncode
    # The command line's JSON against its schema; the fleet playbooks (WinRM for their
    # Windows group), over SSH to test hosts in network namespaces, and Ansible's apt module
    python3-jsonschema ansible python3-winrm openssh-server openssh-client iproute2 util-linux
    python3-apt
    # The Debian package's checks: its source package built by debhelper, lintian, and the
    # autopkgtest with what its tests depend on (the manual page's reader)
    lintian debhelper autopkgtest man-db
    # The fuzz targets (clang with libFuzzer and the sanitizers' run time) and the fleet
    # table's property test
    clang libclang-rt-14-dev python3-hypothesis
)

# Installed without their recommendations: diffoscope recommends some sixty tools for
# formats (Android, Java, R, video, ...) that this project never makes. What it needs to
# look inside a .deb, a zip and a Windows executable (binutils) comes with the rest.
lean_test_packages=(
    # what says where two builds of a package differ
    diffoscope-minimal python3-debian unzip xxd
)

packages=("${run_packages[@]}")
lean_packages=()
if [ "$profile" = test ]; then
    packages+=("${test_packages[@]}")
    lean_packages+=("${lean_test_packages[@]}")
    # The browser test runs on Node.js and npm. They are looked for as commands, not as
    # packages: a Node.js from elsewhere brings its own npm, which Debian's npm would clash
    # with, and does as well as Debian's.
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

needs_i386=false
for p in "${packages[@]}"; do
    case "$p" in *:i386|wine32) needs_i386=true ;; esac
done
if $needs_i386 && ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
fi

# The names of the packages given that are not installed.
missing_of() {
    local p name
    for p in "$@"; do
        name=$p
        [ "$p" = wine32 ] && name=wine32:i386
        if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$name"
        fi
    done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_lean < <(missing_of "${lean_packages[@]}")

# Another installation in progress holds dpkg's lock: wait for it rather than fail.
if [ ${#missing[@]} -gt 0 ] || [ ${#missing_lean[@]} -gt 0 ]; then
    as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}"
fi
if [ ${#missing_lean[@]} -gt 0 ]; then
    echo "Installing without recommendations: ${missing_lean[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        --no-install-recommends "${missing_lean[@]}"
fi

if [ "$profile" = test ]; then
    # The tests read month names in Spanish, Finnish, German, Hebrew and Arabic (these two
    # right to left), and Wine takes the Windows user locale from the C library's locale:
    # each must exist.
    missing_locales=()
    for l in es_ES.UTF-8 fi_FI.UTF-8 de_DE.UTF-8 he_IL.UTF-8 ar_SA.UTF-8; do
        locale -a 2>/dev/null | grep -qix "${l%.UTF-8}.utf8" || missing_locales+=("$l")
    done
    if [ ${#missing_locales[@]} -gt 0 ]; then
        echo "Generating locales: ${missing_locales[*]}"
        for l in "${missing_locales[@]}"; do
            if grep -q "^# *$l UTF-8" /etc/locale.gen; then
                as_root sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
            elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
                echo "$l UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
            fi
        done
        as_root locale-gen
    fi

fi
