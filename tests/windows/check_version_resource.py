#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the version resources of Windows executables back, as Explorer's Properties show
them, and fails unless each is Quillon's: one Spanish (0x0C0A) Unicode block with the
company, the product, the executable's own file name, the four-number version in the strings
and in the fixed part.

    check_version_resource.py VERSION EXE...     (VERSION as four numbers: 1.0.0.0)
"""
import os
import sys

try:
    import pefile
except ImportError:
    sys.exit("pefile is missing (Debian's python3-pefile): run ./scripts/setup-debian.sh test")

def check(exe, version):
    """None when the resource is right, else what is wrong."""
    pe = pefile.PE(exe, fast_load=True)
    pe.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    if not getattr(pe, "FileInfo", None) or not getattr(pe, "VS_FIXEDFILEINFO", None):
        return f"{exe}: no version resource"

    tables, translations = [], []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            tables += info.StringTable
        elif info.Key == b"VarFileInfo":
            translations += [v.entry.get(b"Translation") for v in info.Var]
    if [t.LangID for t in tables] != [b"0C0A04B0"]:
        return f"{exe}: string blocks {[t.LangID for t in tables]}, not one 0C0A04B0"
    if translations != ["0x0c0a 0x04b0"]:
        return f"{exe}: translation {translations}, not Spanish in UTF-16"
    strings = {k.decode(): v.decode() for k, v in tables[0].entries.items()}
    for key, value in strings.items():
        print(f"  {key}: {value}")

    expected = {
        "CompanyName": "Brastel",
        "ProductName": "Quillon",
        "FileVersion": version,
        "ProductVersion": version,
        "OriginalFilename": os.path.basename(exe),
        "InternalName": "quillon",
    }
    faults = [f"{k} is {strings.get(k)!r}, not {v!r}" for k, v in expected.items()
              if strings.get(k) != v]
    for key in ("FileDescription", "LegalCopyright"):
        if not strings.get(key, "").strip():
            faults.append(f"{key} is empty")
    if "Brastel" not in strings.get("LegalCopyright", ""):
        faults.append("LegalCopyright does not name Brastel")

    numbers = [int(n) for n in version.split(".")]
    fixed = pe.VS_FIXEDFILEINFO[0]
    packed = ((numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3])
    for name, ms, ls in (("file", fixed.FileVersionMS, fixed.FileVersionLS),
                         ("product", fixed.ProductVersionMS, fixed.ProductVersionLS)):
        if (ms, ls) != packed:
            faults.append(f"the fixed {name} version is "
                          f"{ms >> 16}.{ms & 0xffff}.{ls >> 16}.{ls & 0xffff}, not {version}")
    if faults:
        return f"{exe}:\n  " + "\n  ".join(faults)
    print(f"{exe}: version resource {version}, Spanish block 0C0A04B0")
    return None


if len(sys.argv) < 3:
    sys.exit(__doc__)
problems = [p for p in (check(exe, sys.argv[1]) for exe in sys.argv[2:]) if p]
if problems:
    sys.exit("\n".join(problems))
