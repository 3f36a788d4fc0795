# The two set-up commands: `make run` and `make test`. Each installs the Debian
# packages it needs first.
# make run builds the optimised tree (preset release: -O3 -g -DNDEBUG, the
# optimisation make bench measures) for the program a user runs; make test
# builds the Debug tree with its tests. PRESET=... names another for either.
RUN_PRESET  := $(or $(PRESET),release)
TEST_PRESET := $(or $(PRESET),dev)
RUN_BUILD   := build/$(RUN_PRESET)
TEST_BUILD  := build/$(TEST_PRESET)
JOBS        ?= $(shell nproc)

.PHONY: help run test build program-folder deps configure bench fuzz
.DEFAULT_GOAL := help

help:
	@echo "make run     installs what is missing, builds optimised and stages the program folder $(RUN_BUILD)/stage,"
	@echo "             brings the user's installation (~/.local/share/Tessal 2004) up to date from it"
	@echo "             and starts the main program there"
	@echo "make test    installs what is missing, builds $(TEST_BUILD) and runs every test headless"
	@echo "             (PRESET=release: optimised as make run builds; PRESET=asan: under AddressSanitizer"
	@echo "             and UndefinedBehaviorSanitizer)"
	@echo "make bench   builds the benchmarks optimised and prints each one's time against its limit"
	@echo "make fuzz    installs clang, builds the fuzz targets with the sanitizers and runs each"
	@echo "             for FUZZ_TIME seconds (60), FUZZ_JOBS at a time (4)"

deps:
	@tools/install-deps.sh $(if $(filter clang fuzz,$(PRESET)),clang)

configure: deps
	@cmake --preset $(TEST_PRESET) >/dev/null

build: configure
	@cmake --build $(TEST_BUILD) -j $(JOBS)

# The programs and the staged folder only, optimised; the tests wait for make test.
program-folder: deps
	@cmake --preset $(RUN_PRESET) >/dev/null
	@cmake --build $(RUN_BUILD) -j $(JOBS) --target program_folder

run: program-folder
	@tools/run-main.sh $(RUN_BUILD)/stage

# Prints the failures and ctest's summary only.
test: build
	@tools/run-tests.sh $(TEST_BUILD) $(JOBS)

# Speed against each measure's physical limit; never part of make test.
bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@tools/run-benchmarks.sh build/bench/benchmarks

# Every parser of outside input under libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer; never part of make test. Fails on a crash, a
# leak, an input over 10 s or over 2 GB.
FUZZ_TIME ?= 60
FUZZ_JOBS ?= 4
fuzz:
	@tools/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@tools/run-fuzzers.sh build/fuzz $(FUZZ_TIME) $(FUZZ_JOBS)
