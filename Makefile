# Everyday entry points. Each one installs missing Debian packages first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
SANITIZE_DIR ?= build-asan
TSAN_DIR ?= build-tsan
FUZZ_DIR ?= build-fuzz
BENCH_DIR ?= build-bench
FUZZ_SECONDS ?= 300
TEST_FUZZ_SECONDS ?= 30

.PHONY: all deps configure build run test format

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/bin/popquiz

# The suite under the sanitizers, the threaded tests under ThreadSanitizer, a short run of
# every fuzzer, then the suite itself, whose summary closes the output.
test: build
	./scripts/run-sanitized-tests.sh $(SANITIZE_DIR) $(JOBS)
	./scripts/run-thread-sanitized-tests.sh $(TSAN_DIR) $(JOBS)
	./scripts/run-fuzzers.sh $(FUZZ_DIR) $(TEST_FUZZ_SECONDS) $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

format:
	find bank main_window platform quiz watermark tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# The Debian package, $(BUILD_DIR)/popquiz_<version>_<architecture>.deb.
.PHONY: package
package: build
	cd $(BUILD_DIR) && cpack

# Builds the program and its benchmarks in $(BENCH_DIR) and runs them all (bench/README.md
# has the figures). BENCH_BEFORE=DIR, the bin/ folder of another bench build (the tree before
# a change), measures that tree beside this one.
BENCH_BEFORE ?=
.PHONY: bench
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DPOPQUIZ_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) --parallel $(JOBS)
	bench/run_all.sh $(BENCH_DIR)/bin $(BENCH_BEFORE)

# The test suite under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in
# $(SANITIZE_DIR); tests that need an X server of their own are left out.
.PHONY: sanitize
sanitize: deps
	./scripts/run-sanitized-tests.sh $(SANITIZE_DIR) $(JOBS)

# Replays the fuzz seeds and regressions, then runs each fuzzer for FUZZ_SECONDS, in $(FUZZ_DIR).
.PHONY: fuzz
fuzz: deps
	./scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(JOBS)
