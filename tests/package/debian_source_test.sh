#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian source package as a distribution takes it: built by dpkg-buildpackage from a
# copy of the tree and its upstream tarball, in a network namespace with no route out
# (scripts/build-deb.sh, the one way the .deb is made); lintian on the source and the
# binaries, informational and pedantic tags included; and the autopkgtest (debian/tests) on
# the package installed in a throw-away overlay of this machine's system.
#   debian_source_test.sh build       SOURCE_DIR WORK_DIR
#   debian_source_test.sh lintian     WORK_DIR
#   debian_source_test.sh autopkgtest WORK_DIR
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
here=$(cd "$(dirname "$0")" && pwd)

# The one package that the build made for users (not the debug symbols).
the_deb() {
    local debs
    debs=$(ls "$1"/quillon_*_*.deb 2>/dev/null) || fail "no quillon_*.deb in $1: run the build first"
    [ "$(echo "$debs" | wc -l)" = 1 ] || fail "more than one package in $1: $debs"
    echo "$debs"
}

cmd=${1:-}
shift || true
case "$cmd" in
build)
    src=$1 work=$2
    status=0
    bash "$here/../../scripts/build-deb.sh" "$work" "$src" || status=$?
    [ "$status" != 77 ] || { echo "SKIP: no network namespace for the build here" >&2; exit 77; }
    [ "$status" = 0 ] || fail "build-deb.sh: exit $status"
    head -n 1 "$work/build.log"
    grep -qx 'no route out: no routes, and 1.1.1.1 unreachable' "$work/build.log" ||
        fail "the build's namespace was not checked for a route out: $(head -n 5 "$work/build.log")"
    # What ctest ran during the build.
    grep -E '^[0-9]+% tests passed|^Total Test time' "$work/build.log" ||
        fail "the build ran no tests: $(grep -n 'dh_auto_test' "$work/build.log")"
    ls -l "$work"/*.dsc "$work"/*.changes "$work"/*.deb "$work"/*.tar.*
    ;;
lintian)
    work=$1
    command -v lintian >/dev/null || fail "lintian is missing: run ./scripts/setup-debian.sh test"
    changes=$(ls "$work"/*.changes) || fail "no .changes in $work: run the build first"
    # The source package and every binary package of the upload. Any tag fails, down to the
    # pedantic ones, and so does an override that nothing needs any more (unused-override is
    # informational). The overrides that hold are shown with their reasons, in a run of
    # their own: with --show-overrides, lintian counts an overridden tag towards --fail-on.
    lintian -I --pedantic --show-overrides "$changes" 2>&1 |
        grep -v '^running with root privileges is not recommended!$' || true
    status=0
    lintian -I --pedantic --fail-on error,warning,info,pedantic "$changes" \
        >"$work/lintian.txt" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "lintian: exit $status: $(cat "$work/lintian.txt")"
    echo "lintian -I --pedantic: no tag but the overrides shown"
    ;;
autopkgtest)
    work=$1
    [ "$(id -u)" = 0 ] ||
        { echo "SKIP: installing the package into an overlay of /usr needs root" >&2; exit 77; }
    for tool in autopkgtest unshare dpkg apt-get; do
        command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
    done
    deb=$(the_deb "$work")
    dsc=$(ls "$work"/*.dsc) || fail "no .dsc in $work: run the build first"
    # shellcheck source=../support/scratch_system.sh
    . "$here/../support/scratch_system.sh"
    results=$work/autopkgtest
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    rm -rf "$results"
    # The deploy test's scratch system, with /etc (where autopkgtest adds its own apt source)
    # and /var/log (dpkg's and apt's logs) too; with no network, so that the test's
    # dependencies come from this machine alone. The results stay in WORK_DIR.
    status=0
    unshare --net --mount --propagation private bash -c 'bash -c "$1" _ "$2" etc var/log
        shift 2
        exec "$@"' _ "$scratch_system" "$scratch" \
        autopkgtest --output-dir "$results" "$deb" "$dsc" -- null \
        >"$work/autopkgtest.log" 2>&1 || status=$?
    echo "=== autopkgtest $(basename "$deb") $(basename "$dsc") -- null"
    sed -n '/@@@@ summary/,$p' "$work/autopkgtest.log"
    [ -f "$results/log" ] || fail "autopkgtest ran no test (exit $status): $(tail -n 40 "$work/autopkgtest.log")"
    sed -n '/test installed-program: \[-/,/test installed-program: -\{5,\}\]/p' "$results/log"
    [ "$status" = 0 ] || fail "autopkgtest: exit $status, all of it in $results/log"
    [ -s "$results/summary" ] && ! grep -v ' PASS$' "$results/summary" ||
        fail "autopkgtest: not every test passed: $(cat "$results/summary")"
    echo "autopkgtest: passed on the installed package"
    ;;
*)
    fail "unknown command '$cmd'"
    ;;
esac
