# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that install a package for real. Defines scratch_system, a script
# that makes, in the caller's private mount namespace, a system of this machine's files
# whose writes vanish with that namespace: an overlay on the package database, the caches
# and /usr, and on any further folders named, the writable layers on a tmpfs at TMPFS_DIR.
#   unshare --mount --propagation private bash -c "$scratch_system" _ TMPFS_DIR [FOLDER...]
# shellcheck disable=SC2016
scratch_system='
set -e
scratch=$1
shift
mount -t tmpfs -o size=1g quillon-scratch "$scratch"
for dir in usr var/lib var/cache "$@"; do
    mkdir -p "$scratch/$dir.upper" "$scratch/$dir.work"
    mount -t overlay -o "lowerdir=/$dir,upperdir=$scratch/$dir.upper,workdir=$scratch/$dir.work" \
        quillon-scratch "/$dir"
done'
