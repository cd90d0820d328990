#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds a release folder's SBOMs and its winget and Scoop manifests to the built files:
every digest, name, code and version they state is read again from the downloads
themselves, and each manifest carries the fields its format requires.

    release_check.py RELEASE_DIR VERSION win32=BUILD win64=BUILD
"""
import hashlib
import json
import os
import re
import subprocess
import sys
import zipfile

import yaml

faults = []


def check(condition, message):
    if not condition:
        faults.append(message)
    return condition


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def msi_properties(path):
    out = subprocess.run(["msiinfo", "export", path, "Property"], capture_output=True, text=True, check=True)
    return dict(line.split("\t", 1) for line in out.stdout.replace("\r", "").splitlines() if "\t" in line)


def main():
    release, version = sys.argv[1:3]
    builds = dict(entry.split("=", 1) for entry in sys.argv[3:])
    sums = {}
    with open(os.path.join(release, "SHA256SUMS")) as f:
        for line in f:
            digest, name = line.rstrip("\n").split("  ", 1)
            sums[name] = digest

    # The SBOMs: one per download, describing that file, listing what is linked into it.
    for name, digest in sums.items():
        path = os.path.join(release, name)
        check(sha256(path) == digest, f"SHA256SUMS: {name}")
        bom_path = path + ".cdx.json"
        if not check(os.path.isfile(bom_path), f"no SBOM for {name}"):
            continue
        with open(bom_path) as f:
            bom = json.load(f)
        component = bom["metadata"]["component"]
        check(component["hashes"] == [{"alg": "SHA-256", "content": digest}], f"{name}: the SBOM's digest")
        check(component["version"].split("-")[0] == version, f"{name}: the SBOM's version {component['version']}")
        check(component["licenses"] == [{"expression": "GPL-3.0-or-later"}], f"{name}: Quillon's licence")
        listed = {c["name"]: c for c in bom["components"]}
        for c in bom["components"]:
            check(c.get("version") and c.get("licenses") and c.get("purl"), f"{name}: {c['name']} lacks a version, licence or purl")
        m = re.fullmatch(r"quillon-.+-(win32|win64)(?:\.zip|-setup\.exe|\.msi)", name)
        if m:
            with open(os.path.join(builds[m.group(1)], "packages", "components.json")) as f:
                pieces = json.load(f)["components"]
            check(sorted(listed) == sorted(p["name"] for p in pieces),
                  f"{name}: the SBOM lists {sorted(listed)}, the link maps {[p['name'] for p in pieces]}")
            for p in pieces:
                c = listed.get(p["name"], {})
                package = p["debian"][0]
                check(c.get("version") == package["version"] and
                      c.get("purl", "").startswith(f"pkg:deb/debian/{package['package']}@"),
                      f"{name}: {p['name']} is not Debian's {package['package']} {package['version']}")
        elif name.endswith(".deb"):
            depends = subprocess.run(["dpkg-deb", "-f", path, "Depends"], capture_output=True, text=True,
                                     check=True).stdout
            wanted = sorted(clause.split("|")[0].split()[0] for clause in depends.split(","))
            check(sorted(listed) == wanted, f"{name}: the SBOM lists {sorted(listed)}, the .deb depends on {wanted}")
            for c in bom["components"]:
                check(c["purl"].startswith(f"pkg:deb/debian/{c['name']}@"), f"{name}: {c['name']}'s purl {c['purl']}")
            check(component["purl"].startswith(f"pkg:deb/debian/quillon@{version}-"), f"{name}: its own purl")
        else:
            check(not listed, f"{name}: the source links nothing in, yet its SBOM lists {sorted(listed)}")

    # winget: the three manifests of schema 1.12.0, their required fields, and the installers
    # as built.
    folder = os.path.join(release, "winget", "manifests", "b", "Brastel", "Quillon", version)
    manifests = {}
    for kind, file in (("version", "Brastel.Quillon.yaml"), ("defaultLocale", "Brastel.Quillon.locale.es-ES.yaml"),
                       ("installer", "Brastel.Quillon.installer.yaml")):
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            text = f.read()
        check(f"$schema=https://aka.ms/winget-manifest.{kind}.1.12.0.schema.json" in text, f"{file}: no schema line")
        manifests[kind] = yaml.safe_load(text)
    required = {
        "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType", "ManifestVersion"],
        "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher", "PackageName",
                          "License", "ShortDescription", "ManifestType", "ManifestVersion"],
        "installer": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType", "ManifestVersion"],
    }
    identifier = re.compile(r'^[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}$')
    for kind, fields in required.items():
        m = manifests[kind]
        for field in fields:
            check(field in m and m[field] not in ("", None, []), f"winget {kind}: no {field}")
        check(m.get("ManifestType") == kind and m.get("ManifestVersion") == "1.12.0", f"winget {kind}: type or schema")
        check(m.get("PackageIdentifier") == "Brastel.Quillon" and identifier.match(m["PackageIdentifier"]),
              f"winget {kind}: identifier")
        check(m.get("PackageVersion") == version, f"winget {kind}: version {m.get('PackageVersion')!r}")
    check(manifests["version"]["DefaultLocale"] == manifests["defaultLocale"]["PackageLocale"], "winget: the locales")
    check(3 <= len(manifests["defaultLocale"]["ShortDescription"]) <= 256, "winget: ShortDescription's length")
    installer = manifests["installer"]
    check(installer.get("Commands") == ["quillon"], f"winget: Commands {installer.get('Commands')}")
    seen = set()
    for entry in installer["Installers"]:
        arch = {"x86": "win32", "x64": "win64"}.get(entry.get("Architecture"))
        kind = entry.get("InstallerType")
        if not check(arch in builds and kind in ("nullsoft", "msi"), f"winget: installer {entry}"):
            continue
        seen.add((arch, kind))
        name = f"quillon-{version}-{arch}" + ("-setup.exe" if kind == "nullsoft" else ".msi")
        built = os.path.join(builds[arch], "packages", name)
        check(entry["InstallerUrl"].endswith("/" + name), f"winget {arch} {kind}: url {entry['InstallerUrl']}")
        check(re.fullmatch(r"[0-9A-F]{64}", entry["InstallerSha256"]) and
              entry["InstallerSha256"].lower() == sha256(built), f"winget {arch} {kind}: SHA-256 is not {name}'s")
        if kind == "nullsoft":
            check(entry.get("Scope") == "user" and entry.get("InstallerSwitches", {}).get("Silent") == "/S",
                  f"winget {arch} nullsoft: scope or silent switch")
        else:
            props = msi_properties(built)
            apps = entry.get("AppsAndFeaturesEntries", [{}])[0]
            check(entry.get("Scope") == "machine", f"winget {arch} msi: scope")
            check(entry.get("ProductCode") == props["ProductCode"] == apps.get("ProductCode"),
                  f"winget {arch} msi: ProductCode is not the MSI's {props['ProductCode']}")
            check(apps.get("UpgradeCode") == props["UpgradeCode"], f"winget {arch} msi: UpgradeCode")
            check(apps.get("DisplayVersion") == props["ProductVersion"] == version, f"winget {arch} msi: version")
    check(seen == {(a, k) for a in builds for k in ("nullsoft", "msi")}, f"winget: installers {sorted(seen)}")

    # Scoop: the zip of each architecture, the console companion as the command, the window
    # in the Start menu.
    with open(os.path.join(release, "scoop", "quillon.json"), encoding="utf-8") as f:
        scoop = json.load(f)
    for field in ("version", "description", "homepage", "license"):
        check(scoop.get(field), f"scoop: no {field}")
    check(scoop.get("version") == version, "scoop: version")
    for arch, key in (("win32", "32bit"), ("win64", "64bit")):
        if arch not in builds:
            continue
        name = f"quillon-{version}-{arch}.zip"
        built = os.path.join(builds[arch], "packages", name)
        entry = scoop.get("architecture", {}).get(key, {})
        check(entry.get("url", "").endswith("/" + name), f"scoop {key}: url")
        check(entry.get("hash") == sha256(built), f"scoop {key}: hash is not {name}'s")
        with zipfile.ZipFile(built) as z:
            inside = set(z.namelist())
        for target, *_ in scoop.get("bin", []) + scoop.get("shortcuts", []):
            check(target in inside, f"scoop: {target} is not in {name}")
        auto = scoop.get("autoupdate", {}).get("architecture", {}).get(key, {}).get("url", "")
        check(auto.replace("$version", version) == entry.get("url"), f"scoop {key}: autoupdate url {auto}")
    check(scoop.get("bin") == [["quillon.com", "quillon"]], f"scoop: bin {scoop.get('bin')}")
    check(scoop.get("shortcuts") == [["quillon.exe", "Quillon"]], f"scoop: shortcuts {scoop.get('shortcuts')}")
    check(scoop.get("autoupdate", {}).get("hash", {}).get("url", "").endswith("/SHA256SUMS"), "scoop: autoupdate hash")

    if faults:
        sys.exit("release_check:\n  " + "\n  ".join(faults))
    print(f"release_check: {len(sums)} downloads, their SBOMs, 3 winget manifests and the Scoop manifest "
          "agree with the built files")


if __name__ == "__main__":
    main()
