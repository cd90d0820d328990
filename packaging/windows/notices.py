#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the third-party notices of quillon.exe and quillon.com from their link maps, so
that they name what the linker actually put into the executables: the pieces of the GCC and
MinGW-w64 run time. Everything else the programs use is Windows' own (system DLLs), which
needs no notice.

    notices.py --map quillon.map [--map more.map] --version 1.0.0 --arch "32 bits"
               --source-url URL --out NOTICES.txt [--build DIR]
               [--licence LICENSE --page PAGE.txt] [--components COMPONENTS.json]

With --page, a second file holds Quillon's own licence followed by the notices: the
installer's licence page. Both files are UTF-8 with a byte-order mark (the installer reads
a text without one in the ANSI code page) and CR LF line ends. With --components, the same
pieces as JSON, each with its licence and the Debian packages (and their versions) it came
from: what the release's SBOMs list.
"""
import argparse
import fnmatch
import json
import os
import pathlib
import re
import subprocess
import sys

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
     ["crt2.o", "crt2u.o", "crt1.o", "crt1u.o", "dllcrt2.o", "libmingw32.a", "libmingwex.a", "libmsvcrt.a",
      "lib*.a"]),
]
RUNTIME_LICENCE = {
    "libstdc++": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "libgcc": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "winpthreads": "MIT AND BSD-3-Clause",
    "mingw-w64 CRT": "ZPL-2.1 AND public domain AND others (see below)",
}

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


def debian_package(path):
    out = subprocess.run(["dpkg", "-S", os.path.realpath(path)], capture_output=True, text=True)
    if out.returncode != 0:
        out = subprocess.run(["dpkg", "-S", path], capture_output=True, text=True)
    if out.returncode != 0:
        return None
    return out.stdout.split(":")[0].strip()


def runtime_pieces(build, members, objects):
    """The run time pieces the link took, each with the Debian packages they came from."""
    paths = {}
    for key, path in list(members.items()) + list(objects.items()):
        real = os.path.realpath(path)
        if not os.path.isabs(path) or real.startswith(os.path.realpath(build) + os.sep):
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


def package_version(package):
    out = subprocess.run(["dpkg-query", "-W", "-f", "${Version} ${Architecture}", package],
                         capture_output=True, text=True)
    if out.returncode != 0 or not out.stdout.strip():
        sys.exit(f"dpkg-query knows no version of {package}: {out.stderr.strip()}")
    version, architecture = out.stdout.split()
    return version, architecture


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
    for option in ("--version", "--arch", "--source-url", "--out"):
        ap.add_argument(option, required=True)
    ap.add_argument("--build", default=os.getcwd())
    ap.add_argument("--licence")
    ap.add_argument("--page")
    ap.add_argument("--components")
    args = ap.parse_args()

    members, objects = {}, {}
    for path in args.map:
        program_members, program_objects = read_map(path)
        members.update(program_members)
        objects.update(program_objects)
    runtime = runtime_pieces(args.build, members, objects)

    out = []
    w = out.append
    title = f"Quillon {args.version} para Windows ({args.arch}): avisos de terceros"
    w(f"{title}\n{'=' * len(title)}\n\n")
    w("quillon.exe y quillon.com, su compañero para la consola, usan solo las bibliotecas "
      "de Windows y llevan dentro, enlazadas de forma estática, las piezas del entorno de "
      "ejecución de GCC y MinGW-w64 que siguen, con sus licencias y avisos.\n\n"
      "quillon.exe and its console companion quillon.com use only Windows' own libraries "
      "and contain, statically linked, the pieces of the GCC and MinGW-w64 run time below, "
      "with their licences and notices.\n")

    w(section("Bibliotecas incluidas / Libraries included"))
    for name, what, files, packages in runtime:
        w(f"  - {name}, {what}: {RUNTIME_LICENCE[name]}\n"
          f"    ({', '.join(files)}; Debian: {', '.join(packages)})\n")
    w(f"""
libstdc++ y libgcc se usan bajo la excepción de bibliotecas de ejecución de GCC (GCC Runtime
Library Exception 3.1), que permite usarlas en un programa bajo cualquier licencia. El código
fuente completo de Quillon {args.version} (GPL 3.0 o posterior), con sus scripts de
compilación: {args.source_url}

libstdc++ and libgcc are used under the GCC Runtime Library Exception 3.1, which allows their
use in a program under any licence. Quillon's complete source code with its build scripts:
{args.source_url}
""")

    shown = {}  # licence texts given once, by content, then referred to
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
    if args.components:
        pieces = []
        for name, what, files, packages in runtime:
            debian = []
            for package in packages:
                version, architecture = package_version(package)
                debian.append({"package": package, "version": version, "architecture": architecture})
            pieces.append({"name": name, "description": what.split(" / ")[-1],
                           "licence": RUNTIME_LICENCE[name], "files": files, "debian": debian})
        tmp = f"{args.components}.tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump({"components": pieces}, f, indent=2, ensure_ascii=False)
            f.write("\n")
        os.replace(tmp, args.components)


def write(path, text):
    data = "\ufeff" + text.replace("\r\n", "\n").replace("\n", "\r\n")
    tmp = f"{path}.tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as f:
        f.write(data)
    os.replace(tmp, path)


if __name__ == "__main__":
    main()
