// The tick's writes of index.recovery and settings.ini on a disk that is full
// for a while (a file size limit): the failure is told in front of the list's
// status text once, and once there is room the next tick writes what waited.
#include <QLineEdit>
#include <QtTest/QTest>
#include <atomic>
#include <chrono>

#include "app/widgets/PanelStatusBar.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/window/EventLoopWait.h"
#include "tests/support/window/StartedWindow.h"
#include "tests/support/window/Widget.h"

namespace trelio {
namespace {

using namespace std::chrono_literals;

constexpr int kBitcoin = 0;  // the first coin tab

class TickWriteFailureTest : public test::StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    // Each tick reads the clock once, for its expiry pass.
    options.clock = [this] {
      ++ticks;
      return LocalWallTime(std::chrono::seconds(1700000000));
    };
    options.ticker = {20ms, 5ms};
  }

  // Lets the ticker run n more ticks.
  void Ticks(int n) {
    const int until = ticks + n;
    ASSERT_TRUE(test::WaitUntil([&] { return ticks >= until; }));
  }
  QString StatusText() const {
    return test::Widget<PanelStatusBar>(*form, "StatusBar2")->PanelText(0);
  }
  QString Refused(const char* file) const {
    return QStringLiteral("Cannot write \"") + Data(file) + QStringLiteral("\": File too large");
  }

  std::atomic<int> ticks{0};
};

TEST_F(TickWriteFailureTest, AFailureIsToldOnceAndTheNextTickWithRoomWritesWhatWaited) {
  Write(Data("settings.ini"), "[Addresses]\r\nBitcoin=1Old\r\n");
  Write(Data("index.csv"), IndexCsv({"bitcoin;Moon;http://moon.example/;5;;;;;1;;;;;;;;0;;"}));
  TForm1& f = Start();
  // The first tick writes every key into settings.ini.
  ASSERT_TRUE(test::WaitUntil(
      [&] { return Read(Data("settings.ini")).find("Bitcoin Tab=") != std::string::npos; }));
  Ticks(2);
  const QString status = StatusText();
  ASSERT_FALSE(status.isEmpty());
  const QString recoveryRefused = Refused("index.recovery");
  const QString settingsRefused = Refused("settings.ini");
  {
    const test::FileSizeLimit full(64);
    ASSERT_TRUE(full.Set());
    QTest::keyClicks(test::AddressEditAt(f, kBitcoin), "2");
    f.Rows().Row(1).Edit(fName) = "Renamed";
    ASSERT_TRUE(test::WaitUntil([&] {
      return StatusText().contains(recoveryRefused) && StatusText().contains(settingsRefused);
    })) << StatusText().toStdString();
    // Each tick fails again, and says nothing more.
    Ticks(5);
    EXPECT_EQ(StatusText().count(recoveryRefused), 1) << StatusText().toStdString();
    EXPECT_EQ(StatusText().count(settingsRefused), 1) << StatusText().toStdString();
    EXPECT_TRUE(StatusText().endsWith(QStringLiteral(" | ") + status))
        << StatusText().toStdString();
    // Nor after a rebuild has renewed the status text.
    test::Widget<QAction>(f, "Refresh1")->trigger();
    Ticks(5);
    EXPECT_EQ(StatusText(), status);
    EXPECT_EQ(Read(Data("settings.ini")).find("Bitcoin=1Old2"), std::string::npos);
  }
  // Room again: the next tick writes both, with nothing new to write.
  ASSERT_TRUE(test::WaitUntil([&] {
    return Read(Data("settings.ini")).find("Bitcoin=1Old2\r\n") != std::string::npos &&
           Read(Data("index.recovery")).find("bitcoin;Renamed;http://moon.example/;") !=
               std::string::npos;
  })) << Read(Data("settings.ini"));
  EXPECT_EQ(StatusText(), status);
  EXPECT_TRUE(errors.isEmpty());
}

// Once a write succeeds, a failure still in front of the status text goes, as
// a rebuild of the list would renew it.
TEST_F(TickWriteFailureTest, AWriteThatSucceedsRenewsTheStatusText) {
  Write(Data("settings.ini"), "[Addresses]\r\nBitcoin=1Old\r\n");
  TForm1& f = Start();
  ASSERT_TRUE(test::WaitUntil(
      [&] { return Read(Data("settings.ini")).find("Bitcoin Tab=") != std::string::npos; }));
  Ticks(2);
  const QString status = StatusText();
  const QString settingsRefused = Refused("settings.ini");
  {
    const test::FileSizeLimit full(64);
    ASSERT_TRUE(full.Set());
    QTest::keyClicks(test::AddressEditAt(f, kBitcoin), "2");
    ASSERT_TRUE(test::WaitUntil([&] { return StatusText().contains(settingsRefused); }));
  }
  ASSERT_TRUE(test::WaitUntil([&] { return StatusText() == status; }))
      << StatusText().toStdString();
  EXPECT_NE(Read(Data("settings.ini")).find("Bitcoin=1Old2\r\n"), std::string::npos);
}

}  // namespace
}  // namespace trelio
