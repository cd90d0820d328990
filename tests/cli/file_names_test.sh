#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# FILE as a user may name it, through the real program: names that are no UTF-8 reach the
# system as the bytes given, and a decoy spelled with U+FFFD stays byte for byte; names of
# the program's own streams (/proc/thread-self/fd/N, /proc/<pid>/fd/N) append to the log a
# shell opened, which keeps its earlier lines and its inode, and /dev/stdin, the input, is
# refused; a loop of links is refused with the system's reason and stays. These rows run in
# a mount namespace of their own, in a tmpfs, so no file of the machine's can be touched
# (as root, or as a user in a user namespace of its own). Then, as an ordinary user (root
# gives its rights up through setpriv), a folder that takes no new file holding a writable
# report: the report is written in place.
#   file_names_test.sh QUILLON_EXE
set -euo pipefail
exe=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
q() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "$exe" "$@"; }
# Runs the program; its status in $status, its error output in $work/err.
run() {
    status=0
    q "$@" >"$work/out" 2>"$work/err" || status=$?
}
expect() {  # WHAT STATUS [ERROR_LINE]
    [ "$status" = "$2" ] || fail "$1: exit $status, not $2: $(cat "$work/err")"
    if [ -n "${3:-}" ]; then
        [ "$(cat "$work/err")" = "$3" ] || fail "$1: error output \"$(cat "$work/err")\", not \"$3\""
    else
        [ ! -s "$work/err" ] || fail "$1: error output $(cat "$work/err")"
    fi
}
# The names in the current folder, each as the shell quotes its bytes.
names() {
    local name
    for name in * .[!.]*; do
        if [ -e "$name" ] || [ -L "$name" ]; then printf '%q ' "$name"; fi
    done
}

if [ "${2:-}" != --inside ]; then
    command -v unshare >/dev/null || fail "unshare is missing: run ./scripts/setup-debian.sh test"
    if [ "$(id -u)" = 0 ]; then
        namespace=(unshare --mount --propagation private)
    else
        namespace=(unshare --user --map-root-user --mount --propagation private)
    fi
    if ! "${namespace[@]}" true 2>/dev/null; then
        echo "SKIP: no mount namespace of its own here (${namespace[*]} failed)" >&2
        exit 77
    fi
    tmp=$(mktemp -d)
    trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
    "${namespace[@]}" bash "$0" "$exe" --inside "$tmp"

    # A folder that takes no new file, holding a report its user may write: written in place.
    work=$tmp/user
    mkdir -p "$work/locked"
    chmod 755 "$tmp" "$work"
    q --report >"$work/report"
    printf 'an earlier report\r\n' >"$work/locked/r.txt"
    as_user=()
    if [ "$(id -u)" = 0 ]; then
        command -v setpriv >/dev/null || fail "setpriv is missing: run ./scripts/setup-debian.sh test"
        chown 65534:65534 "$work/locked/r.txt"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        "${as_user[@]}" test -x "$exe" ||
            { echo "SKIP: the user nobody cannot run $exe (a folder on its way is closed)" >&2; exit 77; }
    fi
    chmod 555 "$work/locked"
    inode=$(stat -c %i "$work/locked/r.txt")
    status=0
    "${as_user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$exe" \
        --report "$work/locked/r.txt" 2>"$work/err" || status=$?
    expect "a writable report in a locked folder" 0
    cmp -s "$work/locked/r.txt" "$work/report" || fail "the report in a locked folder: $(od -c "$work/locked/r.txt" | head -3)"
    [ "$(stat -c %i "$work/locked/r.txt")" = "$inode" ] || fail "the report in a locked folder was replaced"
    status=0
    "${as_user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$exe" \
        --report "$work/locked/new.txt" 2>"$work/err" || status=$?
    expect "a new name in a locked folder" 1 "quillon: Unable to create file \"$work/locked/new.txt\"."
    [ "$(cd "$work/locked" && names)" = "r.txt " ] || fail "the locked folder holds $(cd "$work/locked" && names)"
    echo "locked folder, as ${as_user[*]:-$(id -un)}: the writable report written in place (inode $inode kept); a new name refused"
    echo PASS
    exit 0
fi

# In the namespace: a tmpfs of its own for every file below.
tmp=$3
work=$tmp/work
mkdir "$work"
mount -t tmpfs -o size=4m,mode=755 quillon-names "$work"
cd "$work"
q --report >"$work/report.expected"
q --json >"$work/json.expected"

# Names that are no UTF-8, beside decoys spelled with U+FFFD (what a conversion to text makes
# of each byte that is no UTF-8).
printf 'precious data\n' >$'\xef\xbf\xbd.txt'
printf 'precious data\n' >$'\xef\xbf\xbd\xef\xbf\xbd.json'
printf 'latin1 original\n' >$'\xf1.txt'
cp $'\xef\xbf\xbd.txt' decoy.expected
mkdir $'carpeta \xf1'
while IFS='|' read -r what option name; do
    name=$(printf '%b' "$name")
    if [[ $option == *= ]]; then
        run "$option$name"
        option=${option%=}
    else
        run "$option" "$name"
    fi
    expect "$what" 0
    expected=report.expected
    [ "$option" = --json ] && expected=json.expected
    cmp -s "$name" "$expected" || fail "$what: $(printf '%q' "$name") holds $(od -c "$name" | head -2)"
    for decoy in $'\xef\xbf\xbd.txt' $'\xef\xbf\xbd\xef\xbf\xbd.json'; do
        cmp -s "$decoy" decoy.expected || fail "$what: the decoy $(printf '%q' "$decoy") now holds $(od -c "$decoy" | head -2)"
    done
    echo "$what: wrote $(printf '%q' "$name"); the decoys hold $(od -An -c $'\xef\xbf\xbd.txt' | tr -s ' ' | head -1)"
done <<'ROWS'
Latin-1 name over its earlier file|--report|\xf1.txt
two bytes that are no UTF-8, a new name|--json|\xff\xfe.json
a sequence cut short, --report=|--report=|r\xc3.txt
an overlong slash|--json|a\xc0\xafb.json
a folder whose name is no UTF-8|--report|carpeta \xf1/informe \xe9.txt
ROWS
listing=$(names)
expected_listing=$(printf '%q ' $'\xef\xbf\xbd.txt' $'\xef\xbf\xbd\xef\xbf\xbd.json' $'a\xc0\xafb.json' \
    $'carpeta \xf1' decoy.expected err json.expected out $'r\xc3.txt' report.expected $'\xf1.txt' $'\xff\xfe.json')
[ "$(tr ' ' '\n' <<<"$listing" | sort)" = "$(tr ' ' '\n' <<<"$expected_listing" | sort)" ] ||
    fail "the folder holds $listing, not $expected_listing"
rm -f -- *.json *.txt $'\xf1.txt' $'r\xc3.txt'

# The program's own streams by other names: the log a shell opened for appending keeps its
# earlier line and its inode, and the answer follows it.
printf 'earlier line\n' >app.log
inode=$(stat -c %i app.log)
appended() {  # WHAT EXPECTED_FILE...
    local what=$1
    shift
    expect "$what" 0
    cmp -s app.log <(printf 'earlier line\n'; cat "$@") || fail "$what: app.log holds $(head -c 200 app.log)"
    [ "$(stat -c %i app.log)" = "$inode" ] || fail "$what: app.log is a new file"
    echo "$what: app.log keeps \"$(head -1 app.log)\" and inode $inode, the answer after it"
}
status=0
q --json /proc/thread-self/fd/1 >>app.log 2>"$work/err" || status=$?
appended "--json /proc/thread-self/fd/1 >> app.log" json.expected
status=0
env -u DISPLAY -u WAYLAND_DISPLAY bash -c 'exec "$0" --report "/proc/$$/fd/1"' "$exe" >>app.log 2>"$work/err" || status=$?
appended "--report /proc/<pid>/fd/1 >> app.log" json.expected report.expected
status=0
q --json /proc/thread-self/fd/3 3>>app.log 2>"$work/err" || status=$?
appended "--json /proc/thread-self/fd/3 3>> app.log" json.expected report.expected json.expected

# Standard input is the program's input, whichever name it goes by: refused, and kept.
printf 'the input\n' >stdin.txt
inode=$(stat -c %i stdin.txt)
for name in /dev/stdin /proc/self/fd/0 /proc/thread-self/fd/0; do
    status=0
    q --json "$name" <stdin.txt >"$work/out" 2>"$work/err" || status=$?
    expect "--json $name < stdin.txt" 1 "quillon: Unable to create file \"$name\": it is the program's input."
    [ "$(cat stdin.txt)" = "the input" ] && [ "$(stat -c %i stdin.txt)" = "$inode" ] ||
        fail "--json $name < stdin.txt: stdin.txt is now $(head -c 80 stdin.txt)"
done
echo "--json /dev/stdin, /proc/self/fd/0, /proc/thread-self/fd/0 < stdin.txt: exit 1, \"it is the program's input\"; stdin.txt kept"

# A loop of links: exit 1 with the system's reason, each link as it was.
ln -s loop1 loop2
ln -s loop2 loop1
for option in --json --report; do
    run "$option" loop1
    expect "$option loop1" 1 'quillon: Unable to create file "loop1": Too many levels of symbolic links.'
done
[ -L loop1 ] && [ -L loop2 ] && [ "$(readlink loop1)" = loop2 ] && [ "$(readlink loop2)" = loop1 ] ||
    fail "the loop of links changed: $(ls -l loop1 loop2)"
echo "--json loop1: exit 1, $(cat "$work/err"); loop1 -> $(readlink loop1), loop2 -> $(readlink loop2)"
