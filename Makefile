# Two commands do everything:  `make run`  and  `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# Warnings stop the build only for the tests (and so CI): `make test` builds with WERROR=ON.
WERROR     ?= OFF

.PHONY: setup build run test test-asan bench format clean

setup:
	@sh scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_WERROR=$(WERROR) \
	      $(CMAKE_ARGS) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

# Builds the viewer and starts it with the shipped sample sets.
run: build
	cd $(BUILD)/bin && ../../scripts/with-display.sh ./orvanta

# Builds with warnings as errors and runs every test (GUI tests under Xvfb when there is no
# display), then the catalogue tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test:
	$(MAKE) --no-print-directory build WERROR=ON
	sh scripts/with-display.sh ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_WERROR=ON \
	      -DORVANTA_BUILD_VIEWER=OFF -DORVANTA_BUILD_BENCH=OFF > /dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Reading, the render cycle and the renderer; the last two draw, under Xvfb when there is
# no display.
bench: build
	cd $(BUILD)/bin && ./bench_read_set
	cd $(BUILD)/bin && ../../scripts/with-display.sh ./bench_render_cycle
	cd $(BUILD)/bin && ../../scripts/with-display.sh ./bench_renderer

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
