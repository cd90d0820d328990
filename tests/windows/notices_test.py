#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices generator on a small made-up Qt: it names the bundled code whose objects the
link map shows and leaves out the rest, and it stops the build, naming the record, when
Qt's source bundles code it cannot place or when the map is no link map.

    notices_test.py NOTICES_PY
"""
import json
import pathlib
import subprocess
import sys
import tempfile

notices_py = sys.argv[1]
faults = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        faults.append(what)


def make_qt(root, extra_record=None):
    """A Qt prefix with its stamp, and the licence folder qt-licences.py would keep."""
    prefix = root / "qt"
    (prefix / "lib").mkdir(parents=True)
    (prefix / "plugins" / "platforms").mkdir(parents=True)
    (prefix / "quillon-qt.stamp").write_text(
        "qt6-base 6.4.2+dfsg-10 for i686-w64-mingw32\nbuilt then\n"
        "configure -release -static -qt-zlib -no-libjpeg -- -G Ninja\n", encoding="utf-8")
    licences = root / "licences"
    (licences / "LICENSES").mkdir(parents=True)
    (licences / "LICENSES" / "LGPL-3.0-only.txt").write_text("LGPL TEXT\n", encoding="utf-8")
    (licences / "LICENSES" / "BSD-3-Clause.txt").write_text("BSD TEXT\n", encoding="utf-8")
    records = {
        "src/3rdparty/zlib": [{"Id": "zlib", "Name": "Data Compression Library (zlib)",
                               "LicenseId": "Zlib", "LicenseFile": "LICENSE",
                               "Copyright": "Copyright (C) Jean-loup Gailly and Mark Adler"}],
        "src/3rdparty/libjpeg": [{"Id": "libjpeg", "Name": "LibJPEG-turbo",
                                  "LicenseId": "IJG", "LicenseFile": "LICENSE"}],
        "src/network/kernel": [{"Id": "libpsl", "Name": "Public Suffix List"}],
    }
    if extra_record:
        records["src/3rdparty/newthing"] = [extra_record]
    for folder, entries in records.items():
        (licences / folder).mkdir(parents=True)
        (licences / folder / "qt_attribution.json").write_text(json.dumps(entries),
                                                                encoding="utf-8")
        (licences / folder / "LICENSE").write_text(f"{folder} LICENCE TEXT\n", encoding="utf-8")
    return prefix, licences


def write_map(path, prefix):
    lib, plugins = prefix / "lib", prefix / "plugins" / "platforms"
    path.write_text(
        "Archive member included to satisfy reference by file (symbol)\n\n"
        f"{lib}/libQt6Core.a(qresource.cpp.obj)\n"
        "                              main.cpp.obj (qResourceFeatureZlib())\n"
        f"{lib}/libQt6BundledZLIB.a(inflate.c.obj)\n"
        f"                              {lib}/libQt6Core.a(qresource.cpp.obj) (inflate)\n"
        f"{plugins}/libqwindows.a(qwindowsintegration.cpp.obj)\n"
        "                              main.cpp.obj (qt_static_plugin_QWindowsIntegrationPlugin())\n"
        "\nMemory Configuration\n\nName Origin Length Attributes\n", encoding="utf-8")


def run(root, prefix, licences, link_map):
    out = root / "NOTICES.txt"
    result = subprocess.run(
        [sys.executable, notices_py, "--map", str(link_map), "--qt-prefix", str(prefix),
         "--qt-licences", str(licences), "--version", "1.0", "--arch", "32 bits",
         "--source-url", "https://example.invalid/", "--build", str(root / "build"),
         "--out", str(out)], capture_output=True, text=True)
    text = out.read_bytes().decode("utf-8-sig") if out.exists() else ""
    return result, text


with tempfile.TemporaryDirectory() as tmp:
    root = pathlib.Path(tmp) / "linked"
    prefix, licences = make_qt(root)
    write_map(root / "quillon.map", prefix)
    result, text = run(root, prefix, licences, root / "quillon.map")
    check(result.returncode == 0, f"the notices are written ({result.stderr.strip()})")
    check("[zlib]" in text and "src/3rdparty/zlib LICENCE TEXT" in text,
          "linked bundled code is named with its licence text")
    check("Jean-loup Gailly" in text, "its copyright lines are kept")
    check("[libjpeg]" not in text and "[libpsl]" not in text,
          "bundled code that is not linked (libjpeg, network's libpsl) is left out")
    check("Qt Core: LGPL-3.0-only" in text and "plug-in qwindows (platforms)" in text,
          "the linked Qt module and plug-in are named")
    check("-release -static -qt-zlib -no-libjpeg -- -G Ninja" in text
          and "apt-get source qt6-base=6.4.2+dfsg-10" in text,
          "how to get Qt's source and the configure line are given")
    check("LGPL TEXT" in text, "the LGPL's text is included")
    check("\r\n" in text and "\n" not in text.replace("\r\n", ""), "every line ends in CR LF, for Notepad")

    root = pathlib.Path(tmp) / "unplaced"
    prefix, licences = make_qt(root, {"Id": "newthing", "Name": "Something new"})
    write_map(root / "quillon.map", prefix)
    result, _ = run(root, prefix, licences, root / "quillon.map")
    check(result.returncode != 0 and "newthing (src/3rdparty/newthing/)" in result.stderr,
          "bundled code the generator cannot place stops it, named")

    root = pathlib.Path(tmp) / "nomap"
    prefix, licences = make_qt(root)
    (root / "quillon.map").write_text("not a link map\n", encoding="utf-8")
    result, _ = run(root, prefix, licences, root / "quillon.map")
    check(result.returncode != 0 and "no archive members" in result.stderr,
          "a file that is no link map stops it")

sys.exit(f"{len(faults)} failed" if faults else 0)
