#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The fleet playbook passes ansible-playbook's syntax check against the example inventory,
# Windows group included; every module it names resolves (a misspelt one fails the check),
# and the installed ansible.windows collection's win_command takes the playbook's argv.
#   syntax_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
playbook=$here/../../fleet/install-dates.yml
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in ansible-playbook ansible-doc python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ANSIBLE_CONFIG=$tmp/ansible.cfg ANSIBLE_LOCAL_TEMP=$tmp/local ANSIBLE_HOME=$tmp/home
export ANSIBLE_NOCOLOR=1
: >"$ANSIBLE_CONFIG"

inventory=$here/../../fleet/inventory.example.ini

ansible-doc -t module ansible.windows.win_command >/dev/null 2>"$tmp/doc.err" ||
    fail "the ansible.windows collection is missing: $(cat "$tmp/doc.err")"
ansible-doc -j -t module ansible.windows.win_command | python3 -c '
import json, sys
options = json.load(sys.stdin)["ansible.windows.win_command"]["doc"]["options"]
assert "argv" in options, sorted(options)' || fail "ansible.windows.win_command takes no argv"

ansible-playbook -i "$inventory" --syntax-check "$playbook" >"$tmp/out" 2>&1 ||
    fail "syntax check: $(cat "$tmp/out")"
ansible-playbook -i "$inventory" --list-tasks "$playbook" >"$tmp/tasks" 2>&1 ||
    fail "list tasks: $(cat "$tmp/tasks")"
grep -q 'Run quillon --json on a Windows host' "$tmp/tasks" || fail "$(cat "$tmp/tasks")"

# The check does catch a module that does not resolve.
mkdir "$tmp/probe"
cp "$(dirname "$playbook")"/* "$tmp/probe/"
sed -i 's/ansible\.windows\.win_command:/ansible.windows.win_commandx:/' \
    "$tmp/probe/install-dates.yml"
! ansible-playbook -i "$inventory" --syntax-check "$tmp/probe/install-dates.yml" \
    >"$tmp/out" 2>&1 || fail "a misspelt module passed the syntax check"
grep -q 'win_commandx' "$tmp/out" || fail "$(cat "$tmp/out")"
echo "fleet playbook: the syntax check passes with the Windows group"
