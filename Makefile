# On a fresh Debian machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test
#   make lab    a short balance study of every level with the bot's profiles (a report with plots)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test build setup bench package lab clean

setup:
	@scripts/setup.sh

build: setup
	@scripts/build.sh $(BUILD) $(JOBS)

play: build
	@scripts/play.sh $(BUILD)

# Progress on one line, each failure's output in full, ctest's summary last.
test: build
	@cd $(BUILD) && ctest --progress --output-on-failure -j $(JOBS)

# build/bonetide_<version>_<arch>.deb and build/bonetide-data_<version>_all.deb
# Files in the packages carry the time of the last commit, so two builds of it give the same bytes.
package: build
	@cd $(BUILD) && SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct)} cpack -G DEB

bench: build
	@$(BUILD)/tests/bench/bonetide-bench $(BENCH_ARGS)

# A short balance study: every level three times with each of the bot's profiles; the report is
# in $(BUILD)/lab-report.
lab: build
	@$(BUILD)/tools/lab/bonetide-lab --runs 3 --profiles idle,weak,strong,strong-nocards --jobs $(JOBS) --out $(BUILD)/lab-report

clean:
	rm -rf $(BUILD)
