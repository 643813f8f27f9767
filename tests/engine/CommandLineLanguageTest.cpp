// --lang takes a language code or a locale string and nothing that could be mistaken for more.
#include <gtest/gtest.h>

#include "engine/CommandLine.h"

using engine::CommandLine;

TEST(CommandLineLanguage, AcceptsCodesAndLocalesAndRejectsAnythingElse) {
  for (const char* code : {"de", "pt_BR", "zh-Hans", "de_DE.UTF-8", "nl_BE@euro", "RU", "fil"}) {
    const CommandLine cl = CommandLine::Parse({"--lang", code});
    EXPECT_TRUE(cl.error.empty()) << code << ": " << cl.error;
    EXPECT_EQ(cl.options.language, code);
  }
  for (const char* code : {"", "d", "deutsch", "de DE", "../de", "de;rm", "_de", "12"})
    EXPECT_FALSE(CommandLine::Parse({"--lang", code}).error.empty()) << "\"" << code << "\"";
  EXPECT_FALSE(CommandLine::Parse({"--lang"}).error.empty());
  EXPECT_TRUE(CommandLine::Parse({"--headless"}).options.language.empty());
}
