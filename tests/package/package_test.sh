#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of what users get: the installed files with their validators, and the Debian
# package built from the same install rules (by debian_source_test.sh build).
#   package_test.sh install  BUILD_DIR WORK_DIR APP_ID
#   package_test.sh contents WORK_DIR APP_ID DEBIAN_CHANGELOG
#   package_test.sh start    WORK_DIR
#   package_test.sh lintian  WORK_DIR
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-parsechangelog file timeout lintian; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done

# The freedesktop files and the icons, below the root of an installed /usr tree.
check_tree() {
    local root=$1 app_id=$2
    local desktop=$root/usr/share/applications/$app_id.desktop
    local metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml

    [ -x "$root/usr/bin/quillon" ] || fail "no executable usr/bin/quillon"
    [ -f "$desktop" ] || fail "no desktop entry $app_id.desktop"
    [ -f "$metainfo" ] || fail "no metainfo $app_id.metainfo.xml"

    grep -qx 'Name=Quillon' "$desktop" || fail "desktop entry: Name is not Quillon"
    grep -qx 'Icon=quillon' "$desktop" || fail "desktop entry: Icon is not quillon"
    grep -qx 'Exec=quillon' "$desktop" || fail "desktop entry: Exec does not start quillon alone"
    grep -q '^Comment=.*[áéíóúñ]' "$desktop" || fail "desktop entry: no Spanish Comment"
    grep -q '^Categories=.*System;' "$desktop" || fail "desktop entry: not among the system tools"

    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo: id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo: launchable is not the installed desktop entry"
    grep -q '<release version="1.0.0" date="[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}"' "$metainfo" ||
        fail "metainfo: no dated release 1.0.0"
    grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo: no screenshot"

    local png=$root/usr/share/icons/hicolor/128x128/apps/quillon.png
    local svg=$root/usr/share/icons/hicolor/scalable/apps/quillon.svg
    file -b "$png" | grep -q '^PNG image data, 128 x 128' ||
        fail "icon: $(file -b "$png" 2>&1), wanted a 128 x 128 PNG"
    file -b "$svg" | grep -q 'SVG' || fail "icon: $(file -b "$svg" 2>&1), wanted SVG"

    echo "--- desktop-file-validate"
    # Clean, hints included: two main categories, say, put the entry in two menus.
    local said
    said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects the desktop entry: $said"
    [ -z "$said" ] || fail "desktop-file-validate says of the desktop entry: $said"
    echo "--- appstreamcli validate --no-net"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    # The tree check also finds the desktop entry that the metainfo names.
    echo "--- appstreamcli validate-tree --no-net"
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
}

# Every file that the install (KIND install) or the package (KIND deb) holds, and no other:
# the Debian changelog, the project's own (CHANGELOG.md, which debhelper installs as the
# upstream changelog) and lintian's overrides only in the package.
expected_files() {
    local app_id=$1 kind=$2
    {
        printf '%s\n' ./usr/bin/quillon \
            "./usr/share/applications/$app_id.desktop" \
            ./usr/share/doc/quillon/copyright \
            ./usr/share/man/man1/quillon.1.gz \
            ./usr/share/icons/hicolor/128x128/apps/quillon.png \
            ./usr/share/icons/hicolor/scalable/apps/quillon.svg \
            "./usr/share/metainfo/$app_id.metainfo.xml"
        [ "$kind" = install ] ||
            printf '%s\n' ./usr/share/doc/quillon/changelog.Debian.gz ./usr/share/doc/quillon/changelog.gz \
                ./usr/share/lintian/overrides/quillon
    } | sort
}

check_file_list() {
    local actual=$1 app_id=$2 kind=$3
    local diff_out
    diff_out=$(diff <(expected_files "$app_id" "$kind") <(echo "$actual" | sort)) ||
        fail "installed files differ from the expected ones (< missing, > unexpected):
$diff_out"
}

cmd=${1:-}
shift || true
case "$cmd" in
install)
    build=$1 work=$2 app_id=$3
    rm -rf "$work/destdir"
    DESTDIR=$work/destdir cmake --install "$build" --prefix /usr
    check_file_list "$(cd "$work/destdir" && find . ! -type d)" "$app_id" install
    check_tree "$work/destdir" "$app_id"
    ;;
contents)
    work=$1 app_id=$2 changelog=$3
    deb=$(ls "$work"/quillon_*_*.deb)
    version=$(dpkg-parsechangelog -l "$changelog" -S Version)
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb"
    [ "$(dpkg-deb -f "$deb" Package)" = quillon ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    names=$(echo "$depends" | tr ',|' '\n\n' | sed -E 's/^ +//; s/[ (].*//')
    for dep in fonts-urw-base35 qt6-translations-l10n libqt6widgets6 libqt6core6 libc6 libstdc++6; do
        echo "$names" | grep -qxF "$dep" || fail "Depends lacks $dep"
    done
    # A release package: no sanitizer run-time slipped in.
    ! echo "$depends" | grep -q -E 'libasan|libubsan' || fail "Depends names a sanitizer library"
    check_file_list "$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}')" "$app_id" deb
    rm -rf "$work/contents"
    dpkg-deb -x "$deb" "$work/contents"
    file -b "$work/contents/usr/bin/quillon" | grep -q 'ELF .* executable\|ELF .*pie executable' ||
        fail "usr/bin/quillon: $(file -b "$work/contents/usr/bin/quillon")"
    check_tree "$work/contents" "$app_id"
    ;;
start)
    work=$1
    deb=$(ls "$work"/quillon_*_*.deb)
    root=$(mktemp -d "$work/unpacked.XXXXXX")
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"
    mkdir -p "$root/home" "$root/runtime"
    chmod 700 "$root/runtime"
    # The program takes no arguments and has no way to quit by itself: it must still be
    # running when the timeout ends it.
    set +e
    HOME=$root/home XDG_RUNTIME_DIR=$root/runtime QT_QPA_PLATFORM=offscreen \
        timeout 3 "$root/usr/bin/quillon" >"$root/out.log" 2>&1
    status=$?
    set -e
    cat "$root/out.log"
    [ "$status" -eq 124 ] || fail "the unpacked program ended by itself with status $status"
    echo "the unpacked program started and stayed up"
    ;;
lintian)
    work=$1
    deb=$(ls "$work"/quillon_*_*.deb)
    # Informational tags and overrides are shown too; an override must still be needed.
    status=0
    out=$(lintian --info --pedantic --show-overrides "$deb" 2>&1) || status=$?
    echo "$out"
    # 1 is lintian's answer for tags at its failing level; above that, lintian failed.
    [ "$status" -le 1 ] || fail "lintian could not check the package (exit $status)"
    if echo "$out" | grep -E '^(E|W): |unused-override|mismatched-override' >/dev/null; then
        fail "lintian: errors, warnings or a stale override, above"
    fi
    echo "lintian: no errors or warnings"
    ;;
*)
    fail "unknown command '$cmd'"
    ;;
esac
