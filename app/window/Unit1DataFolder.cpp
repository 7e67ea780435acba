// The data folder while the program runs: the window brought to the front for
// a later start on it, and settings.ini kept on disk as the settings change.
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
  // The bytes are made here, where the settings live; the disk is the
  // writer's, which writes into the file as it is then, as the exit does.
  AppSettings now = WindowSettings();
  std::string bytes = SettingsFileBytes(settingsWritten_, now);
  if (bytes == settingsWritten_) return;
  settingsWritten_ = std::move(bytes);
  settingsWriter_->Post(
      [path = Files.settings, now = std::move(now)] { return SaveAppSettings(path, now); });
}

}  // namespace trelio
