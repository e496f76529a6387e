# Set-up, build and test on a fresh Debian 12 machine (as root or with sudo).

BUILD_DIR      ?= build
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS   ?= 30
JOBS           ?= $(shell nproc)
PREFIX         ?= /usr/local

.PHONY: all deps build build-asan build-fuzz fuzz check test run bench clean configure build-program install deb

all: build

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DPERSONALPLANER_SANITIZE=ON
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)

# The fuzz targets: clang with libFuzzer, AddressSanitizer and UBSan.
build-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DPERSONALPLANER_FUZZ=ON
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS)

fuzz: build-fuzz
	bash scripts/fuzz $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

# The everyday loop: the normal build and its tests, nothing else.
check: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The full gate, as CI runs it.
test: build build-asan build-fuzz deb
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	bash scripts/fuzz $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)
	bash scripts/paket-pruefen $(BUILD_DIR)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Only what the window needs, and the demo staff file that scripts/run puts
# in place: no tests, no benchmarks.
build-program: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target personalplaner personalplaner-demo

run: build-program
	bash scripts/run $(BUILD_DIR)

# Installs both programs, the menu entry, the icon, the AppStream data and the
# manual page under PREFIX (DESTDIR=... stages the tree for a package).
install: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target personalplaner personalplan
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The Debian package $(BUILD_DIR)/personalplaner_<version>_<arch>.deb.
deb: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target personalplaner personalplan
	rm -f $(BUILD_DIR)/personalplaner_*.deb
	cd $(BUILD_DIR) && cpack -G DEB

bench: build
	$(BUILD_DIR)/bench/personalplaner-bench
	$(BUILD_DIR)/bench/personalplaner-optimierbench
	$(BUILD_DIR)/bench/personalplaner-optimierbench --gross
	$(BUILD_DIR)/bench/personalplaner-optimierbench --riesig

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR)
