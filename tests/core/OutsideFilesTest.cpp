// Each file the program reads from outside, when what lies there is not a
// file: refused at once, in words that say so, and nothing stored changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/core/index/InOutError.h"
#include "app/core/index/IndexCommands.h"
#include "app/core/settings/AppSettings.h"
#include "app/core/settings/DataFolder.h"
#include "app/core/text/ErrorText.h"
#include "app/platform/IniFile.h"
#include "tests/support/IndexFolderTest.h"
#include "tests/support/NotAFile.h"

namespace trelio {
namespace {

using test::kHeaderLine;
using test::LinkToEndlessDevice;
using test::PipeWithoutWriter;
using test::ReadBytes;
using test::WriteBytes;

// Fixture on IndexFolderTest, whose state, index, folder and Path the tests use; Thrown puts the
// non-file in place for one read and removes it afterwards, so each case and each pass of the pipe
// loop starts with the path free.
class OutsideFilesTest : public test::IndexFolderTest {
 protected:
  // Puts a link to /dev/zero or a pipe at path, runs read, and gives what it
  // threw (empty when nothing).
  std::string Thrown(bool pipe, const std::string& path, const std::function<void()>& read) {
    // The pipe object lives only in this call and is released before the path is removed.
    std::unique_ptr<PipeWithoutWriter> fifo;
    if (pipe) {
      fifo = std::make_unique<PipeWithoutWriter>(path);
      EXPECT_TRUE(fifo->Made());
    } else {
      EXPECT_TRUE(LinkToEndlessDevice(path));
    }
    std::string what;
    // Only EInOutError is caught, so any other exception fails the test; a read that throws
    // nothing gives the empty string the recovery and settings tests expect.
    try {
      read();
    } catch (const EInOutError& e) {
      what = e.what();
    }
    fifo.reset();
    // Runs whether or not read threw, so a later case can create its link or pipe at the same
    // path.
    std::filesystem::remove(path);
    return what;
  }
  // The exact English wording of a read refused as not a regular file; each case compares the
  // whole message, path included.
  static std::string Refusal(const std::string& path) {
    return "Cannot read \"" + path + "\": it is not a regular file";
  }
};

TEST_F(OutsideFilesTest, IndexFilesThatAreNotFilesAreRefused) {
  UpdatingOptions options;
  TemplateLists server, user;
  // Each outside file is tried first as a link to an endless device, then as a pipe with no
  // writer.
  for (const bool pipe : {false, true}) {
    // As this program saves it, which an update saves again before it reads.
    WriteBytes(state.files.csv, kHeaderLine + "bitcoin;Kept;http://kept.example/\r\n");
    // Loading and then saving makes stored hold the bytes this program itself writes, so the
    // comparison after a refused update is not thrown off by the save an update makes before it
    // reads.
    LoadIndex(state, state.files.csv);
    SaveIndex(state, state.files.csv, false);
    const std::string stored = ReadBytes(state.files.csv);
    const std::string chosen = Path("chosen.csv");
    struct Case {
      const char* what;
      std::string path;
      std::function<void()> read;
    };
    const Case cases[] = {
        {"index.csv", Path("other.csv"), [&] { LoadIndex(state, Path("other.csv")); }},
        {"Update Index from file...", chosen,
         [&] { UpdateIndexFromFile(state, chosen, options, server, user); }},
        {"the downloaded index.tmp2", state.files.tmp2,
         [&] { UpdateIndexFromDownload(state, state.files.tmp2, options, server, user); }},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(Thrown(pipe, c.path, c.read), Refusal(c.path)) << c.what << (pipe ? " pipe" : "");
      // Two rows with Kept still at Row(1): the refused read left the loaded index as it was, and
      // the next line checks the same for index.csv on disk.
      EXPECT_EQ(index.RowCount(), 2) << c.what;
      EXPECT_EQ(index.Row(1)[fName], "Kept") << c.what;
      EXPECT_EQ(ReadBytes(state.files.csv), stored) << c.what;
    }
  }
}

// A recovery file that is not a file makes ChooseStartupIndex throw nothing; start then loads
// index.csv, which here holds only the header line.
TEST_F(OutsideFilesTest, ARecoveryFileThatIsNotAFileIsPassedOver) {
  const DataFiles files = DataFilesIn(folder);
  WriteBytes(files.index.csv, kHeaderLine);
  for (const bool pipe : {false, true}) {
    StartupIndex start;
    EXPECT_EQ(
        Thrown(pipe, files.index.recovery, [&] { start = ChooseStartupIndex(files, folder); }), "");
    EXPECT_EQ(start.loadPath, files.index.csv) << pipe;
  }
}

// Settings that are not a file do not throw: Load reports the refusal in LoadError, reading gives
// defaults, and the save is refused with the link or pipe left where it was. The ASSERT inside the
// lambda only leaves the lambda.
TEST_F(OutsideFilesTest, SettingsThatAreNotAFileReadAsDefaultsAndStay) {
  const std::string settings = DataFilesIn(folder).settings;
  for (const bool pipe : {false, true}) {
    Outcome saved;
    EXPECT_EQ(Thrown(pipe, settings,
                     [&] {
                       const IniFile ini = IniFile::Load(settings);
                       ASSERT_TRUE(ini.LoadError().file);
                       EXPECT_EQ(ini.LoadError().file->refusal, FileRefusal::NotRegular);
                       EXPECT_EQ(ReadAppSettings(ini, {}).sortBy, 4);  // the default
                       saved = SaveAppSettings(settings, AppSettings());
                       EXPECT_TRUE(pipe ? std::filesystem::is_fifo(settings)
                                        : std::filesystem::is_symlink(settings));
                     }),
              "");
    // The refused save's Outcome adds to the refusal that the file was left as it is.
    EXPECT_EQ(ErrorText(saved), Refusal(settings) + "; the file was left as it is") << pipe;
  }
}

}  // namespace
}  // namespace trelio
