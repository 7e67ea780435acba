/*
 * Tests editing single items: the add/save button ToolButton15 with the URL, name, interval and
 * input edits, the lock button SpeedButton5, and the Remove1, Hide1, Addtofavorites1 and NewItem1
 * actions. Each test types into edits, clicks or triggers, then checks the stored FaucetItem
 * fields, the RowsByUrl key, the list box, the browsing control, the fixture's recorded errors,
 * questions and inputs, and the reports that leave through Reports(n). Together they pin the rules
 * of adding: all messages are joined by "\n\r", a URL's key drops its query, a URL already in the
 * index is refused, and ";" is removed or encoded so lines of index.csv keep their field count.
 */
#include <QLineEdit>
#include <QToolButton>

#include "app/core/index/IndexFile.h"
#include "app/core/text/TextSplit.h"
#include "app/widgets/PanelStatusBar.h"
#include "tests/support/window/FormSteps.h"
#include "tests/support/window/Widget.h"
#include "tests/support/window/WindowFixture.h"

namespace trelio::test {
namespace {

using ItemEditingTest = WindowFixture;

// Fills Edit7 (URL), Edit5 (name), Edit6 (interval) and Edit8 (input); the input defaults to
// empty.
void TypeEdits(TForm1& form, const char* url, const char* name, const char* interval,
               const char* input = "") {
  test::Widget<QLineEdit>(form, "Edit7")->setText(QString::fromUtf8(url));
  test::Widget<QLineEdit>(form, "Edit5")->setText(QString::fromUtf8(name));
  test::Widget<QLineEdit>(form, "Edit6")->setText(QString::fromUtf8(interval));
  test::Widget<QLineEdit>(form, "Edit8")->setText(QString::fromUtf8(input));
}

TEST_F(ItemEditingTest, AddButtonRefusesWhatCannotBeStored) {
  AddRow("Moon", "http://moon.example/");
  struct Case {
    const char* url;
    const char* name;
    const char* interval;
    const char* errors;
    // The interval edit's text after the click: "0" stays while "5x" is cleared.
    const char* intervalAfter;
  };
  // Cases: all empty; a URL differing from Moon's only by its query, which has the same key; an
  // interval of 0; and a name of only ";", which is empty once the semicolon is dropped, with the
  // non-numeric interval "5x".
  const Case cases[] = {
      {"", "", "",
       "URL not entered.\n\rName of item not entered.\n\rInterval in minutes not entered.", ""},
      {"http://moon.example/?r=1", "", "", "This URL already exists in the Index.", ""},
      {"http://new.example/", "New", "0", "Interval in minutes not entered.", "0"},
      {"http://new.example/", ";", "5x",
       "Name of item not entered.\n\rInterval in minutes not entered.", ""},
  };
  for (const Case& c : cases) {
    errors.clear();
    TypeEdits(*form, c.url, c.name, c.interval);
    // The checks, also of edits the button would stay off for.
    test::Widget<QToolButton>(*form, "ToolButton15")->setEnabled(true);
    test::Click(*form, "ToolButton15");
    ASSERT_EQ(errors.size(), 1) << c.url;
    EXPECT_EQ(errors.front().toStdString(), c.errors);
    EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit6")->text().toStdString(), c.intervalAfter);
    // Two rows means Moon plus the leading row, so no refused case added anything.
    EXPECT_EQ(form->Rows().RowCount(), 2);
  }
}

TEST_F(ItemEditingTest, AddStoresTheRowSelectsItAndReportsIt) {
  TypeEdits(*form, "http://coins.example/faucet?r=abc", "Coins & Co=1;", "-5", "2;x");
  test::Click(*form, "ToolButton15");
  ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
  ASSERT_EQ(form->Rows().RowCount(), 2);
  // Row 1 is the first item; row 0 comes before the items.
  const FaucetItem& row = form->Rows().Row(1);
  EXPECT_EQ(row[fCurrency], "bitcoin");
  // The typed ";" is dropped from the name, while "&" and "=" stay.
  EXPECT_EQ(row[fName], "Coins & Co=1");
  EXPECT_EQ(row[fUrl], "http://coins.example/faucet");  // no "{R}": the key alone
  // A negative interval is accepted as typed.
  EXPECT_EQ(row[fInterval], "-5");
  EXPECT_EQ(row[fInput], "2x");
  EXPECT_EQ(row[fPosition], "1");
  EXPECT_FALSE(row[fTimestamp].empty());
  EXPECT_TRUE(row[fLock].empty());
  // The key, the URL without its query, maps to row index 1.
  EXPECT_EQ(form->RowsByUrl().GetItem("http://coins.example/faucet"), 1);

  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Coins & Co=1"});
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->ItemIndex(), 0);
  EXPECT_EQ(form->BrowsingControl().CurrentItem(), &row);
  EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit7")->text(), "http://coins.example/faucet");
  // After adding, the button switches to save mode for the new row and stays off until an edit.
  EXPECT_TRUE(FormSteps::AddSaveInSaveMode(*form));
  EXPECT_FALSE(test::Widget<QToolButton>(*form, "ToolButton15")->isEnabled());

  // The report percent-encodes the name (space %20, & %26, = %3D) but sends the URL's ":" and "/"
  // as they are.
  EXPECT_EQ(Reports(1), std::vector<std::string>{
                            "a=add&c=bitcoin&n=Coins%20%26%20Co%3D1&l=http://coins.example/"
                            "faucet&m=-5&i=2x"});
}

// A ";" typed into the URL or the input field cannot split a line of
// index.csv; the lock set before adding stays with the new row.
TEST_F(ItemEditingTest, SemicolonsNeverReachTheIndexFileAsSeparators) {
  TypeEdits(*form, "http://x.example/a;b?r={R}", "X", "30", "first;field");
  // The lock is set before the row exists and must carry over to it.
  test::Click(*form, "SpeedButton5");
  ASSERT_TRUE(FormSteps::LockForUpdate(*form));
  test::Click(*form, "ToolButton15");
  ASSERT_TRUE(errors.isEmpty());
  const FaucetItem& row = form->Rows().Row(1);
  // Unlike in the name, a ";" in the URL is encoded as %3B, and the {R} placeholder is kept.
  EXPECT_EQ(row[fUrl], "http://x.example/a%3Bb?r={R}");
  EXPECT_EQ(row[fInput], "firstfield");
  EXPECT_EQ(row[fLock], "1");
  EXPECT_EQ(form->RowsByUrl().GetItem("http://x.example/a%3Bb"), 1);

  SaveIndex(form->IndexAndFiles(), form->IndexAndFiles().files.csv, false);
  const std::vector<std::string> lines =
      SplitText("\r\n", test::ReadBytes(form->IndexAndFiles().files.csv));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(SplitText(";", lines[1]).size(), size_t(kFaucetFieldCount));
  // The report encodes the "%" of %3B again, giving %253B.
  EXPECT_EQ(Reports(1).front(), "a=add&c=bitcoin&n=X&l=http://x.example/a%253Bb&m=30&i=firstfield");
}

TEST_F(ItemEditingTest, SaveModeStoresTheEditsOfTheCurrentRowWithoutReport) {
  FaucetItem& row = AddRow("Moon", "http://moon.example/?r={R}");
  FormSteps::RebuildList(*form);
  Select(0);
  ASSERT_TRUE(FormSteps::AddSaveInSaveMode(*form));
  TypeEdits(*form, "http://typed.example/", "New;Moon", "abc", "a;b");
  test::Click(*form, "ToolButton15");
  // A non-numeric interval is refused; the edit is cleared and the URL edit goes back to the row's
  // key.
  ASSERT_EQ(errors, QStringList{"Interval in minutes not entered."});
  EXPECT_TRUE(test::Widget<QLineEdit>(*form, "Edit6")->text().isEmpty());
  EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit7")->text(),
            "http://moon.example/");  // the row's key, not the typed URL
  EXPECT_EQ(row[fName], "Moon");

  test::Widget<QLineEdit>(*form, "Edit6")->setText("15");
  test::Click(*form, "ToolButton15");
  // Still one error in total means the second click raised none.
  EXPECT_EQ(errors.size(), 1);
  EXPECT_EQ(row[fName], "NewMoon");
  EXPECT_EQ(row[fInterval], "15");
  EXPECT_EQ(row[fInput], "ab");
  // Save mode stores the name, interval and input (semicolons dropped) but keeps the row's own
  // URL.
  EXPECT_EQ(row[fUrl], "http://moon.example/?r={R}");
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->item(0)->text(), "NewMoon");
  EXPECT_FALSE(test::Widget<QToolButton>(*form, "ToolButton15")->isEnabled());

  test::Trigger(*form, "Hide1");  // the next report is the first one
  EXPECT_EQ(Reports(1), std::vector<std::string>{"a=hide&l=http://moon.example/"});
}

TEST_F(ItemEditingTest, RemoveAsksThenDropsTheRowAndEveryReference) {
  FaucetItem& moon = AddRow("Moon \"A\"", "http://moon.example/");
  AddRow("Sun", "http://sun.example/");
  FormSteps::RebuildList(*form);
  Select(PositionOf(moon));
  test::Trigger(*form, "Load1");
  ASSERT_EQ(form->BrowsingControl().BrowsedItem(), &moon);

  answerYes = false;
  test::Trigger(*form, "Remove1");
  // The name goes into the question verbatim, quotes included.
  EXPECT_EQ(questions, QStringList{"Are you sure you want to remove item \"Moon \"A\"\"?"});
  EXPECT_TRUE(moon[fHidden].empty());

  answerYes = true;
  test::Trigger(*form, "Remove1");
  // Removal marks the row with "-" and frees its key, while the list, edits, browser and every
  // browsing reference let go of it.
  EXPECT_EQ(moon[fHidden], "-");
  EXPECT_FALSE(form->RowsByUrl().Exists("http://moon.example/"));
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Sun"});
  EXPECT_EQ(form->BrowsingControl().CurrentItem(), nullptr);
  EXPECT_EQ(form->BrowsingControl().BrowsedItem(), nullptr);
  EXPECT_EQ(form->BrowsingControl().PreloadedItem(), nullptr);
  EXPECT_TRUE(test::Widget<QLineEdit>(*form, "Edit7")->text().isEmpty());
  EXPECT_FALSE(FormSteps::WebBrowser1(*form)->IsVisible());
  EXPECT_EQ(Reports(1), std::vector<std::string>{"a=remove&l=http://moon.example/"});

  // The key is free again at once.
  TypeEdits(*form, "http://moon.example/", "Moon again", "5");
  // The freed key can be added again with no error.
  test::Click(*form, "ToolButton15");
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ItemEditingTest, HideShowAndFavouritesToggleAndReport) {
  FaucetItem& row = AddRow("Moon", "http://moon.example/?r=1");
  FormSteps::RebuildList(*form);
  // With nothing selected, Hide1 changes nothing and sends no report, so four reports remain to
  // check.
  test::Trigger(*form, "Hide1");  // no current item: nothing
  Select(0);
  test::Trigger(*form, "Hide1");
  EXPECT_EQ(row[fHidden], "1");
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->count(),
            1);  // listed until the next rebuild
  test::Trigger(*form, "Hide1");
  EXPECT_TRUE(row[fHidden].empty());
  test::Trigger(*form, "Addtofavorites1");
  EXPECT_EQ(row[fFavorite], "1");
  test::Trigger(*form, "Addtofavorites1");
  EXPECT_TRUE(row[fFavorite].empty());
  // The expected list is not in the order of the triggers: fauadd, faudel, hide, show.
  EXPECT_EQ(Reports(4), (std::vector<std::string>{
                            "a=fauadd&l=http://moon.example/", "a=faudel&l=http://moon.example/",
                            "a=hide&l=http://moon.example/", "a=show&l=http://moon.example/"}));
}

TEST_F(ItemEditingTest, ReportStillLeavesWhenTheWindowCloses) {
  AddRow("Moon", "http://moon.example/");
  FormSteps::RebuildList(*form);
  Select(0);
  test::Trigger(*form, "Addtofavorites1");
  // Destroying the window must not drop a report already queued.
  form.reset();
  EXPECT_EQ(Reports(1), std::vector<std::string>{"a=fauadd&l=http://moon.example/"});
}

TEST_F(ItemEditingTest, LockButtonAndEditsFollowTheCurrentRow) {
  FaucetItem& row = AddRow("Moon", "http://moon.example/");
  // The images' cache keys identify which lock icon the button shows: image 0 locked, image 1
  // unlocked.
  const qint64 locked = FormSteps::LockImages(*form).Image(0).cacheKey();
  const qint64 unlocked = FormSteps::LockImages(*form).Image(1).cacheKey();

  test::Widget<QLineEdit>(*form, "Edit5")
      ->setText("typed");  // no current item: the button stays off
  EXPECT_FALSE(test::Widget<QToolButton>(*form, "ToolButton15")->isEnabled());
  // The lock of a new item, typed without a current row.
  test::Widget<QToolButton>(*form, "SpeedButton5")->setEnabled(true);
  test::Click(*form, "SpeedButton5");
  EXPECT_TRUE(FormSteps::LockForUpdate(*form));
  EXPECT_EQ(test::Widget<QToolButton>(*form, "SpeedButton5")->icon().cacheKey(), locked);
  test::Widget<QLineEdit>(*form, "Edit7")
      ->setText("http://other.example/");  // a typed URL starts unlocked
  // Changing the URL resets the pending lock, and the icon follows.
  EXPECT_FALSE(FormSteps::LockForUpdate(*form));
  EXPECT_EQ(test::Widget<QToolButton>(*form, "SpeedButton5")->icon().cacheKey(), unlocked);
  EXPECT_TRUE(test::Widget<QToolButton>(*form, "ToolButton15")->isEnabled());
  EXPECT_TRUE(test::Widget<QToolButton>(*form, "ToolButton6")->isEnabled());
  EXPECT_TRUE(test::Widget<QToolButton>(*form, "SpeedButton5")->isEnabled());

  FormSteps::RebuildList(*form);
  Select(0);
  // Selecting a row fills the edits from it, so the button is off until an edit differs.
  EXPECT_FALSE(test::Widget<QToolButton>(*form, "ToolButton15")->isEnabled());
  test::Widget<QLineEdit>(*form, "Edit6")->setText("61");
  EXPECT_TRUE(test::Widget<QToolButton>(*form, "ToolButton15")->isEnabled());
  // With a current row, the lock button toggles that row's fLock at once.
  test::Click(*form, "SpeedButton5");
  EXPECT_EQ(row[fLock], "1");
  test::Click(*form, "SpeedButton5");
  EXPECT_TRUE(row[fLock].empty());
  EXPECT_EQ(test::Widget<QToolButton>(*form, "SpeedButton5")->icon().cacheKey(), unlocked);
}

TEST_F(ItemEditingTest, NewItemAsksForTheUrlAndBrowsesIt) {
  test::Widget<QTabWidget>(*form, "PageControl1")->setCurrentIndex(1);
  test::Trigger(*form, "NewItem1");  // cancelled
  // The prompt recorded while the second tab is current names Litecoin; a cancelled prompt leaves
  // the URL edit empty.
  EXPECT_EQ(inputs, QStringList{"New Litecoin item | Please input the URL below"});
  EXPECT_TRUE(test::Widget<QLineEdit>(*form, "Edit7")->text().isEmpty());

  struct Case {
    const char* answer;
    const char* url;
  };
  for (const Case c : {Case{"moon.example/x", "http://moon.example/x"},
                       Case{"see https://sun.example/", "see https://sun.example/"}}) {
    // The name is pre-filled each round to check that NewItem1 clears it.
    test::Widget<QLineEdit>(*form, "Edit5")->setText("old");
    inputAnswer = QString::fromUtf8(c.answer);
    test::Trigger(*form, "NewItem1");
    EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit7")->text(), c.url);
    EXPECT_TRUE(test::Widget<QLineEdit>(*form, "Edit5")->text().isEmpty());
    // A new item puts the button in add mode, as its tooltip confirms.
    EXPECT_FALSE(FormSteps::AddSaveInSaveMode(*form));
    EXPECT_EQ(test::Widget<QToolButton>(*form, "ToolButton15")->toolTip(), "Add new item");
    // The referral of the coin goes into the loaded URL.
    EXPECT_TRUE(browsers.made[0]->requests.last().startsWith(QStringLiteral("LoadUrl ") + c.url))
        << browsers.made[0]->requests.last().toStdString();
  }
}

}  // namespace
}  // namespace trelio::test
