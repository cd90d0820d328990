#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The one place that knows how this machine runs Windows programs under Wine. Debian's Wine
# starts every program, 64-bit ones too, through its 32-bit loader, an i386 Linux program,
# and runs 32-bit Windows programs only through it. The route:
#   native  the kernel runs 32-bit programs: Wine starts as it is
#   qemu    it does not, but qemu's user-mode emulation does: a binfmt_misc handler in a
#           private user and mount namespace hands every i386 program started inside, Wine's
#           own children too, to qemu-i386; nothing changes outside the namespace
#   none    neither: 64-bit Windows programs still run, under Wine's 64-bit loader; what
#           needs a 32-bit one is skipped
#
#   windows_route.sh decide FILE
#       probes once, writes the route and its reason to FILE and prints them in one line
#   windows_route.sh run FILE NEEDS COMMAND [ARGS...]
#       runs COMMAND on FILE's route (deciding first when FILE is missing). NEEDS says what
#       the command starts: i686 (some 32-bit Windows program) or x86_64 (64-bit ones only).
#       On route none an i686 command is not run: it exits 77, ctest's skip, saying why.
#
# QUILLON_WINDOWS_ROUTE=native|qemu|none sets the route instead of the probes: qemu on a
# machine whose kernel runs 32-bit programs runs them exactly as a machine without does.
# The commands get QUILLON_WINDOWS_ROUTE (the route taken) and QUILLON_WAIT_SCALE (how many
# times longer their waits may last: a program under emulation starts several times slower).
set -euo pipefail

ROUTE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WINE32_LOADER=${QUILLON_WINE32_LOADER:-/usr/lib/wine/wine}
QEMU_I386=${QUILLON_QEMU_I386:-/usr/bin/qemu-i386-static}
WINE32_PRELOADER=${QUILLON_WINE32_PRELOADER:-/usr/lib/wine/wine-preloader}
SKIPPED=77
SETUP_HINT="./scripts/setup-debian.sh test"

# i386 ELF executables and shared objects, as binfmt_misc matches them. F opens qemu now, so
# the handler works whatever the namespace's mounts; qemu starts the preloader Wine asks for,
# which reserves Wine's address ranges before qemu can place anything there.
BINFMT_I386=':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'

# The decision, from what was found: NATIVE is yes when the 32-bit loader started as it is;
# QEMU_PROBLEM is empty when it started through qemu, else what kept it from starting.
route_for() {
    local native=$1 qemu_problem=$2
    if [ "$native" = yes ]; then
        echo "native the kernel runs 32-bit programs: Wine runs them as they are"
    elif [ -z "$qemu_problem" ]; then
        echo "qemu the kernel runs no 32-bit programs: Wine's 32-bit loader runs through qemu-i386"
    else
        echo "none the kernel runs no 32-bit programs and qemu cannot stand in: $qemu_problem"
    fi
}

# Runs COMMAND in a new user and mount namespace whose binfmt_misc hands i386 programs to qemu.
in_emulation() {
    unshare --user --map-root-user --mount -- bash "$ROUTE_DIR/windows_route.sh" enter "$@"
}

# What keeps the emulated route from working here, or nothing.
qemu_problem() {
    local missing=() out
    [ -x "$QEMU_I386" ] || missing+=("qemu-user-static")
    [ -x "$WINE32_PRELOADER" ] || missing+=("wine32-preloader:i386")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "${missing[*]} not installed (run $SETUP_HINT)"
        return
    fi
    if ! out=$(in_emulation "$WINE32_LOADER" --version 2>&1); then
        echo "Wine's 32-bit loader does not start in a private namespace: $(tail -n1 <<<"$out")"
    fi
}

decide() {
    local file=$1 line
    case "${QUILLON_WINDOWS_ROUTE:-}" in
        native | qemu | none) line="$QUILLON_WINDOWS_ROUTE set by QUILLON_WINDOWS_ROUTE" ;;
        "")
            if "$WINE32_LOADER" --version >/dev/null 2>&1; then
                line=$(route_for yes "")
            else
                line=$(route_for no "$(qemu_problem)")
            fi
            ;;
        *)
            echo "QUILLON_WINDOWS_ROUTE must be native, qemu or none, not '$QUILLON_WINDOWS_ROUTE'" >&2
            return 2
            ;;
    esac
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "$line" >"$file.new"
    mv -f "$file.new" "$file"
    echo "Windows programs' route: ${line%% *} (${line#* })"
}

run() {
    local file=$1 needs=$2 route line
    shift 2
    case "$needs" in i686 | x86_64) ;; *)
        echo "NEEDS must be i686 or x86_64, not '$needs'" >&2
        return 2
        ;;
    esac
    [ -s "$file" ] || decide "$file" >&2
    line=$(head -n1 "$file")
    route=${line%% *}
    export QUILLON_WINDOWS_ROUTE=$route QUILLON_WAIT_SCALE=1
    # 64-bit programs go straight to Wine's 64-bit loader, without the 32-bit one in front.
    if [ "$route" != native ] && [ "$needs" = x86_64 ]; then
        export PATH=$ROUTE_DIR/wine64-loader:$PATH
    fi
    case "$route" in
        native) exec "$@" ;;
        qemu)
            export QUILLON_WAIT_SCALE=4
            in_emulation "$@"
            ;;
        none)
            if [ "$needs" = i686 ]; then
                echo "SKIPPED: needs 32-bit Windows programs, which cannot run here: ${line#none }." \
                    "Where the kernel runs no 32-bit programs, install qemu-user-static and" \
                    "wine32-preloader:i386 ($SETUP_HINT)"
                exit $SKIPPED
            fi
            exec "$@"
            ;;
        *)
            echo "no route in $file: '$line'" >&2
            return 2
            ;;
    esac
}

# Inside the namespace: its own binfmt_misc, the i386 handler, then the command.
enter() {
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    printf '%b' "$BINFMT_I386:$QEMU_I386:F" >/proc/sys/fs/binfmt_misc/register
    exec "$@"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    command=${1:-}
    shift || true
    case "$command" in
        decide)
            [ $# = 1 ] || { echo "usage: $0 decide FILE" >&2; exit 2; }
            decide "$1"
            ;;
        run) run "$@" ;;
        enter) enter "$@" ;;
        *)
            echo "usage: $0 decide FILE | run FILE i686|x86_64 COMMAND [ARGS...]" >&2
            exit 2
            ;;
    esac
fi
