#pragma once
// The bot's benchmarks live in their own file; calling this keeps the linker from leaving them out.
void LinkBotBenchmarks();
