// The main window's start-up and shutdown: the data folder, settings.ini and
// index.csv, the window brought into the state the settings describe, and
// the minute ticker.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <utility>

#include "app/core/index/FileBytes.h"
#include "app/core/index/InOutError.h"
#include "app/core/index/IndexCommands.h"
#include "app/core/list/ListRowStyle.h"
#include "app/core/settings/BrowserEmulation.h"
#include "app/core/text/ErrorText.h"
#include "app/core/text/Messages.h"
#include "app/core/text/Numbers.h"
#include "app/platform/DecimalSeparator.h"
#include "app/platform/FileSystem.h"
#include "app/platform/IniFile.h"
#include "app/platform/LocaleInfo.h"
#include "app/platform/UserFolders.h"
#include "app/program/Application.h"
#include "app/program/FirstPaint.h"
#include "app/threads/MyThread.h"
#include "app/widgets/CoinPanel.h"
#include "app/widgets/DetailPanel.h"
#include "app/widgets/FaucetListBox.h"
#include "app/widgets/TextBridge.h"
#include "app/window/Unit1.h"

namespace trelio {

namespace {

QString OrDefault(const QString& folder, const QString& fallback) {
  return folder.isEmpty() ? fallback : folder;
}

// Every failure at exit also goes to stderr, the log of a session's end,
// where nobody is asked.
void ReportShutdownError(const QString& error) {
  std::fprintf(stderr, "Korvane Trelio: %s\n", error.toLocal8Bit().constData());
}

// The files not saved, why (a failure several share, as a folder that takes
// no new file, said once), and whether to try again.
QString ExitSaveQuestion(const QStringList& files, QStringList failures) {
  failures.removeDuplicates();
  QStringList lines{MessageQString(msgNotAllSavedAtExit) + QStringLiteral(": ") +
                    files.join(QStringLiteral(", ")) + QLatin1Char('.')};
  for (const QString& failure : failures) lines << failure + QLatin1Char('.');
  lines << MessageQString(msgTrySavingAgain) + QStringLiteral("? ") +
               MessageQString(msgNoEndsLeavingFiles) + QLatin1Char('.');
  return lines.join(QStringLiteral("\n\r"));
}

}  // namespace

void TForm1::FormCreate() {
  // The user's decimal separator is taken first; "." then holds for every
  // number.
  SystemDecimalSeparator = TakeUserDecimalSeparator();
  index_.systemDecimalSeparator = SystemDecimalSeparator;
  // The browser events, then the two browsers.
  ConnectBrowser(*WebBrowser1);
  ConnectBrowser(*WebBrowser2);
  WebBrowser1->CreateBrowser(Panel2);
  WebBrowser2->CreateBrowser(Panel2);
  for (auto* browser : {WebBrowser1.get(), WebBrowser2.get()})
    if (browser->View()) Panel2->AddView(browser->View());
  if (WebBrowser1->View()) WebBrowser1->View()->setObjectName(QStringLiteral("WebBrowser1"));
  if (WebBrowser2->View()) WebBrowser2->View()->setObjectName(QStringLiteral("WebBrowser2"));
  // The first showing looks for the index (FormShow), once.
  FirstShow = true;
  // The version in the title, long-lived hints, the pictures.
  VersionText = AnsiToQString(FormatVersion(VersionNumber));
  // The caption and the application title come with the composed hints.
  SetHints();
  for (QWidget* w : findChildren<QWidget*>())
    if (!w->toolTip().isEmpty()) w->setToolTipDuration(60000);
  LoadBitmaps();

  // The data folder, its files, the first-run copy.
  const DataFolderChoice folder = startup_.DataFolder();
  if (!folder.error.empty()) {
    // Nothing is read from or written to a folder that cannot be used.
    ShowErrorBox(SystemText(folder.error));
  } else {
    files_ = DataFilesIn(folder.folder);
    index_.files = files_.index;
    RemoveInterruptedSaves(files_);
    const FirstRunCopy copy = CopyFirstRunSettings(folder, PathBytes(startup_.ProgramFolder()));
    if (!copy.error.empty()) ShowErrorBox(SystemText(copy.error));
  }

  // The settings, with the language applied right after its key.
  SettingsEnvironment environment;
  if (startup_.screen) {
    environment.screen = *startup_.screen;
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    environment.screen = {screen->geometry().width(), screen->geometry().height()};
  }
  environment.abbreviatedLanguageName = GetLocaleInformation(kLocaleSAbbrevLangName);
  const IniFile ini = files_.settings.empty() ? IniFile() : IniFile::Load(files_.settings);
  settings_ = ReadAppSettings(ini, environment,
                              [this](const std::string& code) { ApplyLanguageSetting(code); });
  // A file that is there but cannot be read is told, in the language just
  // applied, so that it can be mended; it is never written over.
  if (!ini.LoadError().ok()) ShowErrorBox(QString::fromUtf8(ErrorText(ini.LoadError())));
  if (!files_.settings.empty() && ini.LoadError().ok()) {
    settingsOnDisk_ = SettingsOnDisk(ini.Bytes());
    settingsWriter_ = std::make_unique<BackgroundWriter>();
  }

  // The list, update and window options, the coin tabs and their addresses.
  RestoreWindowState();

  // The index, under its header row.
  StringGrid1.Row(0).AssignFields(kFaucetHeader);
  LoadStartupIndex();
  if (!files_.folder.empty()) recoveryWriter_ = std::make_unique<RecoveryWriter>();

  // The list of the active coin, both browsers hidden, the minute ticker running.
  RebuildList();
  WebBrowser1->Hide();
  WebBrowser2->Hide();
  ticker_ = std::make_unique<MyThread>(
      [this] {
        ExpireCompletedItems();
        MyThreadTick();
        if (!std::exchange(recoveryWaitsForPaint_, false)) KeepIndexForRecovery();
        KeepSettingsOnDisk();
      },
      startup_.ticker);
  // Once painted, after the rest that waits for the paint (the browser
  // engine's start).
  AfterFirstPaint(*this, [this] {
    recoveryWaitsForPaint_ = false;
    QTimer::singleShot(0, this, [this] { KeepIndexForRecovery(); });
  });
  ticker_->Start();
}

void TForm1::RestoreWindowState() {
  // List options.
  ToolButton1->setChecked(settings_.showHidden);
  Showhiddenitems1->setChecked(ToolButton1->isChecked());
  Singlelineview1->setChecked(settings_.singleLineView);
  ListBox1->SetItemHeight(Singlelineview1->isChecked() ? kSingleLineItemHeight
                                                       : kTwoLineItemHeight);
  ApplySortOptions();
  SyncListOptionsMenu();
  // Update options, already brought into line on reading.
  ShowUpdatingOptions();
  // Bounds that failed the screen tests came back as the designed ones.
  // Left and top place the frame, as the window system keeps them.
  resize(settings_.bounds.width, settings_.bounds.height);
  move(settings_.bounds.left, settings_.bounds.top);
  if (settings_.maximized) setWindowState(windowState() | Qt::WindowMaximized);
  setWindowFlag(Qt::WindowStaysOnTopHint, settings_.alwaysOnTop == 1);
  // The save dialogs ask before overwriting a file.
  SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite, false);
  SaveDialog2->setOption(QFileDialog::DontConfirmOverwrite, false);
  // The active coin page; a page set here is no tab change of the user.
  {
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentIndex(settings_.page);
  }
  UpdateNewItemCaption();
  // The width of the list column and the height of the coin tab row.
  const int leftWidth = settings_.leftPanelWidth;
  Splitter1->setSizes({leftWidth, std::max(width() - leftWidth - Splitter1->handleWidth(), 1)});
  const int topHeight = settings_.topPanelHeight;
  Splitter2->setSizes({topHeight, std::max(height() - topHeight - Splitter2->handleWidth(), 1)});
  // The browser emulation value; this engine does not read it, so a
  // failure only goes to stderr.
  const Outcome registry =
      WriteBrowserEmulation(UserConfigFolder(), PathBytes(QCoreApplication::applicationFilePath()),
                            settings_.featureBrowserEmulation);
  if (!registry.ok()) std::fprintf(stderr, "Korvane Trelio: %s\n", ErrorText(registry).c_str());
  // Locks, tabs, lock glyphs, the update lock, addresses.
  for (const CoinWidgets& w : coins_)
    w.panel->SetLocked(settings_.locks[static_cast<size_t>(w.coin)] == "1");
  {
    // Hiding the active tab moves to another one without a tab change.
    const QSignalBlocker quiet(PageControl1);
    for (int tab = 0; tab < kCoinCount; ++tab) {
      const CoinWidgets& w = coins_[static_cast<size_t>(tab)];
      const bool shown = settings_.tabs[static_cast<size_t>(w.coin)] == "1";
      ShowCoinTab(tab, shown);
      w.menuItem->setChecked(shown);
    }
  }
  for (int tab = 0; tab < kCoinCount; ++tab) ApplyEditLock(tab, false);
  LockForUpdate = false;
  ShowUpdateLockGlyph();
  for (const CoinWidgets& w : coins_)
    w.panel->SetAddress(AnsiToQString(settings_.addresses[static_cast<size_t>(w.coin)]));
  settingsRestored_ = true;
}

void TForm1::LoadStartupIndex() {
  if (files_.folder.empty()) return;  // no data folder: nothing to load or save
  DropUnmergedDownload(index_);
  const QString workingFolder = OrDefault(startup_.workingFolder, QDir::currentPath());
  const StartupIndex start = ChooseStartupIndex(files_, PathBytes(workingFolder));
  if (start.loadPath.empty()) {
    indexLoaded_ = true;  // there is none yet: empty is what is stored
    indexRecovery_.Stored(StringGrid1, IndexFileText(StringGrid1, SystemDecimalSeparator));
    return;
  }
  LoadedIndexFile loaded;
  try {
    LoadIndex(index_, start.loadPath, ';', &loaded);
  } catch (const EInOutError& e) {
    // The index stays empty and is not saved at exit, so the stored one is
    // kept for a start that can read it.
    ShowErrorBox(ExceptionText(e));
    return;
  }
  indexLoaded_ = true;
  // What was loaded is on disk already, in the bytes just read.
  if (!start.saveToDataFolder) {
    indexRecovery_.Loaded(StringGrid1, std::move(loaded));
    return;
  }
  try {
    SaveIndex(index_, files_.index.csv, true);
  } catch (const EInOutError& e) {
    ShowErrorBox(ExceptionText(e));
  }
  indexRecovery_.Stored(StringGrid1, IndexFileText(StringGrid1, SystemDecimalSeparator));
}

void TForm1::FormDestroy() {
  // No expiry may run while or after the index is written; a tick that is
  // just being handed over still runs while this waits.
  if (ticker_) {
    ticker_->Stop();
    ticker_->WaitFor();
    ticker_.reset();
  }
  // A recovery write may not come after the save that makes it stale, nor
  // a settings write after the last one.
  if (recoveryWriter_) recoveryWriter_->Stop();
  if (settingsWriter_) settingsWriter_->Stop();
  // Then the index and the settings are saved.
  SaveAtExit();
}

void TForm1::CloseAtSessionEnd() {
  askAtExit_ = false;
  close();
}

void TForm1::SaveAtExit() {
  bool indexDue = indexLoaded_ && !index_.files.csv.empty();
  bool settingsDue = settingsRestored_ && !files_.settings.empty();
  while (indexDue || settingsDue) {
    // Only what failed is tried again.
    const QStringList indexFailures = indexDue ? SaveShutdownIndex() : QStringList();
    const QStringList settingsFailures = settingsDue ? SaveShutdownSettings() : QStringList();
    indexDue = !indexFailures.isEmpty();
    settingsDue = !settingsFailures.isEmpty();
    const QStringList failures = indexFailures + settingsFailures;
    for (const QString& failure : failures) ReportShutdownError(failure);
    if (failures.isEmpty() || !askAtExit_) return;
    QStringList files;
    if (indexDue) files << QFileInfo(QFile::decodeName(index_.files.csv.c_str())).fileName();
    if (settingsDue) files << QFileInfo(QFile::decodeName(files_.settings.c_str())).fileName();
    // The window is closed: the question stands alone. A session-end signal
    // while it waits ends the program by its default action, as the
    // program's handlers are gone by now, so no logout waits for an answer.
    if (!prompts_.confirm(nullptr, ExitSaveQuestion(files, failures))) return;
  }
}

void TForm1::KeepIndexForRecovery() {
  // Only an index that stands for index.csv may later take its place.
  if (!indexLoaded_ || !recoveryWriter_ || index_.files.recovery.empty()) return;
  // The bytes are made here, where the index lives; the disk is the writer's.
  if (std::optional<std::string> text = indexRecovery_.ChangedText(index_))
    recoveryWriter_->Post(index_.files, std::move(*text),
                          [this, write = indexRecovery_.HandedOut()](const Outcome& written) {
                            TellTickWrite(recoveryFailureShown_, written,
                                          indexRecovery_.Answered(write, written.ok()));
                          });
}

QStringList TForm1::SaveShutdownIndex() {
  try {
    SaveIndex(index_, index_.files.csv, true);
    RemoveRecoveryFile(index_.files);
    return {};
  } catch (const std::exception& e) {
    QStringList failures{ExceptionText(e)};
    // The recovery file then keeps what index.csv could not take, for the
    // next start.
    const Outcome kept =
        WriteRecoveryFile(index_.files, IndexFileText(StringGrid1, SystemDecimalSeparator));
    if (!kept.ok()) failures << QString::fromUtf8(ErrorText(kept));
    return failures;
  }
}

QStringList TForm1::SaveShutdownSettings() {
  try {
    settings_ = WindowSettings();
    const Outcome saved = SaveAppSettings(files_.settings, settings_);
    if (saved.ok()) return {};
    return {QString::fromUtf8(ErrorText(saved))};
  } catch (const std::exception& e) {
    return {ExceptionText(e)};
  }
}

AppSettings TForm1::WindowSettings() const {
  AppSettings s = settings_;
  for (int tab = 0; tab < kCoinCount; ++tab) {
    const CoinWidgets& w = coins_[static_cast<size_t>(tab)];
    const auto coin = static_cast<size_t>(w.coin);
    s.addresses[coin] = QStringToAnsi(w.panel->Address());
    s.tabs[coin] = PageControl1->isTabVisible(tab) ? "1" : "";
    s.locks[coin] = w.panel->Locked() ? "1" : "";
  }
  s.language = LanguageCode;
  s.page = PageControl1->currentIndex();
  s.maximized = isMaximized();
  if (!s.maximized) {
    s.bounds = {x(), y(), width(), height()};
  }
  s.leftPanelWidth = Panel3->width();
  s.topPanelHeight = PageControl1->height();
  s.showHidden = ToolButton1->isChecked();
  s.singleLineView = Singlelineview1->isChecked();
  return s;
}

}  // namespace trelio
