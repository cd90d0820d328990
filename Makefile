# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The two ways into the project: `make run` builds and starts the program,
# `make test` builds everything and runs the whole test suite headless; `make fuzz` runs
# every fuzz target for FUZZ_SECONDS (600) each and prints what each covered and found;
# `make deb` makes the Debian source package and the .deb in build/deb.
# Each first installs whatever Debian packages are missing.

.PHONY: run test build bench fuzz deb clean setup-run setup-test

setup-run:
	./scripts/setup-debian.sh run

setup-test:
	./scripts/setup-debian.sh test

build: setup-run
	cmake --preset default
	cmake --build --preset default

run: build
	./build/default/src/app/quillon

test: setup-test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: setup-test
	cmake --preset bench
	cmake --build --preset bench
	./scripts/run-bench.sh build/bench

deb: setup-test
	./scripts/build-deb.sh build/deb

fuzz: setup-test
	cmake --preset fuzz
	cmake --build --preset fuzz
	./scripts/run-fuzz.sh build/fuzz

clean:
	rm -rf build
