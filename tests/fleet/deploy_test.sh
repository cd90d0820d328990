#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The deploy playbook through the real ansible-playbook, apt and dpkg, against a local host
# and two hosts over real SSH (network namespaces, as in fleet_test.sh). Each host's package
# database and /usr are an overlay in a mount namespace of its own, whose writes go to a
# throw-away tmpfs: dpkg really installs there, and this machine stays as it was. The local
# host is the controller itself, run in such a namespace.
#   --check: nothing installed, every host would change; for real: the .deb installed and the
#   install-dates play after it answers from the installed program; a second run changes
#   nothing, and so does a --check then; a higher version upgrades, and again a second run
#   changes nothing.
#   deploy_test.sh QUILLON_EXE     (as root)
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

# A system of this machine's files whose writes vanish with its mount namespace
# (scratch_system, which the Debian package's installed test shares).
. "$(dirname "$0")/../support/scratch_system.sh"

# The playbook runs, in the controller's scratch system (see the end of the file).
runs() {
    local playbook=$here/../../fleet/deploy.yml
    export ANSIBLE_CONFIG=$tmp/ansible.cfg ANSIBLE_LOCAL_TEMP=$tmp/local ANSIBLE_NOCOLOR=1
    export ANSIBLE_SSH_CONTROL_PATH_DIR=$tmp/cp ANSIBLE_TIMEOUT=10 ANSIBLE_HOME=$tmp/home
    export ANSIBLE_SSH_ARGS="-o ControlMaster=no"
    : >"$ANSIBLE_CONFIG"
    mkdir -p "$tmp/run"

    # deploy NAME ARGS...: a run whose log is $tmp/NAME.log and whose recap is NAME.recap.
    deploy() {
        local name=$1 status=0
        shift
        (cd "$tmp/run" && timeout 300 ansible-playbook -i "$tmp/inventory.yml" "$playbook" "$@") \
            >"$tmp/$name.log" 2>&1 || status=$?
        [ "$status" = 0 ] || fail "$name: exit $status: $(tail -40 "$tmp/$name.log")"
        sed -n '/^PLAY RECAP/,$p' "$tmp/$name.log" | grep ' : ok=' >"$tmp/$name.recap" ||
            fail "$name: no recap: $(tail -40 "$tmp/$name.log")"
        echo "--- $name: ansible-playbook $*"
        cat "$tmp/$name.recap"
    }
    # changed NAME HOST COUNT: the host's changed= in the run's recap, which names nothing
    # rescued either: every host's question has its answer.
    changed() {
        grep -q "^$2 *: ok=[0-9]* *changed=$3 .*unreachable=0 *failed=0 .*rescued=0 " \
            "$tmp/$1.recap" ||
            fail "$1: $2 did not report changed=$3 and rescued=0: $(cat "$tmp/$1.recap")"
    }
    # installed VERSION: what dpkg says of quillon on every host ("" when it is not there).
    installed() {
        ansible -i "$tmp/inventory.yml" linux -o -m ansible.builtin.shell \
            -a 'dpkg-query -W -f="version=\${Version} status=\${db:Status-Abbrev}\n" quillon 2>/dev/null || echo version= status=none' \
            >"$tmp/installed.log" 2>&1 || fail "dpkg-query: $(cat "$tmp/installed.log")"
        for host in here ns-a ns-b; do
            grep -q "^$host | CHANGED | rc=0 | (stdout) version=$1 " "$tmp/installed.log" ||
                fail "$host: wanted quillon ${1:-absent}: $(cat "$tmp/installed.log")"
        done
        echo "every host: quillon ${1:-not installed}"
    }
    local first=$tmp/packages/quillon_1.0-1_$arch.deb second=$tmp/packages/quillon_1.1-1_$arch.deb

    # Each host's copy would change, and the table (on the first host's count) would be new.
    deploy check -e "quillon_deb=$first" --check
    for host in ns-a ns-b; do changed check "$host" 1; done
    changed check here 2
    installed ""
    [ ! -e "$tmp/run/install-dates.csv" ] || fail "--check wrote the table"

    deploy first -e "quillon_deb=$first"
    # The copy, the install, and for the first host the table too.
    for host in ns-a ns-b; do changed first "$host" 2; done
    changed first here 3
    installed 1.0-1
    [ ! -e /usr/local/bin/quillon ] || fail "a quillon in /usr/local/bin would be asked instead"

    # The table, from the installed program on each host's PATH.
    env -u DISPLAY /usr/bin/quillon --json >"$tmp/here.json"
    python3 - "$tmp/run/install-dates.csv" "$tmp/here.json" "${moments[@]}" <<'PY'
import csv, datetime, json, sys
table, here_json, moment_a, moment_b = sys.argv[1:]
rows = {row[0]: row for row in csv.reader(open(table, newline="", encoding="utf-8"))}
assert len(rows) == 4, rows
here = json.load(open(here_json))
assert rows["here"][1:3] == [here["install"]["local"], here["first_install"]["local"]], rows
for host, moment in (("ns-a", moment_a), ("ns-b", moment_b)):
    _, install, first, elapsed, source, error, utc = rows[host]
    assert error == "" and source == "machine_id", rows[host]
    for iso in (install, utc):
        assert int(datetime.datetime.fromisoformat(iso).timestamp()) == int(moment), rows[host]
PY
    echo "the table holds each host's own moment, from the installed program"

    deploy again -e "quillon_deb=$first"
    for host in here ns-a ns-b; do changed again "$host" 0; done
    ! grep -q 'changed=[1-9]' "$tmp/again.recap" || fail "the second run changed something"

    # A check run on a fleet at this version: nothing to install, and the table that the
    # programs' answers would give is the one there already.
    sha256sum "$tmp/run/install-dates.csv" >"$tmp/table.sum"
    deploy again-check -e "quillon_deb=$first" --check
    for host in here ns-a ns-b; do changed again-check "$host" 0; done
    sha256sum -c --quiet "$tmp/table.sum" || fail "--check changed the table"

    # A higher version: dpkg upgrades it in place; installing only, without the question.
    deploy upgrade-check -e "quillon_deb=$second" --skip-tags ask --check
    for host in here ns-a ns-b; do changed upgrade-check "$host" 1; done
    installed 1.0-1
    deploy upgrade -e "quillon_deb=$second" --skip-tags ask
    for host in here ns-a ns-b; do changed upgrade "$host" 2; done
    installed 1.1-1
    deploy upgrade-again -e "quillon_deb=$second" --skip-tags ask
    for host in here ns-a ns-b; do changed upgrade-again "$host" 0; done
    ! grep -q 'Run quillon --json' "$tmp/upgrade.log" || fail "--skip-tags ask still asked"

    # A package the controller does not have stops its hosts with an error, installing nothing.
    status=0
    (cd "$tmp/run" && ansible-playbook -i "$tmp/inventory.yml" "$playbook" --skip-tags ask \
        -e "quillon_deb=$tmp/packages/quillon_9.9-1_$arch.deb") >"$tmp/missing.log" 2>&1 ||
        status=$?
    [ "$status" != 0 ] && grep -q 'quillon_9.9-1' "$tmp/missing.log" ||
        fail "a missing .deb: exit $status: $(tail -20 "$tmp/missing.log")"
    installed 1.1-1
    echo "deploy playbook: ok"
}

if [ "${1:-}" = --runs ]; then
    shift
    . "$1"
    bash -c "$scratch_system" _ "$tmp/scratch-here"
    runs
    exit 0
fi

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
[ "$(id -u)" = 0 ] ||
    { echo "SKIP: the test hosts' namespaces, sshd and dpkg need root" >&2; exit 77; }
for tool in ansible-playbook ansible ip unshare ssh ssh-keygen /usr/sbin/sshd python3 timeout \
    dpkg dpkg-deb dpkg-query; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done
/usr/bin/python3 -c 'import apt' 2>/dev/null ||
    fail "python3-apt, which Ansible's apt module needs, is missing: run ./scripts/setup-debian.sh test"
if [ "$(stat -c %W /)" != 0 ] && [ "$(stat -c %W /)" != - ]; then
    echo "SKIP: / records its birth time here, which would be every test host's moment" >&2
    exit 77
fi
! dpkg-query -W quillon >/dev/null 2>&1 ||
    { echo "SKIP: quillon is installed on this machine, and would be on every test host" >&2
      exit 77; }

tmp=$(mktemp -d)
. "$here/ssh_hosts.sh"
cleanup() {
    ssh_hosts_cleanup
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Two versions of a package of the program under test, named as the release names its own.
arch=$(dpkg --print-architecture)
for version in 1.0-1 1.1-1; do
    root=$tmp/package-$version
    mkdir -p "$root/DEBIAN" "$root/usr/bin"
    cp "$exe" "$root/usr/bin/quillon"
    cat >"$root/DEBIAN/control" <<CONTROL
Package: quillon
Version: $version
Architecture: $arch
Maintainer: Brastel <soporte@brastel.example>
Description: shows when the operating system was installed
CONTROL
    mkdir -p "$tmp/packages"
    dpkg-deb --root-owner-group -Znone -b "$root" "$tmp/packages/quillon_${version}_$arch.deb" \
        >/dev/null
done

ssh_hosts_init
moments=(1273299354 1577880000)  # 2010-05-08 06:15:54 and 2020-01-01 12:00:00 UTC
for i in 1 2; do
    mkdir "$tmp/scratch$i"
    ssh_host_start "$i" "${moments[$((i - 1))]}" "$scratch_system" "$tmp/scratch$i"
done
ssh_hosts_wait

python3 - "$ssh_host_vars" "$(ssh_host_address 1)" "$(ssh_host_address 2)" \
    >"$tmp/inventory.yml" <<'PY'
import json, sys
ssh_vars, address_a, address_b = sys.argv[1:]
ssh = json.loads(ssh_vars)
local = {"ansible_connection": "local", "ansible_python_interpreter": "/usr/bin/python3"}
json.dump({"all": {"children": {"linux": {"hosts": {
    "here": local,
    "ns-a": dict(ssh, ansible_host=address_a),
    "ns-b": dict(ssh, ansible_host=address_b),
}}}}}, sys.stdout, indent=2)
PY

# The controller, and with it the local host, in a scratch system of its own.
mkdir "$tmp/scratch-here"
declare -p tmp here exe arch moments scratch_system >"$tmp/runs.env"
unshare --mount --propagation private bash "$0" --runs "$tmp/runs.env"
