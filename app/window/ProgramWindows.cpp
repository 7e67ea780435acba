/*
 * Opens the program's windows only after the data folder is chosen and, if it has no error,
 * locked. When another instance holds the folder, that instance is called and an error box
 * replaces the windows. ProgramWindows builds its members in declaration order, so the lock and
 * the later-starts listener exist before form1.
 */
#include "app/window/ProgramWindows.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

#include "app/core/settings/LanguageSetting.h"
#include "app/core/text/Messages.h"
#include "app/platform/LocaleInfo.h"
#include "app/program/Application.h"
#include "app/program/SessionEndSignals.h"
#include "app/program/ToolkitLanguage.h"
#include "app/widgets/TextBridge.h"
#include "app/window/ProgramLanguage.h"

namespace trelio {
namespace {

QString FolderName(const std::string& folder) {
  return QFile::decodeName(QByteArray::fromStdString(folder));
}

// The refused start's only window is the error box; a session end closes it.
void TellDataFolderTaken(const QString& folder, const QString& programFile) {
  SetApplicationTitle(ProgramTitle());
  ToolkitLanguage toolkit;
  // The box's language comes from the locale's abbreviated language name, since no setting of the
  // taken folder is read.
  toolkit.Use(LoadProgramLanguage(programFile, LanguageLcid(DefaultLanguageCode(
                                                   GetLocaleInformation(kLocaleSAbbrevLangName)))));
  CallRunningInstance(folder);
  // sessionEnd lives through ShowErrorBox. A session end closes the active modal widget, so the
  // blocking box returns.
  SessionEndSignals sessionEnd([] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  ShowErrorBox(MessageQString(msgAlreadyRunning) + QStringLiteral(" \"") + folder +
               QStringLiteral("\"."));
}

}  // namespace

// laterStarts is made only for a given data folder with no error. Its callback captures this and
// raises form1, which is built after it; that is why the destructor resets laterStarts first.
ProgramWindows::ProgramWindows(EmbeddedBrowserFactory& browsers, StartupOptions options,
                               FolderLock lock)
    : folderLock(std::move(lock)),
      laterStarts(options.dataFolder && options.dataFolder->error.empty()
                      ? std::make_unique<RunningInstance>(FolderName(options.dataFolder->folder),
                                                          [this] { form1.BringToFront(); })
                      : nullptr),
      form1(browsers, std::move(options)) {}

std::unique_ptr<ProgramWindows> OpenProgramWindows(EmbeddedBrowserFactory& browsers,
                                                   StartupOptions options) {
  // The folder is chosen once and stored back into options, so the window uses this same choice
  // and does not choose again.
  DataFolderChoice folder = options.DataFolder();
  FolderLock lock;
  // A folder with an error is neither locked nor refused; lock stays default-constructed.
  if (folder.error.empty()) {
    FolderLockAttempt attempt = LockFile(DataFilesIn(folder.folder).lock);
    if (attempt.takenByAnother) {
      TellDataFolderTaken(FolderName(folder.folder), options.programFile);
      return nullptr;
    }
    // A folder that cannot be locked (a file system without locks) is still
    // used: the lock guards against a second start, not against this one.
    if (!attempt.ok()) std::fprintf(stderr, "Korvane Trelio: %s\n", attempt.error.c_str());
    lock = std::move(attempt.lock);
  }
  options.dataFolder = std::move(folder);
  return std::make_unique<ProgramWindows>(browsers, std::move(options), std::move(lock));
}

}  // namespace trelio
