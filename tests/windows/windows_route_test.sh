#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# How windows_route.sh decides the route from what it finds, and what each route gives the
# command it runs. The loaders are stand-ins that start or refuse as a kernel would, so
# every answer is reached on any machine.
#   windows_route_test.sh ROUTE_SCRIPT            the decisions and the runs
#   windows_route_test.sh ROUTE_SCRIPT emulated   a command run through qemu's route for
#                                                 real (skipped where it cannot be)
set -euo pipefail

script=$1
mode=${2:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
check() {
    local what=$1 expected=$2 got=$3
    if [ "$got" = "$expected" ]; then
        echo "ok    $what"
    else
        echo "FAIL  $what: expected '$expected', got '$got'"
        failures=$((failures + 1))
    fi
}

if [ "$mode" = emulated ]; then
    # The handler inside, none outside, and a real i386 program run by qemu.
    problem=$(
        . "$script"
        qemu_problem
    )
    if [ -n "$problem" ]; then
        echo "SKIPPED: the emulated route does not work here: $problem"
        exit 77
    fi
    echo "qemu route" >"$tmp/route"
    outside() { [ -e /proc/sys/fs/binfmt_misc/qemu-i386 ] && echo registered || echo none; }
    before=$(outside)
    # Wine's 32-bit server stays in the foreground until it is ended, so what runs it can be
    # read once the shell's fork has made way for it.
    mkdir -m 700 "$tmp/prefix"
    inside=$(WINEPREFIX=$tmp/prefix bash "$script" run "$tmp/route" i686 bash -c \
        'head -n1 /proc/sys/fs/binfmt_misc/qemu-i386; echo "$QUILLON_WINDOWS_ROUTE $QUILLON_WAIT_SCALE"
         /usr/lib/wine/wineserver32 -f -p & pid=$!
         for _ in $(seq 100); do
             exe=$(readlink /proc/$pid/exe) && [ "$exe" != "$BASH" ] && break
             sleep 0.05
         done
         echo "$exe"; kill $pid; wait $pid 2>/dev/null || true')
    check "the namespace has the handler" enabled "$(sed -n 1p <<<"$inside")"
    check "the command learns the route" "qemu 4" "$(sed -n 2p <<<"$inside")"
    check "an i386 program runs under qemu" /usr/bin/qemu-i386-static "$(sed -n 3p <<<"$inside")"
    check "nothing changed outside the namespace" "$before" "$(outside)"
    [ "$failures" = 0 ]
    exit
fi

# Stand-ins: a 32-bit loader the kernel starts or refuses, qemu and the preloader present or not.
printf '#!/bin/sh\necho wine-8.0\n' >"$tmp/starts"
printf '#!/bin/sh\necho "Exec format error" >&2\nexit 126\n' >"$tmp/refused"
chmod +x "$tmp/starts" "$tmp/refused"

decision() {
    local loader=$1 qemu=$2 preloader=$3
    rm -f "$tmp/route"
    env -u QUILLON_WINDOWS_ROUTE QUILLON_WINE32_LOADER="$tmp/$loader" \
        QUILLON_QEMU_I386="$qemu" QUILLON_WINE32_PRELOADER="$preloader" \
        bash "$script" decide "$tmp/route" >/dev/null
    cut -d' ' -f1 "$tmp/route"
}
# loader, qemu, preloader: the route
check "the kernel starts the loader" native "$(decision starts /nonexistent /nonexistent)"
check "refused, no qemu" none "$(decision refused /nonexistent "$tmp/starts")"
check "refused, no preloader" none "$(decision refused "$tmp/starts" /nonexistent)"
check "refused in the namespace too" none "$(decision refused "$tmp/starts" "$tmp/starts")"
check "the reason names what to install" \
    "none the kernel runs no 32-bit programs and qemu cannot stand in: qemu-user-static wine32-preloader:i386 not installed (run ./scripts/setup-debian.sh test)" \
    "$(decision refused /nonexistent /nonexistent >/dev/null; cat "$tmp/route")"

# The pure rule, for the qemu answer without a namespace.
rule() { (. "$script" && route_for "$@") | cut -d' ' -f1; }
check "native wins" native "$(rule yes "")"
check "qemu where it works" qemu "$(rule no "")"
check "none where it does not" none "$(rule no "qemu-user-static not installed")"

# A route set from outside, and a wrong one refused without writing anything.
for route in native qemu none; do
    rm -f "$tmp/route"
    QUILLON_WINDOWS_ROUTE=$route bash "$script" decide "$tmp/route" >/dev/null
    check "QUILLON_WINDOWS_ROUTE=$route" "$route" "$(cut -d' ' -f1 "$tmp/route")"
done
rm -f "$tmp/route"
status=0
QUILLON_WINDOWS_ROUTE=qemu32 bash "$script" decide "$tmp/route" 2>/dev/null || status=$?
check "a wrong route: status" 2 "$status"
check "a wrong route: nothing written" no "$([ -e "$tmp/route" ] && echo yes || echo no)"

# What the command gets on each route; a 32-bit one is not run where nothing runs it.
ran() {
    local route=$1 needs=$2 status=0 out
    echo "$route because" >"$tmp/route"
    out=$(bash "$script" run "$tmp/route" "$needs" sh -c \
        'echo "ran $QUILLON_WINDOWS_ROUTE $QUILLON_WAIT_SCALE $(command -v wine)"') || status=$?
    echo "$status ${out##*$'\n'}"
}
wine=$(command -v wine || echo "")
shim=$(cd "$(dirname "$script")" && pwd)/wine64-loader/wine
check "native, i686" "0 ran native 1 $wine" "$(ran native i686)"
check "native, x86_64: Debian's wine" "0 ran native 1 $wine" "$(ran native x86_64)"
check "none, x86_64: the 64-bit loader first" "0 ran none 1 $shim" "$(ran none x86_64)"
check "none, i686: skipped, not run" "77 SKIPPED" "$(ran none i686 | cut -d: -f1)"
check "none, i686: says what to install" 1 \
    "$(ran none i686 | grep -c 'install qemu-user-static and wine32-preloader:i386')"
status=0
bash "$script" run "$tmp/route" arm64 true 2>/dev/null || status=$?
check "an unknown architecture" 2 "$status"

[ "$failures" = 0 ]
