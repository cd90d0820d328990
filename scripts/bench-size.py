#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Windows user downloads, against its targets: the stripped quillon.exe, the zip and
the installer, for 32-bit and 64-bit Windows, built from the same sources against the static
Qt for Windows as a release is.

    bench-size.py BENCH_BUILD_DIR

The Windows sides are built into BENCH_BUILD_DIR/windows (32-bit, the tree that
bench-wine.py times) and BENCH_BUILD_DIR/windows64. Sizes in MB of 1,000,000 bytes.
"""
import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MB = 1000 * 1000
TARGETS = {"exe": 8 * MB, "zip": 4 * MB, "installer": 3.5 * MB}


def run(*args, **kwargs):
    return subprocess.run(args, check=True, **kwargs)


def build_windows_side(build, arch):
    """Configures and builds one architecture's tree; returns its folder."""
    prefix = subprocess.run([os.path.join(ROOT, "scripts/build-qt-windows.sh"), "--print-prefix", arch],
                            check=True, capture_output=True, text=True).stdout.strip()
    out = os.path.join(build, "windows" if arch == "i686" else "windows64")
    run("cmake", "-S", ROOT, "-B", out, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF",
        "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(ROOT, "cmake/mingw-w64-program-%s.cmake" % arch),
        "-DQUILLON_QT_PREFIX=" + prefix, "-DQUILLON_WINDOWS_PROBES=ON", stdout=subprocess.DEVNULL)
    run("cmake", "--build", out, stdout=subprocess.DEVNULL)
    return out


def only(pattern):
    found = glob.glob(pattern)
    if len(found) != 1:
        raise RuntimeError("expected one file for %s, found %s" % (pattern, found or "none"))
    return found[0]


def stripped_size(exe, arch):
    with tempfile.TemporaryDirectory(prefix="quillon-bench-size-") as tmp:
        copy = os.path.join(tmp, "quillon.exe")
        run("%s-w64-mingw32-strip" % arch, "-o", copy, exe)
        return os.path.getsize(copy)


def line(what, size, target):
    verdict = "met" if size <= target else "MISSED"
    return "  %-34s %6.2f MB  (%d bytes; target ≤ %g MB: %s)" % (what, size / MB, size, target / MB, verdict)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    print("== Windows download sizes, against their targets")
    for arch, bits in (("i686", 32), ("x86_64", 64)):
        out = build_windows_side(build, arch)
        packages = os.path.join(out, "packages")
        exe = os.path.join(out, "quillon.exe")
        print("  %d-bit: quillon.exe %.2f MB as built" % (bits, os.path.getsize(exe) / MB))
        print(line("quillon.exe %d-bit, stripped" % bits, stripped_size(exe, arch), TARGETS["exe"]))
        print(line("zip %d-bit" % bits, os.path.getsize(only(os.path.join(packages, "*.zip"))),
                   TARGETS["zip"]))
        print(line("installer %d-bit" % bits, os.path.getsize(only(os.path.join(packages, "*setup*.exe"))),
                   TARGETS["installer"]))


if __name__ == "__main__":
    main()
