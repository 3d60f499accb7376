# Quick start:  make run   (set up, build, compile the data, start the program)
#               make test  (set up, build, run the whole test suite)
# Sanitizers:   make test-asan  (the whole suite under AddressSanitizer +
#                                UndefinedBehaviorSanitizer, in build-asan/)
#               make test-tsan  (the threaded tests under ThreadSanitizer,
#                                in build-tsan/)
BUILD ?= build
JOBS ?= $(shell nproc)
# CI=true (as CI runs) makes every warning an error.
WERROR ?= $(if $(filter true,$(CI)),ON,OFF)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMOR_WERROR=$(WERROR)
# The sanitizer builds: no benchmarks, test programs at -O1 (cheaper to
# compile, still fast enough to run).
SANITIZER_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMOR_WERROR=$(WERROR) -DZELMOR_BUILD_BENCH=OFF \
                  -DZELMOR_TEST_OPTIMIZE=-O1 -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g"
# Qt and fontconfig keep caches to the process end: leak reports of the GUI
# tests would be theirs, so only errors count.
ASAN_ENV = ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen
TSAN_ENV = TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
# The tests that start threads; the GUI ones need an instrumented Qt, which
# Debian does not ship, so the race tests are the core's.
TSAN_TESTS ?= StoreThreads

.PHONY: all deps configure build run test test-asan test-tsan bench fuzz package clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j$(JOBS) -- --no-print-directory

run: build
	cd $(BUILD) && ./zelmor

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-asan: deps
	cmake -S . -B build-asan $(SANITIZER_FLAGS) -DZELMOR_SANITIZE=address
	cmake --build build-asan -j$(JOBS) -- --no-print-directory
	cd build-asan && $(ASAN_ENV) ctest --output-on-failure -j$(JOBS)

test-tsan: deps
	cmake -S . -B build-tsan $(SANITIZER_FLAGS) -DZELMOR_SANITIZE=thread -DZELMOR_BUILD_GUI=OFF
	cmake --build build-tsan -j$(JOBS) --target test_maintenance -- --no-print-directory
	cd build-tsan && $(TSAN_ENV) ctest --output-on-failure -j$(JOBS) -R '$(TSAN_TESTS)'

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) build-asan build-tsan
