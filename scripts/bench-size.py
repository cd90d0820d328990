#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Windows user downloads, against its targets: the stripped quillon.exe and
quillon.com, the zip and the installer, for 32-bit and 64-bit Windows, built from the same
sources with the plain mingw-w64 compilers as a release is; beside them the yardstick (a
plain Win32 window with the same kinds of controls, bench/win32), and what the exe is made
of, by section and by object.

    bench-size.py BENCH_BUILD_DIR

The Windows sides are built into BENCH_BUILD_DIR/windows (32-bit, the tree that
bench-wine.py times) and BENCH_BUILD_DIR/windows64. Sizes in KiB of 1,024 bytes.
"""
import collections
import glob
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KIB = 1024
TARGETS = {"exe": 512 * KIB, "com": 256 * KIB, "zip": 512 * KIB, "installer": 768 * KIB}
# The plain window with the same kinds of controls, measured once with -Os -s (C, no C++ run
# time), that the Windows program is held to.
BARE_WINDOW = 34304


def run(*args, **kwargs):
    return subprocess.run(args, check=True, **kwargs)


def build_windows_side(build, arch):
    """Configures and builds one architecture's tree; returns its folder."""
    out = os.path.join(build, "windows" if arch == "i686" else "windows64")
    run("cmake", "-S", ROOT, "-B", out, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF",
        "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(ROOT, "cmake/mingw-w64-%s.cmake" % arch),
        "-DQUILLON_BENCH=ON", "-DQUILLON_WINDOWS_PROBES=ON", stdout=subprocess.DEVNULL)
    run("cmake", "--build", out, stdout=subprocess.DEVNULL)
    return out


def only(pattern):
    found = glob.glob(pattern)
    if len(found) != 1:
        raise RuntimeError("expected one file for %s, found %s" % (pattern, found or "none"))
    return found[0]


def stripped(exe, arch, tmp):
    copy = os.path.join(tmp, os.path.basename(exe))
    run("%s-w64-mingw32-strip" % arch, "-o", copy, exe)
    return copy


def line(what, size, target):
    verdict = "met" if size <= target else "MISSED"
    return "  %-34s %7.1f KiB  (%d bytes; target ≤ %d KiB: %s)" % (
        what, size / KIB, size, target // KIB, verdict)


def sections(exe, arch):
    out = run("%s-w64-mingw32-size" % arch, "-A", exe, capture_output=True, text=True).stdout
    found = []
    for row in out.splitlines():
        m = re.match(r"^(\.\S+)\s+(\d+)\s", row)
        if m:
            found.append((m.group(1), int(m.group(2))))
    return found


def objects(link_map, count):
    """The bytes each input file put into the linked program (not its discarded sections)."""
    text = open(link_map, errors="replace").read().split("Linker script and memory map", 1)[1]
    sizes = collections.Counter()
    current = None
    for row in text.splitlines():
        m = re.match(r"^ (\.\S+)\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S+)", row)
        if m:
            if not m.group(1).startswith(".debug"):
                sizes[re.sub(r".*/", "", m.group(3))] += int(m.group(2), 16)
            current = None
            continue
        m = re.match(r"^ (\.\S+)\s*$", row)
        if m:
            current = m.group(1)
            continue
        m = re.match(r"^\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S+)", row)
        if m and current and not current.startswith(".debug"):
            sizes[re.sub(r".*/", "", m.group(2))] += int(m.group(1), 16)
        current = None
    return sizes.most_common(count), sum(sizes.values())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    print("== Windows download sizes, against their targets")
    for arch, bits in (("i686", 32), ("x86_64", 64)):
        out = build_windows_side(build, arch)
        packages = os.path.join(out, "packages")
        with tempfile.TemporaryDirectory(prefix="quillon-bench-size-") as tmp:
            exe = stripped(os.path.join(out, "quillon.exe"), arch, tmp)
            com = stripped(os.path.join(out, "quillon.com"), arch, tmp)
            yardstick = stripped(os.path.join(out, "yardstick_window.exe"), arch, tmp)
            exe_size = os.path.getsize(exe)
            print(line("quillon.exe %d-bit, stripped" % bits, exe_size, TARGETS["exe"]))
            print(line("quillon.com %d-bit, stripped" % bits, os.path.getsize(com), TARGETS["com"]))
            print(line("zip %d-bit" % bits, os.path.getsize(only(os.path.join(packages, "*.zip"))),
                       TARGETS["zip"]))
            print(line("installer %d-bit" % bits,
                       os.path.getsize(only(os.path.join(packages, "*setup*.exe"))),
                       TARGETS["installer"]))
            print("  yardstick window %d-bit (C++ run time linked the same way), stripped: %.1f KiB;"
                  " the bare C window: %.1f KiB; quillon.exe is %.1f times the bare window" % (
                      bits, os.path.getsize(yardstick) / KIB, BARE_WINDOW / KIB,
                      exe_size / BARE_WINDOW))
            print("  quillon.exe %d-bit by section: %s" % (bits, ", ".join(
                "%s %.1f KiB" % (name, size / KIB) for name, size in sections(exe, arch))))
        top, total = objects(os.path.join(out, "quillon.map"), 15)
        print("  quillon.exe %d-bit by object (of %.1f KiB linked, before stripping):" % (bits, total / KIB))
        for name, size in top:
            print("    %7.1f KiB  %s" % (size / KIB, name))


if __name__ == "__main__":
    main()
