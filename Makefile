# The two commands of a fresh machine: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build test run bench clean

setup:
	bash scripts/setup.sh

# The fuzz targets are built by CTest in a clang tree of their own, and each
# runs for a few seconds among the tests.
configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DKAVELO_FUZZ=ON $(OPTIONS_CMAKE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Entries that mostly wait share the cores (KAVELO_PARTS in cmake/kavelo.cmake).
test: build
	ctest --test-dir $(BUILD) -j $$(bash scripts/parts_ctest.sh $(BUILD) $(JOBS)) --output-on-failure --timeout 300

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/tembra_app; \
	else xvfb-run -a -s "-screen 0 1280x800x24" $(BUILD)/tembra_app; fi

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target kavelo_bench
	$(BUILD)/bench/kavelo_bench
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/bench/kavelo_bench_fenetre; \
	else xvfb-run -a -s "-screen 0 1280x800x24" $(BUILD)/bench/kavelo_bench_fenetre; fi

clean:
	rm -rf $(BUILD)
