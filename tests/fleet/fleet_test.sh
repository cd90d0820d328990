#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The fleet playbook through the real ansible-playbook. The inventory holds local hosts (the
# real program, a program path that does not exist, a program that fails with quotes, commas
# and template text in its message, one that answers something other than the JSON object, a
# host in neither group), one that fails without a word, one whose clock stands before its
# install moment, a Windows host whose WinRM port is closed, two hosts named with template
# text (a lookup that would touch a file, and "{{ 6*7 }}"), and two hosts reached
# over real SSH: each a network namespace of this machine with an sshd of its own on its own
# address, in a mount namespace where the system's install moment is its own. The table must
# hold one row per host under its literal name, each with that host's moment or its error,
# and parse as CSV.
#   fleet_test.sh QUILLON_EXE     (as root)
set -euo pipefail
exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
playbook=$here/../../fleet/install-dates.yml
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] ||
    { echo "SKIP: the test hosts' network namespaces and sshd need root" >&2; exit 77; }
for tool in ansible-playbook ansible ip unshare ssh ssh-keygen /usr/sbin/sshd python3 timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done
if [ "$(stat -c %W /)" != 0 ] && [ "$(stat -c %W /)" != - ]; then
    echo "SKIP: / records its birth time here, which would be every test host's moment" >&2
    exit 77
fi

tmp=$(mktemp -d)
. "$here/ssh_hosts.sh"
cleanup() {
    local pid
    if [ -f "$tmp/hung.pid" ]; then
        while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$tmp/hung.pid"
    fi
    ssh_hosts_cleanup
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The SSH hosts, each with its install moment and the program on its PATH. Their system and
# root's shell start-up files, as they are here, leave a mark when a login runs them: the
# test hosts' sessions must have a start-up of their own, whatever this machine's does (a
# .bashrc that waits would stall every login).
ssh_hosts_init
block=$ssh_block
# Another run that tries this block at the same time gets one of its own.
other=$(ssh_links=() && ssh_claim_block "$block" && ip link delete "qfleet$ssh_block" &&
    echo "$ssh_block") || true
[ -n "$other" ] && [ "$other" != "$block" ] ||
    fail "a second run would share 198.18.$block.0/24 (${other:-no block})"
cat >"$tmp/marking-startup" <<SH
echo "\${BASH_SOURCE:-\$0}" >>"$tmp/startup-ran"
SH
moments=(0 1273299354 1577880000)  # 2010-05-08 06:15:54 and 2020-01-01 12:00:00 UTC
for i in 1 2; do
    ssh_host_start "$i" "${moments[$i]}" '
set -e
for file in /etc/profile /etc/bash.bashrc ~root/.profile ~root/.bashrc; do
    [ ! -e "$file" ] || mount --bind "$2" "$file"
done
mount -t tmpfs -o size=1m quillon-bin /usr/local/bin
ln -s "$1" /usr/local/bin/quillon' "$exe" "$tmp/marking-startup"
done
ssh_hosts_wait

# A program that fails, and one that answers nonsense: their words are data, never templates.
mkdir "$tmp/fake programs"
cat >"$tmp/fake programs/failing, \"quillon\"" <<SH
#!/bin/sh
echo '=1+2, "entre comillas", {{ lookup("ansible.builtin.pipe", "touch $tmp/pwned") }}' >&2
exit 1
SH
cat >"$tmp/fake programs/babbling" <<SH
#!/bin/sh
echo '{"install": {"local": "{{ lookup(\"ansible.builtin.pipe\", \"touch $tmp/pwned\") }}"}}'
SH
# One that fails without a word, whose exit status is then all there is to say.
cat >"$tmp/fake programs/silent" <<SH
#!/bin/sh
exit 4
SH
# A host whose clock stands before its install moment: the elapsed time starts with a minus,
# which a spreadsheet takes for a formula like any other field.
cat >"$tmp/fake programs/early" <<SH
#!/bin/sh
echo '{"install": {"local": "2026-03-01T10:00:00+01:00", "utc": "2026-03-01T09:00:00Z",
                   "source": "machine_id"},
       "first_install": {"local": "2026-03-01T10:00:00+01:00"},
       "elapsed": {"years": -3, "months": -5, "days": -21}}'
SH
# One that never ends, which Ansible's timeout leaves running: the clean-up ends it, once for
# each run that asked it.
cat >"$tmp/fake programs/hung" <<SH
#!/bin/sh
echo \$\$ >>"$tmp/hung.pid"
exec sleep 120
SH
chmod +x "$tmp/fake programs/"*

# A WinRM port nobody listens on.
closed_port=$(python3 -c '
import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])')

python3 - "$tmp" "$exe" "$block" "$closed_port" "$ssh_host_vars" >"$tmp/inventory.yml" <<'PY'
import json, sys
tmp, exe, block, closed_port, ssh_vars = sys.argv[1:]
local = {"ansible_connection": "local", "ansible_python_interpreter": sys.executable}
ssh = json.loads(ssh_vars)
inventory = {"all": {"children": {
    "windows": {"hosts": {"closed-pc": {
        "ansible_host": "127.0.0.1", "ansible_port": int(closed_port),
        "ansible_connection": "winrm", "ansible_winrm_scheme": "http",
        "ansible_winrm_transport": "ntlm", "ansible_user": "admin",
        "ansible_password": "nothing", "ansible_winrm_connection_timeout": 5},
        "closed-pc-2": {
        "ansible_host": "127.0.0.1", "ansible_port": int(closed_port),
        "ansible_connection": "winrm", "ansible_winrm_scheme": "http",
        "ansible_winrm_transport": "ntlm", "ansible_user": "admin",
        "ansible_password": "nothing", "ansible_winrm_connection_timeout": 5,
        "quillon_path": "C:\\Quillon\\quillon.exe"}}},
    "linux": {"hosts": {
        "here": dict(local, quillon_path=exe),
        "broken": dict(local, quillon_path=tmp + "/no such folder/quillon"),
        "failing": dict(local, quillon_path=tmp + '/fake programs/failing, "quillon"'),
        "babbling": dict(local, quillon_path=tmp + "/fake programs/babbling"),
        "hung": dict(local, quillon_path=tmp + "/fake programs/hung", quillon_timeout=3),
        "silent": dict(local, quillon_path=tmp + "/fake programs/silent"),
        "early": dict(local, quillon_path=tmp + "/fake programs/early"),
        "ns-a": dict(ssh, ansible_host="198.18.%s.2" % block),
        "ns-b": dict(ssh, ansible_host="198.18.%s.6" % block, quillon_path=exe),
        # Names are data: neither may run on the controller or lose its host's answer. (The
        # lookup is on a local host: Ansible's own ssh connection renders the name it is
        # given, before any task of the playbook sees it.)
        "{{ lookup('ansible.builtin.pipe', 'touch %s/pwned') }}x" % tmp:
            dict(local, quillon_path=exe),
        "{{ 6*7 }}": dict(ssh, ansible_host="198.18.%s.2" % block),
    }},
    "other": {"hosts": {"stray": dict(local)}},
}}}
json.dump(inventory, sys.stdout, indent=2)
PY

export ANSIBLE_CONFIG=$tmp/ansible.cfg ANSIBLE_LOCAL_TEMP=$tmp/local ANSIBLE_NOCOLOR=1
export ANSIBLE_SSH_CONTROL_PATH_DIR=$tmp/cp ANSIBLE_TIMEOUT=10 ANSIBLE_HOME=$tmp/home
# No master connection that outlives the playbook.
export ANSIBLE_SSH_ARGS="-o ControlMaster=no"
: >"$ANSIBLE_CONFIG"
# A display on the controller, which must not reach the hosts over SSH.
export DISPLAY=:97

# play NAME ARGS...: a run in $tmp/run whose log is $tmp/NAME.log; it must exit 0.
play() {
    local name=$1 status=0
    shift
    (cd "$tmp/run" && timeout 300 ansible-playbook -i "$tmp/inventory.yml" "$playbook" "$@") \
        >"$tmp/$name.log" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "ansible-playbook $*: exit $status: $(tail -40 "$tmp/$name.log")"
}
mkdir "$tmp/run"
table=$tmp/run/install-dates.csv

# A check run asks the hosts as a real run does, since asking only reads, and writes nothing.
play check --check --diff
[ ! -e "$table" ] || fail "--check wrote the table"

play playbook
[ -f "$table" ] ||
    fail "no install-dates.csv in the current folder: $(tail -40 "$tmp/playbook.log")"
[ ! -e "$tmp/pwned" ] || fail "a host's output ran a command on the controller"
[ ! -e "$tmp/startup-ran" ] ||
    fail "the SSH logins ran this machine's shell start-up: $(sort -u "$tmp/startup-ran")"
echo "the table:"
cat "$table"

env -u DISPLAY "$exe" --json >"$tmp/here.json"
python3 - "$table" "$tmp/here.json" "${moments[1]}" "${moments[2]}" "$tmp" <<'PY'
import csv, datetime, json, sys
table, here_json, moment_a, moment_b, tmp = sys.argv[1:]
raw = open(table, "rb").read()
assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n") == 15, raw
rows = list(csv.reader(open(table, newline="", encoding="utf-8")))
assert rows[0] == ["host", "install", "first_install", "elapsed", "source", "error",
                   "install_utc"], rows[0]
by_host = {row[0]: row for row in rows[1:]}
assert len(by_host) == len(rows) - 1 == 14, rows
assert all(len(row) == 7 for row in rows), rows

def seconds(iso):
    return int(datetime.datetime.fromisoformat(iso).timestamp())

here = json.load(open(here_json))
elapsed = here["elapsed"]
assert by_host["here"] == ["here", here["install"]["local"], here["first_install"]["local"],
                           "P%dY%dM%dD" % (elapsed["years"], elapsed["months"], elapsed["days"]),
                           here["install"]["source"], "", here["install"]["utc"]], by_host["here"]
pwning = "{{ lookup('ansible.builtin.pipe', 'touch %s/pwned') }}x" % tmp
assert by_host.get(pwning) == [pwning] + by_host["here"][1:], rows
for host, moment in (("ns-a", moment_a), ("ns-b", moment_b), ("{{ 6*7 }}", moment_a)):
    _, install, first, elapsed, source, error, utc = by_host[host]
    assert error == "" and source == "machine_id", by_host[host]
    assert seconds(install) == seconds(first) == seconds(utc) == int(moment), by_host[host]
    assert utc.endswith("Z"), by_host[host]
    assert elapsed.startswith("P") and elapsed.endswith("D"), by_host[host]

def error_of(host):
    row = by_host[host]
    assert row[1:5] == ["", "", "", ""] and row[5] and row[6] == "", row
    return row[5]

assert "No such file or directory" in error_of("broken"), by_host["broken"]
assert error_of("failing") == ("'=1+2, \"entre comillas\", "
                               "{{ lookup(\"ansible.builtin.pipe\", \"touch %s/pwned\") }}"
                               % table.rsplit("/run/", 1)[0]), by_host["failing"]
assert error_of("babbling").startswith("unexpected answer: {"), by_host["babbling"]
assert error_of("silent") == "exit status 4", by_host["silent"]
assert by_host["early"] == ["early", "2026-03-01T10:00:00+01:00", "2026-03-01T10:00:00+01:00",
                            "'-P3Y5M21D", "machine_id", "", "2026-03-01T09:00:00Z"], \
    by_host["early"]
assert "neither" in error_of("stray"), by_host["stray"]
assert error_of("hung").endswith("in the expected time frame (3) and was terminated"), \
    by_host["hung"]
# No memory address, which would make each run's table differ from the last.
for host in ("closed-pc", "closed-pc-2"):
    assert error_of(host).startswith("unreachable: "), by_host[host]
    assert " at 0x" not in error_of(host), by_host[host]
PY
echo "every host has its row"

# The check run's --diff showed the table just written; a second check run finds nothing to
# change in it, and leaves it as it was. (The babbling host's rescue is its real answer.)
sha256sum "$table" >"$tmp/table.sum"
play check-again --check --diff
sha256sum -c --quiet "$tmp/table.sum" || fail "the second --check changed the table"
python3 - "$tmp/check.log" "$tmp/check-again.log" "$table" <<'PY'
import re, sys
check, check_again, table = sys.argv[1:]

def preview(log):
    """The lines the table's diff adds, as the default callback prints them."""
    lines = open(log, "rb").read().decode("utf-8").splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("+++ after: "))
    added = []
    for line in lines[start + 1:]:
        if line.startswith("@@"):
            continue
        if not line.startswith("+"):
            break
        added.append(line[1:].rstrip("\r"))
    return added

written = open(table, "rb").read().decode("utf-8").split("\r\n")[:-1]
assert preview(check) == written, (preview(check), written)

log = open(check_again, encoding="utf-8").read()
counts = re.findall(r"^(.*\S) +: ok=\d+ +changed=(\d+) .* rescued=(\d+) ",
                    log.split("PLAY RECAP", 1)[1], re.M)
assert len(counts) == 14, log
for host, changed, rescued in counts:
    assert changed == "0", (host, log)
    assert rescued == ("1" if host == "babbling" else "0"), (host, log)
assert "+++ after: " not in log, log
PY
echo "--check: the table previewed as written, and nothing to change once it is"

# The SSH sessions the program ran in have no display, though the controller has one.
ansible -i "$tmp/inventory.yml" ns-a,ns-b -o -m ansible.builtin.command -a env \
    >"$tmp/env.log" 2>&1 || fail "env over SSH: $(cat "$tmp/env.log")"
[ "$(grep -c 'CHANGED.*rc=0' "$tmp/env.log")" = 2 ] || fail "env over SSH: $(cat "$tmp/env.log")"
! grep -E 'DISPLAY=' "$tmp/env.log" || fail "an SSH session has a display"
echo "the SSH sessions have no display"

# The table's path from report_file, with a space, a comma and quotes in it; a folder that
# does not exist stops the playbook with an error and writes nothing.
python3 -c 'import json, sys; print(json.dumps({"report_file": sys.argv[1]}))' \
    "$tmp/run/tabla, \"flota\" año.csv" >"$tmp/extra.json"
ansible-playbook -i "$tmp/inventory.yml" --limit here "$playbook" -e "@$tmp/extra.json" \
    >"$tmp/playbook2.log" 2>&1 || fail "report_file: $(tail -20 "$tmp/playbook2.log")"
[ "$(wc -l <"$tmp/run/tabla, \"flota\" año.csv")" = 2 ] ||
    fail "report_file: $(cat "$tmp/run/tabla, \"flota\" año.csv")"
status=0
ansible-playbook -i "$tmp/inventory.yml" --limit here "$playbook" \
    -e "report_file=$tmp/missing/table.csv" >"$tmp/playbook3.log" 2>&1 || status=$?
[ "$status" != 0 ] && [ ! -e "$tmp/missing" ] || fail "missing folder: exit $status"
echo "report_file: written where it names, an error where its folder is missing"
echo "fleet playbook: ok"
