# The two set-up commands: `make run` and `make test`. Each installs the Debian
# packages it needs first.
PRESET ?= dev
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: help run test build deps configure bench
.DEFAULT_GOAL := help

help:
	@echo "make run     installs what is missing, builds and stages the program folder build/$(PRESET)/stage"
	@echo "             and starts the main program from it"
	@echo "make test    installs what is missing, builds and runs every test headless"

deps:
	@tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@tools/run-main.sh $(BUILD)/stage

# Prints the failures and ctest's summary only.
test: build
	@tools/run-tests.sh $(BUILD) $(JOBS)

# Speed against each measure's physical limit; never part of make test.
bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@tools/run-benchmarks.sh build/bench/benchmarks
