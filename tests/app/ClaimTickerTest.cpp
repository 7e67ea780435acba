/*
 * Tests the ticker that clears a faucet's completed mark once its wait is over, and the wait text
 * it refreshes. The tests also check that shutdown stops the ticker before it saves, and that the
 * user can mark a faucet completed, or not, by hand. The fixture gives the window a TestClock, so
 * each test sets the time itself and counts clock reads as ticks. MakeCurrent selects a row, Ticks
 * waits for more reads, and WaitText reads the wait text from the detail panel and the status bar,
 * which must match.
 */
#include <QSignalBlocker>
#include <atomic>

#include "app/threads/MyThread.h"
#include "app/widgets/DetailPanel.h"
#include "app/widgets/FaucetListBox.h"
#include "app/widgets/PanelStatusBar.h"
#include "tests/support/window/EventLoopWait.h"
#include "tests/support/window/StartedWindow.h"
#include "tests/support/window/Widget.h"

namespace trelio {
namespace {

using test::StartedWindowTest;

using std::chrono::milliseconds;

// The base second count: index rows stamped with it become due by moving now past it.
constexpr int64_t T = 1700000000;

// The window's clock: a second count the test sets, and how often it was read.
struct TestClock {
  // Atomic because the test writes it while the window reads it through the clock function.
  std::atomic<int64_t> now{T};
  // Each call of the clock adds one; Ticks and the shutdown test count ticks by this.
  std::atomic<int> reads{0};
  LocalClock Clock() {
    // Captures this, so the TestClock must outlive any window holding the returned function.
    return [this] {
      ++reads;
      return LocalWallTime(std::chrono::seconds(now.load()));
    };
  }
};

class ClaimTickerTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    // Only options are set here; each test calls Start itself, after writing its files.
    options.clock = clock.Clock();
    options.ticker = {milliseconds(20), milliseconds(5)};
  }

  // Makes row the current item, whether the list shows it already or not.
  void MakeCurrent(FaucetItem& row) {
    FaucetListBox* list = test::Widget<FaucetListBox>(*form, "ListBox1");
    int position = -1;
    for (int i = 0; i < list->count(); ++i)
      if (list->Row(i) == &row) position = i;
    // A row the list does not show is added under its name, then chosen at the new last position.
    if (position < 0) {
      list->AddItem(QString::fromStdString(std::string(row[fName])), &row);
      position = list->count() - 1;
    }
    {
      // Blocks the list's signals so that setting the index starts nothing by itself; the
      // selection is then applied once, explicitly.
      const QSignalBlocker quiet(list);
      list->SetItemIndex(position);
    }
    form->BrowsingControl().SelectCurrentItem(false);
    ASSERT_EQ(form->BrowsingControl().CurrentItem(), &row);
  }
  // Lets the ticker run n more ticks.
  void Ticks(int n) {
    // Counts from the reads so far, so at least n more clock reads must happen after this call.
    const int until = clock.reads + n;
    ASSERT_TRUE(test::WaitUntil([&] { return clock.reads >= until; }));
  }
  QString WaitText() const {
    EXPECT_EQ(test::Widget<DetailPanel>(*form, "Panel2")->Caption(),
              test::Widget<PanelStatusBar>(*form, "StatusBar1")->PanelText(0));
    return test::Widget<DetailPanel>(*form, "Panel2")->Caption();
  }

  TestClock clock;
};

TEST_F(ClaimTickerTest, TickExpiresWhatIsDueAndRefreshesTheWaitText) {
  Write(Data("index.csv"),
        IndexCsv({"bitcoin;Moon;http://moon.example/;5;;1;;" + std::to_string(T),
                  "bitcoin;Sun;http://sun.example/;10;;;;" + std::to_string(T)}));
  // Moon, done at T with a five-minute wait, is due at T + 300 but not yet expired. Sun, with a
  // ten-minute wait, has 300 s left, shown as 6 min.
  clock.now = T + 300;
  Start();
  FaucetItem& moon = form->Rows().Row(1);
  FaucetItem& sun = form->Rows().Row(2);
  MakeCurrent(sun);
  Ticks(2);
  EXPECT_EQ(moon[fCompleted], "1");  // T + 300 is not yet past T + 5 minutes
  EXPECT_EQ(WaitText(), "Sun (wait 6 min.)");

  // One second later Moon is past due, and Sun's 299 s left read as 5 min.
  clock.now = T + 301;
  ASSERT_TRUE(test::WaitUntil([&] { return moon[fCompleted].empty(); }));
  EXPECT_TRUE(moon[fTimestamp].empty());
  Ticks(2);
  EXPECT_EQ(WaitText(), "Sun (wait 5 min.)");
}

TEST_F(ClaimTickerTest, ShutdownStopsTheTickerInItsSleepBeforeSaving) {
  Write(Data("index.csv"),
        IndexCsv({"bitcoin;Moon;http://moon.example/;5;;1;;" + std::to_string(T)}));
  options.ticker = {std::chrono::hours(1), milliseconds(1000)};
  Start();
  ASSERT_TRUE(test::WaitUntil([&] { return clock.reads > 0; }));  // the first tick
  // Due only now: a tick during or after shutdown would expire it.
  clock.now = T + 3600;
  // If Stop made any tick, reads would grow past this count.
  const int reads = clock.reads;
  Stop();
  EXPECT_EQ(clock.reads, reads);
  EXPECT_NE(Read(Data("index.csv")).find("Moon;http://moon.example/;5;;1;;1700000000"),
            std::string::npos);
}

TEST_F(ClaimTickerTest, CompleteAndMakeIncompletedByHand) {
  Write(Data("index.csv"), IndexCsv({"bitcoin;Moon;http://moon.example/;5"}));
  options.ticker = {std::chrono::hours(1), milliseconds(1000)};
  Start();
  // With no current item the command leaves every row as it is.
  test::Trigger(*form, "Nocompleted1");  // no current item: nothing
  FaucetItem& moon = form->Rows().Row(1);
  EXPECT_TRUE(moon[fCompleted].empty());

  MakeCurrent(moon);
  test::Widget<QAction>(*form, "Nocompleted1")->trigger();
  EXPECT_EQ(moon[fCompleted], "1");
  EXPECT_EQ(moon[fTimestamp], std::to_string(T));
  EXPECT_EQ(WaitText(), "Moon (wait 6 min.)");

  // A second trigger on a completed row clears both fields, and the wait suffix goes.
  clock.now = T + 10;
  test::Widget<QAction>(*form, "Nocompleted1")->trigger();
  EXPECT_TRUE(moon[fCompleted].empty());
  EXPECT_TRUE(moon[fTimestamp].empty());
  EXPECT_EQ(WaitText(), "Moon");
}

}  // namespace
}  // namespace trelio
