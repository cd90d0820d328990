#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a mount namespace of its own where this Linux system's install moment is
# the given count of seconds since 1970: /etc/machine-id's time is that moment and the
# installer's records are hidden. Needs root, or user namespaces (unshare -r), and a root
# folder whose filesystem records no birth time (which would come first).
#   with_install_moment.sh SECONDS COMMAND [ARGS...]
set -euo pipefail
if [ "${1:-}" = --inside ]; then
    shift
    moment=$1 scratch=$2
    shift 2
    cp /etc/machine-id "$scratch/machine-id"
    touch -d "@$moment" "$scratch/machine-id"
    mount --bind "$scratch/machine-id" /etc/machine-id
    # /var/log/installer and /var/log/anaconda would come before the machine id.
    mount -t tmpfs -o size=1m quillon-log /var/log
    exec "$@"
fi

moment=$1
shift
command -v unshare >/dev/null ||
    { echo "FAIL: unshare is missing: run ./scripts/setup-debian.sh test" >&2; exit 1; }
if [ "$(stat -c %W /)" != 0 ] && [ "$(stat -c %W /)" != - ]; then
    echo "SKIP: / records its birth time here, which comes before the machine id" >&2
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
as_root=()
[ "$(id -u)" = 0 ] || as_root=(--map-root-user)
status=0
unshare "${as_root[@]}" --mount --propagation private \
    bash "$0" --inside "$moment" "$scratch" "$@" || status=$?
exit $status
