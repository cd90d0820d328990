# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Test hosts reached over real SSH, for the fleet tests (sourced; needs root): each a network
# namespace of this machine with an sshd of its own on its own address, in a mount namespace
# where the system's install moment is its own, and so is the sessions' shell start-up: the
# system's and root's start-up files are empty there (Debian's bash reads /etc/bash.bashrc and
# ~/.bashrc even for a command over SSH), so the tests measure the playbook, not what this
# machine's root account runs at each login. The caller sets tmp (a scratch folder) and
# here (this folder), calls ssh_hosts_cleanup from its EXIT trap, and then:
#   ssh_hosts_init                       the client key, known_hosts, the address block
#   ssh_claim_block [B]                  an address block of this run's own (from B on),
#                                        which ssh_hosts_init claims
#   ssh_host_start I MOMENT SETUP [ARGS]  host I (1, 2, ...) at 198.18.B.(4I-2): SETUP is a
#                                        bash script run as root in the host's namespaces
#                                        (with ARGS) before its start-up files are emptied
#                                        and its sshd starts
#   ssh_hosts_wait                       until every sshd started listens
#   ssh_host_address I
# A host's settings for an inventory are in ssh_host_vars (JSON, less ansible_host).

ssh_namespaces=()
ssh_links=()
ssh_jobs=()

ssh_hosts_cleanup() {
    local pid pidfile job ns link
    for pidfile in "$tmp"/sshd*.pid; do
        [ -f "$pidfile" ] && pid=$(cat "$pidfile") && kill "$pid" 2>/dev/null || true
    done
    for job in "${ssh_jobs[@]}"; do
        kill "$job" 2>/dev/null || true
        wait "$job" 2>/dev/null || true
    done
    # Whatever still runs in a test host: the sessions of its sshd.
    for ns in "${ssh_namespaces[@]}"; do
        for pid in $(ip netns pids "$ns" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
        ip netns delete "$ns" 2>/dev/null || true
    done
    for link in "${ssh_links[@]}"; do ip link delete "$link" 2>/dev/null || true; done
}

ssh_hosts_init() {
    ssh-keygen -q -t ed25519 -N '' -C quillon-fleet-test -f "$tmp/client"
    # Every start-up file that root's shell (bash, sh or zsh) or sshd may run for a session
    # gets, where it exists, this empty file bound over it in each host's mount namespace.
    : >"$tmp/empty-startup"
    cat >"$tmp/own-startup.sh" <<'SH'
set -e
for file in /etc/profile /etc/bash.bashrc /etc/bash.bash_logout /etc/zsh/zshenv /etc/zshenv \
    /etc/ssh/sshrc ~root/.profile ~root/.bashrc ~root/.bash_profile ~root/.bash_login \
    ~root/.bash_logout ~root/.zshenv; do
    [ ! -e "$file" ] || mount --bind "$1" "$file"
done
SH
    mkdir -p /run/sshd  # sshd's privilege separation folder, which the package's service makes
    ssh_claim_block
    ssh_host_vars=$(python3 -c '
import json, sys
tmp = sys.argv[1]
print(json.dumps({
    "ansible_user": "root",
    "ansible_ssh_private_key_file": tmp + "/client",
    "ansible_ssh_common_args": "-o UserKnownHostsFile=" + tmp + "/known_hosts "
                               "-o StrictHostKeyChecking=yes -o IdentitiesOnly=yes "
                               "-o ControlMaster=no",
    "ansible_remote_tmp": tmp + "/remote",
    "ansible_python_interpreter": "/usr/bin/python3",
}))' "$tmp")
}

# The block 198.18.B.0/24, and with it the names of the hosts' namespaces and links, belongs
# to this run alone, though other runs of the fleet tests may start beside it: it is claimed
# by creating a link named after it, which only one run can, and then taken if no address of
# this machine is in it. A run that dies without its clean-up leaves its block claimed; the
# next run takes another.
ssh_claim_block() {
    local start=${1:-$((RANDOM % 200 + 20))} try block error
    for try in $(seq 0 199); do
        block=$(((start - 20 + try) % 200 + 20))
        if ! error=$(ip link add "qfleet$block" type veth peer name "qfleet${block}p" 2>&1); then
            case $error in
                *"File exists"*) continue ;;
                *) fail "no link for the test hosts: $error" ;;
            esac
        fi
        if ip -o addr show | grep -q " 198\.18\.$block\."; then
            ip link delete "qfleet$block"
            continue
        fi
        ssh_links+=("qfleet$block")
        ssh_block=$block
        return 0
    done
    fail "every block 198.18.20.0/24 to 198.18.219.0/24 is claimed or in use here"
}

ssh_host_address() { echo "198.18.$ssh_block.$((4 * $1 - 2))"; }

ssh_host_start() {
    local i=$1 moment=$2 setup=$3
    shift 3
    local ns=quillon-fleet-$ssh_block-$i outside=qf${ssh_block}o$i inside=qf${ssh_block}i$i
    local address
    address=$(ssh_host_address "$i")
    ip netns add "$ns" 2>"$tmp/netns.err" ||
        fail "no network namespace for the test hosts: $(cat "$tmp/netns.err")"
    ssh_namespaces+=("$ns")
    ip link add "$outside" type veth peer name "$inside" netns "$ns"
    ssh_links+=("$outside")
    ip addr add "198.18.$ssh_block.$((4 * i - 3))/30" dev "$outside"
    ip link set "$outside" up
    ip -n "$ns" link set lo up
    ip -n "$ns" addr add "$address/30" dev "$inside"
    ip -n "$ns" link set "$inside" up

    ssh-keygen -q -t ed25519 -N '' -C "host$i" -f "$tmp/host$i"
    echo "$address $(cut -d' ' -f1,2 "$tmp/host$i.pub")" >>"$tmp/known_hosts"
    cat >"$tmp/sshd$i.conf" <<CONF
ListenAddress $address
HostKey $tmp/host$i
PidFile $tmp/sshd$i.pid
AuthorizedKeysFile $tmp/client.pub
PermitRootLogin prohibit-password
PermitUserRC no
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
X11Forwarding no
Subsystem sftp internal-sftp
SetEnv "ASAN_OPTIONS=${ASAN_OPTIONS:-}" "LSAN_OPTIONS=${LSAN_OPTIONS:-}"
CONF
    printf '%s\n' "$setup" >"$tmp/setup$i.sh"
    ip netns exec "$ns" bash "$here/../cli/with_install_moment.sh" "$moment" \
        bash -c 'bash "$1" "${@:5}" && bash "$2" "$3" && exec /usr/sbin/sshd -D -e -f "$4"' \
        _ "$tmp/setup$i.sh" "$tmp/own-startup.sh" "$tmp/empty-startup" "$tmp/sshd$i.conf" "$@" \
        >"$tmp/sshd$i.log" 2>&1 &
    ssh_jobs+=($!)
}

ssh_hosts_wait() {
    local i address
    for i in $(seq "${#ssh_jobs[@]}"); do
        address=$(ssh_host_address "$i")
        for _ in $(seq 100); do
            timeout 1 bash -c ">/dev/tcp/$address/22" 2>/dev/null && continue 2
            kill -0 "${ssh_jobs[$((i - 1))]}" 2>/dev/null || break
            sleep 0.1
        done
        fail "the sshd of test host $i did not listen on $address: $(cat "$tmp/sshd$i.log")"
    done
}
