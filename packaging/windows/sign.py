#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Signs Windows files in place with osslsigncode: Authenticode, SHA-256, with an RFC 3161
time stamp when a stamping address is given.

    sign.py --osslsigncode TOOL --pkcs12 FILE.p12 --password-env NAME [--timestamp URL] FILE...

The certificate's password is read from the environment variable NAME, so that it is never
written into the build tree, a command line or a log: it reaches osslsigncode through a
pipe. A file is replaced only once its signed copy is complete.
"""
import argparse
import os
import subprocess
import sys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--osslsigncode", default="osslsigncode")
    ap.add_argument("--pkcs12", required=True)
    ap.add_argument("--password-env", required=True)
    ap.add_argument("--timestamp")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    password = os.environ.get(args.password_env)
    if password is None:
        sys.exit(f"sign.py: the environment variable {args.password_env} holds no password "
                 f"for {args.pkcs12}")
    for path in args.files:
        signed = path + ".signed"
        cmd = [args.osslsigncode, "sign", "-pkcs12", args.pkcs12, "-readpass", "/dev/stdin",
               "-h", "sha256", "-n", "Quillon", "-i", "https://www.brastel.example/"]
        if args.timestamp:
            cmd += ["-ts", args.timestamp]
        cmd += ["-in", path, "-out", signed]
        if os.path.exists(signed):
            os.remove(signed)
        out = subprocess.run(cmd, input=password + "\n", capture_output=True, text=True)
        if out.returncode != 0:
            if os.path.exists(signed):
                os.remove(signed)
            sys.exit(f"sign.py: signing {path} failed: {out.stderr.strip() or out.stdout.strip()}")
        os.chmod(signed, os.stat(path).st_mode & 0o777)
        os.replace(signed, path)
        print(f"signed {path}")


if __name__ == "__main__":
    main()
