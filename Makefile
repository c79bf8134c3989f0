# The two commands a user needs: `make run` and `make test`. Both install
# the missing Debian packages first (scripts/install-deps).
# `make test` runs the suite three ways: the normal build, the same suite
# built with AddressSanitizer and UndefinedBehaviorSanitizer (any report
# fails), and each fuzzer for FUZZ_SECONDS from its seed corpus.
BUILD ?= build
SANITIZE_BUILD ?= $(BUILD)-asan
FUZZ_BUILD ?= $(BUILD)-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
PREFIX ?= /usr/local

# Sanitizer reports end the run (the build also sets -fno-sanitize-recover).
SANITIZER_ENV = ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build run install test test-main test-sanitized \
	test-fuzz fuzz-build bench screenshots clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/vergo

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

test: test-main test-sanitized test-fuzz

test-main: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitized: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVERGO_SANITIZE=ON -DVERGO_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVERGO_FUZZ=ON -DBUILD_TESTING=OFF -DVERGO_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-fuzz: fuzz-build
	fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	scripts/run-benchmarks $(BUILD)

# The README's pictures, drawn by the program itself.
screenshots: build
	scripts/make-screenshots $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)

# The Debian package: a Release build of its own with Debian's compiler and
# linker flags (hardening included), packed by CPack into
# $(DEB_BUILD)/vergo_<version>_<arch>.deb.
DEB_BUILD ?= $(BUILD)-release
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
.PHONY: deb
deb: deps
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
		-DVERGO_BENCHMARKS=OFF \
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
