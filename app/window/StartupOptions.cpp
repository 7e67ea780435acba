/*
 * Fills empty start-up options with the executable's folder, and with the data folder
 * ChooseDataFolder picks from that folder and the application-data folder.
 */
#include "app/window/StartupOptions.h"

#include <QCoreApplication>

#include "app/platform/UserFolders.h"
#include "app/widgets/TextBridge.h"

namespace trelio {

QString StartupOptions::ProgramFolder() const {
  return programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
}

DataFolderChoice StartupOptions::DataFolder() const {
  return dataFolder ? *dataFolder : ChooseDataFolder(PathBytes(ProgramFolder()), AppDataFolder());
}

}  // namespace trelio
