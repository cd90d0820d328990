#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static, minimal Qt for Windows that quillon.exe is linked with, from Debian's own
# qt6-base source (the version of the Linux Qt, whose moc, rcc and uic serve as host tools),
# with Debian's posix-thread mingw-w64 compilers.
#
#   build-qt-windows.sh ARCH                 build it unless built already; prints the prefix
#   build-qt-windows.sh --print-prefix ARCH  prints the prefix of a finished build (exit 1 if none)
#
# ARCH is i686 (32-bit Windows) or x86_64. The result goes to a cache outside the clone,
#   ${XDG_CACHE_HOME:-$HOME/.cache}/quillon/qt-<version>-<triplet>-<hash>/
# keyed on the Qt version, the triplet and a hash of the configure line, the compile flags, the
# toolchain files and the patches, so a machine builds each once: a second call finds the stamp
# and returns at once. The first costs about 3 minutes on 15 cores (15 on 2) and 2 GB of
# scratch space, freed at the end; the prefix keeps 70-100 MB. Configure and ninja print as they go. An interrupted build
# leaves no stamp; the next call resumes its build folder.
# Needs: dpkg-dev, patch, python3, qt6-base-dev, qt6-base-dev-tools, cmake, ninja-build and the
# mingw-w64 posix compilers (scripts/setup-debian.sh test installs them); root or sudo to add the archive's
# source entry when it is missing.
set -euo pipefail

usage() {
    echo "usage: $0 [--print-prefix] i686|x86_64" >&2
    exit 2
}

print_only=false
arch=
for arg in "$@"; do
    case "$arg" in
        --print-prefix) print_only=true ;;
        i686 | x86_64) [ -z "$arch" ] || usage; arch=$arg ;;
        -h | --help) usage ;;
        *) usage ;;
    esac
done
[ -n "$arch" ] || usage

triplet=$arch-w64-mingw32
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain_dir=$repo/cmake
toolchain_files=(mingw-w64-qt-common.cmake "mingw-w64-qt-$arch.cmake")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillon

# The Debian version of the host tools decides the source version: moc, rcc and uic must
# match the libraries they generate code for.
debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools 2>/dev/null || true)
if [ -z "$debian_version" ]; then
    echo "qt6-base-dev-tools is not installed; run scripts/setup-debian.sh test" >&2
    exit 1
fi
qt_version=${debian_version%%+*}   # 6.4.2+dfsg-10 -> 6.4.2
qt_version=${qt_version%%-*}

# Static, release, no run-time DLLs; Core, Gui and Widgets with the windows platform plug-in
# and style, PNG, FreeType and HarfBuzz built in. The dfsg tarball lacks wintab, and mingw-w64
# has no wintab.h: no tablet events. Direct2D stays on: without it Qt 6.4's font database
# references a DirectWrite class that is not built, and programs fail to link.
# Built for size, every function and datum in a section of its own that a program's link drops
# when nothing reaches it: Qt is most of quillon.exe, and the program waits on its user, not on
# its code. No link-time optimisation (-ltcg): Debian's mingw-w64 GCC 12 stops with an
# internal compiler error (in binds_to_current_def_p, symtab.cc:2494) when it links a program
# against Qt's LTO objects, at -Os and -O2 alike.
configure_options=(
    -release -static -static-runtime -qt-host-path /usr
    -optimize-size -gc-binaries
    -nomake tests -nomake examples -no-opengl -no-dbus -no-icu -no-glib
    -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -qt-doubleconversion -no-libjpeg
    -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent -no-feature-vulkan
    -no-feature-zstd
    # What no code path of the program reaches: other widgets and dialogs, other documents
    # and image formats, the tray, undo stacks, gestures, shared memory, other calendars, the
    # MIME database. The program keeps its labels, buttons, menu, text boxes, message and
    # native file dialogs, style sheets, the Windows styles, PNG, accessibility and translations.
    # (Qt 6.4's widgets/compat/removed_api.cpp needs the main window's tool and menu bars,
    # and the Windows Vista style the tab widget and the input dialog, unguarded.)
    -no-feature-dockwidget -no-feature-statusbar -no-feature-mdiarea -no-feature-toolbox
    -no-feature-treewidget -no-feature-listwidget -no-feature-tablewidget -no-feature-columnview
    -no-feature-datawidgetmapper -no-feature-undoview -no-feature-commandlinkbutton
    -no-feature-datetimeedit -no-feature-calendarwidget -no-feature-textbrowser
    -no-feature-splashscreen -no-feature-lcdnumber -no-feature-dial -no-feature-fontcombobox
    -no-feature-keysequenceedit -no-feature-syntaxhighlighter -no-feature-graphicsview
    -no-feature-graphicseffect -no-feature-scroller -no-feature-colordialog -no-feature-fontdialog
    -no-feature-progressdialog -no-feature-errormessage -no-feature-wizard
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    -no-feature-pdf -no-feature-movie -no-feature-gif -no-feature-ico -no-feature-imageformat_ppm
    -no-feature-systemtrayicon -no-feature-whatsthis -no-feature-undogroup -no-feature-undostack
    -no-feature-undocommand -no-feature-gestures -no-feature-sharedmemory
    -no-feature-systemsemaphore -no-feature-commandlineparser -no-feature-mimetype
    -no-feature-xmlstream -no-feature-jalalicalendar -no-feature-islamiccivilcalendar
    -no-feature-hijricalendar -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel
)
# Qt's -gc-binaries gives its own modules sections of their own; these give them to the
# libraries it bundles (FreeType, HarfBuzz, libpng, PCRE2, zlib) as well.
compile_flags=(-ffunction-sections -fdata-sections)
# Qt's modules are built without exceptions; on 32-bit Windows the unwind tables that GCC still
# writes for all their functions (.eh_frame, a tenth of the program) serve nothing: the
# program throws and catches within its own code. 64-bit Windows unwinds through its own
# tables (.pdata, .xdata), which every function must have.
[ "$arch" = x86_64 ] || compile_flags+=(-fno-asynchronous-unwind-tables)
# Debian keeps the host Qt's CMake files under the multiarch folder, not under /usr/lib/cmake.
cmake_options=(-G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
# Changes to Debian's source, applied in the order of their names (each file says why).
patches=("$repo"/scripts/qt-patches/*.patch)

hash=$( {
    echo "$debian_version $triplet"
    printf '%s\n' "${configure_options[@]}" -- "${cmake_options[@]}" -- "${compile_flags[@]}"
    # The build folders' paths are mapped away too (below); the mapping names cache folders,
    # so it enters the key as this line.
    echo "file prefix map"
    for f in "${toolchain_files[@]}"; do cat "$toolchain_dir/$f"; done
    cat "${patches[@]}"
} | sha256sum | cut -c1-12)
name=qt-$qt_version-$triplet-$hash
prefix=$cache/$name
stamp=$prefix/quillon-qt.stamp

if $print_only; then
    if [ -f "$stamp" ]; then
        echo "$prefix"
        exit 0
    fi
    echo "Qt $qt_version for $triplet is not built yet ($prefix); run $0 $arch" >&2
    exit 1
fi

if [ -f "$stamp" ]; then
    echo "Qt $qt_version for $triplet: built already"
    echo "$prefix"
    exit 0
fi

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

elapsed() {
    local s=$(($(date +%s) - $1))
    printf '%d min %02d s' $((s / 60)) $((s % 60))
}

require() {
    local program=$1 package=$2
    command -v "$program" >/dev/null 2>&1 ||
        { echo "$program not found (package $package); run scripts/setup-debian.sh test" >&2; exit 1; }
}
require dpkg-source dpkg-dev
require cmake cmake
require ninja ninja-build
require "$triplet-g++-posix" "g++-mingw-w64-${arch/_/-}-posix"
require "$triplet-gcc-posix" "gcc-mingw-w64-${arch/_/-}-posix"
[ -d /usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo ] ||
    { echo "the host Qt's CMake files are missing (package qt6-base-dev)" >&2; exit 1; }

mkdir -p "$cache"

# One build of a given prefix at a time; a second caller waits, then finds the stamp.
exec 9>"$cache/$name.lock"
if ! flock -n 9; then
    echo "Another build of $name is running; waiting for it"
    flock 9
fi
if [ -f "$stamp" ]; then
    echo "Qt $qt_version for $triplet: built meanwhile by another run"
    echo "$prefix"
    exit 0
fi

# The source comes through the archive's deb-src entry for bookworm. Where the system has
# none, a file of our own adds one beside debian.sources, with the same mirror and key.
source_entry=/etc/apt/sources.list.d/quillon-deb-src.sources
has_deb_src() {
    grep -hsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
        grep -q bookworm && return 0
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk 'BEGIN { RS = ""; found = 1 }
             /(^|\n)Types:[^\n]*deb-src/ && /(^|\n)Suites:[^\n]*bookworm([ \t\n]|$)/ &&
             !/(^|\n)Enabled:[ \t]*no/ { found = 0 }
             END { exit found }' "$f" && return 0
    done
    return 1
}
add_deb_src() {
    local uris signed_by
    # The stanza of debian.sources that names the release itself (not -updates or -security).
    uris=$(awk 'BEGIN { RS = "" } /(^|\n)Suites:[^\n]*bookworm([ \t\n]|$)/ {
                    if (match($0, /(^|\n)URIs:[^\n]*/)) { s = substr($0, RSTART, RLENGTH);
                        sub(/^\n?URIs:[ \t]*/, "", s); print s; exit } }' \
        /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    signed_by=$(awk 'BEGIN { RS = "" } /(^|\n)Suites:[^\n]*bookworm([ \t\n]|$)/ {
                    if (match($0, /(^|\n)Signed-By:[^\n]*/)) { s = substr($0, RSTART, RLENGTH);
                        sub(/^\n?Signed-By:[ \t]*/, "", s); print s; exit } }' \
        /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    : "${uris:=http://deb.debian.org/debian}"
    : "${signed_by:=/usr/share/keyrings/debian-archive-keyring.gpg}"
    echo "Adding the bookworm source entry $source_entry ($uris)"
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: %s\n' \
        "$uris" "$signed_by" | as_root tee "$source_entry.tmp" >/dev/null
    as_root mv "$source_entry.tmp" "$source_entry"
}
(
    # apt's lists are shared by every build on the machine.
    flock 8
    if ! has_deb_src; then
        add_deb_src
        as_root apt-get update
    elif ! apt-cache showsrc "qt6-base=$debian_version" 2>/dev/null | grep -q '^Package:'; then
        # An entry without its index yet (added, never updated).
        as_root apt-get update
    fi
) 8>"$cache/apt.lock"

work=$cache/$name.work
src=$work/qt6-base-${debian_version%-*}   # the upstream version: qt6-base-6.4.2+dfsg
build=$work/build
mkdir -p "$work"
started=$(date +%s)

if [ ! -f "$work/source.stamp" ]; then
    echo "== Fetching Debian's qt6-base $debian_version source into $work"
    rm -rf "$src" "$work"/qt6-base_* "$build"
    # Run from the folder so apt-get places and unpacks the files there; as root apt warns
    # that its _apt user cannot write the folder, which is harmless here.
    (cd "$work" && apt-get source -q "qt6-base=$debian_version")
    [ -x "$src/configure" ] || { echo "no configure script in $src" >&2; exit 1; }
    for p in "${patches[@]}"; do
        echo "== Applying $(basename "$p")"
        patch -d "$src" -p1 --forward --batch --quiet <"$p"
    done
    touch "$work/source.stamp"
fi

# The toolchain files go inside the prefix: the installed Qt's qt-cmake loads them again when
# a program is built, and the prefix must not depend on the clone that built it.
toolchain=$prefix/share/quillon/mingw-w64-qt-$arch.cmake
mkdir -p "$(dirname "$toolchain")"
for f in "${toolchain_files[@]}"; do
    # Copied only when changed: a newer file would make the resumed build configure again.
    cmp -s "$toolchain_dir/$f" "$prefix/share/quillon/$f" || cp "$toolchain_dir/$f" "$prefix/share/quillon/$f"
done

if [ ! -f "$build/configure.stamp" ]; then
    echo "== Configuring Qt $qt_version for $triplet (prefix $prefix)"
    rm -rf "$build"
    mkdir -p "$build"
    t=$(date +%s)
    # The build folders' paths stay out of the objects (Qt names its source files in its
    # pointer checks), so what links this Qt does not depend on where the cache is.
    flags="${compile_flags[*]} -ffile-prefix-map=$src=qt6-base -ffile-prefix-map=$build=qt6-base-build"
    (cd "$build" && "$src/configure" -prefix "$prefix" "${configure_options[@]}" \
        -- "${cmake_options[@]}" "-DCMAKE_TOOLCHAIN_FILE=$toolchain" \
        "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags")
    echo "== Configured in $(elapsed "$t")"
    touch "$build/configure.stamp"
else
    echo "== Resuming the build in $build"
fi

echo "== Building (ninja, ${QUILLON_QT_JOBS:-$(nproc)} jobs)"
t=$(date +%s)
cmake --build "$build" --parallel "${QUILLON_QT_JOBS:-$(nproc)}"
echo "== Built in $(elapsed "$t")"

echo "== Installing into $prefix"
cmake --install "$build" >"$work/install.log" ||
    { cat "$work/install.log" >&2; exit 1; }
[ -x "$prefix/bin/qt-cmake" ] || { echo "$prefix/bin/qt-cmake is missing after the install" >&2; exit 1; }

# What the notices of a program linked with this Qt are made from, kept before the source
# goes: Qt's licence texts and the attribution records of the code it bundles
# (scripts/qt-licences.py finds them again for a prefix built before they were kept).
echo "== Keeping the licence texts and attribution records"
python3 "$repo/scripts/qt-licences.py" collect "$src" "$prefix/share/quillon/licenses/qt6-base"

# Written last: its presence means a complete install.
{
    echo "qt6-base $debian_version for $triplet"
    echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) in $(elapsed "$started")"
    echo "configure ${configure_options[*]} -- ${cmake_options[*]}"
} >"$stamp.tmp"
mv "$stamp.tmp" "$stamp"

echo "== Removing the source and build folders ($(du -sh "$work" | cut -f1))"
rm -rf "$work"
echo "Qt $qt_version for $triplet ready in $(elapsed "$started"):"
echo "$prefix"
