#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The fleet table's template, rendered as Ansible's template module renders it, for any
host names, messages and answers: the CSV reads back with Python's csv module to the fields
given, with each line break as a space and a leading apostrophe on any field that starts
with =, +, -, @ or a tab; no field starts with one of those unguarded.

    table_property_test.py TEMPLATE [EXAMPLES]
"""
import csv
import io
import re
import sys

from ansible.parsing.dataloader import DataLoader
from ansible.template import AnsibleEnvironment, Templar
from ansible.utils.unsafe_proxy import wrap_var
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

TEMPLATE = open(sys.argv[1], encoding="utf-8").read()
EXAMPLES = int(sys.argv[2]) if len(sys.argv) > 2 else 300
HEADER = ["host", "install", "first_install", "elapsed", "source", "error", "install_utc"]
FORMULA_STARTS = ("=", "+", "-", "@", "\t")


def render(hosts):
    """The table for hosts, a list of (name, answer or None, error), as the playbook's
    template task writes it. What a host sent is unsafe to Ansible, never templated again;
    the inventory's names are not, as in a real run, and vars holds every variable as
    given."""
    hostvars = {}
    for name, answer, error in hosts:
        facts = {"quillon_error": error}
        if answer is not None:
            facts["quillon_answer"] = answer
        hostvars[name] = wrap_var(facts)
    variables = {"ansible_play_hosts_all": [h[0] for h in hosts], "hostvars": hostvars}
    variables["vars"] = dict(variables)
    templar = Templar(loader=DataLoader()).copy_with_new_env(
        environment_class=AnsibleEnvironment, trim_blocks=True, newline_sequence="\n",
        available_variables=variables)
    return templar.do_template(TEMPLATE, preserve_trailing_newlines=True,
                               escape_backslashes=False)


def one_line(text):
    return re.sub(r"[\r\n]+", " ", text)


def guarded(text):
    text = one_line(text)
    return "'" + text if text.startswith(FORMULA_STARTS) else text


def duration(elapsed):
    parts = [elapsed["years"], elapsed["months"], elapsed["days"]]
    sign = "-" if min(parts) < 0 else ""
    return "%sP%dY%dM%dD" % (sign, abs(parts[0]), abs(parts[1]), abs(parts[2]))


# Any text but surrogates, which no host can send and no UTF-8 file can hold; line breaks,
# quotes, commas, NULs and formula starts are all likely.
texts = st.text(alphabet=st.characters(blacklist_categories=("Cs",)), max_size=30) | \
    st.text(alphabet="=+-@\t\r\n\",' aZ0", max_size=12)
moments = st.from_regex(r"\A[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2}\Z")
utc_moments = st.from_regex(r"\A[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z\Z")
counts = st.integers(min_value=-200, max_value=200)
answers = st.fixed_dictionaries({
    "install": st.fixed_dictionaries({
        "local": moments,
        "utc": utc_moments,
        "source": st.sampled_from(["registry", "root_birth", "installer_records", "machine_id"]),
    }),
    "first_install": st.fixed_dictionaries({"local": moments}),
    "elapsed": st.fixed_dictionaries({"years": counts, "months": counts, "days": counts}),
})
# Host names that are template text, which must reach the table as written.
names = texts.filter(lambda s: s != "") | \
    st.sampled_from(["{{ 6*7 }}", "{{ no_such_variable }}x", "{% if true %}y{% endif %}",
                     "{# c #}", "{{ '=' ~ 1 }}"])
# A host with an answer (error ''), or with a message and none.
hosts = st.lists(
    st.tuples(names,
              st.one_of(st.tuples(answers, st.just("")),
                        st.tuples(st.none(), texts.filter(lambda s: s != "")))),
    min_size=1, max_size=4, unique_by=lambda h: h[0])

examples = 0


@settings(max_examples=EXAMPLES, deadline=None, database=None,
          suppress_health_check=[HealthCheck.too_slow])
@given(hosts)
def test_table_reads_back(generated):
    global examples
    examples += 1
    table = [(name, answer, error) for name, (answer, error) in generated]
    text = render(table)
    assert text.endswith("\r\n"), repr(text)
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    expected = [HEADER]
    for name, answer, error in table:
        if error == "":
            expected.append([guarded(name), guarded(answer["install"]["local"]),
                             guarded(answer["first_install"]["local"]),
                             guarded(duration(answer["elapsed"])),
                             guarded(answer["install"]["source"]), "",
                             guarded(answer["install"]["utc"])])
        else:
            expected.append([guarded(name), "", "", "", "", guarded(error), ""])
    assert rows == expected, (text, rows, expected)
    # One physical line per row: the line breaks are CR LF after each row only.
    assert text.count("\r\n") == len(expected) and "\n" not in text.replace("\r\n", ""), text
    for row in rows:
        for field in row:
            assert not field.startswith(FORMULA_STARTS), (field, text)


if __name__ == "__main__":
    test_table_reads_back()
    print("%d examples: every table read back to its fields, no field unguarded" % examples)
