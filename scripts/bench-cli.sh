#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's start-to-exit time. On Linux, with no display: `quillon --json` against
# its yardstick (the same Qt libraries loaded, a bare QCoreApplication printing one line) and
# `stat -c %W /` (the root's birth time, a C program with no Qt). Under Wine, in a private
# 64-bit prefix with a warm wineserver: quillon.exe and quillon.com, 32- and 64-bit, against
# `wine reg query` of the same InstallDate value.
#   bench-cli.sh [BUILD_DIR [RUNS [WINE_RUNS]]]     BUILD_DIR configured with -DQUILLON_BENCH=ON
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-build/bench}")
runs=${2:-200}
wine_runs=${3:-20}

if [ ! -f "$build/CMakeCache.txt" ] || ! grep -q '^QUILLON_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "bench-cli.sh: configure $build with -DQUILLON_BENCH=ON first" >&2
    exit 2
fi
cmake --build "$build" --target quillon core_yardstick command_bench >/dev/null
quillon=$build/src/app/quillon
yardstick=$build/bench/cli/core_yardstick
timer=$build/bench/cli/command_bench

scratch=$(mktemp -d)
cleanup() {
    if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

loaded() { ldd "$1" | awk '{ print $1 }' | sort; }
same=no
[ "$(loaded "$quillon")" = "$(loaded "$yardstick")" ] && same=yes
echo "== command line on Linux, no display: start to exit, $runs starts each in rotating order"
echo "  (the yardstick loads the same shared libraries as quillon: $same)"
"$timer" "$runs" -- "yardstick (QCoreApplication)" "$yardstick" -- "quillon --json" "$quillon" --json \
    -- "stat -c %W /" stat -c %W / | sed 's/^/  /'

# The Windows side, built from the same sources into the bench tree's windows folders and
# stripped as the packages carry it. Debian's wine starts its 32-bit loader, which starts the
# 64-bit one for a 64-bit program: those run under the 64-bit loader itself.
programs=()
for arch in i686 x86_64; do
    bits=32 out=$build/windows loader=wine
    [ "$arch" = x86_64 ] && bits=64 out=$build/windows64 loader=/usr/lib/wine/wine64
    cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-$arch.cmake" \
        -DQUILLON_BENCH=ON -DQUILLON_WINDOWS_PROBES=ON >/dev/null
    cmake --build "$out" --target quillon quillon_console >/dev/null
    mkdir -p "$scratch/win$bits"
    for program in quillon.exe quillon.com; do
        "$arch-w64-mingw32-strip" -o "$scratch/win$bits/$program" "$out/$program"
        programs+=(-- "$(basename "$loader") $program --json ($bits)" "$loader" "$scratch/win$bits/$program" --json)
    done
done

# A private home: wineboot links the prefix's Desktop and Documents to HOME's.
mkdir -p "$scratch/home"
export HOME=$scratch/home WINEPREFIX=$scratch/home/.wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES=mscoree,mshtml,winedbg.exe=
wine wineboot --init >/dev/null 2>&1
wineserver -w
# One wineserver for the whole run, as on a machine where Wine is in use.
wineserver -p
key='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion'
echo "== command line under Wine ($(wine --version)), 64-bit prefix, warm wineserver, $wine_runs starts each"
"$timer" "$wine_runs" -- "wine reg query InstallDate" wine reg query "$key" /v InstallDate \
    "${programs[@]}" | sed 's/^/  /'
