/*
 * Checks the order in which an event calls its subscribers and what happens when handlers
 * subscribe or unsubscribe during a raise. Handlers append to one list of strings, so a single
 * comparison shows both who ran and in what order.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;

TEST(Event, RaisesInSubscriptionOrderAndNothingWithoutSubscribers) {
  Event<int> event;
  event.Raise(1);  // no subscriber: nothing happens
  std::vector<std::string> calls;
  event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Raise(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(Event, ChangesDuringRaiseAreSafe) {
  Event<> event;
  std::vector<std::string> calls;
  // Declared before the handlers because the lambdas capture the tokens by reference and read them
  // only during Raise, after Subscribe has filled them in.
  Event<>::Token second = 0, third = 0;
  event.Subscribe([&] {
    calls.push_back("first");
    event.Unsubscribe(second);                                    // removed before its turn
    third = event.Subscribe([&] { calls.push_back("late"); });  // waits for the next raise
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  Event<>::Token self = 0;
  self = event.Subscribe([&] {
    calls.push_back("self");
    event.Unsubscribe(self);
  });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
  calls.clear();
  // The second raise runs the first handler again, which adds a new late handler that also has to
  // wait, so the list holds only "first" and the event still has subscribers.
  event.Unsubscribe(third);
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(event.HasSubscribers());
}
