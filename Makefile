# The commands people type. Each one installs what is missing first.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: deps art sounds build test test-sanitize test-tsan test-arm64 fuzz run bench bench-peers bench-hitches bench-window-memory dist format clean

deps:
	@./scripts/install-deps

# The pictures from their sources in art/ (only what changed is drawn again).
art:
	@./scripts/install-deps --art
	@./scripts/build-art

# The sounds from their recipes in art/sounds/ (only what changed is made again).
sounds:
	@./scripts/install-deps --sounds
	@./scripts/build-sounds

build: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)

test: build
	@cd build && ctest --output-on-failure -j $(JOBS)

# The soak test plays fewer rounds here: each takes about ten times as long.
test-sanitize: deps
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPANFABLE_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		PANFABLE_SOAK_ROUNDS=5 ctest --output-on-failure -j $(JOBS) -LE no-sanitize

# The tests that use threads, under ThreadSanitizer.
test-tsan: deps
	@cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPANFABLE_TSAN=ON >/dev/null
	@cmake --build build-tsan -j $(JOBS)
	@cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -R 'Thread'

# The whole project cross-built for 64-bit ARM, its tests run under qemu-user; those that cannot
# run there are listed with their reasons in tests/emulator-skips.txt.
test-arm64:
	@./scripts/install-deps --arm64
	@cmake -S . -B build-arm64 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake >/dev/null
	@cmake --build build-arm64 -j $(JOBS)
	@./scripts/run-emulated-tests build-arm64 $(JOBS)

# Every fuzzer for FUZZ_SECONDS, in its own clang build folder.
fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DPANFABLE_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@./scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

run: build
	@./scripts/play

# The table on the terminal; the machine's description and the game's log lines, which
# scenes built over and over repeat, in build/bench-log.txt.
bench: build
	@./build/panfable-bench 2>build/bench-log.txt

# The shipped library without its debug information (build/dist/), and that information beside it.
dist: build
	@./scripts/dist build

# The peer workload in our engine and in the peer engine, interleaved under one X server's GL.
ROUNDS ?= 3
bench-peers: build
	@./scripts/install-deps --peers
	@./bench/peers/run build $(ROUNDS)

# The whole autoplay drawn every frame at a phone's size (HITCH_SIZE), through the canvas and
# through the phone runner's GLES2 renderer: the median frame, the worst and the worst frames.
# HITCH_RUNS=gles2 makes only the GLES2 run.
HITCH_SIZE ?= 1920x1080
bench-hitches: build
	@./bench/hitches build $(HITCH_SIZE)

# The desktop program's resident memory over the whole autoplay under Xvfb, at 960x640 and
# 1920x1080, through the GL renderer and the software one: before the first frame and the peak.
bench-window-memory: build
	@./bench/window-memory build

# The C++ files, and the layouts in their one form (docs/layout-format.md).
format:
	@find engine game platform tests bench fuzz -name '*.[ch]pp' 2>/dev/null | xargs -r clang-format -i
	@./scripts/format-layouts

clean:
	@rm -rf build build-sanitize build-tsan build-fuzz build-arm64
