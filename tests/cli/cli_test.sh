#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's command line with no display: help and version, the six lines on
# standard output and in a file, the JSON object against its schema and against the six
# lines, the exit statuses, a file kept on every error, and Qt's window options still going
# to the window.
#   cli_test.sh QUILLON_EXE     (QUILLON_SCHEMA: the JSON Schema file)
set -euo pipefail
exe=$1
here=$(dirname "$0")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
python=/usr/bin/python3
"$python" -c 'import jsonschema' 2>/dev/null ||
    fail "python3-jsonschema is missing: run ./scripts/setup-debian.sh test"

# Every run without a display of any kind.
q() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" "$@"; }

# Runs the program; its status in $status, its output in $tmp/out and $tmp/err.
run() {
    status=0
    q "$@" >"$tmp/out" 2>"$tmp/err" || status=$?
}

check_json() {  # FILE [REPORT_FILE [SECONDS SOURCE]]
    "$python" - "$QUILLON_SCHEMA" "$@" <<'PY'
import json, sys, jsonschema
schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
raw = open(sys.argv[2], 'rb').read()
answer = json.loads(raw.decode('utf-8'))
jsonschema.Draft202012Validator(schema).validate(answer)
if len(sys.argv) > 3:
    report = open(sys.argv[3], 'rb').read().decode('utf-8')
    assert answer['report'] == report, (answer['report'], report)
    day = answer['install']['local'][8:10]
    assert report.split('\r\n')[2].startswith(day), (report, answer['install'])
if len(sys.argv) > 4:
    assert answer['install']['seconds'] == int(sys.argv[4]), answer['install']
    assert answer['install']['source'] == sys.argv[5], answer['install']
    assert answer['first_install']['seconds'] == int(sys.argv[4]), answer['first_install']
PY
}

# Help and version.
run --help
[ "$status" = 0 ] || fail "--help: exit $status"
head -1 "$tmp/out" | grep -q '^Uso: quillon ' || fail "--help: $(head -1 "$tmp/out")"
grep -q 'Sin opciones abre la ventana' "$tmp/out" || fail "--help is not the Spanish help"
run --version
[ "$status" = 0 ] && [ "$(cat "$tmp/out")" = "quillon 1.0.0" ] || fail "--version: $status $(cat "$tmp/out")"

# The six lines, and the same bytes in a file.
run --report
[ "$status" = 0 ] || fail "--report: exit $status: $(cat "$tmp/err")"
cp "$tmp/out" "$tmp/report"
[ "$(wc -l <"$tmp/report")" = 6 ] && [ "$(grep -c $'\r$' "$tmp/report")" = 6 ] ||
    fail "--report did not write six lines ended by CR LF: $(od -c "$tmp/report" | head)"
grep -q 'Instalación de Windows : ' "$tmp/report" || fail "--report: $(cat "$tmp/report")"
run --report "$tmp/r año.txt"
[ "$status" = 0 ] && [ ! -s "$tmp/out" ] || fail "--report FILE: exit $status, output $(cat "$tmp/out")"
cmp "$tmp/report" "$tmp/r año.txt" || fail "--report FILE differs from --report"

# The JSON object: valid against the schema, its lines those of --report.
run --json
[ "$status" = 0 ] || fail "--json: exit $status: $(cat "$tmp/err")"
cp "$tmp/out" "$tmp/answer.json"
check_json "$tmp/answer.json" "$tmp/report" || fail "--json: $(cat "$tmp/answer.json")"
run --json="$tmp/answer2.json"
[ "$status" = 0 ] || fail "--json=FILE: exit $status"
check_json "$tmp/answer2.json" || fail "--json=FILE: $(cat "$tmp/answer2.json")"
echo "--json: $(tr -d '\n' <"$tmp/answer.json" | head -c 300)..."

# "-" is standard output; after "--" a FILE may look like an option.
run --report -
[ "$status" = 0 ] && cmp -s "$tmp/out" "$tmp/report" || fail "--report -: exit $status: $(head -c 80 "$tmp/out")"
(cd "$tmp" && q --json -- --json >"$tmp/out" 2>"$tmp/err") || fail "--json -- --json: $(cat "$tmp/err")"
[ ! -s "$tmp/out" ] && check_json "$tmp/--json" || fail "--json -- --json did not write the file --json"
echo "--report -: standard output; --json -- --json: wrote the file --json"

# Faults of the arguments: one line naming them, then the usage; exit 2, nothing written.
for args in "--bogus" "--report=" "--json --report" "extra" "--json -style" "-- --json"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" = 2 ] || fail "$args: exit $status, not 2"
    [ ! -s "$tmp/out" ] || fail "$args wrote to standard output: $(cat "$tmp/out")"
    [ "$(wc -l <"$tmp/err")" = 2 ] && grep -q '^Uso: quillon' "$tmp/err" ||
        fail "$args: $(cat "$tmp/err")"
    echo "$args: exit 2, $(head -1 "$tmp/err")"
done

# A file that cannot be written: exit 1 and nothing made (the full disk below shows an earlier
# file kept as it was, with nothing left beside it).
run --json "$tmp/no such folder/out.json"
[ "$status" = 1 ] && grep -q 'Unable to create file' "$tmp/err" || fail "missing folder: $status $(cat "$tmp/err")"
[ ! -e "$tmp/no such folder" ] || fail "missing folder: the program made $tmp/no such folder"
if [ "$(id -u)" = 0 ]; then
    # A full disk: a tmpfs of 64 KiB with less room left than the answer takes.
    mkdir "$tmp/disk"
    status=0
    unshare --mount --propagation private bash -c '
        set -e
        mount -t tmpfs -o size=64k quillon-full "$1"
        echo earlier >"$1/out.json"
        dd if=/dev/zero of="$1/filler" bs=1k count=1000 2>/dev/null || true
        rc=0
        env -u DISPLAY -u WAYLAND_DISPLAY "$2" --json "$1/out.json" 2>"$1/../full-err" || rc=$?
        [ "$(cat "$1/out.json")" = earlier ] || { echo "the earlier file changed"; exit 3; }
        [ "$(ls "$1" | sort | tr "\n" " ")" = "filler out.json " ] || { ls -la "$1"; exit 3; }
        exit $rc' _ "$tmp/disk" "$exe" || status=$?
    [ "$status" = 1 ] || fail "full disk: exit $status: $(cat "$tmp/full-err" 2>/dev/null)"
    echo "full disk: exit 1, $(cat "$tmp/full-err"), earlier file kept"
fi

# A known install moment, and one the system does not record, in namespaces of their own.
moment=1273299354  # 2010-05-08 06:15:54 UTC
status=0
bash "$here/with_install_moment.sh" $moment env -u DISPLAY -u WAYLAND_DISPLAY TZ=Europe/Madrid \
    "$exe" --json "$tmp/known.json" 2>"$tmp/err" || status=$?
if [ "$status" = 77 ]; then
    echo "known moment: skipped, $(cat "$tmp/err")"
else
    [ "$status" = 0 ] || fail "known moment: exit $status: $(cat "$tmp/err")"
    grep -q '"local": "2010-05-08T08:15:54+02:00"' "$tmp/known.json" || fail "$(cat "$tmp/known.json")"
    "$python" -c 'import json,sys; sys.stdout.write(json.load(open(sys.argv[1]))["report"])' \
        "$tmp/known.json" >"$tmp/known-report"
    check_json "$tmp/known.json" "$tmp/known-report" $moment machine_id || fail "$(cat "$tmp/known.json")"
    echo "known moment: $(grep '"local"' "$tmp/known.json" | head -1)"

    echo earlier >"$tmp/kept.txt"
    status=0
    bash "$here/with_install_moment.sh" 0 env -u DISPLAY -u WAYLAND_DISPLAY \
        "$exe" --report "$tmp/kept.txt" >"$tmp/out" 2>"$tmp/err" || status=$?
    [ "$status" = 1 ] || fail "no install moment: exit $status"
    [ "$(cat "$tmp/err")" = "quillon: Este sistema no guarda la fecha de su instalación." ] ||
        fail "no install moment: $(cat "$tmp/err")"
    [ "$(cat "$tmp/kept.txt")" = earlier ] && [ ! -s "$tmp/out" ] || fail "no install moment wrote something"
    echo "no install moment: exit 1, $(cat "$tmp/err")"
fi

# Qt's own options still reach the window: -platform offscreen starts it without a display.
status=0
timeout 3 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" -platform offscreen \
    >"$tmp/out" 2>"$tmp/err" || status=$?
[ "$status" = 124 ] || fail "-platform offscreen: exit $status, not the window: $(cat "$tmp/err")"
echo "-platform offscreen: the window, still running after 3 s"
echo "command line: ok"
