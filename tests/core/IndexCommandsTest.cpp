/*
 * Tests the index commands, which all work on an IndexState: the FaucetIndex rows (row 0 is the
 * header), urlRowMap mapping each URL key to its row, the file paths and the decimal separator.
 * The IndexFolderTest fixture provides these, and StartWith writes and loads index.csv, then adds
 * one unsaved row so that memory and disk differ. Each test runs CompactIndex, an update from a
 * download or a chosen file, ClearIndex, DropUnmergedDownload, FirstShowIndex or
 * ExportIndexFields. It then compares rows, keys and file bytes, including the bak and bak2
 * backups, to show what each command writes, rotates or leaves untouched.
 */
#include "app/core/index/IndexCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/index/InOutError.h"
#include "app/core/index/IndexExport.h"
#include "app/core/index/UrlKey.h"
#include "tests/support/IndexFolderTest.h"

namespace trelio {
namespace {

using test::kHeaderLine;
using test::ReadBytes;
using test::WriteBytes;

class IndexCommandsTest : public test::IndexFolderTest {
 protected:
  // An index.csv on disk, loaded, then changed in memory since.
  void StartWith(const std::string& lines) {
    WriteBytes(state.files.csv, kHeaderLine + lines);
    LoadIndex(state, state.files.csv);
    onDisk = ReadBytes(state.files.csv);
    // The added row is also entered in urlRowMap at the last row, so tests can follow its key
    // through renumbering.
    Add({"bitcoin", "Added since", "http://since.example/"});
    urlRowMap.SetItem("http://since.example/", index.RowCount() - 1);
  }
  // Returns the hidden field of row r. The tests use "-" for removed rows and "1" for hidden ones.
  std::string HiddenOf(int r) const { return std::string(index.Row(r)[fHidden]); }
  bool Exists(const std::string& path) const { return std::filesystem::exists(path); }

  // Bytes of index.csv right after loading, before the added row; backups and untouched files are
  // compared against them.
  std::string onDisk;
  // Default-constructed options and template lists, passed to every update unless a test changes
  // them.
  UpdatingOptions options;
  TemplateLists server;
  TemplateLists user;
};

// A "-" in the seventh field marks "Gone" as removed. Compaction leaves header, Stays and Added
// since, renumbers positions to 1 and 2, and moves the added row's key from 3 to 2 without leaving
// index.tmp behind.
TEST_F(IndexCommandsTest, CompactionDropsRemovedRowsAndRenumbers) {
  StartWith(
      "bitcoin;Gone;http://gone.example/;;;;-\r\n"
      "bitcoin;Stays;http://stays.example/\r\n");
  CompactIndex(state);
  ASSERT_EQ(index.RowCount(), 3);
  EXPECT_EQ(index.Row(1)[fName], "Stays");
  EXPECT_EQ(index.Row(1)[fPosition], "1");
  EXPECT_EQ(index.Row(2)[fPosition], "2");
  EXPECT_FALSE(urlRowMap.Exists("http://gone.example/"));
  EXPECT_EQ(urlRowMap.GetItem("http://since.example/"), 2);
  EXPECT_FALSE(Exists(state.files.tmp));
}

// The compaction works in memory; it must leave exactly what writing
// index.tmp and reading it back would.
TEST_F(IndexCommandsTest, CompactionLeavesWhatASaveAndALoadWould) {
  // The rows stress the file form: separators and line breaks inside fields, quotes, a control
  // byte, a hidden value "-\n" that is not exactly "-", decimal commas, an empty URL and a
  // 300-character URL.
  const std::vector<std::vector<std::string>> rows = {
      {"bitcoin", "Plain", "http://plain.example/?r=1"},
      {"bitcoin", "Removed", "http://removed.example/", "", "", "", "-"},
      {"dash", "Semi;colon\r\nname", "http://semi.example/a;b", "5\x1A"},
      {"dash", "\"Quoted\"", "\"http://quoted.example/\"", "\"\""},
      {"ltc", "Hidden soon", "http://hidden.example/", "", "", "", "-\n"},
      {"ltc", "Commas", "http://commas.example/ref/x", "", "", "", "", "", "", "", "1,5", "0,25",
       "", "", "2,5", "3,0", "", ""},
      {"ltc", "Counted", "http://plain.example/", "", "", "", "", "", "", "", "1,5", "1,5", "", "",
       "1,5", "1,5", "7"},
      {"doge", "No key", ""},
      {"doge", "Long", std::string(300, 'x'), "", "", "", "", "", "", "1"},
  };
  // The whole comparison is repeated for each decimal separator set in state.
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    state.systemDecimalSeparator = separator;
    FaucetIndex expected;
    TIntegerHash expectedKeys;
    // A second state sharing the file paths. After a save without the third flag and a load, its
    // rows and keys are the expected outcome of compaction.
    IndexState reference{expected, expectedKeys, state.files, separator};
    index.Clear();
    urlRowMap.Clear();
    // A stale key is planted, so compaction must rebuild the table rather than keep old entries.
    urlRowMap.SetItem("http://stale.example/", 1);
    for (const auto& fields : rows) {
      FaucetItem& item = Add({});
      {
        FaucetItem::FieldFiller filler(item);
        for (const auto& text : fields) filler.Append(text);
      }
      FaucetItem& copy = expected.Append();
      copy = item;
    }
    SaveIndex(reference, Path("reference.csv"), false);
    LoadIndex(reference, Path("reference.csv"));

    const uint64_t before = index.ChangeCount();
    CompactIndex(state);
    // Compaction must count as a change of the rows.
    EXPECT_NE(index.ChangeCount(), before);
    ASSERT_EQ(index.RowCount(), expected.RowCount());
    for (int r = 0; r < index.RowCount(); ++r)
      EXPECT_EQ(index.Row(r).Fields(), expected.Row(r).Fields()) << "row " << r;
    EXPECT_EQ(urlRowMap.ValueCount(), expectedKeys.ValueCount());
    EXPECT_FALSE(urlRowMap.Exists("http://stale.example/"));
    // Only keys the reference load entered are checked. Others, such as empty URLs, are skipped
    // here, and the equal ValueCount above rules out extra keys.
    for (int r = 1; r < expected.RowCount(); ++r) {
      const std::string key(expected.Row(r)[fUrl].substr(0, expected.Row(r)[fUrl].find('?')));
      if (key.empty() || !expectedKeys.Exists(key)) continue;
      ASSERT_TRUE(urlRowMap.Exists(key)) << key;
      EXPECT_EQ(urlRowMap.GetItem(key), expectedKeys.GetItem(key)) << key;
    }
    EXPECT_EQ(IndexFileText(index, separator), IndexFileText(expected, separator));
    EXPECT_EQ(index.RowsOfCoin("ltc"), expected.RowsOfCoin("ltc"));
  }
}

// A missing download or file gives Missing and leaves the three rows (header, One, Added since),
// index.csv and the backups untouched.
TEST_F(IndexCommandsTest, AnUpdateWithoutADownloadChangesNothing) {
  StartWith("bitcoin;One;http://one.example/\r\n");
  EXPECT_EQ(UpdateIndexFromDownload(state, state.files.tmp2, options, server, user),
            IndexUpdate::Missing);
  EXPECT_EQ(UpdateIndexFromFile(state, Path("vanished.csv"), options, server, user),
            IndexUpdate::Missing);
  EXPECT_EQ(index.RowCount(), 3);
  EXPECT_EQ(ReadBytes(state.files.csv), onDisk);
  EXPECT_FALSE(Exists(state.files.bak));
}

// After the merge, bak2 holds the bytes index.csv had, bak holds the rows as they were in memory
// before the merge, and index.csv holds the result. Neither temporary file remains.
TEST_F(IndexCommandsTest, AnUpdateRotatesTheBackupsAroundTheMerge) {
  StartWith("bitcoin;One;http://one.example/;;;;-\r\n");
  WriteBytes(state.files.tmp2, kHeaderLine + "dash;Server;http://server.example/\r\n");
  const std::string beforeMerge = IndexFileText(index, '.');

  ASSERT_EQ(UpdateIndexFromDownload(state, state.files.tmp2, options, server, user),
            IndexUpdate::Merged);
  EXPECT_EQ(ReadBytes(state.files.bak2), onDisk);
  EXPECT_EQ(ReadBytes(state.files.bak), beforeMerge);
  EXPECT_EQ(ReadBytes(state.files.csv), IndexFileText(index, '.'));
  EXPECT_FALSE(Exists(state.files.tmp2));
  EXPECT_FALSE(Exists(state.files.tmp));
  ASSERT_EQ(index.RowCount(), 3);  // the removed row went with the compaction
  EXPECT_EQ(index.Row(1)[fName], "Added since");
  EXPECT_EQ(index.Row(2)[fName], "Server");
}

// Whoever runs between the steps meets rows and URL keys that agree: none
// dropped by the compaction is still named, none appended is yet unnamed.
TEST_F(IndexCommandsTest, EveryPauseOfAnUpdateSeesAWholeIndex) {
  StartWith("bitcoin;One;http://one.example/;;;;-\r\nbitcoin;Two;http://two.example/\r\n");
  WriteBytes(state.files.tmp2, kHeaderLine + "dash;Server;http://server.example/\r\n");
  std::vector<int> rowCounts;
  const std::string keys[] = {"http://one.example/", "http://two.example/", "http://since.example/",
                              "http://server.example/"};
  // Runs at each pause of an update. Every key found must name an existing row whose URL, stripped
  // of its referral, equals the key, and every row not marked "-" must be found under its own key.
  const auto check = [&] {
    rowCounts.push_back(index.RowCount());
    for (const std::string& key : keys) {
      const std::optional<int32_t> r = urlRowMap.Find(key);
      if (!r) continue;
      ASSERT_LT(*r, index.RowCount()) << key;
      EXPECT_EQ(StripReferral(index.Row(*r)[fUrl]), key);
    }
    for (int r = 1; r < index.RowCount(); ++r) {
      if (index.Row(r)[fHidden] != "-") {
        EXPECT_EQ(urlRowMap.Find(StripReferral(index.Row(r)[fUrl])), r);
      }
    }
  };
  // The sixth argument is the pause callback. There are 4 rows (header, One, Two, Added since);
  // compaction drops One to make 3, and the merge adds Server back to 4.
  ASSERT_EQ(UpdateIndexFromDownload(state, state.files.tmp2, options, server, user, check),
            IndexUpdate::Merged);
  // read, saved, compacted, merged, saved
  EXPECT_EQ(rowCounts, (std::vector<int>{4, 4, 3, 4, 4}));

  // The merged download is gone, so the next run gives Missing, and an HTML body gives Refused.
  // Neither run reaches a pause, so check never fires.
  rowCounts.clear();
  EXPECT_EQ(UpdateIndexFromDownload(state, state.files.tmp2, options, server, user, check),
            IndexUpdate::Missing);
  WriteBytes(state.files.tmp2, "<html></html>");
  EXPECT_EQ(UpdateIndexFromDownload(state, state.files.tmp2, options, server, user, check),
            IndexUpdate::Refused);
  EXPECT_TRUE(rowCounts.empty());
}

// Unlike a download, the chosen file is read but neither moved nor rewritten. Its row with the
// same URL key renames row 1, and bak2 still receives the old index.csv.
TEST_F(IndexCommandsTest, AnUpdateFromAFileLeavesThatFileAlone) {
  StartWith("bitcoin;One;http://one.example/\r\n");
  const std::string chosen = Path("chosen.csv");
  WriteBytes(chosen, kHeaderLine + "bitcoin;Renamed;http://one.example/\r\n");
  const std::string chosenBytes = ReadBytes(chosen);
  ASSERT_EQ(UpdateIndexFromFile(state, chosen, options, server, user), IndexUpdate::Merged);
  EXPECT_EQ(ReadBytes(chosen), chosenBytes);
  EXPECT_EQ(index.Row(1)[fName], "Renamed");
  EXPECT_EQ(ReadBytes(state.files.bak2), onDisk);
}

// The file is read before anything is saved or marked: a file that cannot
// be read stops the update with the index, its table, the template lists and
// its files as they were.
TEST_F(IndexCommandsTest, AFileThatCannotBeReadStopsTheUpdateBeforeAnythingIsWritten) {
  StartWith(
      "bitcoin;Shown;http://s.example/\r\n"
      "bitcoin;Hidden;http://h.example/;;;;1\r\n");
  // Distinct noPay values reveal whether either template list was touched.
  server.noPay = "server";
  user.noPay = "user";
  const std::string inMemory = IndexFileText(index, '.');
  std::filesystem::create_directory(Path("folder.csv"));
  const struct {
    std::string path;
    bool raises;  // else there is no file to merge
  } cases[] = {{Path("missing.csv"), false}, {Path("folder.csv"), false}, {"/proc/self/mem", true}};
  for (const auto& c : cases) {
    // The same checks must hold under two opposite option sets.
    for (const UpdatingOptions o : {UpdatingOptions{0, 0, 1}, UpdatingOptions{1, 1, 0}}) {
      if (c.raises)
        EXPECT_THROW(UpdateIndexFromFile(state, c.path, o, server, user), EInOutError) << c.path;
      else
        EXPECT_EQ(UpdateIndexFromFile(state, c.path, o, server, user), IndexUpdate::Missing);
      EXPECT_EQ(IndexFileText(index, '.'), inMemory) << c.path;
      // The three hidden fields join to "1" only if no row was hidden or shown by the failed
      // update.
      EXPECT_EQ(HiddenOf(1) + HiddenOf(2) + HiddenOf(3), "1") << c.path;
      EXPECT_EQ(urlRowMap.GetItem("http://s.example/"), 1);
      EXPECT_EQ(urlRowMap.GetItem("http://h.example/"), 2);
      EXPECT_EQ(server.noPay, "server");
      EXPECT_EQ(user.noPay, "user");
      EXPECT_EQ(ReadBytes(state.files.csv), onDisk);
      EXPECT_FALSE(Exists(state.files.bak));
    }
  }
}

// With "Clearing before updating" on, a body without the index's header would
// remove every unlocked faucet, and its lines would become rows.
TEST_F(IndexCommandsTest, AFileThatIsNotAnIndexIsRefusedBeforeAnythingIsWritten) {
  // A 5 MiB body (5<<20 = 5,242,880 bytes) filled from a fixed-seed generator, so every run sees
  // the same bytes.
  std::string binary(5 << 20, '\0');
  uint32_t x = 12345;
  for (char& c : binary) c = char((x = x * 1103515245 + 12345) >> 24);
  const std::string bodies[] = {"", "{\"status\":\"maintenance\"}", binary,
                                "<html><body>Sign in; please</body></html>"};
  StartWith("bitcoin;One;http://one.example/\r\n");
  options.clearing = 1;
  const std::string inMemory = IndexFileText(index, '.');
  const std::string chosen = Path("chosen.csv");
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body.substr(0, 30));
    WriteBytes(chosen, body);
    EXPECT_EQ(UpdateIndexFromFile(state, chosen, options, server, user), IndexUpdate::Refused);
    // A refused chosen file keeps its bytes, while the refused download in tmp2 is deleted.
    EXPECT_TRUE(ReadBytes(chosen) == body);
    WriteBytes(state.files.tmp2, body);
    EXPECT_EQ(UpdateIndexFromDownload(state, state.files.tmp2, options, server, user),
              IndexUpdate::Refused);
    EXPECT_FALSE(Exists(state.files.tmp2));
    EXPECT_EQ(IndexFileText(index, '.'), inMemory);
    EXPECT_EQ(ReadBytes(state.files.csv), onDisk);
    EXPECT_FALSE(Exists(state.files.bak));
  }
}

// Clearing keeps only the header row and saves it. The old index.csv goes to bak, and on the next
// clear that bak moves to bak2, so the backups rotate even for an empty index.
TEST_F(IndexCommandsTest, ClearingEmptiesTheIndexAndStillRotatesTheBackups) {
  StartWith("bitcoin;One;http://one.example/\r\n");
  ClearIndex(state);
  EXPECT_EQ(index.RowCount(), 1);
  EXPECT_FALSE(urlRowMap.Exists("http://one.example/"));
  EXPECT_EQ(ReadBytes(state.files.csv), kHeaderLine);
  EXPECT_EQ(ReadBytes(state.files.bak), onDisk);
  ClearIndex(state);
  EXPECT_EQ(ReadBytes(state.files.bak2), onDisk);
  EXPECT_EQ(ReadBytes(state.files.bak), kHeaderLine);
}

// Without a data folder there is no index.csv to keep the result in: the
// commands leave the rows and every file alone instead of saving to nowhere.
TEST_F(IndexCommandsTest, WithoutADataFolderTheCommandsChangeNothing) {
  StartWith("bitcoin;One;http://one.example/\r\n");
  const std::string chosen = Path("chosen.csv");
  WriteBytes(chosen, kHeaderLine + "bitcoin;Renamed;http://one.example/\r\n");
  WriteBytes(state.files.tmp2, kHeaderLine + "bitcoin;Renamed;http://one.example/\r\n");
  const std::string downloaded = state.files.tmp2;
  const std::string inMemory = IndexFileText(index, '.');
  // Empty paths are what IndexHasDataFolder reports as no data folder.
  state.files = IndexFilePaths();
  EXPECT_FALSE(IndexHasDataFolder(state));
  EXPECT_EQ(UpdateIndexFromFile(state, chosen, options, server, user), IndexUpdate::NoDataFolder);
  EXPECT_EQ(UpdateIndexFromDownload(state, downloaded, options, server, user),
            IndexUpdate::NoDataFolder);
  EXPECT_FALSE(ClearIndex(state));
  EXPECT_EQ(IndexFileText(index, '.'), inMemory);
  EXPECT_TRUE(urlRowMap.Exists("http://one.example/"));
  EXPECT_TRUE(Exists(downloaded));
  // index.csv is reached through Path, since state.files no longer names it; its bytes are still
  // the loaded ones.
  EXPECT_EQ(ReadBytes(Path("index.csv")), onDisk);
}

TEST_F(IndexCommandsTest, ADownloadLeftUnmergedIsDropped) {
  WriteBytes(state.files.tmp2, kHeaderLine + "bitcoin;One;http://one.example/\r\n");
  // Removes tmp2, and then does nothing, without raising, when the file is gone or no data folder
  // is set.
  DropUnmergedDownload(state);
  EXPECT_FALSE(Exists(state.files.tmp2));
  DropUnmergedDownload(state);  // none left: nothing to do
  state.files = IndexFilePaths();
  DropUnmergedDownload(state);  // no data folder: nothing to do
}

// With no index.csv and no rows, FirstShowIndex runs the update once. The update writes nothing
// here, so the five-field export in the working folder is loaded, with missing fields such as
// payouts count filled with "0". Its URL key is entered, index.csv is saved, and the call returns
// true.
TEST_F(IndexCommandsTest, FirstShowFallsBackToTheExportInTheWorkingFolder) {
  const std::string fallback = Path(kIndexExportFileName);
  WriteBytes(fallback,
             "Currency;Name;Url;Interval;Input\r\n"
             "bitcoin;Exported;http://e.example/;5;1\r\n");
  int updates = 0;
  EXPECT_TRUE(FirstShowIndex(
      state, [&] { ++updates; }, fallback));
  EXPECT_EQ(updates, 1);
  ASSERT_EQ(index.RowCount(), 2);
  EXPECT_EQ(index.Row(1)[fPayoutsCount], "0");
  EXPECT_EQ(urlRowMap.GetItem("http://e.example/"), 1);
  EXPECT_EQ(ReadBytes(state.files.csv), IndexFileText(index, '.'));

  // With an index.csv, neither the update nor the fallback runs.
  EXPECT_FALSE(FirstShowIndex(
      state, [&] { ++updates; }, fallback));
  EXPECT_EQ(updates, 1);
}

// When the update writes index.csv, here only a header, that file is loaded instead of the
// fallback and the call returns false. A no-op update with no fallback file also returns false.
TEST_F(IndexCommandsTest, FirstShowUsesTheDownloadWhenItArrives) {
  const std::string fallback = Path(kIndexExportFileName);
  WriteBytes(fallback, kHeaderLine + "bitcoin;Exported;http://e.example/\r\n");
  const auto update = [&] { WriteBytes(state.files.csv, kHeaderLine); };
  EXPECT_FALSE(FirstShowIndex(state, update, fallback));
  EXPECT_EQ(index.RowCount(), 1);
  EXPECT_FALSE(FirstShowIndex(
      state, [] {}, Path("none.csv")));
}

// Rows recovered after a crash stand in for the missing index.csv.
TEST_F(IndexCommandsTest, FirstShowLeavesRowsWithoutIndexFileAlone) {
  const std::string fallback = Path(kIndexExportFileName);
  WriteBytes(fallback, kHeaderLine + "bitcoin;Exported;http://e.example/\r\n");
  // Rows already in memory, with no index.csv, mean neither the update nor the fallback runs.
  Add({"bitcoin", "Recovered", "http://r.example/"});
  int updates = 0;
  EXPECT_FALSE(FirstShowIndex(
      state, [&] { ++updates; }, fallback));
  EXPECT_EQ(updates, 0);
  ASSERT_EQ(index.RowCount(), 2);
  EXPECT_EQ(index.Row(1)[fName], "Recovered");
}

// The export writes five fields per row, and a ';' inside a URL becomes "%3B". Rows marked "-" are
// never listed, while hidden rows and rows marked "-1" are listed only with showHidden. A path in
// a missing folder raises EInOutError.
TEST_F(IndexCommandsTest, TheFiveFieldExportListsShownRowsOrAllButRemoved) {
  Add({"bitcoin", "Shown", "http://s.example/?a=1;b", "5", "1", "1", "", "17", "1"});
  Add({"dash", "Hidden", "http://h.example/", "6", "", "", "1"});
  Add({"tron", "Removed", "http://r.example/", "7", "", "", "-"});
  Add({"tron", "Merging", "http://m.example/", "8", "", "", "-1"});
  const std::string header = "Currency;Name;Url;Interval;Input\r\n";
  const std::string shown = "bitcoin;Shown;http://s.example/?a=1%3Bb;5;1\r\n";
  const struct {
    bool showHidden;
    std::string bytes;
  } cases[] = {
      {false, header + shown},
      {true, header + shown +
                 "dash;Hidden;http://h.example/;6;\r\ntron;Merging;http://m.example/;8;\r\n"},
  };
  for (const auto& c : cases) {
    ExportIndexFields(index, Path("export.csv"), c.showHidden);
    EXPECT_EQ(ReadBytes(Path("export.csv")), c.bytes) << c.showHidden;
  }
  EXPECT_THROW(ExportIndexFields(index, Path("no/folder/export.csv"), false), EInOutError);
}

}  // namespace
}  // namespace trelio
