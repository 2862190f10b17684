# Bramblecote: `make test` builds and runs every test, `make run` builds the programs and their
# program folder and starts the main program.
BUILD_DIR ?= build
BUILD_TYPE ?= Checked
JOBS ?= $(shell nproc)
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths below the checkout count as relative, so every checkout of the tree shares the cache.
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: all deps configure build programs test run clean test-sanitizers fuzz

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

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
SAN_DIR ?= build-san
test-sanitizers: deps
	@cmake -S . -B $(SAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAMBLE_SANITIZE=address,undefined
	@cmake --build $(SAN_DIR) -j $(JOBS)
	@cd $(SAN_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --timeout 900 -j $(JOBS)

# The readers of outside input under libFuzzer (clang), FUZZ_RUNS inputs each; not part of CI.
FUZZ_DIR ?= build-fuzz
FUZZ_RUNS ?= 1000000
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBRAMBLE_FUZZ=ON -DBRAMBLE_SANITIZE=address,undefined -DBRAMBLE_WERROR=OFF
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_RUNS)

clean:
	rm -rf $(BUILD_DIR)
