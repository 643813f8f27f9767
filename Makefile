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

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	@cd $(BUILD) && cpack -G DEB

bench: build
	@$(BUILD)/apps/bonetide/bonetide --bench

# A short balance study: every level three times with each of the bot's profiles; the report is
# in $(BUILD)/lab-report.
lab: build
	@$(BUILD)/tools/lab/bonetide-lab --runs 3 --profiles idle,weak,strong,strong-nocards --jobs $(JOBS) --out $(BUILD)/lab-report

clean:
	rm -rf $(BUILD)
