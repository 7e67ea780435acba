/*
 * Checks the reader of tab-separated translation sources and the packer built on it.
 * ReadSourceText parses text into TranslationSources: the lcids of the languages row, numbered
 * messages and rows per class section. Faults throw SourceError with a message that begins with
 * the location. The parsed rows then go through ClassTableBlob, StringTableBlob and HeaderBlob and
 * are read back with the engine's Lcf readers. CheckMessages refuses program messages under ids of
 * kLibraryMessageIds, and ResourceScript lists the blobs as RCDATA resources.
 */
#include "localisation/pack/TranslationSource.h"

#include <gtest/gtest.h>

#include "app/core/text/Messages.h"
#include "localisation/LcfRecords.h"
#include "localisation/pack/LcfBlobs.h"
#include "localisation/pack/MessageCheck.h"

namespace trelio::lcfpack {
namespace {

// Every text is parsed under the name "t.txt", so the expected fault locations below are "t.txt"
// or "t.txt:<row>".
TranslationSources Read(std::string_view text) {
  TranslationSources sources;
  ReadSourceText(text, "t.txt", sources);
  return sources;
}

// Covers '#' comments, CRLF and bare LF endings, blank lines, and a lower-case section name that
// comes back as the key "TFORM1". A row holds a key and then one field per lcid, in the order of
// the languages row.
TEST(TranslationSource, RowsSectionsAndEscapes) {
  const TranslationSources s = Read(
      "# comment\r\n"
      "languages\t1033\t1049\r\n"
      "\n"
      "[messages]\n"
      "65093\twait\t\xD0\xB6\xD0\xB4\xD0\xB0\xD1\x82\xD1\x8C\n"
      "65094\tmin.\n"
      "[tform1]\n"
      "Edit6-Hint\tA\\nB\\r\\tC\\\\\t\"\"\n"
      "Form1-Caption\t\tX\n");
  EXPECT_EQ(s.lcids, (std::vector<int32_t>{1033, 1049}));
  ASSERT_EQ(s.messages.size(), 2u);
  EXPECT_EQ(*s.messages.at(65093).texts[1], u"\u0436\u0434\u0430\u0442\u044C");
  // The row has fewer fields than languages, so the missing fields at its end stay empty
  // optionals.
  EXPECT_FALSE(s.messages.at(65094).texts[1]);  // missing at the end: not translated
  const std::vector<SourceRow>& form = s.classes.at("TFORM1");
  ASSERT_EQ(form.size(), 2u);
  EXPECT_EQ(*form[0].texts[0], u"A\nB\r\tC\\");
  EXPECT_EQ(*form[0].texts[1], u"");  // "" is the empty text
  EXPECT_FALSE(form[1].texts[0]);     // an empty field is not translated
  // The row counts from 1 over every line: comment 1, languages 2, blank 3, [messages] 4, two
  // messages 5 and 6, [tform1] 7, so Edit6-Hint is row 8.
  EXPECT_EQ(form[0].where, "t.txt:8");
}

TEST(TranslationSource, FaultsNameTheirRow) {
  // Each case pairs a faulty text with the prefix its message must start with. The cases are: a
  // row before the languages row, a non-digit lcid, a row outside any section, an id above 65535,
  // a leading zero, more fields than languages, a repeated id (reported at its second row, 4),
  // escapes the reader does not know, a trailing backslash, two byte sequences the reader refuses
  // as text, a class key without a dash, a space in a section name, an unclosed bracket, and a
  // text with no languages row (reported under the bare file name).
  const std::pair<const char*, const char*> cases[] = {
      {"[messages]\n65093\tx\n", "t.txt:1"},
      {"languages\t1033\t12x\n", "t.txt:1"},
      {"languages\t1033\n65093\tx\n", "t.txt:2"},
      {"languages\t1033\n[messages]\n70000\tx\n", "t.txt:3"},
      {"languages\t1033\n[messages]\n065093\tx\n", "t.txt:3"},
      {"languages\t1033\n[messages]\n65093\tx\ty\n", "t.txt:3"},
      {"languages\t1033\n[messages]\n65093\tx\n65093\ty\n", "t.txt:4"},
      {"languages\t1033\n[messages]\n65093\tbad\\q\n", "t.txt:3"},
      {"languages\t1033\n[messages]\n65093\tend\\\n", "t.txt:3"},
      {"languages\t1033\n[messages]\n65093\t\xC3\x28\n", "t.txt:3"},
      {"languages\t1033\n[messages]\n65093\t\xED\xA0\x80\n", "t.txt:3"},
      {"languages\t1033\n[TFORM1]\nNoDash\tx\n", "t.txt:3"},
      {"languages\t1033\n[T FORM]\n", "t.txt:2"},
      {"languages\t1033\n[TFORM1\n", "t.txt:2"},
      {"# only a comment\n", "t.txt"},
  };
  for (const auto& [text, where] : cases) {
    try {
      Read(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const SourceError& e) {
      // rfind(where, 0) == 0 holds only when the message starts with the location.
      EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << e.what();
    }
  }
  TranslationSources s = Read("languages\t1033\t1049\n");
  // A second file read into the same sources must list the same lcids in the same order; swapping
  // them throws.
  EXPECT_THROW(ReadSourceText("languages\t1049\t1033\n", "u.txt", s), SourceError);
}

// The packer's records read back as written, through the engine's reader.
TEST(TranslationSource, PackedRecordsReadBack) {
  const TranslationSources s = Read(
      "languages\t1033\t1049\n[TFORM1]\n"
      "Form1-Caption\tTrelio\t\xD0\x9A\n"
      "StatusBar1-Panels<0>.Text-note\t\t\"\"\n");
  // The second argument of ReadLcfClassTable is the index into the languages row: 1 for the second
  // column and 0 for the first.
  const Blob table = ClassTableBlob("TFORM1", s.classes.at("TFORM1"));
  const LcfClassTable ru = ReadLcfClassTable(table, 1);
  ASSERT_EQ(ru.size(), 2u);
  // The rows come back in another order than the file's: the StatusBar1 row, written second, reads
  // back at index 0. The key splits at its dashes into the component and the path, and the
  // trailing "-note" reaches neither.
  EXPECT_EQ(ru[0].component, "StatusBar1");
  EXPECT_EQ(ru[0].path, "Panels<0>.Text");
  // A field of "" gives a translation whose text is empty, while an empty field gives none
  // (en[0]).
  EXPECT_TRUE(ru[0].hasTranslation);
  EXPECT_EQ(ru[0].text, u"");
  EXPECT_EQ(ru[1].text, u"\u041A");
  const LcfClassTable en = ReadLcfClassTable(table, 0);
  EXPECT_FALSE(en[0].hasTranslation);
  EXPECT_EQ(en[1].text, u"Trelio");

  const Blob strings = StringTableBlob({std::u16string(u"one"), std::nullopt, u"three"});
  EXPECT_EQ(ReadLcfStringSlot(strings, 0), u"one");
  // A nullopt slot reads back as absent, and so does slot 3, one past the end.
  EXPECT_FALSE(ReadLcfStringSlot(strings, 1));
  EXPECT_EQ(ReadLcfStringSlot(strings, 2), u"three");
  EXPECT_FALSE(ReadLcfStringSlot(strings, 3));

  const Blob header = HeaderBlob({1033, 1049});
  const std::optional<LcfHeader> h = ReadLcfHeader(header, true);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->languageCount, 2);
  EXPECT_EQ(h->Lcid(1), 1049);
  // The header for two lcids is pinned at 24 bytes.
  EXPECT_EQ(header.size(), 24u);
}

// A message of the program's own under an id of the libraries stops the
// packer: a module that translates the libraries' texts would replace it.
TEST(TranslationSource, PackerRefusesProgramIdsOfTheLibraries) {
  // The source holds messages 64990, 65119, 65131 and 65135. Each case checks 65131 together with
  // one id, so a throw can only come from the case's id.
  const TranslationSources s =
      Read("languages\t1049\n[messages]\n64990\tx\n65119\tx\n65131\tx\n65135\tx\n");
  struct Case {
    uint16_t id;
    bool refused;
  };
  // The expectations mark 65120 to 65130 and 65136 upward as refused, and the ids around those
  // bounds as accepted.
  const Case cases[] = {{64990, false}, {65119, false}, {65120, true},  {65125, true},
                        {65130, true},  {65131, false}, {65135, false}, {65136, true},
                        {65200, true},  {65535, true}};
  for (const Case& c : cases) {
    const std::vector<uint16_t> ids = {65131, c.id};
    if (!c.refused) {
      EXPECT_NO_THROW(CheckMessages(s, ids)) << c.id;
      continue;
    }
    try {
      CheckMessages(s, ids);
      ADD_FAILURE() << "accepted: " << c.id;
    } catch (const SourceError& e) {
      const std::string what = e.what();
      // A refusal must name the id and contain the word "libraries".
      EXPECT_NE(what.find(std::to_string(c.id)), std::string::npos) << what;
      EXPECT_NE(what.find("libraries"), std::string::npos) << what;
    }
  }
}

TEST(TranslationSource, ProgramMessagesLieOutsideTheLibrariesIds) {
  // The ranges are inclusive at both ends, first and last.
  for (uint16_t id : ProgramMessageIds())
    for (const MessageIdRange& r : kLibraryMessageIds)
      EXPECT_FALSE(r.first <= id && id <= r.last) << id;
}

TEST(TranslationSource, ResourceScriptQuotesNamesNotFiles) {
  // Resource names are quoted while the file names stay bare, after one LANGUAGE 0, 0 line.
  EXPECT_EQ(ResourceScript({{"LCHEADER", "header.bin"}, {"65131", "s65131.bin"}}),
            "LANGUAGE 0, 0\n\"LCHEADER\" RCDATA header.bin\n\"65131\" RCDATA s65131.bin\n");
}

}  // namespace
}  // namespace trelio::lcfpack
