#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the files of the Windows download in the stage folder with one fixed time, and
zips them: the same inputs give the same zip, byte for byte, and the same installer (NSIS
stores each file's time).

    stage.py --source-dir DIR --stage DIR --zip OUT.zip --strip STRIP NAME=PATH ...
             [--also NAME=PATH ...] [--sign COMMAND]

The time is SOURCE_DATE_EPOCH, or else the time of the source's last commit. Programs
(*.exe, *.com) are stripped into the stage with that time in their PE header, where strip
would write the current time, and signed by COMMAND when one is given. Files named *.txt
that are not CR LF already get CR LF line ends, for the Notepad of older Windows 10. The zip holds the NAMEs in the order given, with
no owner or time zone, and Unix permissions that let every account of a share read the
files: 0755 for the programs (Samba runs only what has the execute bit), 0644 for the rest.
"""
import argparse
import os
import shlex
import shutil
import stat
import subprocess
import sys
import time
import zipfile

DOS_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC, the earliest time a zip entry can carry


def source_date_epoch(source_dir):
    value = os.environ.get("SOURCE_DATE_EPOCH")
    if value:
        return int(value)
    out = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                         capture_output=True, text=True)
    if out.returncode == 0 and out.stdout.strip():
        return int(out.stdout.strip())
    sys.exit(f"No SOURCE_DATE_EPOCH and no git history in {source_dir}: set SOURCE_DATE_EPOCH")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source-dir", required=True)
    ap.add_argument("--stage", required=True)
    ap.add_argument("--zip", required=True)
    ap.add_argument("--strip", required=True, help="the strip program for the executables")
    ap.add_argument("--also", action="append", default=[],
                    help="NAME=PATH staged with the same time but left out of the zip")
    ap.add_argument("--sign", help="a command that signs the file named after it in place "
                    "(sign.py's); without it the programs are not signed")
    ap.add_argument("files", nargs="+", metavar="NAME=PATH")
    args = ap.parse_args()
    epoch = max(source_date_epoch(args.source_dir), DOS_EPOCH)

    os.makedirs(args.stage, exist_ok=True)
    staged = []
    for entry in args.files + args.also:
        name, _, path = entry.partition("=")
        target = os.path.join(args.stage, name)
        if os.path.abspath(path) != os.path.abspath(target):
            if name.endswith((".exe", ".com")):
                # binutils takes the PE header's time from SOURCE_DATE_EPOCH.
                env = dict(os.environ, SOURCE_DATE_EPOCH=str(epoch))
                subprocess.run([args.strip, "-o", target + ".tmp", path], env=env, check=True)
                if args.sign:
                    subprocess.run(shlex.split(args.sign) + [target + ".tmp"], check=True)
                os.replace(target + ".tmp", target)
            elif name.endswith(".txt"):
                with open(path, "rb") as f:
                    data = f.read()
                if b"\r\n" not in data:
                    data = data.replace(b"\n", b"\r\n")
                with open(target + ".tmp", "wb") as f:
                    f.write(data)
                os.replace(target + ".tmp", target)
            else:
                shutil.copyfile(path, target)
        os.chmod(target, 0o644)
        os.utime(target, (epoch, epoch))
        staged.append(name)

    stamp = time.gmtime(epoch)[:6]
    tmp = args.zip + ".tmp"
    with zipfile.ZipFile(tmp, "w") as z:
        for entry in args.files:
            name = entry.partition("=")[0]
            info = zipfile.ZipInfo(name, date_time=stamp)
            # Unix, so that unzip gives the mode; without one it makes the files 0600.
            info.create_system = 3
            mode = 0o755 if name.endswith((".exe", ".com")) else 0o644
            info.external_attr = (stat.S_IFREG | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(args.stage, name), "rb") as f:
                z.writestr(info, f.read(), compresslevel=9)
    os.replace(tmp, args.zip)


if __name__ == "__main__":
    main()
