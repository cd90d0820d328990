#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices generator on small made-up link maps: it names the run-time pieces whose
objects the maps show, under their licences, and stops the build when a map shows a piece of
unknown origin or is no link map.

    notices_test.py NOTICES_PY
"""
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


def write_map(path, gcc, mingw, extra=""):
    path.write_text(
        "Archive member included to satisfy reference by file (symbol)\n\n"
        f"{gcc}/libstdc++.a(string-inst.o)\n"
        "                              main.cpp.obj (std::string::_M_create)\n"
        f"{gcc}/libgcc_eh.a(unwind-sjlj.o)\n"
        f"                              {gcc}/libstdc++.a(eh_throw.o) (_Unwind_SjLj_Resume)\n"
        f"{mingw}/libmingwex.a(mingw_vsnprintf.o)\n"
        "                              main.cpp.obj (__mingw_vsnprintf)\n"
        f"{extra}"
        f"LOAD {mingw}/crt2.o\n"
        "\nMemory Configuration\n\nName Origin Length Attributes\n", encoding="utf-8")


def run(root, *maps):
    out = root / "NOTICES.txt"
    command = [sys.executable, notices_py]
    for m in maps:
        command += ["--map", str(m)]
    command += ["--version", "1.0", "--arch", "32 bits", "--source-url",
                "https://example.invalid/", "--build", str(root / "build"), "--out", str(out)]
    result = subprocess.run(command, capture_output=True, text=True)
    text = out.read_bytes().decode("utf-8-sig") if out.exists() else ""
    return result, text


with tempfile.TemporaryDirectory() as tmp:
    root = pathlib.Path(tmp) / "linked"
    gcc, mingw = root / "gcc", root / "mingw" / "lib"
    root.mkdir()
    write_map(root / "quillon.map", gcc, mingw)
    (root / "quillon.com.map").write_text(
        "Archive member included to satisfy reference by file (symbol)\n\n"
        f"{gcc}/libgcc.a(_divdi3.o)\n                              json.cpp.obj (__divdi3)\n",
        encoding="utf-8")
    result, text = run(root, root / "quillon.map", root / "quillon.com.map")
    check(result.returncode == 0, f"the notices are written ({result.stderr.strip()})")
    check("libstdc++" in text and "libgcc" in text and "mingw-w64 CRT" in text,
          "the linked run-time pieces are named")
    check("libgcc.a" in text, "a piece only the second map shows is named too")
    check("GPL-3.0-or-later WITH GCC-exception-3.1" in text and "GCC Runtime Library Exception"
          in text, "libstdc++ and libgcc are under the GCC Runtime Library Exception")
    check("winpthreads" not in text, "a piece that is not linked is left out")
    check("Qt" not in text and "LGPL" not in text, "no Qt is named")
    check("https://example.invalid/" in text, "where the source is, is given")
    check("\r\n" in text and "\n" not in text.replace("\r\n", ""),
          "every line ends in CR LF, for Notepad")

    root = pathlib.Path(tmp) / "unknown"
    root.mkdir()
    write_map(root / "quillon.map", gcc, mingw, extra=f"LOAD {root}/elsewhere/strange.o\n")
    result, _ = run(root, root / "quillon.map")
    check(result.returncode != 0 and "strange.o" in result.stderr,
          "a piece of unknown origin stops it, named")

    root = pathlib.Path(tmp) / "nomap"
    root.mkdir()
    (root / "quillon.map").write_text("not a link map\n", encoding="utf-8")
    result, _ = run(root, root / "quillon.map")
    check(result.returncode != 0 and "no archive members" in result.stderr,
          "a file that is no link map stops it")

sys.exit(f"{len(faults)} failed" if faults else 0)
