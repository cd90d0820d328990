#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the per-machine Windows Installer package from the staged files with msitools:
wixl compiles quillon.wxs, then msibuild adds the system PATH entry (wixl 0.101 has no
Environment element) and fixes what would change from one build to the next. What the
package checks before it installs (Vista or later, by the registry's CurrentBuildNumber) is
the Condition in quillon.wxs, not here.

    msi.py --wxs quillon.wxs --stage DIR --arch win32|win64 --version 1.0.0 --icon ICO
           --out OUT.msi [--wixl WIXL] [--msibuild MSIBUILD]

The same staged files give the same package, byte for byte. The ProductCode is one per
version and architecture, so that a deployment tool can ask whether that version is
installed and a second install of it changes nothing; the PackageCode, which must differ
between any two different packages, is derived from the package's inputs. The summary's
times are SOURCE_DATE_EPOCH's, or the staged files' (stage.py gives them the commit's).
"""
import argparse
import hashlib
import os
import subprocess
import sys
import tempfile
import time
import uuid

# Every code of the package is a name-based UUID in this namespace.
NAMESPACE = uuid.UUID("9f3b6c1e-52d4-4a8e-8c07-6e1a2b3d4f50")
# The one UpgradeCode of every version and architecture.
UPGRADE_CODE = "5C2F8A61-3E0B-4D5A-9B7E-2A6D1C4F8E03"
STAGED = ["quillon.exe", "quillon.com", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt"]


def code(*parts):
    return str(uuid.uuid5(NAMESPACE, "/".join(parts))).upper()


def product_code(arch, version):
    return code("product", arch, version)


def run(cmd, cwd=None):
    out = subprocess.run(cmd, capture_output=True, text=True, cwd=cwd)
    if out.returncode != 0:
        sys.exit(f"{' '.join(cmd)} failed ({out.returncode}): {out.stderr.strip() or out.stdout.strip()}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--wxs")
    ap.add_argument("--stage")
    ap.add_argument("--arch", required=True, choices=["win32", "win64"])
    ap.add_argument("--version", required=True)
    ap.add_argument("--icon")
    ap.add_argument("--out")
    ap.add_argument("--wixl", default="wixl")
    ap.add_argument("--msibuild", default="msibuild")
    ap.add_argument("--faketime", default="faketime")
    ap.add_argument("--print-product-code", action="store_true",
                    help="print the ProductCode of this version and architecture, build nothing")
    args = ap.parse_args()
    if args.print_product_code:
        print("{" + product_code(args.arch, args.version) + "}")
        return
    if not (args.wxs and args.stage and args.icon and args.out):
        ap.error("--wxs, --stage, --icon and --out are needed to build")

    win64 = args.arch == "win64"
    inputs = hashlib.sha256()
    for path in [args.wxs, args.icon] + [os.path.join(args.stage, n) for n in STAGED]:
        with open(path, "rb") as f:
            inputs.update(hashlib.sha256(f.read()).digest())
    inputs.update(f"{args.arch} {args.version}".encode())
    if os.environ.get("SOURCE_DATE_EPOCH"):
        epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    else:
        epoch = int(os.stat(os.path.join(args.stage, "quillon.exe")).st_mtime)

    package_code = code("package", inputs.hexdigest())
    defines = {
        "ProductCode": product_code(args.arch, args.version),
        "UpgradeCode": UPGRADE_CODE,
        "ProgramComponent": code("component", args.arch, "program"),
        "Version": args.version,
        "Win64": "yes" if win64 else "no",
        "ProgramFilesFolder": "ProgramFiles64Folder" if win64 else "ProgramFilesFolder",
    }
    tmp = args.out + ".tmp"
    # wixl looks for the files the package holds by name, in one folder: links to them.
    with tempfile.TemporaryDirectory() as files:
        for path in [os.path.join(args.stage, n) for n in STAGED] + [args.icon]:
            os.symlink(os.path.abspath(path), os.path.join(files, os.path.basename(path)))
        # wixl writes the moment it runs into the summary: it is run at a fixed one.
        cmd = ["env", "TZ=UTC", args.faketime, "-f", time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(epoch)),
               args.wixl, "-a", "x64" if win64 else "x86", "-o", os.path.abspath(tmp)]
        for name, value in defines.items():
            cmd += ["-D", f"{name}={value}"]
        run(cmd + [os.path.abspath(args.wxs)], cwd=files)

    # The install folder at the end of the system PATH ('=' set, '-' taken out again on
    # removal, '*' the machine's variable; [~] keeps what PATH held), written and removed
    # by Windows Installer's standard actions at their usual places in the sequence.
    run([args.msibuild, tmp,
         "-q", "CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) "
               "NOT NULL LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) "
               "NOT NULL PRIMARY KEY `Environment`)",
         "-q", "INSERT INTO `Environment` (`Environment`, `Name`, `Value`, `Component_`) "
               "VALUES ('SystemPath', '=-*PATH', '[~];[INSTALLDIR]', 'Program')",
         "-q", "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) "
               "VALUES ('WriteEnvironmentStrings', 5200)",
         "-q", "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) "
               "VALUES ('RemoveEnvironmentStrings', 3300)",
         # The entry in Programs and Features names the folder, where fleet tools look for it.
         "-q", "INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) "
               "VALUES ('SetInstallLocation', 51, 'ARPINSTALLLOCATION', '[INSTALLDIR]')",
         "-q", "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) "
               "VALUES ('SetInstallLocation', 1001)",
         # wixl makes every shortcut an advertised one (its target the feature), which
         # Windows Installer may answer with a repair at each start: it points at the file.
         "-q", "UPDATE `Shortcut` SET `Target` = '[#quillon.exe]' WHERE `Shortcut` = 'StartMenu'",
         # One Quillon per machine: the other architecture's package of the same version
         # is replaced too, as a lower version is, so that the two never sit side by side
         # sharing the Start-menu entry: the upgrade row's maximum is made inclusive (0x200;
         # wixl ignores MajorUpgrade's AllowSameVersionUpgrades, and the attributes are part
         # of the row's key). The running package's own ProductCode is never a related
         # product, so installing it again stays a maintenance run.
         "-q", "DELETE FROM `Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'",
         "-q", "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, `ActionProperty`) "
               f"VALUES ('{{{UPGRADE_CODE}}}', '{args.version}', 513, 'WIX_UPGRADE_DETECTED')",
         # wixl gives the package a random PackageCode and English as its language.
         "-s", f"Quillon {args.version}", "Brastel", ("x64" if win64 else "Intel") + ";1034",
         "{" + package_code + "}"])
    os.utime(tmp, (epoch, epoch))
    os.replace(tmp, args.out)


if __name__ == "__main__":
    main()
