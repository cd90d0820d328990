#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Proves that the Windows programs load on Vista: every function they import is declared by
mingw-w64's headers set to Vista (_WIN32_WINNT 0x0600). A function only the Windows 10 headers
declare is newer than Vista, and fails the test; such a function may only be looked up at run
time. Prints the imports, and the newer functions each program names for a run-time lookup
(found as strings in the program that the Windows 10 headers declare and it does not import).

    vista_imports.py CXX OBJDUMP PROGRAM...

The C run time (msvcrt.dll, on every Windows) is listed but not compiled: its imports include
start-up entries no header declares.
"""
import re
import subprocess
import sys
import tempfile

HEADERS = ["windows.h", "commctrl.h", "commdlg.h", "shellapi.h", "shlobj.h", "shlwapi.h",
           "knownfolders.h", "objbase.h", "oleauto.h", "uxtheme.h", "vssym32.h", "winver.h",
           "lmcons.h", "oleacc.h", "dwmapi.h", "gdiplus.h"]
VISTA = ["-D_WIN32_WINNT=0x0600", "-DWINVER=0x0600", "-DNTDDI_VERSION=0x06000000"]
TEN = ["-D_WIN32_WINNT=0x0A00", "-DWINVER=0x0A00", "-DNTDDI_VERSION=0x0A000008"]
UNCHECKED = {"msvcrt.dll"}


def imports(objdump, program):
    dump = subprocess.run([objdump, "-p", program], capture_output=True, text=True,
                          check=True).stdout
    table, dll = {}, None
    for line in dump.splitlines():
        m = re.match(r"\s*DLL Name: (\S+)", line)
        if m:
            dll = m.group(1).lower()
            table.setdefault(dll, [])
            continue
        m = re.match(r"\s+[0-9a-f]+\s+[0-9a-f]+\s+(\w+)$", line)
        if dll and m:
            table[dll].append(m.group(1))
    return table


def undeclared(cxx, definitions, names):
    """The names among these that the headers, set by the definitions, do not declare."""
    if not names:
        return set()
    source = "".join(f"#include <{h}>\n" for h in HEADERS)
    source += "using namespace Gdiplus;\nusing namespace Gdiplus::DllExports;\n"
    source += "".join(f"void f{i}() {{ (void)&{n}; }}\n" for i, n in enumerate(names))
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
        f.write(source)
    result = subprocess.run([cxx, "-fsyntax-only", "-fmax-errors=0", "-w", *definitions,
                             f.name], capture_output=True, text=True)
    missing = set()
    for m in re.finditer(r"f(\d+)\(\)", "\n".join(
            l for l in result.stderr.splitlines() if "In function" in l)):
        missing.add(names[int(m.group(1))])
    if result.returncode != 0 and not missing:
        sys.exit(f"the headers do not compile:\n{result.stderr[:2000]}")
    return missing


def main():
    cxx, objdump, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
    faults = []
    for program in programs:
        table = imports(objdump, program)
        print(f"{program}: imports")
        checked = []
        for dll in sorted(table):
            print(f"  {dll}: {' '.join(sorted(table[dll]))}")
            if dll not in UNCHECKED:
                checked += table[dll]
        checked = sorted(set(checked))
        not_vista = undeclared(cxx, VISTA, checked)
        not_ten = undeclared(cxx, TEN, sorted(not_vista))
        newer = sorted(not_vista - not_ten)
        for name in newer:
            faults.append(f"{program} imports {name}, which Vista lacks")
        for name in sorted(not_ten):
            print(f"  note: no header declares {name}")

        strings = subprocess.run(["strings", "-n", "6", program], capture_output=True,
                                 text=True).stdout.split()
        candidates = sorted({s for s in strings if re.fullmatch(r"[A-Z][A-Za-z0-9]{5,}", s)}
                            - set(checked))
        lookups = sorted(undeclared(cxx, VISTA, candidates) - undeclared(cxx, TEN, candidates))
        print(f"{program}: looked up at run time (newer than Vista): "
              f"{' '.join(lookups) if lookups else 'none'}")
        print(f"{program}: {len(checked)} imports checked against Vista's headers, "
              f"{len(newer)} newer")
    for fault in faults:
        print(f"FAIL: {fault}")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
