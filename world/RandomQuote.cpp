/*
 * Draws one index into the fixed quote table at creation and puts that text into the label.
 */
#include "world/RandomQuote.h"

#include "engine/Random.h"

const std::array<const char*, 8> RandomQuote::quotes = {
    "No,\nI am your\nfather!",       "That's\nnot a knife!",   "Hasta\nla vista\nbaby!",
    "I'm the\nparty\npooper!",       "Such\nheroic\nnonsene.", "Ho ho ho,\nnow i have a\nmachine gun",
    "I'll buy\nthat for\na dollar!", "Can you fly,\nBobby?",
};

void RandomQuote::Describe(engine::FieldBuilder<RandomQuote>& f) {
  f.Field("quote", &RandomQuote::quote)  // the label that shows the quote
      .State("_shown", &RandomQuote::_shown);
}

void RandomQuote::OnCreate() {
  // Stored before the label is looked up, so the index is set even when there is no label to fill.
  _shown = engine::Random::Range(0, static_cast<int>(quotes.size()));
  if (engine::TextLabel* label = quote.Get()) label->SetText(quotes[_shown]);
}
