#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the version from every place that states it and fails on any that differs from the
project's: what winget, Scoop, apt and a user compare must be one version.

    versions_test.py SOURCE_DIR PROGRAM METAINFO MAN_PAGE [WINDOWS_BUILD_DIR...]

SOURCE_DIR gives CMake's project(), the Debian changelog and CHANGELOG.md; PROGRAM is the
Linux program (its --version); METAINFO and MAN_PAGE are the built ones. Each Windows build
folder gives the version resources of quillon.exe, quillon.com and the installer, the MSI's
ProductVersion and the downloads' names.
"""
import glob
import os
import re
import subprocess
import sys

try:
    import pefile
except ImportError:
    sys.exit("pefile is missing (Debian's python3-pefile): run ./scripts/setup-debian.sh test")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def first(pattern, text, where):
    m = re.search(pattern, text, re.MULTILINE)
    return m.group(1) if m else f"(none found in {where})"


def pe_versions(path):
    """The fixed part's file and product versions and the strings', each as four numbers."""
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    found = {}
    if getattr(pe, "VS_FIXEDFILEINFO", None):
        fixed = pe.VS_FIXEDFILEINFO[0]
        for name, ms, ls in (("fixed FileVersion", fixed.FileVersionMS, fixed.FileVersionLS),
                             ("fixed ProductVersion", fixed.ProductVersionMS, fixed.ProductVersionLS)):
            found[name] = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    for info in getattr(pe, "FileInfo", [[]])[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                for key in (b"FileVersion", b"ProductVersion"):
                    if key in table.entries:
                        found[key.decode()] = table.entries[key].decode()
    return found or {"version resource": "(none)"}


def msi_property(msi, name):
    out = subprocess.run(["msiinfo", "export", msi, "Property"], capture_output=True, text=True)
    if out.returncode != 0:
        return f"(msiinfo failed: {out.stderr.strip()})"
    for line in out.stdout.replace("\r", "").splitlines():
        key, _, value = line.partition("\t")
        if key == name:
            return value
    return "(none)"


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    source, program, metainfo, man_page = sys.argv[1:5]
    windows = sys.argv[5:]

    version = first(r"^project\(Quillon VERSION (\S+)", read(os.path.join(source, "CMakeLists.txt")),
                    "CMakeLists.txt")
    if not re.fullmatch(r"\d+\.\d+\.\d+", version):
        sys.exit(f"project() gives {version!r}, not a semantic version MAJOR.MINOR.PATCH")
    quad = version + ".0"

    # (where, what it says, what it must say)
    rows = []
    debian = first(r"^quillon \(([^)]+)\)", read(os.path.join(source, "debian/changelog")),
                   "the Debian changelog")
    rows.append(("debian/changelog (upstream part)", re.sub(r"-[^-]*$", "", debian), version))
    changelog = read(os.path.join(source, "CHANGELOG.md"))
    rows.append(("CHANGELOG.md, latest release",
                 first(r"^## \[(\d[^\]]*)\] - \d{4}-\d{2}-\d{2}$", changelog, "CHANGELOG.md"), version))
    rows.append(("CHANGELOG.md, its link",
                 first(r"^\[(\d[^\]]*)\]: \S+$", changelog, "CHANGELOG.md"), version))
    out = subprocess.run([program, "--version"], capture_output=True, text=True)
    rows.append(("quillon --version", out.stdout.strip(), f"quillon {version}"))
    meta = read(metainfo)
    rows.append(("metainfo release", first(r'<release version="([^"]+)"', meta, metainfo), version))
    rows.append(("manual page", first(r'^\.TH QUILLON 1 \S+ "Quillon ([^"]+)"', read(man_page), man_page),
                 version))
    # The changelog's release and the metainfo's are the same day.
    rows.append(("CHANGELOG.md, release date",
                 first(rf"^## \[{re.escape(version)}\] - (\S+)$", changelog, "CHANGELOG.md"),
                 first(r'<release version="[^"]+" date="([^"]+)"', meta, metainfo)))

    for build in windows:
        packages = os.path.join(build, "packages")
        for exe in ("stage/quillon.exe", "stage/quillon.com"):
            for key, value in pe_versions(os.path.join(packages, exe)).items():
                rows.append((f"{os.path.basename(build)} {exe} {key}", value, quad))
        downloads = sorted(os.path.basename(p) for p in glob.glob(os.path.join(packages, "quillon-*")))
        if not downloads:
            rows.append((f"{packages}: downloads", "(none)", "quillon-VERSION-*"))
        for name in downloads:
            m = re.fullmatch(r"quillon-(.+)-win(?:32|64)(?:\.zip|-setup\.exe|\.msi)", name)
            rows.append((f"download {name}", m.group(1) if m else "(not a download's name)", version))
            path = os.path.join(packages, name)
            if name.endswith(".msi"):
                rows.append((f"{name} ProductVersion", msi_property(path, "ProductVersion"), version))
            elif name.endswith(".exe"):
                for key, value in pe_versions(path).items():
                    rows.append((f"{name} {key}", value, quad))

    width = max(len(r[0]) for r in rows)
    wrong = 0
    for where, found, expected in rows:
        mark = "ok" if found == expected else f"DIFFERS: should be {expected}"
        wrong += found != expected
        print(f"{where:<{width}}  {found}  {mark}")
    if wrong:
        sys.exit(f"{wrong} of {len(rows)} places do not say version {version}")
    print(f"all {len(rows)} places say {version}")


if __name__ == "__main__":
    main()
