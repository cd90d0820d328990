#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package the way a distribution does: the upstream tarball from the tree
# (without debian/), and dpkg-buildpackage -us -uc on a copy of the tree in a network
# namespace with no route out, so that nothing the build needs can come from the network.
#   build-deb.sh OUT_DIR [SOURCE_DIR]
# OUT_DIR (a new folder, or an earlier one's output) then holds the upstream tarball, the
# .dsc and the Debian tarball, the .changes and .buildinfo, the packages
# (quillon_VERSION_ARCH.deb and its debug symbols), build.log, and the unpacked source tree
# without its build folder. The build runs the tests that need no display, Wine, network or
# root, on QUILLON_DEB_JOBS (4) cores. Exits 77 where no network namespace can be made (not
# root, and no user namespaces).
set -euo pipefail

fail() {
    echo "build-deb.sh: $*" >&2
    exit 1
}
[ $# -ge 1 ] || fail "usage: build-deb.sh OUT_DIR [SOURCE_DIR]"
out=$(realpath -m "$1")
src=$(realpath "${2:-$(dirname "$0")/..}")
for tool in dpkg-buildpackage dpkg-parsechangelog dh unshare ip tar gzip timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done
changelog=$src/debian/changelog
name=$(dpkg-parsechangelog -l "$changelog" -S Source)
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream=${version%-*}
tree=$out/$name-$upstream
# OUT_DIR is emptied only when it is empty already or an earlier output (with its build.log).
if [ -d "$out" ] && [ -n "$(ls -A "$out")" ] && [ ! -f "$out/build.log" ]; then
    fail "$out holds files that no earlier build put there: name an empty or a new folder"
fi
rm -rf "$out"
mkdir -p "$tree"
# The files of the checkout as they stand (not only as committed), or of an unpacked
# source tree without its build folders.
if git -C "$src" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$src" && git ls-files -z --cached --others --exclude-standard --deduplicate |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        xargs -0 cp -P --parents -t "$tree")
else
    tar -C "$src" --exclude=./build --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
fi
# Packed the same way each time, dated by the changelog's entry.
epoch=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
tar -C "$out" --exclude="$name-$upstream/debian" --sort=name --mtime="@$epoch" \
    --owner=0 --group=0 --numeric-owner -cf - "$name-$upstream" |
    gzip -n -9 >"$out/${name}_$upstream.orig.tar.gz"

if [ "$(id -u)" = 0 ]; then
    isolate=(unshare --net)
else
    isolate=(unshare --net --map-root-user)
fi
"${isolate[@]}" true 2>"$out/unshare.err" ||
    { echo "build-deb.sh: no network namespace here: $(cat "$out/unshare.err")" >&2; exit 77; }
rm -f "$out/unshare.err"
echo "dpkg-buildpackage -us -uc in $tree, in a network namespace with no route out"
status=0
# The caller's DEB_BUILD_OPTIONS (nocheck, say) hold; the cores are this script's.
options="${DEB_BUILD_OPTIONS:-} parallel=${QUILLON_DEB_JOBS:-4}"
(cd "$tree" && DEB_BUILD_OPTIONS=${options# } "${isolate[@]}" bash -c '
    routes=$(ip -o route show; ip -o -6 route show)
    [ -z "$routes" ] || { echo "a route out: $routes" >&2; exit 3; }
    ! timeout 5 bash -c ">/dev/tcp/1.1.1.1/80" 2>/dev/null || { echo "1.1.1.1 answered" >&2; exit 3; }
    echo "no route out: no routes, and 1.1.1.1 unreachable"
    exec dpkg-buildpackage -us -uc') >"$out/build.log" 2>&1 || status=$?
if [ "$status" != 0 ]; then
    tail -n 80 "$out/build.log" >&2
    fail "dpkg-buildpackage: exit $status (all of it in $out/build.log)"
fi
# The build tree is large, and what users take is beside it.
rm -rf "$tree"/obj-* "$tree/debian/.debhelper" "$tree/debian/$name" "$tree/debian/$name-dbgsym"
ls "$out"/*.deb
