# Bramblecote: `make test` builds and runs every test, `make run` builds the programs and their
# program folder and starts the main program.
BUILD_DIR ?= build
BUILD_TYPE ?= Checked
JOBS ?= $(shell nproc)
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths below the checkout count as relative, so every checkout of the tree shares the cache.
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: all deps configure build programs test run clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The programs and their program folder only, without the tests and benchmarks.
programs: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target programs

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --timeout 300 -j $(JOBS)

run: programs
	@if [ ! -x $(BUILD_DIR)/bin/Cotekeep ]; then \
	  echo "The main program Cotekeep is not built yet."; exit 1; fi
	@$(BUILD_DIR)/bin/Cotekeep

clean:
	rm -rf $(BUILD_DIR)
