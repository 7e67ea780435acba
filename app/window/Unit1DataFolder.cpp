// The data folder while the program runs: the window brought to the front for
// a later start on it, and settings.ini kept on disk as the settings change,
// with the failures of the tick's writes told in the status bar.
#include "app/core/index/IndexDownload.h"
#include "app/core/list/FaucetList.h"
#include "app/core/text/ErrorText.h"
#include "app/core/text/Messages.h"
#include "app/widgets/FaucetListBox.h"
#include "app/widgets/PanelStatusBar.h"
#include "app/widgets/TextBridge.h"
#include "app/window/Unit1.h"

namespace trelio {

void TForm1::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TForm1::KeepSettingsOnDisk() {
  if (!settingsWriter_ || !settingsRestored_) return;
  // The bytes are compared here, where the settings live; the disk is the
  // writer's, which writes into the file as it is then, as the exit does.
  AppSettings now = WindowSettings();
  if (!settingsOnDisk_.Changed(now)) return;
  settingsWriter_->Post(
      [path = files_.settings, now = std::move(now)] { return SaveAppSettings(path, now); },
      [this, write = settingsOnDisk_.HandedOut()](const Outcome& written) {
        TellTickWrite(settingsFailureShown_, written,
                      settingsOnDisk_.Answered(write, written.ok()));
      });
}

void TForm1::TellTickWrite(QString& shown, const Outcome& written, HandedOutWrites::News news) {
  switch (news) {
    case HandedOutWrites::News::Failed:
      shown = QString::fromUtf8(ErrorText(written));
      ShowFailureInFrontOfStatus(shown);
      break;
    case HandedOutWrites::News::Recovered:
      // A rebuild of the list, or a later failure put in front, has renewed
      // it already.
      if (StatusBar2->PanelText(0).startsWith(shown + QString::fromLatin1(kDownloadErrorSeparator)))
        RenewListStatusText();
      shown.clear();
      break;
    case HandedOutWrites::News::None:
      break;
  }
}

}  // namespace trelio
