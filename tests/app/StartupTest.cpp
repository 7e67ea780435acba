/*
 * Startup and shutdown tests for the main window. Each test lays out files in the data folder or
 * beside the program (settings.ini, index.csv and their neighbours), starts the window through the
 * fixture's Start, then checks widgets and the errors and questions the fixture collects. It then
 * calls Stop or resets the form and inspects what was written. Tests that start more than once in
 * one body stop or reset the window between starts, and some remove settings.ini so that each case
 * reads only its own file. Tab and TabKeys map coin names from kCoins onto tab indices and the
 * "<name> Tab" settings keys.
 */
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/core/claim/ClaimClock.h"
#include "app/platform/IniFile.h"
#include "app/program/SessionEndSignals.h"
#include "app/widgets/CoinPanel.h"
#include "app/widgets/FaucetListBox.h"
#include "tests/support/EndedProcess.h"
#include "tests/support/NotAFile.h"
#include "tests/support/window/EventLoopWait.h"
#include "tests/support/window/FormSteps.h"
#include "tests/support/window/StartedWindow.h"
#include "tests/support/window/Widget.h"

namespace trelio {
namespace {

using test::StartedWindowTest;

using StartupTest = StartedWindowTest;

// The tab of a coin by its name.
int Tab(const char* caption) {
  // Searches kCoins for the name; the first match gives the tab.
  for (const Coin& coin : kCoins)
    if (coin.name == caption) return coin.tab;
  // A name missing from kCoins gives -1, which equals no tab index in the loops below, so a
  // misspelt caption makes checks fail instead of landing on tab 0.
  return -1;
}

// Writes one "<name> Tab=" line for every coin in kCoins order, so coins left out are switched off
// explicitly rather than by default; e.g. shown {"Tron"} gives "Tron Tab=1" and an empty value for
// every other coin.
std::string TabKeys(std::initializer_list<const char*> shown) {
  std::string keys;
  for (const Coin& coin : kCoins) {
    bool on = false;
    for (const char* name : shown) on = on || coin.name == name;
    // Off is written as an empty value, not "0", and lines end in CRLF like the rest of the
    // settings text.
    keys += std::string(coin.name) + " Tab=" + (on ? "1" : "") + "\r\n";
  }
  return keys;
}

TEST_F(StartupTest, WindowShowsWhatTheSettingsSay) {
  Write(Data("settings.ini"),
        "[Addresses]\r\nBitcoin=1BoatSLRHtKNngkdXEeobR76b53LETtpyT\r\n"
        "[Interface]\r\nLanguage=RU\r\nPage=25\r\nLeft=100\r\nTop=50\r\nWidth=1000\r\n"
        "Height=700\r\nLeft panel width=300\r\nTop panel height=60\r\n" +
            TabKeys({"Bitcoin", "Litecoin", "Monero", "Tron"}) +
            "Monero Lock=1\r\nLitecoin Lock=yes\r\n"
            "[List]\r\nShow hidden=1\r\nSingle line view=1\r\nSort by=2\r\nOrder=0\r\n"
            "Hidden always below=0\r\n"
            "[Updating options]\r\nUpdating with showing hidden items=0\r\n"
            "Hiding before updating=1\r\nClearing before updating=1\r\n"
            "[Browsing options]\r\nAlways on top=1\r\n");
  // Start returns the window; errors holds every message the window reported while starting.
  TForm1& f = Start();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();

  // Only the four coins named in TabKeys have a visible tab and a checked menu item.
  for (int tab = 0; tab < kCoinCount; ++tab) {
    const bool shown = tab == Tab("Bitcoin") || tab == Tab("Litecoin") || tab == Tab("Monero") ||
                       tab == Tab("Tron");
    EXPECT_EQ(test::Widget<QTabWidget>(f, "PageControl1")->isTabVisible(tab), shown) << tab;
    EXPECT_EQ(test::CoinMenuItemAt(f, tab)->isChecked(), shown) << tab;
  }
  EXPECT_EQ(test::Widget<QTabWidget>(f, "PageControl1")->currentIndex(),
            Tab("Tron"));  // 25 clamped to the last page
  // The caption of the new-item action follows the coin of the current tab.
  EXPECT_EQ(test::Widget<QAction>(f, "NewItem1")->text(), "New Tron item");

  QLineEdit* monero = test::AddressEditAt(f, Tab("Monero"));
  QLineEdit* litecoin = test::AddressEditAt(f, Tab("Litecoin"));
  EXPECT_TRUE(monero->isReadOnly());
  // A locked address edit is both read-only and greyed through its Base colour.
  EXPECT_EQ(monero->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
  // Image 0 of the lock images marks a locked coin and image 1 an unlocked one.
  EXPECT_EQ(test::LockButtonAt(f, Tab("Monero"))->icon().cacheKey(),
            FormSteps::LockImages(f).Image(0).cacheKey());
  EXPECT_FALSE(litecoin->isReadOnly());  // only exactly "1" locks
  EXPECT_EQ(test::LockButtonAt(f, Tab("Litecoin"))->icon().cacheKey(),
            FormSteps::LockImages(f).Image(1).cacheKey());
  // An address from [Addresses] lands in the edit of the coin with the same name.
  EXPECT_EQ(test::AddressEditAt(f, Tab("Bitcoin"))->text(), "1BoatSLRHtKNngkdXEeobR76b53LETtpyT");

  EXPECT_TRUE(test::Widget<QToolButton>(f, "ToolButton1")->isChecked());
  EXPECT_TRUE(test::Widget<QAction>(f, "Showhiddenitems1")->isChecked());
  EXPECT_TRUE(test::Widget<QAction>(f, "Singlelineview1")->isChecked());
  // "Single line view=1" gives list items a height of 20.
  EXPECT_EQ(test::Widget<FaucetListBox>(f, "ListBox1")->ItemHeight(), 20);
  // "Sort by=2" selects alphabetical sorting and "Order=0" ascending order.
  EXPECT_TRUE(test::Widget<QAction>(f, "sortinginalphabeticalorder1")->isChecked());
  EXPECT_TRUE(test::Widget<QAction>(f, "Ascendingorder1")->isChecked());
  EXPECT_FALSE(test::Widget<QAction>(f, "Hiddenpointsalwaysbelow1")->isChecked());

  // Hiding before updating takes showing hidden items with it, not clearing.
  EXPECT_TRUE(test::Widget<QAction>(f, "Hidingbeforeupdate1")->isChecked());
  EXPECT_TRUE(test::Widget<QAction>(f, "Updatingwithshowinghiddenitems1")->isChecked());
  // The file held "Updating with showing hidden items=0" and "Clearing before updating=1", the
  // opposite of what is checked here.
  EXPECT_FALSE(test::Widget<QAction>(f, "Clearingbeforeupdating1")->isChecked());

  // These stored bounds fit the screen, so they are applied unchanged.
  EXPECT_EQ(f.pos(), QPoint(100, 50));
  EXPECT_EQ(f.size(), QSize(1000, 700));
  EXPECT_FALSE(f.isMaximized());
  EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // "Left panel width" sets Panel3's width and "Top panel height" the page control's height.
  EXPECT_EQ(test::Widget<QWidget>(f, "Panel3")->width(), 300);
  EXPECT_EQ(test::Widget<QTabWidget>(f, "PageControl1")->height(), 60);
  // Both save dialogs keep asking before overwriting a file.
  EXPECT_FALSE(test::Widget<FileDialogComponent>(f, "SaveDialog1")
                   ->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_FALSE(test::Widget<FileDialogComponent>(f, "SaveDialog2")
                   ->testOption(QFileDialog::DontConfirmOverwrite));
  // "RU" in the file is taken as the language "ru".
  EXPECT_EQ(f.Language(), "ru");
  // The first browser is initialised at start, yet neither browser is shown.
  EXPECT_TRUE(FormSteps::WebBrowser1(f)->Initialized());
  EXPECT_FALSE(FormSteps::WebBrowser1(f)->IsVisible());
  EXPECT_FALSE(FormSteps::WebBrowser2(f)->IsVisible());
}

// With every "<name> Tab" key empty, tab 0 alone is made visible, and "Page=4" gives way to it.
TEST_F(StartupTest, WithNoTabSwitchedOnTheBitcoinTabShows) {
  Write(Data("settings.ini"), "[Interface]\r\nPage=4\r\n" + TabKeys({}));
  TForm1& f = Start();
  for (int tab = 0; tab < kCoinCount; ++tab) {
    EXPECT_EQ(test::Widget<QTabWidget>(f, "PageControl1")->isTabVisible(tab), tab == 0) << tab;
    EXPECT_EQ(test::CoinMenuItemAt(f, tab)->isChecked(), tab == 0) << tab;
  }
  EXPECT_EQ(test::Widget<QTabWidget>(f, "PageControl1")->currentIndex(), 0);
}

TEST_F(StartupTest, PageIsClampedToTheCoinPages) {
  // Each pair is a Page value and the expected current index with three coins visible: "25" goes
  // down to 20, "-3" up to 0, "6" stays, and the non-number "x" gives 0.
  const std::pair<const char*, int> cases[] = {{"25", 20}, {"-3", 0}, {"6", 6}, {"x", 0}};
  for (const auto& [page, shown] : cases) {
    Write(Data("settings.ini"), "[Interface]\r\nPage=" + std::string(page) + "\r\n" +
                                    TabKeys({"Bitcoin", "Ethereum Classic", "Tron"}));
    EXPECT_EQ(test::Widget<QTabWidget>(Start(), "PageControl1")->currentIndex(), shown) << page;
    // Stopping before the next case lets the following Start read the file just written.
    Stop();
  }
}

TEST_F(StartupTest, StoredBoundsAreUsedOnlyWhenTheyFitThePrimaryScreen) {
  // The bounds used whenever the stored ones are rejected.
  const QRect designed(212, 122, 830, 588);
  struct Case {
    ScreenSize screen;
    const char* bounds;  // the [Interface] keys
    QRect shown;
    bool maximized;
  };
  // Worked limits for a 1920x1080 screen: Left up to 1920-200=1720 and Top up to 1080-200=880 are
  // kept, 1721 and 881 are not; Width 1921 and a negative Left are rejected, and a rejected set
  // also drops Maximized=1. With no bounds, 960x600 is centred at ((1920-960)/2, (1080-600)/2) =
  // (480, 240).
  const Case cases[] = {
      {{1920, 1080},
       "Left=1720\r\nTop=880\r\nWidth=900\r\nHeight=700\r\n",
       {1720, 880, 900, 700},
       false},
      {{1920, 1080},
       "Left=10\r\nTop=0\r\nWidth=1920\r\nHeight=1080\r\nMaximized=1\r\n",
       {10, 0, 1920, 1080},
       true},
      {{1920, 1080},
       "Left=-1\r\nTop=0\r\nWidth=900\r\nHeight=700\r\nMaximized=1\r\n",
       designed,
       false},
      {{1920, 1080}, "Left=1721\r\nTop=0\r\nWidth=900\r\nHeight=700\r\n", designed, false},
      // A left edge on a monitor right of the primary screen.
      {{1920, 1080}, "Left=2000\r\nTop=100\r\nWidth=900\r\nHeight=700\r\n", designed, false},
      {{1920, 1080}, "Left=0\r\nTop=881\r\nWidth=900\r\nHeight=700\r\n", designed, false},
      {{1920, 1080}, "Left=0\r\nTop=0\r\nWidth=1921\r\nHeight=700\r\n", designed, false},
      {{1920, 1080}, "", {480, 240, 960, 600}, false},  // centred by default
      {{900, 700}, "", designed, false},                // 960 wide does not fit
  };
  for (const Case& c : cases) {
    // Sets the primary screen size the fixture gives the window for this case.
    options.screen = c.screen;
    Write(Data("settings.ini"), "[Interface]\r\n" + std::string(c.bounds));
    TForm1& f = Start();
    EXPECT_EQ(f.isMaximized(), c.maximized) << c.bounds;
    if (!c.maximized) {
      // A maximized window's geometry says nothing about the stored bounds, so it is checked only
      // when not maximized.
      EXPECT_EQ(QRect(f.pos(), f.size()), c.shown) << c.bounds;
    }
    // Removing settings.ini after the window is gone keeps whatever this case left behind from
    // reaching the next case.
    form.reset();
    QFile::remove(Data("settings.ini"));
  }
}

// settings.ini beside the program is copied into the data folder only while the data folder has
// none.
TEST_F(StartupTest, FirstRunCopiesTheSettingsBesideTheProgramOnce) {
  const QString beside = options.programFolder + QStringLiteral("/settings.ini");
  Write(beside, "[Addresses]\r\nDogecoin=DFirst\r\n");
  EXPECT_EQ(test::AddressEditAt(Start(), Tab("Dogecoin"))->text(), "DFirst");
  Stop();
  // The copy was written to the data folder's settings.ini.
  EXPECT_NE(Read(Data("settings.ini")).find("Dogecoin=DFirst"), std::string::npos);

  Write(beside, "[Addresses]\r\nDogecoin=DSecond\r\n");
  // The data folder's copy now exists, so the changed file beside the program is ignored.
  EXPECT_EQ(test::AddressEditAt(Start(), Tab("Dogecoin"))->text(), "DFirst");
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(StartupTest, IndexOfTheWorkingFolderIsLoadedAndKeptInTheDataFolder) {
  // One index line in the working folder, to be imported at the first start.
  const std::string imported = IndexCsv({"bitcoin;Moon;http://moon.example/;5"});
  Write(options.workingFolder + QStringLiteral("/index.csv"), imported);
  TForm1& f = Start();
  // A failed load leaves RowCount at 1 (see the failed-load test), so the one imported line makes
  // 2 and sits at row 1.
  ASSERT_EQ(f.Rows().RowCount(), 2);
  EXPECT_EQ(f.Rows().Row(1)[fName], "Moon");
  EXPECT_TRUE(QFileInfo(Data("index.csv")).isFile());
  EXPECT_NE(Read(Data("index.csv")).find("Moon"), std::string::npos);
  Stop();

  // From now on the data folder's index is the one.
  Write(options.workingFolder + QStringLiteral("/index.csv"),
        IndexCsv({"bitcoin;Other;http://other.example/;5"}));
  // The data folder's index.csv wins over the changed one in the working folder.
  EXPECT_EQ(Start().Rows().Row(1)[fName], "Moon");
  EXPECT_EQ(form->Rows().RowCount(), 2);
}

TEST_F(StartupTest, TemporaryFilesOfAKilledSaveAreRemovedAtStart) {
  // The pid of a process that has ended, so a temporary file carrying it belongs to no running
  // save.
  const pid_t gone = test::EndedProcess();
  // Temporary save files are named ".index.csv.~<pid>-<n>"; this one carries the dead pid.
  const QString leftover = Data(".index.csv.~") + QString::number(gone) + QStringLiteral("-4");
  const QString ours = Data(".index.csv.~") + QString::number(getpid()) + QStringLiteral("-4");
  Write(Data("index.csv"), IndexCsv({"bitcoin;Moon;http://moon.example/;5"}));
  Write(leftover, "bitcoin;Mo");
  Write(ours, "bitcoin;Mo");
  Start();
  EXPECT_FALSE(QFileInfo::exists(leftover));
  // A temporary file of a live pid, here the test's own, is left alone at start.
  EXPECT_TRUE(QFileInfo::exists(ours));  // its writer still runs
}

TEST_F(StartupTest, AnIndexThatCannotBeSavedAtExitIsKeptForTheNextStart) {
  Write(Data("index.csv"), IndexCsv({"bitcoin;Moon;http://moon.example/;5"}));
  TForm1& f = Start();
  // An edit marks the index changed, so Stop has to save it.
  f.Rows().Row(1).Edit(fName) = "Moon changed";
  // A folder takes the place of index.csv: its save fails.
  QFile::remove(Data("index.csv"));
  // With a folder at index.csv the save at exit fails.
  QDir().mkpath(Data("index.csv"));
  Stop();
  // The failed save leaves the changed rows in index.recovery.
  EXPECT_NE(Read(Data("index.recovery")).find("Moon changed"), std::string::npos);

  QDir(Data("index.csv")).removeRecursively();
  // The next start loads the recovery file in place of index.csv.
  EXPECT_EQ(Start().Rows().Row(1)[fName], "Moon changed");
  Stop();
  // Once index.csv is writable again, the exit save writes it and removes index.recovery.
  EXPECT_NE(Read(Data("index.csv")).find("Moon changed"), std::string::npos);
  EXPECT_FALSE(QFileInfo::exists(Data("index.recovery")));
}

TEST_F(StartupTest, ShutdownWritesSettingsAndIndexWithBackups) {
  const std::string stored = IndexCsv({"bitcoin;Moon;http://moon.example/;5"});
  Write(Data("index.csv"), stored);
  Write(Data("index.bak"), "previous");
  Write(Data("settings.ini"),
        "[Own]\r\nkey=kept\r\n[Interface]\r\nLeft=100\r\nTop=50\r\n"
        "Width=1000\r\nHeight=700\r\n");
  TForm1& f = Start();
  f.Rows().Row(1).Edit(fName) = "Moon changed";
  test::AddressEditAt(f, Tab("Litecoin"))->setText("LAddress");
  test::LockButtonAt(f, Tab("Litecoin"))->click();
  test::Widget<QTabWidget>(f, "PageControl1")->setCurrentIndex(Tab("Dash"));
  // Triggering a visible coin's menu item hides its tab.
  test::CoinMenuItemAt(f, Tab("Tron"))->trigger();  // hidden
  test::Widget<QAction>(f, "Singlelineview1")->trigger();
  test::Widget<QAction>(f, "Sortinginorderbytotalpayout1")->trigger();
  test::Widget<QAction>(f, "Clearingbeforeupdating1")->trigger();
  f.resize(900, 650);
  f.move(120, 60);
  Stop();

  EXPECT_NE(Read(Data("index.csv")).find("Moon changed"), std::string::npos);
  // Backups shift one step: the previous index.csv becomes index.bak and the previous index.bak
  // becomes index.bak2.
  EXPECT_EQ(Read(Data("index.bak")), stored);
  EXPECT_EQ(Read(Data("index.bak2")), "previous");

  const IniFile ini = IniFile::Load(QFile::encodeName(Data("settings.ini")).toStdString());
  // Sections the program does not know survive the rewrite of settings.ini.
  EXPECT_EQ(ini.ReadString("Own", "key", ""), "kept");
  EXPECT_EQ(ini.ReadString("Addresses", "Litecoin", ""), "LAddress");
  EXPECT_EQ(ini.ReadString("Interface", "Litecoin Lock", "?"), "1");
  // An unlocked coin is written with an empty Lock value, not "0".
  EXPECT_EQ(ini.ReadString("Interface", "Bitcoin Lock", "?"), "");
  EXPECT_EQ(ini.ReadString("Interface", "Tron Tab", "?"), "");
  EXPECT_EQ(ini.ReadString("Interface", "Bitcoin Tab", "?"), "1");
  // A coin that was never shown still gets its Tab key, written empty.
  EXPECT_EQ(ini.ReadString("Interface", "Sibcoin Tab", "?"), "");
  EXPECT_EQ(ini.ReadInteger("Interface", "Page", -1), Tab("Dash"));
  EXPECT_EQ(ini.ReadInteger("Interface", "Left", -1), 120);
  EXPECT_EQ(ini.ReadInteger("Interface", "Top", -1), 60);
  EXPECT_EQ(ini.ReadInteger("Interface", "Width", -1), 900);
  EXPECT_EQ(ini.ReadInteger("Interface", "Height", -1), 650);
  EXPECT_EQ(ini.ReadInteger("Interface", "Maximized", -1), 0);
  // Panel sizes missing from the file are written with their defaults, 202 and 100.
  EXPECT_EQ(ini.ReadInteger("Interface", "Left panel width", -1), 202);
  EXPECT_EQ(ini.ReadInteger("Interface", "Top panel height", -1), 100);
  EXPECT_EQ(ini.ReadInteger("List", "Single line view", -1), 1);
  // The total-payout order is stored as "Sort by=3".
  EXPECT_EQ(ini.ReadInteger("List", "Sort by", -1), 3);
  EXPECT_EQ(ini.ReadInteger("Updating options", "Clearing before updating", -1), 1);
  // No Language key was read, so the default "en" is written.
  EXPECT_EQ(ini.ReadString("Interface", "Language", ""), "en");
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(StartupTest, MaximizedExitKeepsTheNormalBounds) {
  Write(Data("settings.ini"), "[Interface]\r\nLeft=100\r\nTop=50\r\nWidth=1000\r\nHeight=700\r\n");
  Start().showMaximized();
  // Lets the maximize take effect before Stop reads the window state.
  QCoreApplication::processEvents();
  Stop();
  const IniFile ini = IniFile::Load(QFile::encodeName(Data("settings.ini")).toStdString());
  EXPECT_EQ(ini.ReadInteger("Interface", "Maximized", -1), 1);
  // Left and Width keep the normal bounds from before maximizing, not the maximized geometry.
  EXPECT_EQ(ini.ReadInteger("Interface", "Left", -1), 100);
  EXPECT_EQ(ini.ReadInteger("Interface", "Width", -1), 1000);
}

TEST_F(StartupTest, AnIndexThatCannotBeLoadedIsShownAndNeverSavedOver) {
  // A link to nothing: loading fails, while a save would replace it.
  QDir().mkpath(dataFolder);
  // A dangling link: reading index.csv fails, while replacing it by a save would succeed.
  ASSERT_EQ(symlink("elsewhere/index.csv", QFile::encodeName(Data("index.csv")).constData()), 0);
  TForm1& f = Start();
  // Exactly one error is reported, and it names the index path.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(Data("index.csv"))) << errors[0].toStdString();
  EXPECT_FALSE(f.IndexIsLoaded());
  EXPECT_EQ(f.Rows().RowCount(), 1);
  Stop();
  // Stop saves nothing over an index that failed to load, so the link stays and no index.bak
  // appears.
  EXPECT_TRUE(QFileInfo(Data("index.csv")).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(Data("index.bak")));
  // The index failure does not stop settings.ini from being written.
  EXPECT_TRUE(QFileInfo(Data("settings.ini")).isFile());  // the settings are fine
}

TEST_F(StartupTest, AfterAFailedLoadAWholeIndexCommandMakesTheExitSaveTheIndex) {
  QDir().mkpath(dataFolder);
  ASSERT_EQ(symlink("elsewhere/index.csv", QFile::encodeName(Data("index.csv")).constData()), 0);
  TForm1& f = Start();
  ASSERT_FALSE(f.IndexIsLoaded());
  // The confirmation is answered Yes so that the command runs without a dialog.
  f.UserPrompts().confirm = [](QWidget*, const QString&) { return true; };
  test::Trigger(f, "ClearIndex1");  // writes index.csv from memory
  // Writing the whole index from memory counts as a successful load, which lets the exit save run.
  EXPECT_TRUE(f.IndexIsLoaded());
  FaucetItem& row = f.Rows().Append();
  row.Edit(fCurrency) = "bitcoin";
  row.Edit(fName) = "Added later";
  Stop();
  QFile saved(Data("index.csv"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // A row added after the command reaches the file at exit.
  EXPECT_TRUE(saved.readAll().contains("Added later"));
}

TEST_F(StartupTest, SettingsThatCannotBeWrittenAtExitAreAskedAboutAndReportedOnStderr) {
  // A folder in the place of settings.ini: read as empty, never replaced.
  QDir().mkpath(Data("settings.ini"));
  Start();
  EXPECT_EQ(errors.size(), 1);  // told at the start
  ::testing::internal::CaptureStderr();
  Stop();
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("settings.ini"), std::string::npos) << reported;
  // The fixture answers the one question at exit with No.
  ASSERT_EQ(questions.size(), 1);  // answered No
  EXPECT_TRUE(questions[0].contains(Data("settings.ini"))) << questions[0].toStdString();
  // After the No, the folder is still in place.
  EXPECT_TRUE(QFileInfo(Data("settings.ini")).isDir());
  EXPECT_TRUE(QFileInfo(Data("index.csv")).isFile());  // the index is saved all the same
}

// settings.ini that is there but cannot be read is told at the start, with
// its path and why, so that it can be mended; the window starts with the
// defaults and the file stays as it is.
TEST_F(StartupTest, SettingsThatCannotBeReadAreToldAtTheStart) {
  // One way settings.ini can exist yet be unreadable, with the reason the message must give.
  struct Case {
    const char* name;
    // Lays out settings.ini; what it returns lives until the window is gone.
    std::function<std::shared_ptr<void>(const std::string& path)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a pipe",
       [](const std::string& path) { return std::make_shared<test::PipeWithoutWriter>(path); },
       "it is not a regular file"},
      {"a link to an endless device",
       [](const std::string& path) {
         // Stands in the place of settings.ini; no object needs to be kept alive for it.
         EXPECT_TRUE(test::LinkToEndlessDevice(path));
         return nullptr;
       },
       "it is not a regular file"},
      {"larger than 16 MiB",
       [](const std::string& path) {
         QFile file(QFile::decodeName(path.c_str()));
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         // One byte over IniFile::kMaxFileBytes is enough to be refused.
         EXPECT_TRUE(file.resize(qint64(IniFile::kMaxFileBytes) + 1));
         return nullptr;
       },
       "it is larger than 16 MiB"},
      {"unreadable",
       [](const std::string& path) {
         Write(QFile::decodeName(path.c_str()), "[Addresses]\r\nBitcoin=1Own\r\n");
         // Mode 0 takes away every permission on the file.
         chmod(path.c_str(), 0);
         return nullptr;
       },
       "Permission denied"},
  };
  QDir().mkpath(dataFolder);
  const std::string path = QFile::encodeName(Data("settings.ini")).toStdString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.reason) == "Permission denied" && geteuid() == 0) continue;  // root reads it
    // Clears what the previous case laid out before the next one makes its own.
    QFile::remove(Data("settings.ini"));
    // Emptying errors makes each case count only its own messages.
    errors.clear();
    // kept holds the pipe's object until this iteration ends, after Stop.
    const std::shared_ptr<void> kept = c.make(path);
    // lstat reports on the link itself, not on what it points to, so a link replaced by a file
    // would show.
    struct stat before {};
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    Start();
    ASSERT_EQ(errors.size(), 1);
    // The message is "Cannot read \"<path>\": " followed by the reason, matched as a prefix.
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Cannot read \"") + Data("settings.ini") +
                                     QStringLiteral("\": ") + QString::fromUtf8(c.reason)))
        << errors[0].toStdString();
    Stop();
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    // Same mode, size and inode after Stop show the file was neither rewritten nor replaced.
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
}

TEST_F(StartupTest, WithoutAnIndexAnywhereTheEmptyIndexIsSaved) {
  TForm1& f = Start();
  // With no index in any folder, an empty index counts as loaded.
  EXPECT_TRUE(f.IndexIsLoaded());
  Stop();
  // The saved empty index starts with its header, which begins "Currency;".
  EXPECT_EQ(Read(Data("index.csv")).substr(0, 9), "Currency;");
}

TEST_F(StartupTest, AnUnusableDataFolderIsShownAndNothingIsWritten) {
  // The per-user data folder is a file, so no data folder can be made in it.
  const QString blocked = root.path() + QStringLiteral("/data-file");
  Write(blocked, "not a folder");
  // Points the per-user data location at a plain file, so no data folder can be made under it.
  qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
  TForm1& f = Start();
  ASSERT_EQ(errors.size(), 1);
  // An empty folder path is how the window records that it has no data folder.
  EXPECT_TRUE(f.DataFolderFiles().folder.empty());
  EXPECT_FALSE(f.IndexIsLoaded());
  EXPECT_TRUE(
      test::Widget<QTabWidget>(f, "PageControl1")->isTabVisible(0));  // the window itself starts
  Stop();
  // Nothing was written into or over the blocking file.
  EXPECT_EQ(Read(blocked), "not a folder");
}

TEST_F(StartupTest, TheFirstTicksChangeIsKeptForRecoveryOncePainted) {
  // A claim of long ago: the first tick ends its wait, which changes the index.
  Write(Data("index.csv"), IndexCsv({"bitcoin;Claimed;http://claimed.example/;5;;1;;1000;1"}));
  // Constructed directly rather than through Start, so the window is not shown and nothing has
  // painted yet.
  form = std::make_unique<TForm1>(browsers, options);
  // The first tick clears the completed field of the old claim.
  ASSERT_TRUE(test::WaitUntil([this] { return form->Rows().Row(1)[fCompleted].empty(); }));
  // The tick came before any paint; the change reaches the recovery file
  // once the window has painted, not a minute later with the next tick.
  form->show();
  EXPECT_TRUE(test::WaitUntil([this] {
    // The expected line is the stored one with its completed field and what follows emptied.
    return Read(Data("index.recovery")).find("bitcoin;Claimed;http://claimed.example/;5;;;") !=
           std::string::npos;
  }));
  Stop();
}

TEST_F(StartupTest, SessionEndSignalClosesTheWindowAndShutdownSaves) {
  Write(Data("index.csv"), IndexCsv({"bitcoin;Moon;http://moon.example/;5"}));
  TForm1& f = Start();
  // Claimed just now: the ticker's first tick, which may come while the test
  // waits, must not expire it before the shutdown saves.
  f.Rows().Row(1).Edit(fCompleted) = "1";
  // A timestamp of now keeps the claim from expiring before the save.
  f.Rows().Row(1).Edit(fTimestamp) = std::to_string(NowSeconds());
  test::AddressEditAt(f, Tab("Dash"))->setText("XDash");
  {
    // The handler lives only for this block; its callback closes the window.
    SessionEndSignals sessionEnd([&f] { f.close(); });
    // Sends SIGTERM to this process, as the end of a session would.
    raise(SIGTERM);
    // The window hides once the handler has closed it.
    ASSERT_TRUE(test::WaitUntil([&f] { return !f.isVisible(); }));
  }
  // Destroying the form runs the shutdown that writes the index and settings.
  form.reset();
  // The completed field is still "1", so the claim was saved unexpired.
  EXPECT_NE(Read(Data("index.csv")).find("Moon;http://moon.example/;5;;1;"), std::string::npos);
  EXPECT_NE(Read(Data("settings.ini")).find("Dash=XDash"), std::string::npos);
}

}  // namespace
}  // namespace trelio
