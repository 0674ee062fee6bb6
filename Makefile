# Two commands do everything:  `make run`  and  `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# Warnings stop the build only for the tests (and so CI): `make test` builds with WERROR=ON.
WERROR     ?= OFF

.PHONY: setup configure build run test test-asan fuzz bench bench-peers samples format clean

setup:
	@sh scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_WERROR=$(WERROR) \
	      $(CMAKE_ARGS) > /dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Builds only the viewer and its sample sets (no tests, no benchmarks) and starts it; without
# a display it writes a picture of the first sample set instead and says where. The figure
# below is a first build measured on a shared machine with 2 cores.
run: configure
	@test -x $(BUILD)/bin/orvanta || \
	    echo "First build of the viewer: about 2.5 minutes on 2 cores. Later builds are quick."
	cmake --build $(BUILD) -j $(JOBS) --target orvanta
	@sh scripts/run-viewer.sh $(BUILD)/bin $(BUILD)/first-sample.png

# Builds with warnings as errors and runs every test (GUI tests under Xvfb when there is no
# display), then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test:
	$(MAKE) --no-print-directory build WERROR=ON
	sh scripts/with-display.sh ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan

# Leaks inside system libraries are listed, each with its reason, in the suppression file.
test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_WERROR=ON \
	      -DORVANTA_BUILD_BENCH=OFF > /dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    sh scripts/with-display.sh ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Runs every fuzz target for FUZZ_SECONDS seconds (clang, libFuzzer, ASan and UBSan),
# starting from the seeds in fuzz/corpus; what a run finds lands in $(FUZZ_BUILD)/findings.
fuzz:
	@sh scripts/setup.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DORVANTA_FUZZ=ON > /dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	sh scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Reading a set and a table, the render cycle, the renderer, writing a movie's frames and
# importing a table; the render cycle, the renderer and the frames draw, under Xvfb when
# there is no display.
bench: build
	cd $(BUILD)/bin && ./bench_read_set
	cd $(BUILD)/bin && ./bench_read_table
	cd $(BUILD)/bin && ../../scripts/with-display.sh ./bench_render_cycle
	cd $(BUILD)/bin && ../../scripts/with-display.sh ./bench_renderer
	cd $(BUILD)/bin && ../../scripts/with-display.sh ./bench_export
	cd $(BUILD)/bin && ./bench_import_convert

# Makes the sample sets in data/ again from the reference tables in ../shared/data, with
# orvanta-import; prints each command.
samples: configure
	cmake --build $(BUILD) -j $(JOBS) --target samples

# The renderer benchmark's scene drawn by our renderer, VTK and matplotlib in turns (Debian's
# python3-vtk9 and python3-matplotlib, installed when missing): medians and peer / ours.
bench-peers:
	@test -x $(BUILD)/bin/bench_renderer || $(MAKE) --no-print-directory configure
	BUILD=$(BUILD) sh bench/peers/run.sh

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
