# The two commands a user needs: `make run` and `make test`. Both install
# the missing Debian packages first (scripts/install-deps).
#
# Each purpose has a build directory of its own, so that switching between
# them never recompiles: BUILD holds the program alone (make run,
# screenshots), TEST_BUILD the program with its tests and benchmarks and
# warnings as errors (make test-main, bench), and `make test` adds a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (any report fails) and
# one of the fuzzers, each run for FUZZ_SECONDS from its seed corpus.
# `make install` builds a stripped Release of its own.
BUILD ?= build
TEST_BUILD ?= $(BUILD)-test
SANITIZE_BUILD ?= $(BUILD)-asan
FUZZ_BUILD ?= $(BUILD)-fuzz
RELEASE_BUILD ?= $(BUILD)-release
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
PREFIX ?= /usr/local

# cmake's generated Makefiles run make inside make: keep their
# Entering/Leaving lines out of the progress.
MAKEFLAGS += --no-print-directory

# Sanitizer reports end the run (the build also sets -fno-sanitize-recover).
SANITIZER_ENV = ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The development builds keep their debug information; the installed
# program is a Release, stripped when installed.
CONFIGURE = cmake --log-level=WARNING -S .
DEVELOPMENT = -DCMAKE_BUILD_TYPE=RelWithDebInfo
PROGRAM_ONLY = -DBUILD_TESTING=OFF -DVERGO_BENCHMARKS=OFF
# What `make test` builds: the tests, with no warning let by, and the
# program with the system's C++ runtime, as the Debian package has it.
TEST_OPTIONS = -DBUILD_TESTING=ON -DVERGO_WERROR=ON -DVERGO_STATIC_RUNTIME=OFF

.PHONY: all deps test-deps configure build run release-build install test test-build test-main \
	test-sanitized test-fuzz fuzz-build bench screenshots clean test-fast golden

all: build

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test --web

# The program and the tools that make its fonts and glyph table; no tests.
configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || echo "make: first build of vergo in $(BUILD)/" \
		"(the program alone; make test builds the tests in $(TEST_BUILD)/)"
	$(CONFIGURE) -B $(BUILD) $(DEVELOPMENT) $(PROGRAM_ONLY)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@echo "make run: starting $(BUILD)/bin/vergo"
	$(BUILD)/bin/vergo

# The installed program has the C++ runtime linked in (short runs start
# faster); the Debian package (make deb) uses the system's.
release-build: deps
	$(CONFIGURE) -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release $(PROGRAM_ONLY) \
		-DVERGO_STATIC_RUNTIME=ON
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

install: release-build
	cmake --install $(RELEASE_BUILD) --prefix $(PREFIX) --strip

test: test-main test-sanitized test-fuzz

test-build: test-deps
	$(CONFIGURE) -B $(TEST_BUILD) $(DEVELOPMENT) $(TEST_OPTIONS) -DVERGO_BENCHMARKS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)

test-main: test-build
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)

# The suite without the tests labelled web, window, packaging or slow (the
# browser build, real windows under Xvfb, the Debian package, the sympy
# cross-check): a change checked in seconds.
FAST_EXCLUDED = web|window|packaging|slow
test-fast: test-build
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS) -LE '$(FAST_EXCLUDED)'

# The golden analyses (tests/golden), written anew by the program as it is
# now: review the diff before committing it. The pictures have `make screenshots`.
golden: build
	tests/golden/golden_outputs.sh $(abspath $(BUILD)) $(CURDIR) --write

test-sanitized: test-deps
	$(CONFIGURE) -B $(SANITIZE_BUILD) $(DEVELOPMENT) $(TEST_OPTIONS) -DVERGO_BENCHMARKS=OFF -DVERGO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

fuzz-build: test-deps
	CC=clang CXX=clang++ $(CONFIGURE) -B $(FUZZ_BUILD) $(DEVELOPMENT) \
		$(PROGRAM_ONLY) -DVERGO_FUZZ=ON -DVERGO_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-fuzz: fuzz-build
	fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Both runtimes side by side: the test build's shared one (as the package
# has it) and the installed program's linked-in one.
bench: test-build release-build
	scripts/run-benchmarks $(TEST_BUILD) $(RELEASE_BUILD)

# The README's pictures, drawn by the program itself.
screenshots: build
	scripts/make-screenshots $(BUILD)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD) $(DEB_BUILD) \
		$(WEB_BUILD)

# The Debian package: a Release build in a folder of its own (Debian's
# compiler and linker flags, hardening included, stay in its cache and out
# of `make install`'s) and with the system's C++ runtime, as Debian expects
# (its security fixes reach the program; one runtime per process with the
# modules), packed by CPack into $(DEB_BUILD)/vergo_<version>_<arch>.deb.
DEB_BUILD ?= $(BUILD)-deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
.PHONY: deb
deb: deps
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
		-DVERGO_BENCHMARKS=OFF -DVERGO_STATIC_RUNTIME=OFF \
		-DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
		-DCMAKE_SHARED_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
		-DCMAKE_MODULE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

# The page: the program compiled to WebAssembly by Debian's emscripten into
# $(WEB_BUILD)/site/ (a static site); the native build makes its glyph table,
# fonts and icon first. `make web-serve` serves it on this machine only.
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
.PHONY: web web-serve
web: configure
	scripts/install-deps --web
	cmake --build $(BUILD) -j $(JOBS) --target vergo_glyph_table vergo_fonts vergo_icons
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
		-DVERGO_NATIVE_BUILD=$(abspath $(BUILD))
	cmake --build $(WEB_BUILD) -j $(JOBS)

web-serve: web
	@echo "vergo: the page is at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site
