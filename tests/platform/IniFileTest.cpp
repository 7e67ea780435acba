/*
 * Tests IniFile, an in-memory INI text parsed from bytes or a path, read by section and key,
 * edited with WriteString and WriteInteger, and written back through Bytes or Flush. Fixed
 * fixtures check the read rules under six line-end forms: names that ignore case and blanks,
 * quotes, comments, the 2047-byte value cut and profile integer syntax. Write tests compare exact
 * bytes to show that only written keys change and that line ends and byte-order mark are kept.
 * AllReadings and ExpectEachWriteChangesOnlyItsKey turn this into a property checked over fixed
 * endings and random files. The Flush tests use a scratch folder for creation, links, permissions
 * and failures.
 */
#include "app/platform/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <stdexcept>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"

namespace trelio {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

// Replaces each LF with eol, so fixtures written with \n become CRLF or CR files; "a\nb" with
// "\r\n" gives "a\r\nb".
std::string WithLineBreak(std::string text, std::string_view eol) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += eol;
    else
      out += c;
  }
  return out;
}

// The three bytes of the UTF-8 byte-order mark.
constexpr std::string_view kMark = "\xEF\xBB\xBF";

// The forms an editor saves a file in: a line end, with or without a UTF-8
// byte-order mark.
struct LineEnds {
  const char* name;
  std::string_view eol;
  bool marked;
  // The mark goes before the converted text, so it precedes the first line.
  std::string Of(const std::string& text) const {
    return (marked ? std::string(kMark) : std::string()) + WithLineBreak(text, eol);
  }
};
// Each of the three line ends, with and without the mark: six forms, looped over by the read and
// write tests.
constexpr LineEnds kLineEnds[] = {
    {"LF", "\n", false},      {"CRLF", "\r\n", false},      {"CR", "\r", false},
    {"mark, LF", "\n", true}, {"mark, CRLF", "\r\n", true}, {"mark, CR", "\r", true},
};

// Each line serves one rule checked below: keys before any section, blanks and quotes around
// values, a line without '=', a commented key, a header with blanks and trailing text, a repeated
// section name in other case, and an unclosed header.
constexpr std::string_view kReadFixture =
    "; a comment before any section\n"
    "Early=before any section\n"
    "[Alpha]\n"
    "Name =  plain value  \n"
    "Quoted = \"  padded  \"\n"
    "Single='x'\n"
    "Mismatched=\"x'\n"
    "OneQuote=\"\n"
    "Empty=\n"
    "NoEquals\n"
    "Inner = a=b\n"
    "; Commented=1\n"
    "\t[ beta ]  trailing text\n"
    "k=1\n"
    "[ALPHA]\n"
    "Later=in the second section of the name\n"
    "[Broken\n"
    "Name=after a broken header\n";

// Only matching quotes at both ends are removed, only the first section of a name is read (so
// Later gives the default), and keys after the unclosed [Broken belong to no readable section.
TEST(IniFileTest, ReadsValuesByTheProfileRules) {
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Alpha", "Name", "plain value"},
      {"ALPHA", "name", "plain value"},
      {" alpha ", " NAME ", "plain value"},
      {"Alpha", "Quoted", "  padded  "},
      {"Alpha", "Single", "x"},
      {"Alpha", "Mismatched", "\"x'"},
      {"Alpha", "OneQuote", "\""},
      {"Alpha", "Empty", ""},
      {"Alpha", "NoEquals", "<default>"},
      {"Alpha", "Inner", "a=b"},
      {"Alpha", "Commented", "<default>"},
      {"Alpha", "Missing", "<default>"},
      {"Beta", "K", "1"},
      {"Alpha", "Later", "<default>"},
      {"Alpha", "Early", "<default>"},
      {"Broken", "Name", "<default>"},
      {"Gamma", "Name", "<default>"},
  };
  for (const LineEnds& form : kLineEnds) {
    const IniFile ini = IniFile::FromBytes(form.Of(std::string(kReadFixture)));
    for (const Case& c : cases)
      EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected)
          << c.section << "/" << c.key << " (" << form.name << ")";
  }
}

// before ends without a line end. In after, new keys follow the last key of their section, before
// its comment and blank line. A new section is appended at the end once the last line has gained a
// line end. Writing the unchanged "en" leaves that line as it was.
TEST(IniFileTest, WritesKeepTheLineEndsAndByteOrderMarkOfTheFile) {
  const std::string before =
      "[Addresses]\n"
      "Bitcoin = 1BoatSLRHtKNngkdXEeobR76b53LETtpyT\n"
      "; the user's note  \n"
      "\n"
      "[Interface]\n"
      "Width=960\n"
      "Language = en";
  const std::string after =
      "[Addresses]\n"
      "Bitcoin = 1BoatSLRHtKNngkdXEeobR76b53LETtpyT\n"
      "Litecoin=L\n"
      "; the user's note  \n"
      "\n"
      "[Interface]\n"
      "Width=1024\n"
      "Language = en\n"
      "Page=3\n"
      "[List]\n"
      "Order=1\n";
  for (const LineEnds& form : kLineEnds) {
    IniFile ini = IniFile::FromBytes(form.Of(before));
    EXPECT_EQ(ini.ReadString("Addresses", "Bitcoin", ""), "1BoatSLRHtKNngkdXEeobR76b53LETtpyT")
        << form.name;
    EXPECT_EQ(ini.ReadInteger("Interface", "Width", 0), 960) << form.name;
    ini.WriteString("Addresses", "Litecoin", "L");
    ini.WriteInteger("Interface", "Width", 1024);
    ini.WriteString("Interface", "Language", "en");
    ini.WriteString("Interface", "Page", "3");
    ini.WriteInteger("List", "Order", 1);
    EXPECT_EQ(ini.Bytes(), form.Of(after)) << form.name;
    const IniFile again = IniFile::FromBytes(ini.Bytes());
    EXPECT_EQ(again.ReadString("Addresses", "Bitcoin", ""), "1BoatSLRHtKNngkdXEeobR76b53LETtpyT")
        << form.name;
    EXPECT_EQ(again.ReadInteger("Interface", "Page", 0), 3) << form.name;
  }

  // A mark alone is an empty file; mixed line ends go on as the first line.
  IniFile marked = IniFile::FromBytes(std::string(kMark));
  // A lone mark offers no line end to copy, so LF is used; in mixed, new lines take the first
  // line's CR.
  marked.WriteString("S", "K", "1");
  EXPECT_EQ(marked.Bytes(), std::string(kMark) + "[S]\nK=1\n");
  IniFile mixed = IniFile::FromBytes("[S]\rA=1\nB=2\r\n");
  mixed.WriteString("S", "C", "3");
  mixed.WriteString("T", "D", "4");
  EXPECT_EQ(mixed.Bytes(), "[S]\rA=1\nB=2\r\nC=3\r[T]\rD=4\r");
}

// The limit applies after quotes are removed: 2047 quoted q's come back whole, while 3000 v's are
// cut to 2047.
TEST(IniFileTest, CutsValuesAfterRemovingQuotes) {
  const std::string longValue(3000, 'v');
  const IniFile ini = IniFile::FromBytes("[S]\nPlain=" + longValue + "\nQuoted=\"" +
                                         std::string(2047, 'q') + "\"\n");
  EXPECT_EQ(ini.ReadString("S", "Plain", ""), std::string(2047, 'v'));
  EXPECT_EQ(ini.ReadString("S", "Quoted", ""), std::string(2047, 'q'));
}

// Accepted: an optional sign, decimal, 0x or $ hex, and leading but not trailing blanks. Hex up to
// 32 bits wraps into int32, so 0xFFFFFFFF reads as -1, while decimal 2147483648 is out of range. A
// sign may precede $ but not 0x.
TEST(IniFileTest, ReadsIntegersAsThePrivateProfileDoes) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {
      {"960", true, 960},
      {"-5", true, -5},
      {"+7", true, 7},
      {"007", true, 7},
      {" 12", true, 12},
      {"0x3C0", true, 960},
      {"0X3c0", true, 960},
      {"$3C0", true, 960},
      {"-$10", true, -16},
      {"$FFFFFFFF", true, -1},
      {"0xFFFFFFFF", true, -1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"0x100000000", false, 0},
      {"960px", false, 0},
      {"12 ", false, 0},
      {"abc", false, 0},
      {"", false, 0},
      {"0x", false, 0},
      {"x10", false, 0},
      {"-0x10", false, 0},
      {"0x-1", false, 0},
      {"$", false, 0},
      {"-", false, 0},
      {"1.5", false, 0},
  };
  for (const Case& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(ReadProfileInteger(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // ReadInteger parses after removing quotes and falls back to the default for empty or unparsable
  // text and for missing keys.
  const IniFile ini =
      IniFile::FromBytes("[Interface]\nWidth = 0x3C0\nHeight=abc\nLeft=\"12\"\nTop=\n");
  EXPECT_EQ(ini.ReadInteger("interface", "width", 600), 960);
  EXPECT_EQ(ini.ReadInteger("Interface", "Height", 600), 600);
  EXPECT_EQ(ini.ReadInteger("Interface", "Left", 0), 12);
  EXPECT_EQ(ini.ReadInteger("Interface", "Top", 33), 33);
  EXPECT_EQ(ini.ReadInteger("Interface", "Missing", 44), 44);
}

// A rewritten line keeps its spacing around '=' and a bare key gains "=1". A new key goes after
// its section's last key, ahead of the blank and comment lines before the next section. A section
// missing from the file is appended at the end. All output keeps the file's CRLF.
TEST(IniFileTest, WritingTouchesOnlyTheKeysWritten) {
  const std::string before = WithLineBreak(
      "; settings of the user\n"
      "[Interface]\n"
      "Language = en\n"
      "Foreign key = kept\t  \n"
      "Width=960\n"
      "Flag\n"
      "\n"
      "; notes before the next section\n"
      "[List]\n"
      "Sort by=\"4\"\n"
      "Order = 1\n"
      "[Other]\n"
      "x=y",
      "\r\n");
  IniFile ini = IniFile::FromBytes(before);
  ini.WriteString("interface", "LANGUAGE", "ru");
  ini.WriteInteger("Interface", "Width", 1024);
  ini.WriteString("Interface", "Flag", "1");
  ini.WriteString("Interface", "Page", "3");
  ini.WriteInteger("List", "Sort by", 4);  // the same value: the line stays as written
  ini.WriteInteger("List", "Order", 0);
  ini.WriteString("Other", "z", "w");
  ini.WriteString("Parser", "Ignore field names", "adcopy_response");
  const std::string expected = WithLineBreak(
      "; settings of the user\n"
      "[Interface]\n"
      "Language = ru\n"
      "Foreign key = kept\t  \n"
      "Width=1024\n"
      "Flag=1\n"
      "Page=3\n"
      "\n"
      "; notes before the next section\n"
      "[List]\n"
      "Sort by=\"4\"\n"
      "Order = 0\n"
      "[Other]\n"
      "x=y\n"
      "z=w\n"
      "[Parser]\n"
      "Ignore field names=adcopy_response\n",
      "\r\n");
  EXPECT_EQ(ini.Bytes(), expected);
}

// Sections appear in first-write order, each key under its own section, with LF line ends; an
// empty value leaves nothing after '='.
TEST(IniFileTest, NewFileGetsSectionsInTheOrderWritten) {
  IniFile ini;
  ini.WriteString("Addresses", "Bitcoin", "");
  ini.WriteInteger("Interface", "Left", -8);
  ini.WriteString("Addresses", "Litecoin", "L");
  ini.WriteString("Interface", "Language", "en");
  EXPECT_EQ(ini.Bytes(), "[Addresses]\nBitcoin=\nLitecoin=L\n[Interface]\nLeft=-8\nLanguage=en\n");
}

// Interleaved writes must keep every section boundary right: after each write
// a fresh parse of the bytes reads what the object reads.
TEST(IniFileTest, ManyInterleavedWritesStayConsistent) {
  // The start file has a blank line between sections, an empty [A] followed by a second [a], and a
  // final [C] without a line end.
  IniFile ini = IniFile::FromBytes("[B]\nb0=x\n\n[A]\n[a]\nshadow=1\n[C]");
  const char* sections[] = {"A", "B", "C", "D"};
  for (int round = 0; round < 40; ++round) {
    // Forty rounds cycle four sections and seven keys, so keys are rewritten many times and D is
    // created by its first write.
    const char* section = sections[round % 4];
    const std::string key = "k" + std::to_string(round % 7);
    ini.WriteString(section, key, std::string(round % 5, 'v') + std::to_string(round));
    const IniFile reparsed = IniFile::FromBytes(ini.Bytes());
    for (const char* s : sections)
      for (int k = 0; k < 7; ++k) {
        const std::string name = "k" + std::to_string(k);
        ASSERT_EQ(reparsed.ReadString(s, name, "-"), ini.ReadString(s, name, "-"))
            << "round " << round << " " << s << "/" << name;
      }
  }
  EXPECT_EQ(ini.ReadString("B", "b0", ""), "x");
  EXPECT_EQ(ini.ReadString("A", "shadow", "-"), "-");
  // Round r writes key r % 7 to section r % 4, which meet at C/k2 when r % 28 == 2; round 30
  // writes 30 % 5 = 0 v's followed by "30".
  EXPECT_EQ(ini.ReadString("C", "k2", ""), "30");  // written in rounds 2 and 30
}

// What every section and key name of a generated file reads.
class AllReadings {
 public:
  // Every section and key that the generated files and writes use; "c d" and "No pay template"
  // carry inner spaces.
  static constexpr const char* kSections[] = {"A", "Parser", "New", "c d"};
  static constexpr const char* kKeys[] = {"k", "No pay template", "X", "y"};

  // Reads all 16 pairs, storing "<missing>" for absent keys, so a key created or lost by a write
  // shows as a difference.
  explicit AllReadings(const IniFile& ini) {
    for (const char* s : kSections)
      for (const char* k : kKeys) values_[{s, k}] = ini.ReadString(s, k, "<missing>");
  }
  void Set(const std::string& section, const std::string& key, const std::string& value) {
    values_[{section, key}] = value;
  }
  // Defaulted equality compares the whole map, letting one ASSERT_EQ check all 16 readings;
  // operator<< prints them on failure.
  bool operator==(const AllReadings&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const AllReadings& r) {
    for (const auto& [name, value] : r.values_)
      out << "\n  [" << name.first << "] " << name.second << " = " << value;
    return out;
  }

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

struct KeyWrite {
  std::string section, key, value;
};

// Writes the keys one after another; after each write, the file as the next
// start reads it must give that key the new value and every other key the
// value it had.
void ExpectEachWriteChangesOnlyItsKey(const std::string& bytes,
                                      const std::vector<KeyWrite>& writes) {
  // expected starts as the readings before any write and changes only for the written key. Both a
  // fresh parse of the bytes and the live object must match it, so a write that shifts a section
  // boundary or merges a neighbouring line fails.
  IniFile ini = IniFile::FromBytes(bytes);
  AllReadings expected(ini);
  for (const KeyWrite& w : writes) {
    ini.WriteString(w.section, w.key, w.value);
    expected.Set(w.section, w.key, w.value);
    ASSERT_EQ(AllReadings(IniFile::FromBytes(ini.Bytes())), expected)
        << "file before: \"" << bytes << "\"\nafter writing [" << w.section << "] " << w.key
        << ": \"" << ini.Bytes() << "\"";
    ASSERT_EQ(AllReadings(ini), expected);
  }
}

// Each ending is a file tail that is easy to get wrong when appending. Each is tried alone and
// after a CRLF [A] section, with every ordered pair of the four writes: 15 × 2 × 16 = 480 runs.
TEST(IniFileTest, AWriteChangesNoOtherKeyWhateverTheFileEndsWith) {
  const std::string endings[] = {
      "[Parser]",
      "[Parser]\r",
      "[Parser]  ",
      "[Parser]\n",
      "[Parser]\r\n",
      "[Parser]\nk=1",
      "[Parser]\nk=1\r",
      "[A]\n[Parser]",
      "[Parser]\n\n",
      "[Parser]\n; note",
      "[Parser]\n[parser]",
      "[Parser]\nX",
      "",
      "k=0",
      "[Parser",
  };
  const KeyWrite writes[] = {{"Parser", "No pay template", "wait"},
                             {"New", "k", "n"},
                             {"A", "y", "a"},
                             {"Parser", "k", "2"}};
  for (const std::string& ending : endings)
    for (const std::string& before : {std::string(), std::string("[A]\r\nk=a\r\n")})
      for (const KeyWrite& first : writes)
        for (const KeyWrite& second : writes)
          ExpectEachWriteChangesOnlyItsKey(before + ending, {first, second});
}

// Each round joins up to seven random lines with random breaks, including none, so lines can run
// together, then makes one to three writes. The fixed seed gives every run the same files.
TEST(IniFileTest, RandomFilesAndWritesChangeNoOtherKey) {
  const char* lines[] = {"[A]",     "[a]", "[Parser]",    "[New]", "[ c d ]",
                         "[Parser", "k=1", " X = \"q\" ", "y",     "No pay template=old",
                         "; k=2",   "",    "  ",          "=v",    "[A] tail",
                         "k"};
  const char* breaks[] = {"\n", "\r\n", "\r", ""};
  std::mt19937 random(20261210);
  const auto pick = [&](auto& list) { return list[random() % std::size(list)]; };
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    for (int n = random() % 8; n > 0; --n) bytes += std::string(pick(lines)) + pick(breaks);
    std::vector<KeyWrite> writes;
    for (int n = 1 + random() % 3; n > 0; --n)
      writes.push_back({pick(AllReadings::kSections), pick(AllReadings::kKeys),
                        "v" + std::to_string(random() % 100)});
    ExpectEachWriteChangesOnlyItsKey(bytes, writes);
    // A failed ASSERT inside the helper only leaves the helper; this stops the test at the first
    // failing round.
    if (HasFatalFailure()) return;
  }
}

// CR and LF in a value are each stored as a space, so the value stays on one line and no
// [Injected] section appears.
TEST(IniFileTest, ValuesCannotAddLinesAndBadNamesAreRefused) {
  IniFile ini;
  ini.WriteString("S", "Key", "one\r\n[Injected]\nEvil=1");
  EXPECT_EQ(ini.ReadString("S", "Key", ""), "one  [Injected] Evil=1");
  EXPECT_EQ(ini.ReadString("Injected", "Evil", "-"), "-");

  // A refused name writes nothing, and Flush names the first refused one
  // without touching the file.
  struct Case {
    const char* section;
    const char* key;
    const char* error;
  } const cases[] = {
      {"S", "a=b", "INI key name cannot be stored: \"a=b\""},
      {"S", ";key", "INI key name cannot be stored: \";key\""},
      {"S", " ", "INI key name cannot be stored: \" \""},
      {"S]", "k", "INI section name cannot be stored: \"S]\""},
      {"S\n", "k", "INI section name cannot be stored: \"S\n\""},
  };
  ScratchFolder dir;
  const std::string old = "[S]\nKey=1\n";
  WriteBytes(dir / "settings.ini", old);
  // Each case's refused write leaves the bytes as loaded. A later valid write and a second refused
  // key follow it, yet Flush reports the case's name, the first refused one, and the file on disk
  // is unchanged.
  for (const Case& c : cases) {
    IniFile refusing = IniFile::Load(dir / "settings.ini");
    refusing.WriteString(c.section, c.key, "1");
    EXPECT_EQ(refusing.Bytes(), old) << c.error;
    refusing.WriteString("S", "Key", "2");
    refusing.WriteString("S", "=second", "1");
    EXPECT_EQ(refusing.Flush().error, c.error);
    EXPECT_EQ(ReadBytes(dir / "settings.ini"), old);
  }
}

// Inputs cover every byte value, 10 MiB without line breaks, a 10 MiB value, 100000 '[' or LF
// bytes, a NUL inside a value, and keys without a section. Each must load, take a new key, and
// keep its original bytes as the start of Bytes().
TEST(IniFileTest, AnyBytesLoad) {
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += char(i);
  const std::string inputs[] = {
      binary + binary,
      std::string(10 * 1024 * 1024, 'x'),
      "[Huge]\nKey=" + std::string(10 * 1024 * 1024, 'y') + "\n",
      std::string(100000, '['),
      std::string(100000, '\n'),
      std::string("[S]\nKey=a\0b\n", 12),
      "no sections at all\nKey=1\n",
  };
  for (const std::string& bytes : inputs) {
    IniFile ini = IniFile::FromBytes(bytes);
    EXPECT_EQ(ini.ReadString("S", "Other", "-"), "-");
    ini.WriteString("S", "Other", "1");
    EXPECT_EQ(ini.ReadString("S", "Other", "-"), "1");
    EXPECT_EQ(ini.Bytes().substr(0, bytes.size()), bytes);
  }
  // The 10 MiB value reads back cut to 2047 bytes, and the NUL is kept inside a 3-byte value.
  EXPECT_EQ(IniFile::FromBytes(inputs[2]).ReadString("Huge", "Key", ""), std::string(2047, 'y'));
  EXPECT_EQ(IniFile::FromBytes(inputs[5]).ReadString("S", "Key", ""), std::string("a\0b", 3));
}

// A missing path loads without error, and a Flush with no writes creates nothing. After a write,
// Flush creates the file, and the folder holds just that one entry, so no temporary file is left.
TEST(IniFileFlushTest, MissingFileReadsEmptyAndIsCreatedByTheFirstWrite) {
  ScratchFolder dir;
  IniFile untouched = IniFile::Load(dir / "none.ini");
  EXPECT_TRUE(untouched.LoadError().ok());
  EXPECT_EQ(untouched.ReadInteger("S", "K", 5), 5);
  EXPECT_TRUE(untouched.Flush().ok());
  EXPECT_FALSE(std::filesystem::exists(dir / "none.ini"));

  IniFile ini = IniFile::Load(dir / "settings.ini");
  ini.WriteInteger("S", "K", 7);
  ASSERT_TRUE(ini.Flush().ok());
  EXPECT_EQ(ReadBytes(dir / "settings.ini"), "[S]\nK=7\n");
  EXPECT_EQ(IniFile::Load(dir / "settings.ini").ReadInteger("s", "k", 0), 7);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Flush writes through the link into real.ini, leaves the link in place, and keeps the 0640 mode
// bits.
TEST(IniFileFlushTest, KeepsPermissionsAndFollowsSymbolicLinks) {
  ScratchFolder dir;
  WriteBytes(dir / "real.ini", "[S]\nK=1\n");
  chmod((dir / "real.ini").c_str(), 0640);
  std::filesystem::create_symlink("real.ini", dir / "settings.ini");
  IniFile ini = IniFile::Load(dir / "settings.ini");
  ini.WriteInteger("S", "K", 2);
  ASSERT_TRUE(ini.Flush().ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "settings.ini"));
  EXPECT_EQ(ReadBytes(dir / "real.ini"), "[S]\nK=2\n");
  struct stat st;
  ASSERT_EQ(stat((dir / "real.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The 100000-byte value cannot fit under a 4096-byte file size limit; the old content stays and no
// temporary file remains.
TEST(IniFileFlushTest, FailedWriteReportsAndKeepsTheOldFile) {
  ScratchFolder dir;
  const std::string old = "[S]\nK=1\nForeign=kept\n";
  WriteBytes(dir / "settings.ini", old);
  IniFile ini = IniFile::Load(dir / "settings.ini");
  ini.WriteString("S", "K", std::string(100000, 'x'));

  // A file size limit makes the write of the temporary file fail part-way.
  const Outcome flushed = [&] {
    const test::FileSizeLimit limit(4096);
    EXPECT_TRUE(limit.Set());
    return ini.Flush();
  }();

  EXPECT_FALSE(flushed.ok());
  EXPECT_EQ(ReadBytes(dir / "settings.ini"), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // The limit ends with the lambda, and a second Flush of the same object then succeeds.
  EXPECT_TRUE(ini.Flush().ok());  // the next attempt may succeed
}

// A directory at the path loads with EISDIR and reads give defaults. Flush fails at the Read step
// with leftAsItWas set, and the directory remains.
TEST(IniFileFlushTest, UnreadableOrUnreachableFilesAreReported) {
  ScratchFolder dir;
  std::filesystem::create_directory(dir / "settings.ini");
  IniFile folder = IniFile::Load(dir / "settings.ini");
  ASSERT_TRUE(folder.LoadError().file);
  EXPECT_EQ(folder.LoadError().file->err, EISDIR);
  EXPECT_EQ(folder.ReadString("S", "K", "d"), "d");
  folder.WriteString("S", "K", "v");
  const Outcome kept = folder.Flush();
  ASSERT_TRUE(kept.file);
  EXPECT_EQ(kept.file->step, FileStep::Read);
  EXPECT_TRUE(kept.file->leftAsItWas);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "settings.ini"));

  // A path in a missing folder loads as an empty file without error, but Flush fails with a path
  // that names the folder.
  IniFile nowhere = IniFile::Load(dir / "missing/settings.ini");
  EXPECT_TRUE(nowhere.LoadError().ok());
  nowhere.WriteString("S", "K", "v");
  const Outcome flushed = nowhere.Flush();
  EXPECT_FALSE(flushed.ok());
  ASSERT_TRUE(flushed.file);
  EXPECT_NE(flushed.file->path.find("missing"), std::string::npos) << flushed.file->path;
}

}  // namespace
}  // namespace trelio
