#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gathers a release into one folder: every download, a CycloneDX SBOM for each, the winget
and Scoop manifests, SHA256SUMS over the downloads and, with a key, its detached OpenPGP
signature. Every fact in them is read from the built files (their names, their SHA-256, the
MSI's codes, the .deb's dependencies), so nothing is typed twice.

    release.py --out DIR --version 1.0.0 --download-url URL --date YYYY-MM-DD
               --windows win32=BUILD --windows win64=BUILD --deb FILE.deb --source FILE.tar.gz
               [--key KEY.asc --passphrase-env VARIABLE] [--gpg gpg]

Each Windows BUILD folder holds packages/ (the zip, the installer, the MSI and
components.json, the run-time pieces that notices.py found in the link maps). The key is an
exported OpenPGP secret key; its passphrase is read from the environment variable named and
handed to gpg through a pipe, never on a command line or in any output. The same inputs give
the same files, byte for byte, but for the signature.
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "windows"))
import msi  # noqa: E402  (the MSI's ProductCode and UpgradeCode)

PUBLISHER = "Brastel"
HOMEPAGE = "https://www.brastel.example/"
LICENCE = "GPL-3.0-or-later"
SUMMARY = "Shows when the operating system was installed and how long ago"
WINGET_ID = "Brastel.Quillon"
MANIFEST_VERSION = "1.12.0"
# SBOM serial numbers are name-based in this namespace, from the download's digest.
SBOM_NAMESPACE = uuid.UUID("3b8f0d52-6c1a-4e07-9a4d-5f2e8c7b1a90")
WINGET_ARCH = {"win32": "x86", "win64": "x64"}
SCOOP_ARCH = {"win32": "32bit", "win64": "64bit"}


def fail(message):
    sys.exit(f"release: {message}")


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = f"{path}.tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)


def write_json(path, data):
    write(path, json.dumps(data, indent=2, ensure_ascii=False) + "\n")


def run(cmd, **kw):
    out = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if out.returncode != 0:
        fail(f"{cmd[0]} {cmd[1] if len(cmd) > 1 else ''} failed ({out.returncode}): {out.stderr.strip()}")
    return out.stdout


# --- SBOMs ----------------------------------------------------------------------------

SPDX_EXPRESSION = re.compile(r"^[A-Za-z0-9.+-]+( (AND|OR|WITH) [A-Za-z0-9.+-]+)*$")


def licences(text):
    """CycloneDX's licence list: an SPDX expression where the text is one, else its name."""
    if SPDX_EXPRESSION.match(text):
        return [{"expression": text}]
    return [{"license": {"name": text}}]


def deb_purl(package, version, architecture):
    return (f"pkg:deb/debian/{package}@{urllib.parse.quote(version, safe='')}"
            f"?arch={architecture}&distro=debian-12")


def sbom(download, version, epoch, program, components):
    digest = sha256(download)
    return {
        "bomFormat": "CycloneDX",
        "specVersion": "1.5",
        "serialNumber": f"urn:uuid:{uuid.uuid5(SBOM_NAMESPACE, digest)}",
        "version": 1,
        "metadata": {
            "timestamp": time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(epoch)),
            "tools": {"components": [{"type": "application", "name": "release.py",
                                      "group": "quillon", "version": version}]},
            "component": dict(program, hashes=[{"alg": "SHA-256", "content": digest}]),
            "supplier": {"name": PUBLISHER, "url": [HOMEPAGE]},
        },
        "components": components,
        "dependencies": [{"ref": program["bom-ref"], "dependsOn": [c["bom-ref"] for c in components]}]
        + [{"ref": c["bom-ref"], "dependsOn": []} for c in components],
    }


def quillon(version, kind, purl, name):
    return {"type": "application", "bom-ref": purl, "supplier": {"name": PUBLISHER},
            "name": "quillon", "version": version, "description": f"Quillon, {kind}: {name}",
            "licenses": licences(LICENCE), "purl": purl,
            "externalReferences": [{"type": "website", "url": HOMEPAGE}]}


def windows_components(components_json):
    with open(components_json, encoding="utf-8") as f:
        pieces = json.load(f)["components"]
    found = []
    for piece in pieces:
        if not piece["debian"]:
            fail(f"{components_json}: {piece['name']} comes from no Debian package")
        first, *rest = piece["debian"]
        purl = deb_purl(first["package"], first["version"], first["architecture"])
        component = {"type": "library", "bom-ref": f"{piece['name']}:{purl}", "name": piece["name"],
                     "version": first["version"], "description": f"{piece['description']} "
                     f"({', '.join(piece['files'])}), statically linked into quillon.exe and quillon.com",
                     "scope": "required",
                     "licenses": licences(piece["licence"].replace("(see below)", "(see THIRD-PARTY-NOTICES.txt)")),
                     "purl": purl}
        if rest:
            component["pedigree"] = {"ancestors": [
                {"type": "library", "name": p["package"], "version": p["version"],
                 "purl": deb_purl(p["package"], p["version"], p["architecture"])} for p in rest]}
        found.append(component)
    return found


# Packages the .deb needs whose copyright files are not machine-readable: their licences as
# those files state them.
DEB_LICENCES = {
    "libc6": "LGPL-2.1-or-later",
    "libgcc-s1": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "libstdc++6": "GPL-3.0-or-later WITH GCC-exception-3.1",
}


def copyright_licences(package):
    """The licence names of a machine-readable Debian copyright file, else a pointer to it."""
    if package in DEB_LICENCES:
        return DEB_LICENCES[package]
    path = f"/usr/share/doc/{package}/copyright"
    names = []
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return f"see {path}"
    if text.startswith("Format:"):
        for m in re.finditer(r"^License: *(\S.*)$", text, re.MULTILINE):
            name = m.group(1).strip()
            if name not in names:
                names.append(name)
    return " AND ".join(f"({n})" if " " in n else n for n in names) if names else f"see {path}"


def deb_dependencies(deb):
    """Each package the .deb depends on, with the version and architecture installed here,
    where it was built and tested."""
    depends = run(["dpkg-deb", "-f", deb, "Depends"]).strip()
    architecture = run(["dpkg-deb", "-f", deb, "Architecture"]).strip()
    found = []
    for clause in depends.split(","):
        # An alternative names the first choice, which the build had.
        name = clause.split("|")[0].strip().split()[0].split(":")[0]
        # The package of the .deb's architecture where several are installed (libc6:i386 for Wine).
        for query in (f"{name}:{architecture}", name):
            out = subprocess.run(["dpkg-query", "-W", "-f", "${Version} ${Architecture}\n", query],
                                 capture_output=True, text=True)
            if out.returncode == 0 and out.stdout.strip():
                break
        else:
            fail(f"{deb} depends on {name}, which this machine does not have installed")
        version, package_architecture = out.stdout.splitlines()[0].split()
        licence = copyright_licences(name)
        purl = deb_purl(name, version, package_architecture)
        found.append({"type": "library", "bom-ref": purl, "name": name, "version": version,
                      "description": f"Debian package; the .deb asks for: {clause.strip()}",
                      "scope": "required", "licenses": [{"license": {"name": licence}}]
                      if not SPDX_EXPRESSION.match(licence) else [{"expression": licence}],
                      "purl": purl})
    return found


# --- winget and Scoop -----------------------------------------------------------------

def yaml_value(value):
    text = str(value)
    # Numbers, versions and dates stay strings: YAML would read them as numbers and dates.
    if re.fullmatch(r"[A-Za-z][A-Za-z0-9 ._/:+()-]*", text) \
            and ": " not in text and not text.endswith(":"):
        return text
    return json.dumps(text, ensure_ascii=False)


def yaml(kind, fields):
    """A winget manifest: YAML of maps, lists and scalars, with its schema named first."""
    def mapping(value, indent):
        lines = []
        for key, item in value.items():
            if isinstance(item, dict):
                lines += [f"{' ' * indent}{key}:"] + mapping(item, indent + 2)
            elif isinstance(item, list):
                lines += [f"{' ' * indent}{key}:"] + sequence(item, indent + 2)
            else:
                lines.append(f"{' ' * indent}{key}: {yaml_value(item)}")
        return lines

    def sequence(items, indent):
        lines = []
        for item in items:
            if isinstance(item, dict):
                block = mapping(item, indent + 2)
                lines += [f"{' ' * indent}- {block[0].lstrip()}"] + block[1:]
            else:
                lines.append(f"{' ' * indent}- {yaml_value(item)}")
        return lines

    head = [f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{kind}.{MANIFEST_VERSION}.schema.json",
            "# Written by packaging/release.py from the built files.", ""]
    return "\n".join(head + mapping(fields, 0)) + "\n"


def winget(out, version, date, windows):
    base = {"PackageIdentifier": WINGET_ID, "PackageVersion": version}
    folder = os.path.join(out, "winget", "manifests", "b", "Brastel", "Quillon", version)
    write(os.path.join(folder, f"{WINGET_ID}.yaml"), yaml("version", dict(
        base, DefaultLocale="es-ES", ManifestType="version", ManifestVersion=MANIFEST_VERSION)))
    write(os.path.join(folder, f"{WINGET_ID}.locale.es-ES.yaml"), yaml("defaultLocale", dict(
        base, PackageLocale="es-ES", Publisher=PUBLISHER, PublisherUrl=HOMEPAGE,
        PackageName="Quillon", PackageUrl=HOMEPAGE, License=LICENCE,
        ShortDescription="Muestra cuándo se instaló el sistema operativo y cuánto tiempo ha pasado desde entonces.",
        Moniker="quillon", Tags=["install-date", "system-information"],
        ReleaseNotesUrl=f"{HOMEPAGE}quillon/{version}/",
        ManifestType="defaultLocale", ManifestVersion=MANIFEST_VERSION)))
    installers = []
    for arch, files in windows.items():
        # The per-user installer (NSIS, silent with /S) and the per-machine MSI.
        installers.append({"Architecture": WINGET_ARCH[arch], "InstallerType": "nullsoft", "Scope": "user",
                           "InstallerUrl": files["setup_url"], "InstallerSha256": files["setup_sha256"].upper(),
                           # The installer's Programs and Features key (quillon.nsi).
                           "ProductCode": "Quillon",
                           "InstallerSwitches": {"Silent": "/S", "SilentWithProgress": "/S"}})
        installers.append({"Architecture": WINGET_ARCH[arch], "InstallerType": "msi", "Scope": "machine",
                           "InstallerUrl": files["msi_url"], "InstallerSha256": files["msi_sha256"].upper(),
                           "ProductCode": files["product_code"],
                           "AppsAndFeaturesEntries": [{"DisplayName": "Quillon", "Publisher": PUBLISHER,
                                                       "DisplayVersion": version,
                                                       "ProductCode": files["product_code"],
                                                       "UpgradeCode": files["upgrade_code"]}]})
    write(os.path.join(folder, f"{WINGET_ID}.installer.yaml"), yaml("installer", dict(
        base, MinimumOSVersion="6.0.6000.0", UpgradeBehavior="install", Commands=["quillon"],
        ReleaseDate=date, Installers=installers,
        ManifestType="installer", ManifestVersion=MANIFEST_VERSION)))


def scoop(out, version, download_url, windows):
    # The folder of every release, where this one's is under its version.
    releases = download_url.split(f"/{version}/")[0] + "/" if f"/{version}/" in download_url else download_url
    # A shim named quillon runs the console companion, so a prompt waits for it; the
    # Start-menu shortcut starts the window.
    manifest = {
        "version": version,
        "description": SUMMARY,
        "homepage": HOMEPAGE,
        "license": LICENCE,
        "architecture": {SCOOP_ARCH[arch]: {"url": files["zip_url"], "hash": files["zip_sha256"]}
                         for arch, files in windows.items()},
        "bin": [["quillon.com", "quillon"]],
        "shortcuts": [["quillon.exe", "Quillon"]],
        "checkver": {"url": releases, "regex": r"quillon-([\d.]+)-win64\.zip"},
        "autoupdate": {
            "architecture": {SCOOP_ARCH[arch]: {"url": files["zip_url"].replace(version, "$version")}
                             for arch, files in windows.items()},
            "hash": {"url": f"{download_url.rstrip('/').replace(version, '$version')}/SHA256SUMS"},
        },
    }
    write_json(os.path.join(out, "scoop", "quillon.json"), manifest)


# --- sums and signature ---------------------------------------------------------------

def sign(out, gpg, key, passphrase_env):
    passphrase = os.environ.get(passphrase_env)
    if passphrase is None:
        fail(f"the environment variable {passphrase_env} holds no passphrase for {key}")
    home = tempfile.mkdtemp(prefix="quillon-release-gnupg-")
    env = dict(os.environ, GNUPGHOME=home)
    env.pop(passphrase_env, None)
    try:
        os.chmod(home, 0o700)
        common = [gpg, "--batch", "--no-tty", "--quiet", "--pinentry-mode", "loopback", "--passphrase-fd", "0"]
        for step in (["--import", key],
                     ["--armor", "--detach-sign", "--output", os.path.join(out, "SHA256SUMS.asc.tmp"),
                      os.path.join(out, "SHA256SUMS")]):
            done = subprocess.run(common + step, input=passphrase + "\n", capture_output=True, text=True, env=env)
            if done.returncode != 0:
                # gpg's own message names no passphrase; it is shown without the input.
                fail(f"gpg {step[0]} failed ({done.returncode}): {done.stderr.strip()}")
        os.replace(os.path.join(out, "SHA256SUMS.asc.tmp"), os.path.join(out, "SHA256SUMS.asc"))
    finally:
        subprocess.run(["gpgconf", "--kill", "gpg-agent"], env=env, capture_output=True)
        shutil.rmtree(home, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--version", required=True)
    ap.add_argument("--download-url", required=True, help="where the downloads are published, a folder")
    ap.add_argument("--date", required=True, help="the release date, YYYY-MM-DD")
    ap.add_argument("--windows", action="append", default=[], help="ARCH=BUILD_DIR, win32 or win64")
    ap.add_argument("--deb")
    ap.add_argument("--source")
    ap.add_argument("--key")
    ap.add_argument("--passphrase-env", default="QUILLON_RELEASE_PASSPHRASE")
    ap.add_argument("--gpg", default="gpg")
    args = ap.parse_args()
    if not re.fullmatch(r"\d+\.\d+\.\d+", args.version):
        fail(f"{args.version!r} is not a version MAJOR.MINOR.PATCH")
    url = args.download_url.rstrip("/") + "/"
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH") or time.mktime(time.strptime(args.date, "%Y-%m-%d")))

    out = args.out
    if os.path.exists(out):
        shutil.rmtree(out)
    os.makedirs(out)
    downloads = []

    def take(path):
        if not os.path.isfile(path):
            fail(f"{path}: no such download")
        target = os.path.join(out, os.path.basename(path))
        shutil.copyfile(path, target)
        os.utime(target, (epoch, epoch))
        downloads.append(target)
        return target

    windows = {}
    for entry in args.windows:
        arch, _, build = entry.partition("=")
        if arch not in WINGET_ARCH:
            fail(f"--windows {entry}: the architecture is win32 or win64")
        packages = os.path.join(build, "packages")
        name = f"quillon-{args.version}-{arch}"
        components = windows_components(os.path.join(packages, "components.json"))
        files = {}
        for kind, suffix, what in (("zip", ".zip", "zip"), ("setup", "-setup.exe", "installer"),
                                   ("msi", ".msi", "Windows Installer package")):
            path = take(os.path.join(packages, name + suffix))
            files[f"{kind}_sha256"] = sha256(path)
            files[f"{kind}_url"] = url + os.path.basename(path)
            purl = f"pkg:generic/brastel/quillon@{args.version}?download_url={urllib.parse.quote(files[kind + '_url'], safe='')}"
            write_json(path + ".cdx.json", sbom(path, args.version, epoch,
                                                quillon(args.version, f"Windows {arch} {what}", purl,
                                                        os.path.basename(path)), components))
        files["product_code"] = "{" + msi.product_code(arch, args.version) + "}"
        files["upgrade_code"] = "{" + msi.UPGRADE_CODE + "}"
        windows[arch] = files

    if args.deb:
        path = take(args.deb)
        fields = {f: run(["dpkg-deb", "-f", path, f]).strip() for f in ("Package", "Version", "Architecture")}
        if not fields["Version"].startswith(args.version + "-"):
            fail(f"{path} is version {fields['Version']}, not a package of {args.version}")
        purl = deb_purl(fields["Package"], fields["Version"], fields["Architecture"])
        program = quillon(fields["Version"], "Debian package", purl, os.path.basename(path))
        write_json(path + ".cdx.json", sbom(path, args.version, epoch, program, deb_dependencies(path)))
    if args.source:
        path = take(args.source)
        purl = f"pkg:generic/brastel/quillon@{args.version}?download_url={urllib.parse.quote(url + os.path.basename(path), safe='')}"
        program = dict(quillon(args.version, "source code", purl, os.path.basename(path)), type="application")
        write_json(path + ".cdx.json", sbom(path, args.version, epoch, program, []))

    if windows:
        winget(out, args.version, args.date, windows)
        scoop(out, args.version, url, windows)

    sums = "".join(f"{sha256(p)}  {os.path.basename(p)}\n" for p in sorted(downloads))
    write(os.path.join(out, "SHA256SUMS"), sums)
    if args.key:
        sign(out, args.gpg, args.key, args.passphrase_env)
    print(f"release: {len(downloads)} downloads, their SBOMs, SHA256SUMS"
          f"{' and its signature' if args.key else ''} in {out}")


if __name__ == "__main__":
    main()
