#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the third-party notices of quillon.exe from its link map, so that they name what
the linker actually put into the executable: the Qt modules and plug-ins, the code that Qt
bundles (its qt_attribution.json records), and the MinGW-w64 and GCC run time.

    notices.py --map quillon.map [--map more.map] --qt-prefix PREFIX --qt-licences DIR
               --version 1.0 --arch "32 bits" --source-url URL --out NOTICES.txt
               [--licence LICENSE --page PAGE.txt]

--qt-licences is the folder scripts/qt-licences.py finds. With --page, a second file holds
Quillon's own licence followed by the notices: the installer's licence page. Both files are
UTF-8 with a byte-order mark (the installer reads a text without one in the ANSI code page)
and CR LF line ends.
"""
import argparse
import fnmatch
import json
import os
import pathlib
import re
import subprocess
import sys

# Which objects of the static Qt carry the code of each attribution record, by the record's
# Id or, where that reads better, its Name. A record whose objects are all absent from the
# link map is not in the program. Every record of the source must be listed, so that code a
# newer Qt bundles is never passed over in silence.
EVIDENCE = {
    # Compiled on its own, into a bundled library or into a Qt module.
    "freetype": ["libQt6BundledFreetype.a(*)"],
    "freetype-zlib": ["libQt6BundledFreetype.a(ftgzip.c.obj)"],
    "freetype-bdf": ["libQt6BundledFreetype.a(bdf.c.obj)"],
    "freetype-pcf": ["libQt6BundledFreetype.a(pcf.c.obj)"],
    "harfbuzz-ng": ["libQt6BundledHarfbuzz.a(*)"],
    "libpng": ["libQt6BundledLibpng.a(*)"],
    "zlib": ["libQt6BundledZLIB.a(*)"],
    "pcre2": ["libQt6BundledPcre2.a(*)"],
    "pcre2-sljit": ["libQt6BundledPcre2.a(pcre2_jit_compile.c.obj)"],
    "libjpeg": ["libQt6BundledLibjpeg.a(*)", "libqjpeg.a(*)"],
    "doubleconversion": ["libQt6Core.a(*-dtoa.cc.obj)", "libQt6Core.a(bignum.cc.obj)",
                         "libQt6Core.a(strtod.cc.obj)", "libQt6Core.a(double-to-string.cc.obj)",
                         "libQt6Core.a(string-to-double.cc.obj)"],
    "md4c": ["libQt6Gui.a(md4c.c.obj)"],
    "grayraster": ["libQt6Gui.a(qgrayraster.c.obj)"],
    # Included into one of Qt's own sources.
    "blake2": ["libQt6Core.a(qcryptographichash.cpp.obj)"],
    "md4": ["libQt6Core.a(qcryptographichash.cpp.obj)"],
    "md5": ["libQt6Core.a(qcryptographichash.cpp.obj)"],
    "sha1": ["libQt6Core.a(qcryptographichash.cpp.obj)"],
    "sha3_endian": ["libQt6Core.a(qcryptographichash.cpp.obj)"],
    "sha3_keccak": ["libQt6Core.a(qcryptographichash.cpp.obj)"],
    "rfc6234": ["libQt6Core.a(qcryptographichash.cpp.obj)",
                "libQt6Core.a(qmessageauthenticationcode.cpp.obj)"],
    "easing": ["libQt6Core.a(qeasingcurve.cpp.obj)"],
    "tinycbor": ["libQt6Core.a(qcborcommon.cpp.obj)", "libQt6Core.a(qcborstreamreader.cpp.obj)",
                 "libQt6Core.a(qcborstreamwriter.cpp.obj)"],
    "siphash": ["libQt6Core.a(qhash.cpp.obj)"],
    "unicode-character-database": ["libQt6Core.a(qstring.cpp.obj)"],
    "unicode-cldr": ["libQt6Core.a(qlocale.cpp.obj)", "libQt6Core.a(qtimezoneprivate.cpp.obj)"],
    "smooth-scaling-algorithm": ["libQt6Gui.a(qimagescale.cpp.obj)"],
    "xserverhelper": ["libQt6Gui.a(qregion.cpp.obj)"],
    "aglfn": ["libQt6Gui.a(qfontsubset.cpp.obj)"],
    "icc-sRGB-color-profile": ["qrc_qpdf.cpp.obj"],  # a resource of Qt Gui
    "libpsl": ["libQt6Network.a(qtldurl.cpp.obj)", "libQt6Core.a(qtldurl.cpp.obj)"],
    "opengl-headers": ["libQt6Gui.a(qopengl.cpp.obj)"],
    "opengl-es2-headers": ["libQt6Gui.a(qopengl.cpp.obj)"],
    "Vulkan API Registry": ["libQt6Gui.a(qvulkanfunctions.cpp.obj)"],
    "VulkanMemoryAllocator": ["libQt6Gui.a(qrhivulkan.cpp.obj)"],
    "pixman": ["libQt6Gui.a(pixman-arm-neon-asm.S.obj)"],
    "forkfd": ["libQt6Core.a(forkfd_qt.cpp.obj)"],
    "qeventdispatcher_cf": ["libQt6Core.a(qeventdispatcher_cf.mm.obj)"],
    "xcb-xinput": ["libQt6XcbQpa.a(*)"],
    "cocoa-platform-plugin": ["libqcocoa.a(*)"],
    # Never on Windows: Android, WebAssembly, D-Bus, test library, build-time data.
    "android-native-style": [],
    "android-gradle-wrapper": [],
    "vera_font": [],
    "dejayvu": [],
}
# Records of parts that quillon.exe never links, whatever the configure line.
UNLINKED_FOLDERS = ("src/testlib/", "src/dbus/", "src/network/", "src/tools/",
                    "src/plugins/platforms/cocoa/", "src/plugins/platforms/android",
                    "src/plugins/platforms/wasm", "src/plugins/platforms/xcb",
                    "src/3rdparty/wasm/", "src/3rdparty/android/", "src/3rdparty/gradle/")

# The run time that GCC and MinGW-w64 link into every program, by archive or object.
RUNTIME = [
    ("libstdc++", "la biblioteca estándar de C++ de GCC / GCC's C++ standard library",
     ["libstdc++.a", "libsupc++.a"]),
    ("libgcc", "el soporte de bajo nivel de GCC / GCC's low-level run time",
     ["libgcc.a", "libgcc_eh.a", "crtbegin.o", "crtend.o"]),
    ("winpthreads", "los hilos POSIX de MinGW-w64 / MinGW-w64's POSIX threads",
     ["libpthread.a", "libwinpthread.a"]),
    ("mingw-w64 CRT", "el arranque, el CRT y las bibliotecas de importación de MinGW-w64 / "
     "MinGW-w64's start-up code, C run time and import libraries",
     ["crt2.o", "crt1.o", "dllcrt2.o", "libmingw32.a", "libmingwex.a", "libmsvcrt.a",
      "lib*.a"]),
]
RUNTIME_LICENCE = {
    "libstdc++": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "libgcc": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "winpthreads": "MIT AND BSD-3-Clause",
    "mingw-w64 CRT": "ZPL-2.1 AND public domain AND others (see below)",
}

QT_MODULE_LICENCE = "LGPL-3.0-only (Qt: LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only)"
QT_ENTRY_POINT_LICENCE = "BSD-3-Clause (Qt: LicenseRef-Qt-Commercial OR BSD-3-Clause)"


def read_map(path):
    """The archive members the link took, as 'libX.a(member)' with their archives' paths,
    and the object files it loaded by name, as their base names with their paths."""
    members, objects = {}, {}
    section = None
    for line in pathlib.Path(path).read_text(encoding="utf-8", errors="replace").splitlines():
        if line.startswith("Archive member included"):
            section = "archives"
            continue
        if line.startswith(("Discarded input sections", "Memory Configuration",
                            "Allocating common symbols")):
            section = None
        if section == "archives":
            m = re.match(r"^(\S+\.a)\(([^)]+)\)", line)
            if m:
                archive = os.path.normpath(m.group(1))
                members[f"{os.path.basename(archive)}({m.group(2)})"] = archive
        m = re.match(r"^LOAD (\S+\.(?:o|obj))$", line)
        if m:
            objects[os.path.basename(m.group(1))] = os.path.normpath(m.group(1))
    if not members:
        sys.exit(f"{path}: no archive members; is it a GNU ld link map?")
    return members, objects


def linked(patterns, members, objects):
    for pattern in patterns:
        pool = members if "(" in pattern else objects
        if any(fnmatch.fnmatchcase(name, pattern) for name in pool):
            return True
    return False


def attribution_records(licences):
    for record in sorted(licences.rglob("qt_attribution.json")):
        rel = record.parent.relative_to(licences).as_posix() + "/"
        data = json.loads(record.read_text(encoding="utf-8"), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield rel, record.parent, entry


def qt_pieces(prefix, members, objects):
    """The Qt modules and plug-ins that the link took, by archive under the prefix."""
    prefix = os.path.realpath(prefix)
    pieces = set()
    for archive in set(members.values()) | set(objects.values()):
        real = os.path.realpath(archive)
        if not real.startswith(prefix + os.sep):
            continue
        rel = os.path.relpath(real, prefix)
        name = os.path.basename(real)
        m = re.match(r"lib(?:Qt6)?(\w+)\.a$", name)
        if not m or "Bundled" in name:
            continue
        if rel.startswith("plugins" + os.sep):
            kind = rel.split(os.sep)[1]
            pieces.add(f"plug-in {m.group(1)} ({kind})")
        else:
            pieces.add(f"Qt {m.group(1)}")
    return sorted(pieces)


def debian_package(path):
    out = subprocess.run(["dpkg", "-S", os.path.realpath(path)], capture_output=True, text=True)
    if out.returncode != 0:
        out = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
    if out.returncode != 0:
        return None
    return out.stdout.split(":")[0].strip()


def runtime_pieces(prefix, build, members, objects):
    """The run time pieces the link took, each with the Debian packages they came from."""
    prefix = os.path.realpath(prefix)
    paths = {}
    for key, path in list(members.items()) + list(objects.items()):
        real = os.path.realpath(path)
        if real.startswith(prefix + os.sep) or not os.path.isabs(path) or \
                real.startswith(os.path.realpath(build) + os.sep):
            continue
        paths[os.path.basename(path)] = path
    found = []
    claimed = set()
    for name, what, patterns in RUNTIME:
        files = sorted(f for f in paths if f not in claimed and
                       any(fnmatch.fnmatchcase(f, p) for p in patterns))
        if not files:
            continue
        claimed.update(files)
        packages = sorted({p for p in (debian_package(paths[f]) for f in files) if p})
        found.append((name, what, files, packages))
    rest = sorted(set(paths) - claimed)
    if rest:
        sys.exit(f"run-time pieces of unknown origin in the link map: {rest}")
    return found


def copyright_file(package):
    path = pathlib.Path("/usr/share/doc") / package / "copyright"
    if not path.is_file():
        sys.exit(f"{path} is missing: the notices need Debian's copyright file of {package}")
    return path


def read_text(path):
    return pathlib.Path(path).read_text(encoding="utf-8", errors="replace").rstrip() + "\n"


def section(title):
    return f"\n\n{'=' * 64}\n{title}\n{'=' * 64}\n\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--map", action="append", required=True,
                    help="a GNU ld link map; once for each program the download carries")
    for option in ("--qt-prefix", "--qt-licences", "--version", "--arch",
                   "--source-url", "--out"):
        ap.add_argument(option, required=True)
    ap.add_argument("--build", default=os.getcwd())
    ap.add_argument("--licence")
    ap.add_argument("--page")
    args = ap.parse_args()

    members, objects = {}, {}
    for path in args.map:
        program_members, program_objects = read_map(path)
        members.update(program_members)
        objects.update(program_objects)
    licences = pathlib.Path(args.qt_licences)
    stamp = pathlib.Path(args.qt_prefix) / "quillon-qt.stamp"
    stamp_lines = stamp.read_text(encoding="utf-8").splitlines()
    debian_version = re.match(r"qt6-base (\S+) ", stamp_lines[0]).group(1)
    configure = next((l[len("configure "):] for l in stamp_lines if l.startswith("configure ")), "")
    qt_version = re.match(r"[0-9.]+", debian_version).group(0)

    bundled, unknown = [], []
    for rel, folder, entry in attribution_records(licences):
        ident = entry.get("Id", "")
        known = next((k for k in (ident, entry.get("Name")) if k in EVIDENCE), None)
        if known:
            patterns = EVIDENCE[known]
        elif rel.startswith(UNLINKED_FOLDERS):
            continue
        else:
            unknown.append(f"{ident} ({rel})")
            continue
        if linked(patterns, members, objects):
            bundled.append((rel, folder, entry))
    if unknown:
        sys.exit("Qt's source bundles code that notices.py does not place: "
                 + ", ".join(unknown) + "; add the objects that carry it to EVIDENCE")
    modules = qt_pieces(args.qt_prefix, members, objects)
    runtime = runtime_pieces(args.qt_prefix, args.build, members, objects)

    out = []
    w = out.append
    title = f"Quillon {args.version} para Windows ({args.arch}): avisos de terceros"
    w(f"{title}\n{'=' * len(title)}\n\n")
    w("quillon.exe lleva dentro, enlazadas de forma estática, las bibliotecas que siguen. "
      "Este archivo da sus licencias y avisos, y explica cómo obtener el código fuente y "
      "volver a enlazar el programa con una versión modificada de ellas. quillon.com, su "
      "compañero para la consola, enlaza una parte de las mismas "
      "bibliotecas y se rige por los mismos avisos.\n\n"
      "quillon.exe contains the libraries below, statically linked. This file gives their "
      "licences and notices, and says how to obtain the source code and relink the program "
      "with a modified version of them. quillon.com, its console companion, links a part of "
      "the same libraries and is covered by the same notices.\n")

    w(section("Bibliotecas incluidas / Libraries included"))
    w(f"Qt {qt_version} (Debian qt6-base {debian_version}), {QT_MODULE_LICENCE}:\n")
    for piece in modules:
        lic = QT_ENTRY_POINT_LICENCE if piece == "Qt EntryPoint" else "LGPL-3.0-only"
        w(f"  - {piece}: {lic}\n")
    w("\nCódigo de terceros que Qt incluye / Third-party code bundled with Qt:\n")
    for rel, folder, entry in bundled:
        version = f" {entry['Version']}" if entry.get("Version") else ""
        w(f"  - {entry.get('Name')}{version} [{entry.get('Id')}]: "
          f"{entry.get('LicenseId') or entry.get('License')}\n")
    w("\nEl entorno de ejecución de GCC y MinGW-w64 / The GCC and MinGW-w64 run time:\n")
    for name, what, files, packages in runtime:
        w(f"  - {name}, {what}: {RUNTIME_LICENCE[name]}\n"
          f"    ({', '.join(files)}; Debian: {', '.join(packages)})\n")

    w(section("Código fuente y nuevo enlazado / Corresponding source and relinking"))
    w(f"""Qt se usa bajo la LGPL 3.0. Como Qt va enlazado de forma estática, se ofrece todo lo
necesario para volver a enlazar quillon.exe con una versión modificada de Qt:

  - El código fuente completo de Quillon {args.version} (GPL 3.0 o posterior), con sus
    scripts de compilación: {args.source_url}
  - El código fuente de Qt usado: el paquete fuente qt6-base {debian_version} de Debian 12,
    `apt-get source qt6-base={debian_version}`, o
    https://snapshot.debian.org/package/qt6-base/{debian_version}/
  - Qt para Windows se compila con scripts/build-qt-windows.sh del código de Quillon, que
    aplica antes a ese código los cambios de scripts/qt-patches (cada archivo dice qué
    cambia y por qué), con esta línea de configure:
      {configure}
  - quillon.exe se compila contra ese Qt como dice docs/windows.md:
      cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \\
          -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-program-i686.cmake -DQUILLON_QT_PREFIX=<Qt>
      cmake --build build/windows
    Para usar un Qt modificado, compílelo con el mismo script (o con la misma línea de
    configure) y dé su carpeta en QUILLON_QT_PREFIX.

Qt is used under the LGPL 3.0. As Qt is linked statically, everything needed to relink
quillon.exe with a modified Qt is offered: Quillon's complete source code with its build
scripts (above), Debian's qt6-base {debian_version} source that Qt was built from, the
changes made to it (scripts/qt-patches, each file saying what it changes and why), the
configure line and the build script scripts/build-qt-windows.sh, and the commands that build
quillon.exe against a Qt prefix (QUILLON_QT_PREFIX), which may be a modified Qt built the
same way. The GCC run-time pieces are covered by the GCC Runtime Library Exception, which
allows their use in a program under any licence.
""")

    w(section(f"Qt {qt_version}: GNU Lesser General Public License 3.0 (LGPL-3.0-only)"))
    w("La LGPL 3.0 completa la GPL 3.0, cuyo texto lleva LICENSE.txt (la licencia de "
      "Quillon). / The LGPL 3.0 supplements the GPL 3.0, whose text is in LICENSE.txt "
      "(Quillon's licence).\n\n")
    w(read_text(licences / "LICENSES" / "LGPL-3.0-only.txt"))
    if "Qt EntryPoint" in modules:
        w(section("Qt EntryPoint: BSD-3-Clause"))
        w("Copyright (C) 2019 The Qt Company Ltd.\n\n")
        w(read_text(licences / "LICENSES" / "BSD-3-Clause.txt"))

    shown = {}  # licence texts given once, by content, then referred to
    for rel, folder, entry in bundled:
        name = entry.get("Name")
        w(section(f"{name} [{entry.get('Id')}]"))
        for key in ("QtUsage", "Homepage", "Version", "LicenseId", "License"):
            if entry.get(key):
                w(f"{key}: {' '.join(str(entry[key]).split())}\n")
        if entry.get("Copyright"):
            w("Copyright:\n")
            for line in str(entry["Copyright"]).splitlines():
                w(f"  {line.strip()}\n")
        if entry.get("Id") == "freetype":
            # The credit the FreeType License asks of a program's documentation, with the
            # latest year its copyright lines name.
            years = re.findall(r"\b(?:19|20)\d\d\b", str(entry.get("Copyright", "")))
            year = max(years) if years else entry.get("Version", "")
            w(f"\nPortions of this software are copyright © {year} The FreeType Project "
              "(www.freetype.org). All rights reserved.\n")
        files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
        for f in filter(None, files):
            path = (folder / f).resolve()
            if not path.is_file():
                sys.exit(f"{path}: the licence text of {name} is missing")
            text = read_text(path)
            w("\n")
            if text in shown:
                w(f"({f}: the same text as under {shown[text]} above)\n")
            else:
                shown[text] = f"[{entry.get('Id')}]"
                w(text)

    for name, what, files, packages in runtime:
        for package in packages:
            w(section(f"{name}: Debian {package}, /usr/share/doc/{package}/copyright"))
            text = read_text(copyright_file(package))
            if text in shown:
                w(f"(The same text as under {shown[text]} above.)\n")
            else:
                shown[text] = f"{name} (Debian {package})"
                w(text)

    text = "".join(out)
    write(args.out, text)
    if args.page:
        own = read_text(args.licence)
        page = (f"Quillon {args.version}\n\nQuillon es software libre: GNU General Public "
                "License 3.0 o posterior. Siguen su licencia y los avisos de las bibliotecas "
                "que lleva (THIRD-PARTY-NOTICES.txt).\n"
                f"{section('Quillon: GNU General Public License 3.0 (GPL-3.0-or-later)')}"
                f"{own}{section('Avisos de terceros / Third-party notices')}{text}")
        write(args.page, page)


def write(path, text):
    data = "\ufeff" + text.replace("\r\n", "\n").replace("\n", "\r\n")
    tmp = f"{path}.tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as f:
        f.write(data)
    os.replace(tmp, path)


if __name__ == "__main__":
    main()
