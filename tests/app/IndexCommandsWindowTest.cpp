/*
 * Tests the window's index commands through WindowFixture: Load2 updates the index from a chosen
 * file, ClearIndex1 empties it, Save1 and SaveFullIndextofile1 export it, and the first showing
 * loads an export from the working folder. Each test scripts the dialogs through the fixture's
 * chosenFile and answerYes. It reads back what was asked, refused or offered through questions,
 * errors and offered, then checks the rows, list box, browsing control and files on disk. Several
 * tests queue a worker call, a timer, a close or a path change next to an update, to check that
 * this work meets the index only before or after the update.
 */
#include <QLineEdit>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "app/core/index/InOutError.h"
#include "app/core/index/IndexExport.h"
#include "app/threads/WorkerThread.h"
#include "app/widgets/PanelStatusBar.h"
#include "tests/support/window/FormSteps.h"
#include "tests/support/window/Widget.h"
#include "tests/support/window/WindowFixture.h"

namespace trelio::test {
namespace {

constexpr const char* kMergedFile =
    "Currency;Name;Url;Interval;Input\r\n"
    "bitcoin;Sun;http://sun.example/;30;\r\n"
    "*No pay template;too early\r\n";

class IndexCommandsWindowTest : public WindowFixture {
 protected:
  // A row is current and browsed, so a command must let go of both.
  FaucetItem& BrowseMoon() {
    // RebuildList puts the new row into the list box, because Select(0) picks a list position and
    // not a row; Load1 then makes the selected item the browsed one.
    FaucetItem& moon = AddRow("Moon", "http://moon.example/");
    FormSteps::RebuildList(*form);
    Select(0);
    test::Trigger(*form, "Load1");
    return moon;
  }
};

TEST_F(IndexCommandsWindowTest, UpdateFromFileAsksOnlyWithItemsAndMerges) {
  const std::string file = data / "chosen.csv";
  test::WriteBytes(file, kMergedFile);
  // With chosenFile still empty, the file dialog counts as cancelled, so one name is offered and
  // nothing is asked or loaded.
  test::Trigger(*form, "Load2");  // the dialog cancelled
  EXPECT_EQ(offered.size(), 1);
  EXPECT_TRUE(questions.isEmpty());

  chosenFile = QString::fromStdString(file);
  form->CurrentSettings().noPayTemplate = "insufficient funds";
  // With no rows in the index there is nothing to lose, so the update runs without a confirmation
  // question.
  test::Trigger(*form, "Load2");  // an empty index: no question
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Sun"});
  EXPECT_EQ(form->CurrentSettings().noPayTemplate, "insufficient funds|too early");
  // The update also saves the merged index to the index's own csv file.
  EXPECT_TRUE(std::filesystem::exists(form->IndexAndFiles().files.csv));

  BrowseMoon();
  // Answering No must leave everything as it was, including the browsed item.
  answerYes = false;
  test::Trigger(*form, "Load2");
  EXPECT_EQ(questions, QStringList{"Are you sure you want to update Index?"});
  EXPECT_NE(form->BrowsingControl().BrowsedItem(), nullptr);

  answerYes = true;
  test::Trigger(*form, "Load2");
  EXPECT_EQ(form->BrowsingControl().BrowsedItem(), nullptr);
  // Three counts Sun, Moon and the row before the items that RowCount includes; elsewhere a single
  // AddRow gives a count of 2. Loading the same file twice still adds Sun only once.
  EXPECT_EQ(form->Rows().RowCount(), 3);  // Sun once, Moon kept
  EXPECT_EQ(test::Widget<PanelStatusBar>(*form, "StatusBar2")->PanelText(0).toStdString(),
            "2 items sorted in descending order by last payout");
  // The chosen file is only read, never rewritten.
  EXPECT_EQ(test::ReadBytes(file), kMergedFile);
}

TEST_F(IndexCommandsWindowTest, UpdateFromAMissingFileOnlyResetsTheEditor) {
  FaucetItem& moon = BrowseMoon();
  chosenFile = QString::fromStdString(data / "gone.csv");
  test::Trigger(*form, "Load2");
  // The question is still asked, and the browsed item and URL edit are reset, but the missing file
  // leaves the list and disk untouched.
  EXPECT_EQ(questions.size(), 1);
  EXPECT_EQ(form->BrowsingControl().BrowsedItem(), nullptr);
  EXPECT_TRUE(test::Widget<QLineEdit>(*form, "Edit7")->text().isEmpty());
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->Row(0), &moon);
  EXPECT_FALSE(std::filesystem::exists(form->IndexAndFiles().files.csv));
}

// Merged with "Clearing before updating" on, a file that is no index would
// remove every unlocked faucet.
TEST_F(IndexCommandsWindowTest, UpdateFromAFileThatIsNoIndexSaysSoAndChangesNothing) {
  FaucetItem& moon = BrowseMoon();
  // Turning this setting on makes a wrong merge destructive, so the refusal must come before any
  // clearing.
  form->CurrentSettings().clearingBeforeUpdating = 1;
  const std::string file = data / "notes.csv";
  test::WriteBytes(file, "{\"status\":\"maintenance\"}");
  chosenFile = QString::fromStdString(file);
  test::Trigger(*form, "Load2");
  EXPECT_EQ(errors, QStringList{"The file does not begin with the header line of an index."});
  EXPECT_EQ(form->Rows().RowCount(), 2);
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->Row(0), &moon);
  // An empty fHidden means Moon was not marked removed, since Remove1 marks removal with "-".
  EXPECT_EQ(moon[fHidden], "");
  EXPECT_FALSE(std::filesystem::exists(form->IndexAndFiles().files.csv));
  EXPECT_FALSE(std::filesystem::exists(form->IndexAndFiles().files.bak));
}

// A worker's call to the window thread (the minute tick's way in), made
// before the update starts.
class WaitingCall : public WorkerThread {
 public:
  // Start runs Execute, which queues call_ for the window thread. Spinning until SyncGate reports
  // a pending call makes sure the call is queued before the test triggers the update.
  explicit WaitingCall(std::function<void()> call) : call_(std::move(call)) {
    Start();
    while (SyncGate::PendingCalls() == 0) QThread::yieldCurrentThread();
  }
  // Waiting for the thread keeps the test's locals, which call_ captures by reference, alive until
  // the call has run.
  ~WaitingCall() override { WaitFor(); }

 protected:
  void Execute() override { Synchronize(call_); }

 private:
  std::function<void()> call_;
};

// The update lets the window repaint between its steps; what else waits
// for the window thread must meet the rows before or after, never half-way.
TEST_F(IndexCommandsWindowTest, ATickOrTimerDueDuringAnUpdateRunsAfterItOnTheMergedIndex) {
  BrowseMoon();
  const std::string file = data / "chosen.csv";
  test::WriteBytes(file, kMergedFile);
  chosenFile = QString::fromStdString(file);
  int rowsSeen = 0;
  std::vector<std::string> listSeen;
  // The tick is already waiting when Load2 begins; it must not run in the middle of the update,
  // even though the update repaints between steps.
  WaitingCall tick([&] {
    rowsSeen = form->Rows().RowCount();
    listSeen = ListedNames();
  });
  int rowsAtTimeout = 0;
  QTimer due;
  due.setSingleShot(true);
  QObject::connect(&due, &QTimer::timeout, [&] { rowsAtTimeout = form->Rows().RowCount(); });
  // A zero-delay timer is due as the update starts, so it fires at the first event processing,
  // which must come only after the merge.
  due.start(0);
  test::Trigger(*form, "Load2");
  ASSERT_TRUE(test::WaitUntil([&] { return tick.Finished() && rowsAtTimeout > 0; }));
  EXPECT_EQ(rowsSeen, 3);
  // Sun is listed before Moon after the merge.
  EXPECT_EQ(listSeen, (std::vector<std::string>{"Sun", "Moon"}));
  EXPECT_EQ(rowsAtTimeout, 3);
}

TEST_F(IndexCommandsWindowTest, ACloseDuringAnUpdateClosesOnceTheUpdateIsSaved) {
  BrowseMoon();
  const std::string file = data / "chosen.csv";
  test::WriteBytes(file, kMergedFile);
  chosenFile = QString::fromStdString(file);
  std::string savedAtClose;
  QObject::connect(form.get(), &TForm1::Closed,
                   [&] { savedAtClose = test::ReadBytes(form->IndexAndFiles().files.csv); });
  // The close is queued before Load2, so it becomes due while the update processes events. The
  // Closed handler reads the csv to show that the close waited for the save.
  QMetaObject::invokeMethod(form.get(), &TForm1::close, Qt::QueuedConnection);
  test::Trigger(*form, "Load2");
  EXPECT_TRUE(test::WaitUntil([&] { return !form->isVisible(); }));
  EXPECT_NE(savedAtClose.find("Sun"), std::string::npos);
}

// The list lets go of its rows while the update works: a failure on the way
// must still give it rows back.
TEST_F(IndexCommandsWindowTest, AnUpdateFailingHalfWayStillRefillsTheList) {
  FaucetItem& moon = BrowseMoon();
  const std::string file = data / "chosen.csv";
  test::WriteBytes(file, kMergedFile);
  chosenFile = QString::fromStdString(file);
  // The queued lambda runs once the update lets events through, pointing the files at a missing
  // folder so the save fails half-way.
  QMetaObject::invokeMethod(
      form.get(), [&] { form->IndexAndFiles().files = IndexFilePaths::InFolder(data / "missing"); },
      Qt::QueuedConnection);
  // EInOutError reaches the caller, yet the list must get Moon back with updates re-enabled.
  EXPECT_THROW(FormSteps::Load2Click(*form), EInOutError);
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Moon"});
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->Row(0), &moon);
  EXPECT_TRUE(test::Widget<FaucetListBox>(*form, "ListBox1")->updatesEnabled());
}

TEST_F(IndexCommandsWindowTest, ClearAsksEvenWhenEmptyAndSavesTheEmptyIndex) {
  answerYes = false;
  test::Trigger(*form, "ClearIndex1");
  // The question is asked even with an empty index; No writes no file.
  EXPECT_EQ(questions, QStringList{"Are you sure you want to clear Index?"});
  EXPECT_FALSE(std::filesystem::exists(form->IndexAndFiles().files.csv));

  BrowseMoon();
  answerYes = true;
  test::Trigger(*form, "ClearIndex1");
  // One row left means only the row before the items remains.
  EXPECT_EQ(form->Rows().RowCount(), 1);
  EXPECT_FALSE(form->RowsByUrl().Exists("http://moon.example/"));
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->count(), 0);
  EXPECT_EQ(test::Widget<PanelStatusBar>(*form, "StatusBar2")->PanelText(0), "0 items");
  EXPECT_EQ(form->BrowsingControl().BrowsedItem(), nullptr);
  EXPECT_EQ(test::ReadBytes(form->IndexAndFiles().files.csv).find("Moon"), std::string::npos);
}

// The rows are gone before the save fails: the list must not keep them.
TEST_F(IndexCommandsWindowTest, FailedClearStillRefillsTheList) {
  BrowseMoon();
  // The path change comes before the clear, so the rows are already dropped when the save throws.
  form->IndexAndFiles().files = IndexFilePaths::InFolder(data / "missing");
  EXPECT_THROW(FormSteps::ClearIndex1Click(*form), EInOutError);
  EXPECT_EQ(form->Rows().RowCount(), 1);
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->count(), 0);
}

TEST_F(IndexCommandsWindowTest, ExportsOfferTheirNamesThenTheLastChosen) {
  AddRow("Moon", "http://moon.example/");
  // Sun is hidden ("1") and Gone is removed ("-"), so the exports differ in what they include.
  AddRow("Sun", "http://sun.example/", "litecoin").Edit(fHidden) = "1";
  AddRow("Gone", "http://gone.example/").Edit(fHidden) = "-";
  const std::string five = data / "five.csv";
  const std::string full = data / "full.csv";

  test::Trigger(*form, "Save1");  // cancelled
  chosenFile = QString::fromStdString(five);
  test::Trigger(*form, "Save1");
  // The plain export leaves hidden Sun out until ToolButton1 is clicked.
  EXPECT_EQ(test::ReadBytes(five),
            "Currency;Name;Url;Interval;Input\r\nbitcoin;Moon;http://moon.example/;60;\r\n");
  test::Widget<QToolButton>(*form, "ToolButton1")->click();  // hidden rows too
  test::Trigger(*form, "Save1");
  EXPECT_NE(test::ReadBytes(five).find("litecoin;Sun;"), std::string::npos);

  chosenFile = QString::fromStdString(full);
  test::Trigger(*form, "SaveFullIndextofile1");
  const std::string fullText = test::ReadBytes(full);
  EXPECT_NE(fullText.find("Moon"), std::string::npos);
  // Even the full export leaves out a removed row.
  EXPECT_EQ(fullText.find("Gone"), std::string::npos);
  // The first offer is the default name when nothing was chosen before. Later offers are the last
  // chosen name, "five.csv", and the full export starts from its own default.
  EXPECT_EQ(offered, QStringList({kIndexExportFileName, kIndexExportFileName, "five.csv",
                                  kFullIndexExportFileName}));
}

class FirstShowTest : public WindowFixture {
 protected:
  // An empty SetUp lets the test prepare the working folder before it shows the window itself.
  void SetUp() override {}
};

TEST_F(FirstShowTest, WithoutIndexLoadsTheExportOfTheWorkingFolderOnce) {
  const std::filesystem::path before = std::filesystem::current_path();
  // The window looks for the export in the working folder, so the folder is switched only while
  // SetUp runs and is restored right after.
  std::filesystem::current_path(data.path());
  test::WriteBytes(data / kIndexExportFileName,
                   "Currency;Name;Url;Interval;Input\r\nbitcoin;Moon;http://moon.example/;5;\r\n");
  WindowFixture::SetUp();  // shows the window
  std::filesystem::current_path(before);
  EXPECT_FALSE(FormSteps::FirstShow(*form));
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Moon"});
  // A row loaded from an export starts with a payouts count of "0".
  EXPECT_EQ(form->Rows().Row(1)[fPayoutsCount], "0");
  EXPECT_TRUE(std::filesystem::exists(form->IndexAndFiles().files.csv));

  test::Trigger(*form, "ClearIndex1");
  form->hide();
  form->show();  // a later showing loads nothing
  // Only the leading row remains, so the second showing did not reload the export.
  EXPECT_EQ(form->Rows().RowCount(), 1);
}

}  // namespace
}  // namespace trelio::test
