// The minute tick's writes of index.recovery and settings.ini: one that failed
// is handed out again at the next tick, unless a newer one took its place.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/index/IndexRecovery.h"
#include "app/core/settings/DataFolder.h"
#include "app/core/settings/SettingsOnDisk.h"
#include "app/core/text/ErrorText.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/IndexFolderTest.h"

namespace trelio {
namespace {

using test::ReadBytes;
using test::WriteBytes;

class TickWriteRetryTest : public test::IndexFolderTest {
 protected:
  // One file the tick keeps: a change that makes a write due, the tick's
  // check (the number of the write it hands out, if any), the write of what
  // it handed out, and the answer of a failed write.
  struct KeptFile {
    const char* what;
    std::string path;
    std::function<void()> change;
    std::function<std::optional<uint64_t>()> check;
    std::function<Outcome()> write;
    std::function<void(uint64_t)> failed;
    std::string written;  // in the file once the change is on disk
  };

  void SetUp() override {
    IndexFolderTest::SetUp();
    Add({"bitcoin", "One", "http://one.example/"});
    recovery.Stored(index, IndexFileText(index, '.'));
    WriteBytes(settingsPath, "[Addresses]\r\nBitcoin=1Old\r\n");
    settingsOnDisk = SettingsOnDisk(ReadBytes(settingsPath));
    settings.addresses[0] = "1Old";
    settingsOnDisk.Changed(settings);  // the file with every key, as at the first tick
    ASSERT_TRUE(SaveAppSettings(settingsPath, settings).ok());
  }

  std::vector<KeptFile> Files() {
    return {
        {"index.recovery", state.files.recovery,
         [this] { index.Row(1).Edit(fCompleted) = std::string(index.Row(1)[fCompleted]) + "1"; },
         [this]() -> std::optional<uint64_t> {
           recoveryText = recovery.ChangedText(state);
           if (!recoveryText) return std::nullopt;
           return recovery.HandedOut();
         },
         [this] { return WriteRecoveryFile(state.files, *recoveryText); },
         [this](uint64_t write) { recovery.Answered(write, false); },
         "bitcoin;One;http://one.example/;;;1;"},
        {"settings.ini", settingsPath, [this] { settings.addresses[0] += "1"; },
         [this]() -> std::optional<uint64_t> {
           if (!settingsOnDisk.Changed(settings)) return std::nullopt;
           return settingsOnDisk.HandedOut();
         },
         [this] { return SaveAppSettings(settingsPath, settings); },
         [this](uint64_t write) { settingsOnDisk.Answered(write, false); }, "Bitcoin=1Old1\r\n"},
    };
  }

  IndexRecovery recovery;
  std::optional<std::string> recoveryText;
  const std::string settingsPath = DataFilesIn(folder).settings;
  SettingsOnDisk settingsOnDisk;
  AppSettings settings;
};

// The disk full for one tick, then with room again: the next tick writes what
// the first could not, and the one after has nothing more to write.
TEST_F(TickWriteRetryTest, AWriteRefusedOnceIsWrittenAtTheNextTick) {
  for (const KeptFile& f : Files()) {
    f.change();
    {
      const test::FileSizeLimit full(64);
      ASSERT_TRUE(full.Set());
      const std::optional<uint64_t> write = f.check();
      ASSERT_TRUE(write) << f.what;
      const Outcome refused = f.write();
      EXPECT_EQ(ErrorText(refused), "Cannot write \"" + f.path + "\": File too large") << f.what;
      f.failed(*write);
    }
    ASSERT_TRUE(f.check()) << f.what << " is not written again";
    ASSERT_TRUE(f.write().ok()) << f.what;
    EXPECT_NE(ReadBytes(f.path).find(f.written), std::string::npos) << f.what;
    EXPECT_FALSE(f.check()) << f.what << " is written again, with nothing new";
  }
}

// Of writes handed out faster than they are done only the newest is kept: the
// failure of one that a newer write took the place of leaves that one to say
// whether the file holds the change.
TEST_F(TickWriteRetryTest, TheFailureOfASupersededWriteChangesNothing) {
  for (const KeptFile& f : Files()) {
    f.change();
    const std::optional<uint64_t> older = f.check();
    f.change();
    const std::optional<uint64_t> newer = f.check();
    ASSERT_TRUE(older && newer) << f.what;
    f.failed(*older);
    EXPECT_FALSE(f.check()) << f.what;
    f.failed(*newer);
    EXPECT_TRUE(f.check()) << f.what;
    EXPECT_FALSE(f.check()) << f.what;
  }
}

}  // namespace
}  // namespace trelio
