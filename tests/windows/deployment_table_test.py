#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds docs/windows.md's table for Intune and Configuration Manager to the MSI as msi.py
builds it: one row per architecture for the project's version, installing that download
silently, removing by the product code, and detecting that product code at that version or
later. A wrong code would make every deployment reinstall, or never install.

    deployment_table_test.py SOURCE_DIR
"""
import os
import re
import sys

source = sys.argv[1]
sys.path.insert(0, os.path.join(source, "packaging", "windows"))
import msi  # noqa: E402

with open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8") as f:
    version = re.search(r"^project\(Quillon VERSION (\S+)", f.read(), re.MULTILINE).group(1)
with open(os.path.join(source, "docs", "windows.md"), encoding="utf-8") as f:
    page = f.read()
section = page.split("### Intune and Configuration Manager", 1)[-1].split("\n### ", 1)[0]
rows = [[cell.strip() for cell in line.strip().strip("|").split("|")]
        for line in section.splitlines() if line.startswith("| win")]

expected = {}
for arch, cpu in (("win64", "x64"), ("win32", "x86")):
    code = "{" + msi.product_code(arch, version) + "}"
    expected[arch] = [f"{arch} ({cpu})", version, f"`msiexec /i quillon-{version}-{arch}.msi /qn`",
                      f"`msiexec /x {code} /qn`",
                      f"MSI product code `{code}`, product version at least `{version}`"]
faults = []
found = {row[0].split()[0]: row for row in rows}
for arch, cells in expected.items():
    row = found.get(arch)
    if row != cells:
        faults.append(f"{arch}: the table says {row}, msi.py gives {cells}")
if len(rows) != len(expected):
    faults.append(f"{len(rows)} rows, not one for each of {sorted(expected)}")
if faults:
    sys.exit("docs/windows.md, Intune and Configuration Manager:\n  " + "\n  ".join(faults))
for arch, cells in expected.items():
    print(f"{arch}: {cells[3]}; {cells[4]}")
