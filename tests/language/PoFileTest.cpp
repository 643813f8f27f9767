// The translation-file reader and the table built from it: what translators' tools write is
// read as they mean it, and faults in a file are reported and filled from the English.
#include <gtest/gtest.h>

#include "language/PoFile.h"
#include "language/TextCatalog.h"

using Orvane::Language::PoFile;
using Orvane::Language::TextCatalog;

// Only three entries come out of this text. The header, with its empty id, supplies the language;
// the "#~" lines are obsolete entries and are passed over; the plural entry is left out without an
// error. The second entry has CRLF line ends, and the last line has no line end at all, yet both
// must read normally.
TEST(PoFile, ReadsEntriesAsTranslatorsToolsWriteThem) {
  const PoFile po = PoFile::Parse(
      "# Header comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Language: de\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\n"
      "# size 0.1, font 0\n"
      "#, fuzzy\n"
      "msgctxt \"GO\"\n"
      "msgid \"GO!\"\n"
      "msgstr \"LOS!\"\n"
      "\n"
      "# size 0.08, font 1\r\n"
      "msgctxt \"TWO_LINES\"\r\n"
      "msgid \"\"\r\n"
      "\"ONE\\n\"\r\n"
      "\"TWO\"\r\n"
      "msgstr \"\\\"EINS\\\"\\n\"\r\n"
      "\"ZWEI\\\\\"\r\n"
      "#~ msgctxt \"OLD\"\n"
      "#~ msgid \"Old\"\n"
      "msgctxt \"PLURAL\"\n"
      "msgid \"one\"\n"
      "msgid_plural \"many\"\n"
      "msgstr[0] \"eins\"\n"
      "\n"
      "msgctxt \"LAST\"\n"
      "msgid \"Last\"\n"
      "msgstr \"Letzte\"");
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(po.errors.empty()) << po.errors.front();
  EXPECT_EQ(po.language, "de");
  ASSERT_EQ(po.entries.size(), 3u);
  EXPECT_EQ(po.entries[0].context, "GO");
  EXPECT_EQ(po.entries[0].text, "LOS!");
  EXPECT_TRUE(po.entries[0].fuzzy);
  EXPECT_EQ(po.entries[0].comments, std::vector<std::string>{"size 0.1, font 0"});
  EXPECT_EQ(po.entries[0].line, 9);
  // Adjacent strings are joined as they are, so the line break comes from the escape in the first
  // one, not from the break between the quoted lines.
  EXPECT_EQ(po.entries[1].id, "ONE\nTWO");
  EXPECT_EQ(po.entries[1].text, "\"EINS\"\nZWEI\\");
  // The fuzzy mark applies to its own entry and must not carry over to the next.
  EXPECT_FALSE(po.entries[1].fuzzy);
  EXPECT_EQ(po.entries[2].context, "LAST");
  EXPECT_EQ(po.entries[2].text, "Letzte");
}

TEST(PoFile, ReportsMalformedLinesByNumberAndReadsTheRest) {
  struct Case {
    const char* name;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"unclosed string", "msgctxt \"A\"\nmsgid \"a\"\nmsgstr \"b\n", "line 3"},
      {"unknown escape", "msgctxt \"A\"\nmsgid \"a\"\nmsgstr \"\\q\"\n", "line 3"},
      {"unknown keyword", "msgctxt \"A\"\nmsgid \"a\"\nmsgtext \"b\"\n", "line 3: unknown keyword"},
      {"string outside an entry", "\"stray\"\n", "line 1: a string outside"},
      {"quote inside", "msgctxt \"A\"\nmsgid \"a\"\nmsgstr \"b\"c\"\n", "line 3"},
  };
  for (const Case& c : cases) {
    // A sound entry follows each fault. It must be read as the last entry, which shows that the
    // reader recovers instead of giving up at the bad line.
    const PoFile po = PoFile::Parse(std::string(c.text) + "\nmsgctxt \"NEXT\"\nmsgid \"n\"\nmsgstr \"m\"\n");
    ASSERT_FALSE(po.errors.empty()) << c.name;
    EXPECT_NE(po.errors.front().find(c.error), std::string::npos) << c.name << ": " << po.errors.front();
    ASSERT_FALSE(po.entries.empty()) << c.name;
    EXPECT_EQ(po.entries.back().text, "m") << c.name;
  }
}

// A cell that cannot be used is replaced whole: German BACK loses its text along with the missing
// size, and takes the text, size 0.2 and font 2 of the English.
TEST(TextCatalog, FillsWhatAFileLacksFromTheEnglishAndSaysWhat) {
  const PoFile en = PoFile::Parse(
      "# size 0.1, font 0\nmsgctxt \"GO\"\nmsgid \"GO!\"\nmsgstr \"GO!\"\n\n"
      "# size 0.2, font 2\nmsgctxt \"BACK\"\nmsgid \"BACK\"\nmsgstr \"BACK\"\n");
  const PoFile de = PoFile::Parse(
      "# size 0.125, font 1\nmsgctxt \"GO\"\nmsgid \"GO!\"\nmsgstr \"LOS!\"\n\n"
      "msgctxt \"BACK\"\nmsgid \"BACK\"\nmsgstr \"ZURÜCK\"\n\n"
      "# size 0.1, font 0\nmsgctxt \"NOPE\"\nmsgid \"x\"\nmsgstr \"y\"\n");
  const PoFile nl = PoFile::Parse(
      "# size 0.1, font 0\n#, fuzzy\nmsgctxt \"GO\"\nmsgid \"GO!\"\nmsgstr \"GA!\"\n\n"
      "# size 0.1, font 0\nmsgctxt \"BACK\"\nmsgid \"BACKWARDS\"\nmsgstr \"TERUG\"\n");
  // Files are matched to languages by position, and a null stands for a language without a file.
  // The positions are also the cell indexes: Cell(1, 2) is BACK in Dutch.
  const TextCatalog t = TextCatalog::Build({"en", "de", "nl", "fr"}, {"GO", "BACK", "EMPTY"}, {&en, &de, &nl, nullptr});
  struct Cell {
    int id, language;
    const char* text;
    float size;
    int font;
    bool present;
  };
  const Cell cells[] = {
      {0, 1, "LOS!", 0.125f, 1, true},   // read as written
      {1, 1, "BACK", 0.2f, 2, false},    // no size comment: the English cell
      {0, 2, "GO!", 0.1f, 0, false},     // fuzzy: not yet a translation
      {1, 2, "TERUG", 0.1f, 0, true},    // shown, though it translates another English
      {0, 3, "GO!", 0.1f, 0, false},     // no file at all
      {2, 0, "EMPTY", 0.1f, 0, false},   // not even an English: the id's name
  };
  for (const Cell& c : cells) {
    const auto& cell = t.Cell(c.id, c.language);
    EXPECT_EQ(cell.text, c.text) << c.id << "/" << c.language;
    EXPECT_FLOAT_EQ(cell.size, c.size) << c.id << "/" << c.language;
    EXPECT_EQ(cell.font, c.font) << c.id << "/" << c.language;
    EXPECT_EQ(cell.present, c.present) << c.id << "/" << c.language;
  }
  // The problems are joined into one text, so the checks depend neither on their order nor on
  // there being no others.
  std::string all;
  for (const auto& p : t.Problems()) all += p + "\n";
  for (const char* expected : {"Texts/de.po line 6: BACK has no \"size S, font F\" comment",
                               "Texts/de.po line 11: \"NOPE\" is not a text id", "Texts/nl.po line 3: GO is marked fuzzy",
                               "Texts/nl.po line 8: BACK translates \"BACKWARDS\", not the English \"BACK\"",
                               "Texts/en.po: EMPTY is missing"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
  // An id or language beyond the table gives an empty cell: there are three ids and four languages
  // here, so 5 and 9 are both outside.
  EXPECT_EQ(t.Cell(5, 0).text, "");
  EXPECT_EQ(t.Cell(0, 9).text, "");
}
