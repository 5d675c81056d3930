# Everyday entry points. Each one installs missing Debian packages first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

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

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

format:
	find bank main_window platform quiz watermark tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# The Debian package, $(BUILD_DIR)/popquiz_<version>_<architecture>.deb.
.PHONY: package
package: build
	cd $(BUILD_DIR) && cpack
