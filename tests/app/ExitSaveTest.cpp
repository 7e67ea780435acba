// A save at exit that fails under a real fault of the data folder: the user
// is told which files and why and asked whether to try again; Yes saves once
// the fault is gone, No leaves the files as they are. A session end asks
// nothing.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/window/StartedWindow.h"
#include "tests/support/window/Widget.h"

namespace trelio {
namespace {

// Makes the fault on the data folder; what it returns lifts it.
using MakeFault = std::function<std::function<void()>(const QString& folder)>;

struct FaultCase {
  const char* name;
  // Why the machine cannot make it; empty when it can.
  std::function<std::string()> cannot;
  // Before the first start: the data folder laid out for the fault.
  std::function<void(const QString& folder)> prepare;
  MakeFault make;
  const char* reason;  // the system's words, in the question
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// The file size limit of the process (ulimit -f), below the two files.
std::function<void()> LimitFileSize(const QString&) {
  auto limit = std::make_shared<std::optional<test::FileSizeLimit>>();
  limit->emplace(16 * 1024);
  return [limit] { limit->reset(); };
}

// A small tmpfs as the data folder, then filled to the last page.
void MountSmallDisk(const QString& folder) {
  QDir().mkpath(folder);
  ASSERT_EQ(mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m"), 0);
}
std::function<void()> FillDisk(const QString& folder) {
  const QByteArray filler = QFile::encodeName(folder + QStringLiteral("/filler"));
  const int fd = open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const std::string block(4096, 'f');
  while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
  }
  if (fd >= 0) close(fd);
  return [filler] { unlink(filler.constData()); };
}

std::function<void()> MakeReadOnly(const QString& folder) {
  chmod(QFile::encodeName(folder).constData(), 0555);
  return [folder] { chmod(QFile::encodeName(folder).constData(), 0755); };
}

const FaultCase kFaults[] = {
    {"FileSizeLimit", [] { return std::string(); }, [](const QString&) {}, LimitFileSize,
     "File too large"},
    {"FullDisk", [] { return geteuid() == 0 ? std::string() : "mounting a tmpfs needs root"; },
     MountSmallDisk, FillDisk, "No space left on device"},
    {"ReadOnlyFolder",
     [] { return geteuid() != 0 ? std::string() : "root writes into a read-only folder"; },
     [](const QString&) {}, MakeReadOnly, "Permission denied"},
};

class ExitSaveTest : public test::StartedWindowTest,
                     public ::testing::WithParamInterface<FaultCase> {
 protected:
  void TearDown() override {
    StartedWindowTest::TearDown();
    if (lift) lift();
    umount2(QFile::encodeName(dataFolder).constData(), MNT_DETACH);
  }

  // index.csv and settings.ini, each larger than the file size limit, as
  // the window writes them: no minute tick rewrites them after the start.
  void LayOutFiles() {
    std::vector<std::string> rows{"bitcoin;Moon;http://moon.example/;5"};
    for (int r = 0; r < 600; ++r)
      rows.push_back("bitcoin;Row " + std::to_string(r) + ";http://r" + std::to_string(r) +
                     ".example/;5");
    Write(Data("index.csv"), IndexCsv(rows));
    Write(Data("settings.ini"), "[Own]\r\nkept=" + std::string(20000, 'k') + "\r\n");
    Start();
    Stop();
    index = Read(Data("index.csv"));
    settings = Read(Data("settings.ini"));
    ASSERT_GT(settings.size(), 16u * 1024);
  }

  // Renames a faucet and types an address, then closes the window under the
  // fault; Yes lifts the fault first.
  void EditAndCloseUnderFault(bool answerYes) {
    TForm1& f = Start();
    f.Rows().Row(1).Edit(fName) = "Moon renamed";
    test::AddressEditAt(f, kCoins[1].tab)->setText("LTypedAddress");
    f.UserPrompts().confirm = [this, answerYes](QWidget*, const QString& question) {
      questions << question;
      if (answerYes && lift) std::exchange(lift, {})();
      return answerYes;
    };
    lift = GetParam().make(dataFolder);
    Stop();
  }

  std::function<void()> lift;
  std::string index;
  std::string settings;
};

TEST_P(ExitSaveTest, TheQuestionNamesTheFilesAndWhyAndNoLeavesThemAsTheyWere) {
  if (const std::string why = GetParam().cannot(); !why.empty()) GTEST_SKIP() << why;
  GetParam().prepare(dataFolder);
  LayOutFiles();
  EditAndCloseUnderFault(false);
  ASSERT_EQ(questions.size(), 1) << "no question at exit";
  const QString& question = questions[0];
  for (const char* named : {"index.csv", "settings.ini", GetParam().reason})
    EXPECT_TRUE(question.contains(QString::fromUtf8(named))) << named << " in\n"
                                                             << question.toStdString();
  if (std::string(GetParam().name) != "ReadOnlyFolder") {
    // The folder refuses any file name; here each file fails on its own.
    EXPECT_TRUE(question.contains(Data("index.csv"))) << question.toStdString();
    EXPECT_TRUE(question.contains(Data("settings.ini"))) << question.toStdString();
  }
  std::exchange(lift, {})();
  EXPECT_TRUE(Read(Data("index.csv")) == index);
  EXPECT_TRUE(Read(Data("settings.ini")) == settings);
}

TEST_P(ExitSaveTest, YesOnceTheFaultIsGoneSavesTheEdits) {
  if (const std::string why = GetParam().cannot(); !why.empty()) GTEST_SKIP() << why;
  GetParam().prepare(dataFolder);
  LayOutFiles();
  EditAndCloseUnderFault(true);
  EXPECT_EQ(questions.size(), 1);  // the second try saved both
  EXPECT_NE(Read(Data("index.csv")).find("bitcoin;Moon renamed;"), std::string::npos);
  EXPECT_TRUE(Read(Data("index.bak")) == index);
  EXPECT_NE(Read(Data("settings.ini")).find("Litecoin=LTypedAddress"), std::string::npos);
  EXPECT_FALSE(QFileInfo::exists(Data("index.recovery")));
}

INSTANTIATE_TEST_SUITE_P(Faults, ExitSaveTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

using ExitSaveAtSessionEndTest = test::StartedWindowTest;

// Nobody may be there to answer: the saves are tried once, the failure goes
// to the session's log, and the program ends with the files as they are.
TEST_F(ExitSaveAtSessionEndTest, ASessionEndAsksNothing) {
  std::vector<std::string> rows;
  for (int r = 0; r < 600; ++r)
    rows.push_back("bitcoin;Row " + std::to_string(r) + ";http://r" + std::to_string(r) +
                   ".example/;5");
  Write(Data("index.csv"), IndexCsv(rows));
  const std::string stored = Read(Data("index.csv"));
  TForm1& f = Start();
  f.Rows().Row(1).Edit(fName) = "Renamed";
  ::testing::internal::CaptureStderr();
  {
    const test::FileSizeLimit limit(16 * 1024);
    f.CloseAtSessionEnd();
    form.reset();
  }
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_NE(reported.find("\"" + Data("index.csv").toStdString() + "\": File too large"),
            std::string::npos)
      << reported;
  EXPECT_TRUE(Read(Data("index.csv")) == stored);
}

}  // namespace
}  // namespace trelio
