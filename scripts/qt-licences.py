#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The licence texts and attribution records of Debian's qt6-base source, which the notices
of quillon.exe are made from once the source itself is gone.

    qt-licences.py collect SRC DEST   copy them from an unpacked qt6-base source SRC
    qt-licences.py find PREFIX        print the folder that holds them for a Qt prefix of
                                      build-qt-windows.sh; a prefix built before the prefix
                                      kept them gets them from the source fetched again
                                      (apt-get source) into a cache folder

What is copied: Qt's own licence texts (LICENSES/), every qt_attribution.json under src/
with the licence files it names, Debian's copyright file of the source, and the Debian
version in source-version.
"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile


def attributions(path):
    """The entries of one qt_attribution.json; Qt's files hold raw line breaks in strings."""
    data = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def collect(src, dest):
    src, dest = pathlib.Path(src), pathlib.Path(dest)
    if not (src / "LICENSES").is_dir():
        sys.exit(f"{src} is no qt6-base source (no LICENSES folder)")
    tmp = dest.with_name(dest.name + ".tmp")
    shutil.rmtree(tmp, ignore_errors=True)
    shutil.copytree(src / "LICENSES", tmp / "LICENSES")
    for record in sorted((src / "src").rglob("qt_attribution.json")):
        folder = record.parent
        rel = folder.relative_to(src)
        (tmp / rel).mkdir(parents=True, exist_ok=True)
        shutil.copy2(record, tmp / rel / record.name)
        for entry in attributions(record):
            names = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
            for name in filter(None, names):
                text = (folder / name).resolve()
                if text.is_file():
                    target = (tmp / rel / name).resolve()
                    target.parent.mkdir(parents=True, exist_ok=True)
                    shutil.copy2(text, target)
    copyright_file = src / "debian" / "copyright"
    if copyright_file.is_file():
        shutil.copy2(copyright_file, tmp / "debian-copyright")
    changelog = src / "debian" / "changelog"
    if changelog.is_file():
        first = changelog.read_text(encoding="utf-8").splitlines()[0]
        version = re.search(r"\(([^)]+)\)", first).group(1)
        (tmp / "source-version").write_text(version + "\n", encoding="utf-8")
    shutil.rmtree(dest, ignore_errors=True)
    tmp.rename(dest)


def find(prefix):
    prefix = pathlib.Path(prefix)
    kept = prefix / "share" / "quillon" / "licenses" / "qt6-base"
    if (kept / "LICENSES").is_dir():
        return kept
    stamp = prefix / "quillon-qt.stamp"
    if not stamp.is_file():
        sys.exit(f"{prefix} is no finished Qt of build-qt-windows.sh (no quillon-qt.stamp)")
    match = re.match(r"qt6-base (\S+) ", stamp.read_text(encoding="utf-8"))
    if not match:
        sys.exit(f"{stamp} names no qt6-base version")
    version = match.group(1)
    cache = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache")
    folder = cache / "quillon" / f"qt6-base-{version}-licences"
    if (folder / "LICENSES").is_dir():
        return folder
    folder.parent.mkdir(parents=True, exist_ok=True)
    print(f"Fetching Debian's qt6-base {version} source for its licence texts", file=sys.stderr)
    with tempfile.TemporaryDirectory(dir=folder.parent) as work:
        fetched = subprocess.run(["apt-get", "source", "-q", f"qt6-base={version}"], cwd=work,
                                 stdout=subprocess.DEVNULL)
        sources = [p for p in pathlib.Path(work).iterdir() if (p / "LICENSES").is_dir()]
        if fetched.returncode != 0 or not sources:
            sys.exit(f"apt-get source qt6-base={version} failed; the archive's source entry "
                     "is added by scripts/build-qt-windows.sh")
        collect(sources[0], folder)
    return folder


def main(argv):
    if len(argv) == 4 and argv[1] == "collect":
        collect(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "find":
        print(find(argv[2]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
