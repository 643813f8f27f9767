/*
 * Reads through a temporary BotEyes, so nothing is remembered between calls.
 */
#include "bot/BotView.h"

#include "bot/BotEyes.h"

BotView BotView::Read(engine::World& world, float beyondView) { return BotEyes().Read(world, beyondView); }
