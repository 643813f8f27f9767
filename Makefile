# Two commands on a fresh Debian machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test build setup bench package clean

setup:
	@scripts/setup.sh

build: setup
	@scripts/build.sh $(BUILD) $(JOBS)

play: build
	@scripts/play.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	@cd $(BUILD) && cpack -G DEB

bench: build
	@$(BUILD)/apps/bonetide/bonetide --bench

clean:
	rm -rf $(BUILD)
