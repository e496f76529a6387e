# Set-up, build and test on a fresh Debian 12 machine (as root or with sudo).

BUILD_DIR      ?= build
ASAN_BUILD_DIR ?= build-asan
JOBS           ?= $(shell nproc)

.PHONY: all deps build build-asan test run bench clean

all: build

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DPERSONALPLANER_SANITIZE=ON
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)

test: build build-asan
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

run: build
	bash scripts/run $(BUILD_DIR)

bench: build
	$(BUILD_DIR)/bench/personalplaner-bench

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR)
