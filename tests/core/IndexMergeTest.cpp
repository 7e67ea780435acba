/*
 * Tests for merging index text into the loaded index. The fixture loads a starting file, merges
 * header-led lines with MergeIndexText, and reads back row fields, hidden marks, the url key map
 * and the server and user template lists the merge fills. Rows of the file are matched to rows of
 * the index by their url key. MergeTemplateList is also checked against a plain restatement of its
 * rule on random lists.
 */
#include "app/core/index/IndexMerge.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/core/index/InOutError.h"
#include "app/core/text/TextSplit.h"
#include "tests/support/IndexFolderTest.h"

namespace trelio {
namespace {

using test::kHeaderLine;
using test::WriteBytes;

class IndexMergeTest : public test::IndexFolderTest {
 protected:
  // Going through a real load gives the start rows what a load fills in, such as Position, and
  // fills urlRowMap; row 0 holds the header, so faucets begin at row 1.
  void Start(const std::string& lines) {
    WriteBytes(Path("start.csv"), kHeaderLine + lines);
    LoadIndex(state, Path("start.csv"));
  }
  void Merge(const std::string& lines, const UpdatingOptions& options = {}) {
    // The header comes first because the merge takes the first five columns by position under it.
    MergeIndexText(state, kHeaderLine + lines, ';', options, server, user);
  }
  std::string HiddenStates() const {
    // Joins the Hidden field of each faucet row with commas: "-" marks a removed row, so ",1"
    // reads as row 1 shown and row 2 hidden.
    std::string text;
    for (int r = 1; r < index.RowCount(); ++r)
      text += (r > 1 ? "," : "") + std::string(index.Row(r)[fHidden]);
    return text;
  }

  TemplateLists server;
  TemplateLists user;
};

// Fields: Currency;Name;Url;Interval;Input;Completed;Hidden;Timestamp;Position;Lock;
// six payouts;Payouts count;No pay;Favorite.
TEST_F(IndexMergeTest, AListedFaucetTakesTheFilesSettingsAndKeepsItsOwnState) {
  state.systemDecimalSeparator = ',';
  // The payouts written with ',' appear with '.' in the expected row below.
  Start("bitcoin;Old;http://a.example?r=old;5;1;1;;1700;1;;1,5;0,5;;;0,5;0,5;3;2;1\r\n");
  index.Row(1).Edit(fAveragePayout) = "0,75";
  Merge("litecoin;New;http://a.example/ref/new;60;address;;1;9;9;1;9;9;9;9;9;9;9;9;\r\n");
  ASSERT_EQ(index.RowCount(), 2);
  const FaucetItem& row = index.Row(1);
  // From the file only Name, Url, Interval and Input are taken; Currency stays "bitcoin" and every
  // state field keeps the start value even where the file lists 9.
  const std::string expected[kFaucetFieldCount] = {"bitcoin", "New",     "http://a.example/ref/new",
                                                   "60",      "address", "1",
                                                   "",        "1700",    "1",
                                                   "",        "1.5",     "0.5",
                                                   "",        "",        "0.5",
                                                   "0.75",    "3",       "2",
                                                   "1"};
  for (int f = 0; f < kFaucetFieldCount; ++f) EXPECT_EQ(row.Fields()[f], expected[f]) << f;
  // Both urls share this key, so the row was matched, not appended.
  EXPECT_EQ(urlRowMap.GetItem("http://a.example"), 1);
}

// A file that lists a faucet as it stands leaves the index unedited, so that
// nothing counts as changed; one field that differs is still taken.
TEST_F(IndexMergeTest, OnlyWhatTheFileChangesCountsAsAnEdit) {
  const std::string line = "bitcoin;Same;http://a.example/?r=1;5;2;;1;;1;\r\n";
  const struct {
    const char* listed;
    bool edited;
    const char* name;
    const char* hidden;
  } cases[] = {
      {"bitcoin;Same;http://a.example/?r=1;5;2\r\n", false, "Same", "1"},
      {"bitcoin;Other;http://a.example/?r=1;5;2\r\n", true, "Other", "1"},
      {"bitcoin;Same;http://a.example/?r=1;5;\r\n", true, "Same", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listed);
    Start(line);
    // A change in ChangeCount is what tells an edit from a merge that touched nothing.
    const uint64_t before = index.ChangeCount();
    Merge(c.listed);
    EXPECT_EQ(index.ChangeCount() != before, c.edited);
    EXPECT_EQ(index.Row(1)[fName], c.name);
    EXPECT_EQ(index.Row(1)[fHidden], c.hidden);
  }
  // Shown again: the Hidden field changes.
  Start(line);
  const uint64_t before = index.ChangeCount();
  // The first option, showingHidden, shows a hidden row the file lists.
  Merge("bitcoin;Same;http://a.example/?r=1;5;2\r\n", {1, 0, 0});
  EXPECT_NE(index.ChangeCount(), before);
  EXPECT_EQ(index.Row(1)[fHidden], "");
}

TEST_F(IndexMergeTest, ALockedFaucetTakesOnlyTheUrl) {
  // Both lock texts count as locked for the update.
  for (const char* lock : {"1", "yes"}) {
    Start(std::string("bitcoin;Mine;http://a.example/?r=me;5;2;;1;;1;") + lock + "\r\n");
    // showingHidden is set, yet the locked row stays hidden.
    Merge("bitcoin;Theirs;http://a.example/?r=them;60;3\r\n", {1, 0, 0});
    const FaucetItem& row = index.Row(1);
    EXPECT_EQ(row[fUrl], "http://a.example/?r=them") << lock;
    EXPECT_EQ(row[fName], "Mine") << lock;
    EXPECT_EQ(row[fInterval], "5") << lock;
    EXPECT_EQ(row[fInput], "2") << lock;
    EXPECT_EQ(row[fHidden], "1") << lock;
  }
}

TEST_F(IndexMergeTest, TheOptionsDecideWhatBecomesOfListedAndUnlistedFaucets) {
  // Rows: shown unlisted, hidden unlisted, shown listed, hidden listed, then
  // locked: hidden unlisted, hidden listed, shown unlisted; a new one is appended.
  const std::string start =
      "bitcoin;1;http://1.example/\r\n"
      "bitcoin;2;http://2.example/;;;;1\r\n"
      "bitcoin;3;http://3.example/\r\n"
      "bitcoin;4;http://4.example/;;;;1\r\n"
      "bitcoin;5;http://5.example/;;;;1;;;1\r\n"
      "bitcoin;6;http://6.example/;;;;1;;;1\r\n"
      "bitcoin;7;http://7.example/;;;;;;;1\r\n";
  // The file lists rows 3, 4 and 6, and row 8, which is new.
  const std::string file =
      "bitcoin;3;http://3.example/\r\n"
      "bitcoin;4;http://4.example/\r\n"
      "bitcoin;6;http://6.example/\r\n"
      "bitcoin;8;http://8.example/\r\n";
  const struct {
    UpdatingOptions options;
    const char* hidden;  // rows 1 to 8
  } cases[] = {
      {{0, 0, 0}, ",1,,1,1,1,,"},   {{1, 0, 0}, ",1,,,1,1,,"},   {{1, 1, 0}, "1,1,,,1,1,,"},
      {{0, 1, 0}, "1,1,1,1,1,1,,"}, {{0, 0, 1}, "-,-,,1,1,1,,"}, {{1, 0, 1}, "-,-,,,1,1,,"},
      {{0, 1, 1}, "1,1,1,1,1,1,,"},  // hiding wins over clearing
  };
  for (const auto& c : cases) {
    Start(start);
    Merge(file, c.options);
    const UpdatingOptions& o = c.options;
    const std::string label =
        std::to_string(o.showingHidden) + std::to_string(o.hiding) + std::to_string(o.clearing);
    EXPECT_EQ(HiddenStates(), c.hidden) << label;
    // A removed row loses its url key; every other row keeps its own.
    for (int r = 1; r <= 8; ++r) {
      const bool removed = index.Row(r)[fHidden] == "-";
      EXPECT_EQ(urlRowMap.Exists("http://" + std::to_string(r) + ".example/"), !removed)
          << label << " row " << r;
    }
    // The appended row takes the next place and its key maps to it.
    EXPECT_EQ(index.Row(8)[fPosition], "8");
    EXPECT_EQ(urlRowMap.GetItem("http://8.example/"), 8);
  }
}

TEST_F(IndexMergeTest, OnlyLockOneIsSparedByThePrePass) {
  // Any other lock text is unlocked for the marks but locked for the update,
  // so with clearing it stays removed even though the file lists it.
  Start("bitcoin;Mine;http://a.example/;;;;;;;x\r\n");
  // Clearing is on, so the pre-pass marks the row, and the update, seeing a lock, leaves its name.
  Merge("bitcoin;Theirs;http://a.example/\r\n", {0, 0, 1});
  EXPECT_EQ(index.Row(1)[fHidden], "-");
  EXPECT_EQ(index.Row(1)[fName], "Mine");
  EXPECT_FALSE(urlRowMap.Exists("http://a.example/"));
}

TEST_F(IndexMergeTest, AppendsEachNewFaucetOnceAndDropsRowsWithoutKey) {
  Start("bitcoin;Known;http://k.example/\r\n");
  // The two dash lines share one key: the second updates the row the first appended. Lines with no
  // url or a query alone have no key and add nothing.
  Merge(
      "dash;First;http://n.example/?r=1;5;;;1\r\n"
      "dash;Second;http://n.example/?r=2;6\r\n"
      "dash;No url\r\n"
      "dash;Query only;?r=3\r\n"
      "\r\n");
  ASSERT_EQ(index.RowCount(), 3);
  const FaucetItem& added = index.Row(2);
  EXPECT_EQ(added[fName], "Second");
  EXPECT_EQ(added[fUrl], "http://n.example/?r=2");
  EXPECT_EQ(added[fInterval], "6");
  EXPECT_EQ(added[fHidden], "1");  // as the first line gave it
  EXPECT_EQ(added[fPosition], "2");
  EXPECT_EQ(urlRowMap.GetItem("http://n.example/"), 2);
}

TEST_F(IndexMergeTest, ARemovedDuplicateDoesNotTakeTheKeyOfTheRowThatStays) {
  Start(
      "bitcoin;Old copy;http://a.example/?r=1\r\n"
      "bitcoin;Kept;http://a.example/?r=2\r\n");
  // Both start rows have one key, mapped to row 2; clearing removes row 1, and the key must still
  // point at row 2.
  Merge("bitcoin;Kept;http://a.example/?r=3\r\n", {0, 0, 1});
  EXPECT_EQ(HiddenStates(), "-,");
  EXPECT_EQ(urlRowMap.GetItem("http://a.example/"), 2);
}

TEST_F(IndexMergeTest, TemplateRowsSetTheServerTemplatesAndExtendTheUserLists) {
  server.leftPart = "from an earlier merge";
  user = {"sat", "", "captcha", "wait"};
  Start("");
  // A row starting with "*" names a template; a later row of the same name replaces an earlier one
  // and its remaining fields are joined again with ';'. An unknown name, and a row whose first
  // field is empty, are ignored.
  Merge(
      "*No pay template;first\r\n"
      "*No pay template;You have to wait;again\r\n"
      "*Right part of payout template;satoshi|sat\r\n"
      "*Ignore field names;captcha|email|\r\n"
      "*Other template;zzz\r\n"
      ";*No pay template;not a template row\r\n");
  EXPECT_EQ(server.noPay, "You have to wait;again");
  EXPECT_EQ(server.rightPart, "satoshi|sat");
  EXPECT_EQ(server.ignoreFieldNames, "captcha|email|");
  EXPECT_EQ(server.leftPart, "from an earlier merge");
  // Each user list gets the server elements it lacks: "sat" plus "satoshi|sat" gives
  // "sat|satoshi", and the empty element after "captcha|email|" is already matched by a "|".
  EXPECT_EQ(user.rightPart, "sat|satoshi");
  EXPECT_EQ(user.leftPart, "from an earlier merge");
  EXPECT_EQ(user.ignoreFieldNames, "captcha|email");
  EXPECT_EQ(user.noPay, "wait|You have to wait;again");
}

TEST_F(IndexMergeTest, MergeTemplateListAppendsOnlyMissingElements) {
  const struct {
    const char* user;
    const char* server;
    const char* merged;
  } cases[] = {
      {"", "a|b", "a|b"},   {"a|b", "", "a|b"},  {"a|b", "b|c", "a|b|c"}, {"a|b", "a|b", "a|b"},
      {"xab", "ab", "xab"}, {"a", "|b|", "a|b"}, {"a", "c|c", "a|c"},     {"ab|c", "a", "ab|c|a"},
      {"A", "a", "A|a"},    {"a|", "b", "a||b"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MergeTemplateList(c.user, c.server), c.merged) << c.user << " + " << c.server;
}

// The rule as written: each server element, followed by "|", is looked for
// in the list grown so far, followed by "|".
std::string MergeTemplateListByTheRule(std::string_view userList, std::string_view serverList) {
  // An empty list on either side returns the other unchanged, trailing "|" included.
  if (serverList.empty()) return std::string(userList);
  if (userList.empty()) return std::string(serverList);
  std::string merged(userList);
  for (const std::string& element : SplitText("|", serverList))
    if ((merged + '|').find(element + '|') == std::string::npos) merged += '|' + element;
  return merged;
}

TEST_F(IndexMergeTest, MergeTemplateListGivesWhatTheRuleGivesForRandomLists) {
  // A fixed seed makes every run check the same lists.
  std::mt19937 random(64000);
  // Few letters and short elements, so that elements often end one another.
  const auto list = [&](int maxElements) {
    std::string text;
    for (int n = random() % (maxElements + 1); n > 0; --n) {
      if (!text.empty() || random() % 4 == 0) text += '|';
      // Each character comes from "abA" four times in five and may be "|" otherwise, so empty
      // elements and doubled bars also turn up.
      for (int c = random() % 4; c > 0; --c) text += "abA|"[random() % (random() % 5 ? 3 : 4)];
    }
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string user = list(6), server = list(6);
    ASSERT_EQ(MergeTemplateList(user, server), MergeTemplateListByTheRule(user, server))
        << "\"" << user << "\" + \"" << server << "\"";
  }
}

}  // namespace
}  // namespace trelio
