#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's --json in two container-like roots, each a private mount namespace that
# vanishes with it: an overlay of this machine's root, as Docker and Podman make, and a tmpfs
# with this machine's folders bound in, as bubblewrap makes. Both roots are born during the
# run; their birth is no install, so the answer is the next source's, the one this machine
# gives where its own root does not answer.
#   container_root_test.sh QUILLON_EXE     (as root)
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
exe=$(realpath "$1")
python=/usr/bin/python3
[ "$(id -u)" = 0 ] || { echo "SKIP: mount namespaces need root"; exit 77; }
unshare --mount true 2>/dev/null || { echo "SKIP: unshare --mount is refused here"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Runs in the new namespace: $1 the kind of root, $2 a folder for it, $3 the program. The
# program's folder is bound in at its own path, wherever the build tree is mounted.
container='
set -e
kind=$1 top=$2 exe=$3
mount -t tmpfs quillon-container "$top"
root=$top/root
mkdir "$root"
if [ "$kind" = overlay ]; then
    mkdir "$top/upper" "$top/work"
    mount -t overlay -o "lowerdir=/,upperdir=$top/upper,workdir=$top/work" quillon-container "$root"
else
    for dir in usr etc var; do
        mkdir "$root/$dir"
        mount --rbind "/$dir" "$root/$dir"
    done
    for name in bin sbin lib lib32 lib64 libx32; do
        if [ -L "/$name" ]; then ln -s "$(readlink "/$name")" "$root/$name"
        elif [ -d "/$name" ]; then mkdir "$root/$name" && mount --rbind "/$name" "$root/$name"
        fi
    done
    mkdir "$root/tmp"
fi
mkdir -p "$root/proc" "$root/dev" "$root$(dirname "$exe")"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --bind "$(dirname "$exe")" "$root$(dirname "$exe")"
echo "root on $(stat -f -c %T "$root"), born $(stat -c %w "$root")" >&2
exec chroot "$root" env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --json'

# source SECONDS of a JSON answer.
fields() {
    "$python" -c 'import json, sys; a = json.load(open(sys.argv[1]))["install"]
print(a["source"], a["seconds"])' "$1"
}

env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --json >"$tmp/here.json" || fail "quillon --json here"
here=$(fields "$tmp/here.json")
echo "this machine: $here"
for kind in overlay tmpfs; do
    mkdir "$tmp/$kind"
    status=0
    unshare --mount --propagation private bash -c "$container" _ "$kind" "$tmp/$kind" "$exe" \
        >"$tmp/$kind.json" 2>"$tmp/$kind.err" || status=$?
    cat "$tmp/$kind.err"
    [ "$status" = 0 ] || fail "$kind root: exit $status: $(cat "$tmp/$kind.err")"
    inside=$(fields "$tmp/$kind.json")
    echo "$kind root: $inside"
    case $inside in
        root_birth\ *) fail "$kind root: the container's own root answered: $inside" ;;
    esac
    # Where this machine's root does not answer either, the same files give the same answer.
    case $here in
        root_birth\ *) ;;
        *) [ "$inside" = "$here" ] || fail "$kind root: $inside, this machine: $here" ;;
    esac
done
echo "both container roots: the answer after the root's"
