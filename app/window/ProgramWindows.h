// The program's windows on their data folder. The folder is chosen and
// locked before the first window is made, so a start on a folder that
// another program holds makes none: it costs only the error box.
#pragma once

#include <memory>

#include "app/platform/FolderLock.h"
#include "app/program/RunningInstance.h"
#include "app/window/StartupOptions.h"
#include "app/window/Unit1.h"
#include "app/window/Unit2.h"
#include "app/window/Unit3.h"
#include "app/window/Unit4.h"

namespace trelio {

// Made in their order and destroyed in the reverse one.
struct ProgramWindows {
  // options.dataFolder is the folder chosen; the lock is its, if any.
  ProgramWindows(EmbeddedBrowserFactory& browsers, StartupOptions options, FolderLock lock);
  // No later start's call reaches a window that is going.
  ~ProgramWindows() { laterStarts.reset(); }

  // Held until the last window has gone, past the exit's saves.
  FolderLock folderLock;
  // A later start on the folder calls here, from the lock on, and brings the
  // window to the front; none without a data folder.
  std::unique_ptr<RunningInstance> laterStarts;
  TForm1 form1;
  TAboutBox aboutBox{form1};
  TOKBottomDlg okBottomDlg{form1};
  TOKBottomDlg1 okBottomDlg1{form1};
};

// The windows on the data folder; null when another program holds it: that
// program is called to the front and the user is told in the error box, in
// the language of the user's locale, and nothing in the folder is read or
// written.
std::unique_ptr<ProgramWindows> OpenProgramWindows(EmbeddedBrowserFactory& browsers,
                                                   StartupOptions options = {});

}  // namespace trelio
