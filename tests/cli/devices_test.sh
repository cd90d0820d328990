#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# FILE as something other than a regular file, as Unix tools take it: a character or block
# device, a FIFO or a pipe (also through a symbolic link, /dev/stdout, /proc/self/fd/1 and a
# shell's >(...)) is written into and keeps its kind, every write error reported; a socket
# and a folder are refused and stay. It runs in a mount namespace of its own whose /dev is a
# tmpfs with nodes made here, so no device of the machine's can be replaced; the block
# device is a loop device over a scratch image. Needs root (mknod, mount, losetup).
#   devices_test.sh QUILLON_EXE
set -euo pipefail
exe=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${2:-}" != --inside ]; then
    [ "$(id -u)" = 0 ] || { echo "SKIP: needs root for mknod, mount and losetup" >&2; exit 77; }
    for tool in unshare losetup python3; do
        command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
    done
    tmp=$(mktemp -d)
    loop=
    cleanup() {
        [ -z "$loop" ] || losetup -d "$loop" 2>/dev/null || true
        rm -rf "$tmp"
    }
    trap cleanup EXIT
    truncate -s 64k "$tmp/disk.img"
    loop=$(losetup -f --show "$tmp/disk.img") || fail "no loop device for a block device"
    numbers="$((16#$(stat -c '%t' "$loop"))) $((16#$(stat -c '%T' "$loop")))"
    unshare -m --propagation private bash "$0" "$exe" --inside "$tmp" "$numbers"
    # What the block device received reached its image.
    head -c 6 "$tmp/disk.img" | cmp -s - <(printf '\r\nInst') || fail "the block device's image: $(head -c 40 "$tmp/disk.img" | od -c | head -3)"
    echo "PASS"
    exit 0
fi

tmp=$3 block=$4
mount -t tmpfs -o size=1m,mode=755 quillon-dev /dev
mknod -m 666 /dev/null c 1 3
mknod -m 666 /dev/zero c 1 5
mknod -m 666 /dev/full c 1 7
mknod -m 666 /dev/urandom c 1 9
# shellcheck disable=SC2086
mknod -m 600 /dev/quillon-block b $block
ln -s /proc/self/fd /dev/fd
ln -s /proc/self/fd/1 /dev/stdout
ln -s /proc/self/fd/2 /dev/stderr
work=$tmp/work
mkdir "$work"
cd "$work"

q() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" "$@"; }
# Runs the program; its status in $status, its error output in $work/err.
run() {
    status=0
    q "$@" >"$work/out" 2>"$work/err" || status=$?
}
kind() { stat -L -c '%F %t,%T' "$1"; }
expect() {  # WHAT STATUS [ERROR_LINE]
    [ "$status" = "$2" ] || fail "$1: exit $status, not $2: $(cat "$work/err")"
    if [ -n "${3:-}" ]; then
        [ "$(cat "$work/err")" = "$3" ] || fail "$1: error output \"$(cat "$work/err")\", not \"$3\""
    else
        [ ! -s "$work/err" ] || fail "$1: error output $(cat "$work/err")"
    fi
}

q --report >"$work/report" 2>"$work/err" || fail "--report: $(cat "$work/err")"
q --json >"$work/json" 2>"$work/err" || fail "--json: $(cat "$work/err")"
[ -s "$work/report" ] && [ -s "$work/json" ] || fail "no answer on standard output"

# Devices: written into, never replaced.
ln -s /dev/null "$work/null-link"
ln -s /dev/full "$work/full-link"
while IFS='|' read -r what path option status error; do
    before=$(kind "$path")
    link_before=$(stat -c '%F' "$path")
    run "$option" "$path"
    expect "$what ($option)" "$status" "$error"
    [ "$(kind "$path")" = "$before" ] || fail "$what: now $(kind "$path"), was $before"
    [ "$(stat -c '%F' "$path")" = "$link_before" ] || fail "$what: the name is now $(stat -c '%F' "$path")"
    [ "$(kind /dev/null)" = "character special file 1,3" ] || fail "$what: /dev/null is now $(kind /dev/null)"
done <<EOF
character device /dev/null|/dev/null|--report|0|
character device /dev/null|/dev/null|--json|0|
--json=/dev/null|/dev/null|--json|0|
link to /dev/null|$work/null-link|--report|0|
/dev/full, nothing fits|/dev/full|--report|1|quillon: Stream write error.
/dev/full, nothing fits|/dev/full|--json|1|quillon: Stream write error.
link to /dev/full|$work/full-link|--json|1|quillon: Stream write error.
block device|/dev/quillon-block|--report|0|
EOF
# A folder stays an error; a socket cannot be opened and stays a socket.
mkdir "$work/folder"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/socket"
for path in "$work/folder" "$work/socket"; do
    before=$(kind "$path")
    run --json "$path"
    expect "$path" 1 "quillon: Unable to create file \"$path\"."
    [ "$(kind "$path")" = "$before" ] || fail "$path: now $(kind "$path"), was $before"
done

# FIFOs: the reader gets the whole answer and the FIFO stays, also through a link.
mkfifo "$work/fifo"
ln -s "$work/fifo" "$work/fifo-link"
for path in "$work/fifo" "$work/fifo-link"; do
    for option in --report --json; do
        cat "$work/fifo" >"$work/read" &
        reader=$!
        run "$option" "$path"
        wait "$reader"
        expect "FIFO $path ($option)" 0
        expected=$work/report
        [ "$option" = --json ] && expected=$work/json
        cmp -s "$work/read" "$expected" || fail "FIFO $path ($option): the reader got $(od -c "$work/read" | head -3)"
        [ "$(stat -c '%F' "$work/fifo")" = fifo ] || fail "FIFO $path: now $(stat -c '%F' "$work/fifo")"
    done
done

# Standard output by name: a pipe is written into; a regular file behind it gets the bytes.
status=0
q --json /dev/stdout 2>"$work/err" | cat >"$work/piped" || status=$?
expect "/dev/stdout as a pipe" 0
cmp -s "$work/piped" "$work/json" || fail "/dev/stdout as a pipe: $(head -c 80 "$work/piped")"
status=0
q --report /proc/self/fd/1 2>"$work/err" | cat >"$work/piped" || status=$?
expect "/proc/self/fd/1 as a pipe" 0
cmp -s "$work/piped" "$work/report" || fail "/proc/self/fd/1 as a pipe: $(head -c 80 "$work/piped")"
status=0
q --json >(cat >"$work/substituted") 2>"$work/err" || status=$?
wait $! 2>/dev/null || true
for _ in $(seq 50); do cmp -s "$work/substituted" "$work/json" && break; sleep 0.1; done
expect ">(cat)" 0
cmp -s "$work/substituted" "$work/json" || fail ">(cat): $(head -c 80 "$work/substituted")"
status=0
q --report /dev/stdout >"$work/redirected" 2>"$work/err" || status=$?
expect "/dev/stdout as a file" 0
cmp -s "$work/redirected" "$work/report" || fail "/dev/stdout as a file: $(head -c 80 "$work/redirected")"
# Appended to, as the shell opened it: the earlier lines stay, the answer follows them.
printf 'earlier line\n' >"$work/log"
status=0
q --json /dev/stdout >>"$work/log" 2>"$work/err" || status=$?
expect "/dev/stdout appending to a file" 0
cmp -s "$work/log" <(printf 'earlier line\n'; cat "$work/json") || fail "/dev/stdout >> log: $(head -c 120 "$work/log")"
status=0
q --report /dev/fd/3 3>>"$work/log" 2>"$work/err" || status=$?
expect "/dev/fd/3 appending to a file" 0
cmp -s "$work/log" <(printf 'earlier line\n'; cat "$work/json" "$work/report") || fail "/dev/fd/3 >> log"
status=0
q --json /dev/fd/7 2>"$work/err" || status=$?
expect "/dev/fd/7, not open" 1 "quillon: Unable to create file \"/dev/fd/7\"."
