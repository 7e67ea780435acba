// The file dialogs speak the language chosen in the menu, Qt's own words,
// sizes, dates and file kinds included, also when made before the switch.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

#include "app/platform/MakerServer.h"
#include "localisation/LcUnit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/window/EventLoopWait.h"
#include "tests/support/window/RussianText.h"
#include "tests/support/window/StartedWindow.h"
#include "tests/support/window/Widget.h"

namespace trelio::test {
namespace {

// What a file dialog shows of a folder holding a file and a folder.
struct DialogTexts {
  QString sidebar;               // its first place
  QString size, kind, modified;  // of the file
  QString folderKind;
  QString accept, reject;  // without their "&" (Qt gives it anew, or not)
};

void ExpectTexts(const DialogTexts& shown, const DialogTexts& expected) {
  const auto same = [](const QString& a, const QString& b) {
    EXPECT_EQ(a.toStdString(), b.toStdString());
  };
  same(shown.sidebar, expected.sidebar);
  same(shown.size, expected.size);
  same(shown.kind, expected.kind);
  same(shown.modified, expected.modified);
  same(shown.folderKind, expected.folderKind);
  same(shown.accept, expected.accept);
  same(shown.reject, expected.reject);
}

const DialogTexts& Russian() {
  static const DialogTexts texts = {
      Ru("Компьютер"), Ru("1,31 кБ"), Ru("Документ CSV"), Ru("12.12.2026 15:32"),
      Ru("Папка"),     Ru("Открыть"), Ru("Отмена")};
  return texts;
}

// English in the American formats, or in the system's own English ones.
DialogTexts English() {
  const QLocale system = QLocale::system();
  const bool ownEnglish =
      system.language() == QLocale::English && system.territory() != QLocale::UnitedStates;
  const QDateTime modified(QDate(2026, 12, 12), QTime(15, 32));
  return {QStringLiteral("Computer"),
          QStringLiteral("1.31 kB"),
          QStringLiteral("CSV document"),
          ownEnglish ? system.toString(modified, QLocale::ShortFormat)
                     : QStringLiteral("12/12/26 3:32 PM"),
          QStringLiteral("Folder"),
          QStringLiteral("Open"),
          QStringLiteral("Cancel")};
}

class FileDialogLanguageTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    env.Set(kMakerServerVariable, "127.0.0.1:1");
    options.programFile = options.programFolder + QStringLiteral("/korvane-trelio");
    QFile::copy(QStringLiteral(KT_LANGUAGE_MODULE),
                options.programFolder + QStringLiteral("/korvane-trelio.lcf"));
    folder = root.path() + QStringLiteral("/files");
    QDir().mkpath(folder + QStringLiteral("/backups"));
    Write(folder + QStringLiteral("/index.csv"), std::string(1337, 'x'));
    QFile file(folder + QStringLiteral("/index.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 12), QTime(15, 32)),
                                 QFileDevice::FileModificationTime));
  }
  void TearDown() override {
    StartedWindowTest::TearDown();
    LcReleaseLanguage();
  }

  void StartIn(const char* language) {
    Write(Data("settings.ini"), std::string("[Interface]\r\nLanguage=") + language + "\r\n");
    Start().UserPrompts().chooseFile = [this](QFileDialog& dialog) -> std::optional<QString> {
      shown.push_back(TextsOf(dialog));
      return std::nullopt;
    };
  }

  struct Step {
    const char* item;  // the language's menu item; nullptr for the start
    DialogTexts expected;
  };
  // Opens "Update Index from file..." at the start and after each switch
  // through the menu (the events the switch posts taken first).
  void OpenAfterEach(const char* start, const std::vector<Step>& steps) {
    StartIn(start);
    for (const Step& step : steps) {
      if (step.item) test::Widget<QAction>(*form, step.item)->trigger();
      QCoreApplication::processEvents();
      test::Trigger(*form, "Load2");
      ASSERT_FALSE(shown.empty());
      SCOPED_TRACE(step.item ? step.item : start);
      ExpectTexts(shown.back(), step.expected);
    }
  }

  DialogTexts TextsOf(QFileDialog& dialog) {
    dialog.setDirectory(folder);
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const auto cell = [&](const QString& name, int column) {
      const QAbstractItemModel& model = *files->model();
      for (int row = 0; row < model.rowCount(files->rootIndex()); ++row)
        if (model.index(row, 0, files->rootIndex()).data().toString() == name)
          return model.index(row, column, files->rootIndex()).data().toString();
      return QString();
    };
    EXPECT_TRUE(WaitUntil([&] {
      return !cell(QStringLiteral("index.csv"), 3).isEmpty() &&
             !cell(QStringLiteral("backups"), 2).isEmpty();
    }));
    const auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    const auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    return {sidebar->model()->index(0, 0).data().toString(),
            cell(QStringLiteral("index.csv"), 1),
            cell(QStringLiteral("index.csv"), 2),
            cell(QStringLiteral("index.csv"), 3),
            cell(QStringLiteral("backups"), 2),
            buttons->button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')),
            buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'))};
  }

  ScopedEnv env;
  QString folder;
  std::vector<DialogTexts> shown;
};

TEST_F(FileDialogLanguageTest, FollowsASwitchToRussian) {
  const QLocale before;
  OpenAfterEach("en", {{nullptr, English()}, {"N12", Russian()}});
  Stop();
  // Qt's formats are as they were once the window is gone.
  EXPECT_EQ(QLocale(), before);
}

TEST_F(FileDialogLanguageTest, FollowsASwitchToEnglish) {
  OpenAfterEach("ru", {{nullptr, Russian()}, {"Language2", English()}, {"N12", Russian()}});
}

}  // namespace
}  // namespace trelio::test
