/*
 * Checks a dispatcher that keeps registered objects in numbered slots and calls them once per
 * frame and once per physics step. Add() returns the slot it took, and that number is what
 * Delete() needs later. Slots are taken from the lowest free one, and the array grows by 100 when
 * none is left. The last test changes the slots from inside a running pass.
 */
#include "core/UpdateMaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"

using Orvane::Core::IUpdateSlave;
using Orvane::Core::UpdateMaster;

namespace {

// Records its calls; an optional action runs inside SlaveUpdate.
struct Slave : IUpdateSlave {
  explicit Slave(std::vector<std::string>* log = nullptr, std::string name = "") : log(log), name(std::move(name)) {}
  void SlaveUpdate() override {
    ++updates;
    if (log) log->push_back(name);
    // Runs after the call has been counted and logged, so the log shows a slave ahead of whatever
    // its action sets off.
    if (onUpdate) onUpdate();
  }
  void SlaveFixedUpdate() override { ++fixedUpdates; }
  std::vector<std::string>* log;
  std::string name;
  std::function<void()> onUpdate;
  int updates = 0, fixedUpdates = 0;
};

class UpdateMasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previous = engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { engine::SetLogSink(_previous); }
  std::vector<std::string> lines;

 private:
  engine::LogSink _previous;
};

}  // namespace

TEST_F(UpdateMasterTest, GrowsByOneHundredSlotsAndLogsEachResize) {
  UpdateMaster master;
  // One more than the first block of 100 holds. The vector is sized up front because the
  // dispatcher is given pointers into it, which a reallocation would break.
  std::vector<Slave> slaves(101);
  EXPECT_EQ(master.Add(&slaves[0]), 0);
  EXPECT_EQ(master.SlotCount(), 100);
  // The logged number is the new total, not the number of slots added.
  EXPECT_EQ(lines, std::vector<std::string>{"Resize:100"});
  for (int i = 1; i < 100; ++i) EXPECT_EQ(master.Add(&slaves[static_cast<std::size_t>(i)]), i);
  EXPECT_EQ(master.SlotCount(), 100);
  EXPECT_EQ(master.Add(&slaves[100]), 100);
  EXPECT_EQ(master.SlotCount(), 200);
  EXPECT_EQ(lines, (std::vector<std::string>{"Resize:100", "Resize:200"}));
  master.OnFrame();
  master.OnPhysicsStep();
  // One call from the frame and one from the physics step.
  for (const Slave& s : slaves) EXPECT_EQ(s.updates + s.fixedUpdates, 2);
}

TEST_F(UpdateMasterTest, FreedSlotIsReusedBeforeHigherFreeSlots) {
  UpdateMaster master;
  std::vector<Slave> slaves(6);
  for (int i = 0; i < 5; ++i) master.Add(&slaves[static_cast<std::size_t>(i)]);
  master.Delete(3);
  // Slots 0 to 4 were taken and 5 to 99 are free, yet the gap at 3 is filled first.
  EXPECT_EQ(master.Add(&slaves[5]), 3);
  master.OnFrame();
  EXPECT_EQ(slaves[3].updates, 0);
  EXPECT_EQ(slaves[5].updates, 1);
}

TEST_F(UpdateMasterTest, DeleteOutsideTheArrayDoesNothing) {
  UpdateMaster master;
  master.Delete(0);  // no array yet
  EXPECT_EQ(master.SlotCount(), 0);
  Slave slave;
  master.Add(&slave);
  // Just below the array, the first index past its 100 slots, and far beyond.
  for (int index : {-1, 100, 1000}) master.Delete(index);
  master.OnFrame();
  EXPECT_EQ(slave.updates, 1);
  EXPECT_EQ(master.SlotCount(), 100);
}

TEST_F(UpdateMasterTest, EmptyDispatcherDoesNothing) {
  UpdateMaster master;
  master.OnFrame();
  master.OnPhysicsStep();
  // Dispatching creates no array; only the first Add() does.
  EXPECT_EQ(master.SlotCount(), 0);
  EXPECT_TRUE(lines.empty());
}

TEST_F(UpdateMasterTest, SameObjectTwiceIsCalledTwice) {
  UpdateMaster master;
  Slave slave;
  EXPECT_EQ(master.Add(&slave), 0);
  // Duplicates aren't filtered: each registration has its own slot, and Delete() on one index
  // leaves the other in place.
  EXPECT_EQ(master.Add(&slave), 1);
  master.OnFrame();
  EXPECT_EQ(slave.updates, 2);
}

// A slave that registers others during its own call: a later slot is called in the same pass,
// even when the registration grows the array; a later slot deleted in the pass is skipped.
TEST_F(UpdateMasterTest, ChangesDuringDispatchAreSeenInTheSamePass) {
  UpdateMaster master;
  std::vector<std::string> log;
  // With the first slave in slot 0, these take 1 to 98 and leave 99 for the last one.
  std::vector<Slave> fillers(98);
  Slave first(&log, "first"), doomed(&log, "doomed"), late(&log, "late"), grown(&log, "grown");
  master.Add(&first);
  for (Slave& f : fillers) master.Add(&f);
  master.Add(&doomed);  // slot 99: the array is full
  first.onUpdate = [&] {
    // Slot 99 is freed and refilled before the pass gets there, so the old occupant is never
    // called. The next Add() enlarges the array in mid-pass, so the loop must look up the array
    // and its length again at each step; a saved length of 100 would miss slot 100.
    master.Delete(99);
    EXPECT_EQ(master.Add(&late), 99);
    EXPECT_EQ(master.Add(&grown), 100);
    first.onUpdate = nullptr;
  };
  master.OnFrame();
  // The fillers have no log, so only the named slaves appear, in slot order 0, 99, 100.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late", "grown"}));
  EXPECT_EQ(master.SlotCount(), 200);
}
