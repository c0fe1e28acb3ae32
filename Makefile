# The two commands of the README: `make run` and `make test`.
# Both install what is missing, configure and build before they run. They build in folders of
# their own, so neither rebuilds the other's: `make run` an optimised Release build in
# build-release/, `make test` the sanitizer build, warnings as errors, in build/.

BUILD_DIR ?= build
RELEASE_DIR ?= build-release
SANITIZE ?= ON
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# make bench: openings and calculations per tool, on an offscreen 1920 x 1080 screen, where
# every form fits without scroll bars.
BENCH_OPENINGS ?= 9
BENCH_CALCULATIONS ?= 15

.PHONY: all deps configure build release-configure release run test install bench clean format

all: build

deps:
	@./scripts/install-deps

# The sanitizers' reports name the file and line of every frame, which line tables alone give
# (-g1): a window source compiles about a quarter faster than with full debugging information.
DEBUG_FLAGS ?= -g1

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$(DEBUG_FLAGS)" -DTAMSU_SANITIZE=$(SANITIZE) -DTAMSU_WERROR=ON

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

release-configure: deps
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

release: release-configure
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target tamsu

run: release
	@$(RELEASE_DIR)/tamsu

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Installs the Release build under PREFIX (default /usr/local); DESTDIR is honoured too.
install: release
	@cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

bench: release-configure
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target tamsu_bench
	@QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/bench/offscreen-screen.json $(RELEASE_DIR)/bench/tamsu_bench -n $(BENCH_OPENINGS) -m $(BENCH_CALCULATIONS)

format:
	@find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR) $(RELEASE_DIR)
