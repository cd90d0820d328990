#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian source package as a distribution takes it: built by dpkg-buildpackage from a
# copy of the tree and its upstream tarball, in a network namespace with no route out;
# lintian on the source and the binaries, informational and pedantic tags included; and the
# autopkgtest (debian/tests) on the package installed in a throw-away overlay of this
# machine's system.
#   debian_source_test.sh build       SOURCE_DIR WORK_DIR
#   debian_source_test.sh lintian     WORK_DIR
#   debian_source_test.sh autopkgtest WORK_DIR
# The build leaves in WORK_DIR the .dsc, the tarballs, the .changes and the .debs, and the
# unpacked source tree as quillon-VERSION.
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
    for tool in dpkg-buildpackage dpkg-parsechangelog dh unshare ip tar gzip; do
        command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
    done
    name=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Source)
    version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
    upstream=${version%-*}
    tree=$work/$name-$upstream
    rm -rf "$work"
    mkdir -p "$tree"
    # The files of the checkout, as they stand (not only as committed), or of an unpacked
    # source tree without its build folders.
    if git -C "$src" rev-parse --show-toplevel >/dev/null 2>&1; then
        (cd "$src" && git ls-files -z --cached --others --exclude-standard --deduplicate |
            while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
            xargs -0 cp -P --parents -t "$tree")
    else
        tar -C "$src" --exclude=./build --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
    fi
    # The upstream tarball is the tree without debian/, packed the same way each time.
    epoch=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)
    tar -C "$work" --exclude="$name-$upstream/debian" --sort=name --mtime="@$epoch" \
        --owner=0 --group=0 --numeric-owner -cf - "$name-$upstream" |
        gzip -n -9 >"$work/${name}_$upstream.orig.tar.gz"

    # No route out: whatever the build would fetch, it cannot.
    if [ "$(id -u)" = 0 ]; then
        isolate=(unshare --net)
    else
        isolate=(unshare --net --map-root-user)
    fi
    "${isolate[@]}" true 2>"$work/unshare.err" ||
        { echo "SKIP: no network namespace here: $(cat "$work/unshare.err")" >&2; exit 77; }
    jobs=4
    echo "=== dpkg-buildpackage -us -uc in $tree, in a network namespace of its own"
    status=0
    (cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs" "${isolate[@]}" bash -c '
        set -e
        echo "routes: $(ip -o route show; ip -o -6 route show)"
        [ -z "$(ip -o route show; ip -o -6 route show)" ] || { echo "a route out" >&2; exit 3; }
        ! timeout 5 bash -c ">/dev/tcp/1.1.1.1/80" 2>/dev/null || { echo "reached 1.1.1.1" >&2; exit 3; }
        echo "no route: 1.1.1.1 unreachable"
        exec dpkg-buildpackage -us -uc') >"$work/build.log" 2>&1 || status=$?
    head -n 2 "$work/build.log"
    if [ "$status" != 0 ]; then
        tail -n 80 "$work/build.log"
        fail "dpkg-buildpackage: exit $status (all of it in $work/build.log)"
    fi
    # What ctest ran during the build, and what it left out.
    grep -E '^[0-9]+% tests passed|^Total Test time' "$work/build.log" ||
        fail "the build ran no tests: $(grep -n 'dh_auto_test' "$work/build.log")"
    # The build tree is large and nothing below reads it.
    rm -rf "$tree"/obj-* "$tree/debian/.debhelper" "$tree/debian/$name" "$tree/debian/$name-dbgsym"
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
