# The two set-up commands: `make run` and `make test`. Each installs the Debian
# packages it needs first.
PRESET ?= dev
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: help run test build program-folder deps configure bench fuzz
.DEFAULT_GOAL := help

help:
	@echo "make run     installs what is missing, builds and stages the program folder build/$(PRESET)/stage,"
	@echo "             brings the user's installation (~/.local/share/Tessal 2004) up to date from it"
	@echo "             and starts the main program there"
	@echo "make test    installs what is missing, builds and runs every test headless"
	@echo "             (PRESET=asan: under AddressSanitizer and UndefinedBehaviorSanitizer)"
	@echo "make bench   builds the benchmarks optimised and prints each one's time against its limit"
	@echo "make fuzz    installs clang, builds the fuzz targets with the sanitizers and runs each"
	@echo "             for FUZZ_TIME seconds (60), FUZZ_JOBS at a time (4)"

deps:
	@tools/install-deps.sh $(if $(filter clang fuzz,$(PRESET)),clang)

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The programs and the staged folder only; the tests wait for make test.
program-folder: configure
	@cmake --build $(BUILD) -j $(JOBS) --target program_folder

run: program-folder
	@tools/run-main.sh $(BUILD)/stage

# Prints the failures and ctest's summary only.
test: build
	@tools/run-tests.sh $(BUILD) $(JOBS)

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
