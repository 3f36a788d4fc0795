# The two set-up commands: `make run` and `make test`. Each installs the Debian
# packages it needs first.
PRESET ?= dev
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: run test build deps configure bench

deps:
	@tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@tools/run-main.sh $(BUILD)/stage

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

# Speed against each measure's physical limit; never part of make test.
bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@tools/run-benchmarks.sh build/bench/benchmarks
