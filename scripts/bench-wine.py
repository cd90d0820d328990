#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""quillon.exe's time to a visible window under Wine, 32- and 64-bit, against the
yardstick: a plain Win32 window with the same kinds of controls, built the same way
(bench/win32): medians of alternating starts with a warm wineserver, on a private X server
and a private Windows 10 prefix. The target: quillon.exe within 1.25 times the yardstick.

    bench-wine.py BENCH_BUILD_DIR [ROUNDS]

BENCH_BUILD_DIR is the Linux bench build (it has bench/wine/wait_window); the Windows side is
built into BENCH_BUILD_DIR/windows (32-bit) and windows64 from the same sources. The 64-bit
programs start under Wine's 64-bit loader itself.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(*args, **kwargs):
    return subprocess.run(args, check=True, **kwargs)


ARCHES = (("i686", 32, "windows", "wine"), ("x86_64", 64, "windows64", "/usr/lib/wine/wine64"))


def build_windows_side(build, arch, folder):
    out = os.path.join(build, folder)
    run("cmake", "-S", ROOT, "-B", out, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF",
        "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(ROOT, "cmake/mingw-w64-%s.cmake" % arch),
        "-DQUILLON_BENCH=ON", "-DQUILLON_WINDOWS_PROBES=ON", stdout=subprocess.DEVNULL)
    run("cmake", "--build", out, "--target", "quillon", "yardstick_window", stdout=subprocess.DEVNULL)
    return os.path.join(out, "quillon.exe"), os.path.join(out, "yardstick_window.exe")


def start_display(env):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
                             "-screen", "0", "1024x768x24"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = os.read(read, 32).decode().strip()
    os.close(read)
    env["DISPLAY"] = ":" + number
    return xvfb


def time_to_window(wait_window, command, name, env):
    watcher = subprocess.Popen([wait_window, name, "60000"], stdout=subprocess.PIPE, text=True, env=env)
    assert watcher.stdout.readline().strip() == "ready"
    started = time.monotonic_ns()
    program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = watcher.stdout.readline().strip()
    watcher.wait()
    program.kill()
    program.wait()
    if not shown:
        raise RuntimeError("no window named %r appeared" % name)
    return (int(shown) - started) / 1e6


def measure(wait_window, env, rounds, what, programs):
    # One start of each first, to warm the files.
    for _, command, name in programs:
        time_to_window(wait_window, command, name, env)
    times = {label: [] for label, _, _ in programs}
    ratios = []
    for i in range(rounds):
        order = programs if i % 2 == 0 else list(reversed(programs))
        seen = {}
        for label, command, name in order:
            seen[label] = time_to_window(wait_window, command, name, env)
            times[label].append(seen[label])
        ratios.append(seen["quillon.exe"] / seen["yardstick"])
    q = statistics.median(times["quillon.exe"])
    b = statistics.median(times["yardstick"])
    print("== Wine (%s), warm wineserver, medians of %d alternating starts" % (what, rounds))
    print("  time to a visible window: quillon.exe %.0f ms, yardstick (plain Win32 window) %.0f ms" % (q, b))
    ratio = q / b
    print("  ratio %.3f round by round, %.3f of the medians (target ≤ 1.25: %s)" % (
        statistics.median(ratios), ratio, "met" if ratio <= 1.25 else "MISSED"), flush=True)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) == 3 else 20
    wait_window = os.path.join(build, "bench/wine/wait_window")
    sides = [(bits, loader) + build_windows_side(build, arch, folder) for arch, bits, folder, loader in ARCHES]

    home = tempfile.mkdtemp(prefix="quillon-bench-wine-")
    env = dict(os.environ, HOME=home, WINEPREFIX=os.path.join(home, ".wine"), WINEARCH="win64",
               WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe=")
    xvfb = start_display(env)
    try:
        run("wine", "wineboot", "--init", env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        run("wineserver", "-w", env=env)
        run("wine", "winecfg", "-v", "win10", env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A warm wineserver that stays for the whole run.
        subprocess.run(["wineserver", "-k"], env=env)
        subprocess.run(["wineserver", "-w"], env=env)
        run("wineserver", "-p", env=env)
        version = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
        for bits, loader, quillon, bare in sides:
            measure(wait_window, env, rounds, "%s, %d-bit" % (version, bits),
                    [("quillon.exe", [loader, quillon], "Quillon 1.0"), ("yardstick", [loader, bare], "yardstick")])
    finally:
        subprocess.run(["wineserver", "-k"], env=env)
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
