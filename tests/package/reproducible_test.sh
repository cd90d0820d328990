#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what users download a second time, from the same sources in another folder and
# later, and compares each artifact with the first build's by SHA-256: the Debian package,
# and for each Windows architecture the stripped quillon.exe, the zip and the installer.
# Where two differ, diffoscope says where.
#   reproducible_test.sh BUILDS_FILE
# BUILDS_FILE, written by CMake, sets: source, work, generator, first_deb_dir,
# windows_arches and, for each architecture A, windows_first_A, windows_artifacts_A and
# windows_args_A (arrays).
set -euo pipefail

# makensis is expected to write the same installer twice. Should it be found unable to, set
# this to the reason: the installers' digests and diffoscope's account are still printed,
# the test says it lets them differ and why, and it fails on every other artifact.
installer_known_to_differ=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in diffoscope sha256sum; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done

# shellcheck source=/dev/null
. "$1"
here=$(cd "$(dirname "$0")" && pwd)
second=$work/second
reports=$work/diffoscope
rm -rf "$second" "$reports"
mkdir -p "$second" "$reports"

# The Debian package, as the first one was made, in a folder of another name and depth.
echo "=== second build of the Debian package in $second/deb"
bash "$here/debian_source_test.sh" build "$source" "$second/deb" >/dev/null

for arch in "${windows_arches[@]}"; do
    eval "args=(\"\${windows_args_$arch[@]}\")"
    dir=$second/windows-$arch
    echo "=== second build of quillon.exe for $arch in $dir"
    cmake -S "$source" -B "$dir" -G "$generator" "${args[@]}" >"$second/configure-$arch.log" 2>&1 ||
        { cat "$second/configure-$arch.log"; fail "configure of the second $arch build"; }
    # The program and its two packages only, not the probes the Wine tests use.
    cmake --build "$dir" --target windows_packages >"$second/build-$arch.log" 2>&1 ||
        { tail -n 40 "$second/build-$arch.log"; fail "second $arch build"; }
done

# The pairs to compare: first and second file, one pair a line.
pairs=()
deb_name=$(cd "$first_deb_dir" && ls quillon_*.deb)
pairs+=("$first_deb_dir/$deb_name|$second/deb/$deb_name")
for arch in "${windows_arches[@]}"; do
    eval "first=\$windows_first_$arch"
    eval "artifacts=(\"\${windows_artifacts_$arch[@]}\")"
    for artifact in "${artifacts[@]}"; do
        pairs+=("$first/$artifact|$second/windows-$arch/$artifact")
    done
done

differing=()
excused=()
index=0
for pair in "${pairs[@]}"; do
    index=$((index + 1))
    a=${pair%%|*}
    b=${pair#*|}
    [ -f "$a" ] || fail "the first build has no $a: build the tree first (cmake --build --preset asan)"
    [ -f "$b" ] || fail "the second build made no $b"
    sum_a=$(sha256sum "$a" | cut -d' ' -f1)
    sum_b=$(sha256sum "$b" | cut -d' ' -f1)
    echo
    echo "$(basename "$a")"
    echo "  $sum_a  $a"
    echo "  $sum_b  $b"
    if [ "$sum_a" = "$sum_b" ]; then
        echo "  the same"
        continue
    fi
    report=$reports/$index-$(basename "$a").txt
    # diffoscope exits 1 when it finds differences, which is the expected case here.
    timeout 600 diffoscope --no-progress --text "$report" "$a" "$b" >/dev/null 2>&1 || true
    echo "  DIFFERENT; diffoscope (first 60 lines; all of it in $report):"
    head -n 60 "$report" | cut -c1-160 | sed 's/^/    /'
    if [[ "$a" == *-setup.exe && -n "$installer_known_to_differ" ]]; then
        echo "  let differ, a known exception: $installer_known_to_differ"
        excused+=("$(basename "$a")")
    else
        differing+=("$a")
    fi
done

echo
[ ${#excused[@]} -eq 0 ] || echo "allowed to differ: ${excused[*]}"
[ ${#differing[@]} -eq 0 ] ||
    fail "${#differing[@]} of ${#pairs[@]} artifacts differ between the two builds:$(printf '\n  %s' "${differing[@]}")"
echo "all ${#pairs[@]} artifacts are the same in both builds"
