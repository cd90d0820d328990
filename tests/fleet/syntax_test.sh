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

# The deploy playbook: the modules it installs with, its syntax with the Windows group, and
# the ask after the install, which --skip-tags ask leaves out.
deploy=$here/../../fleet/deploy.yml
for module in ansible.builtin.apt ansible.windows.win_copy ansible.windows.win_package; do
    ansible-doc -t module "$module" >/dev/null 2>"$tmp/doc.err" ||
        fail "$module is missing: $(cat "$tmp/doc.err")"
done
ansible-doc -j -t module ansible.windows.win_package | python3 -c '
import json, sys
options = json.load(sys.stdin)["ansible.windows.win_package"]["doc"]["options"]
assert "product_id" in options, sorted(options)' || fail "win_package takes no product_id"
ansible-playbook -i "$inventory" --syntax-check "$deploy" >"$tmp/out" 2>&1 ||
    fail "deploy syntax check: $(cat "$tmp/out")"
ansible-playbook -i "$inventory" --list-tasks "$deploy" >"$tmp/tasks" 2>&1 ||
    fail "deploy list tasks: $(cat "$tmp/tasks")"
for task in 'Install the .deb on a Linux host' 'Install the MSI on a Windows host' \
    'Run quillon --json on a Windows host'; do
    grep -qF "$task" "$tmp/tasks" || fail "deploy: no task '$task': $(cat "$tmp/tasks")"
done
ansible-playbook -i "$inventory" --list-tasks --skip-tags ask "$deploy" >"$tmp/tasks" 2>&1
! grep -q 'Run quillon --json' "$tmp/tasks" || fail "--skip-tags ask still asks: $(cat "$tmp/tasks")"

# The product code the playbook finds an installed MSI by is the one the MSI is built with,
# for each architecture and version, whatever folder, share or address holds the file; a
# name without them gives none (the play then asks for quillon_product_code).
/usr/bin/python3 - "$deploy" "$tmp/codes.yml" <<'PY'
import sys, yaml
deploy, probe = sys.argv[1:]
variables = yaml.safe_load(open(deploy))[0]["vars"]
cases = ["quillon-1.0-win64.msi", "/srv/descargas/quillon-1.0-win32.msi",
         r"\\srv\paquetes\Quillon-1.0-WIN64.msi", "https://example.org/quillon-1.1-win64.msi",
         "quillon.msi"]
tasks = [{"ansible.builtin.debug": {"msg": "code {{ quillon_msi_code }}"},
          "vars": {"quillon_msi": case}} for case in cases]
yaml.safe_dump([{"hosts": "localhost", "gather_facts": False, "vars": variables,
                 "tasks": tasks}], open(probe, "w"))
PY
ansible-playbook -i localhost, -c local "$tmp/codes.yml" >"$tmp/codes.log" 2>&1 ||
    fail "product codes: $(cat "$tmp/codes.log")"
msi=$here/../../packaging/windows/msi.py
expected=("$(python3 "$msi" --print-product-code --arch win64 --version 1.0)"
          "$(python3 "$msi" --print-product-code --arch win32 --version 1.0)"
          "$(python3 "$msi" --print-product-code --arch win64 --version 1.0)"
          "$(python3 "$msi" --print-product-code --arch win64 --version 1.1)"
          "")
mapfile -t found < <(sed -n 's/^ *"msg": "code \(.*\)"$/\1/p' "$tmp/codes.log")
[ "${found[*]@Q}" = "${expected[*]@Q}" ] ||
    fail "product codes: found ${found[*]@Q}, msi.py gives ${expected[*]@Q}"
echo "deploy playbook: the syntax check passes; its product codes are msi.py's"
