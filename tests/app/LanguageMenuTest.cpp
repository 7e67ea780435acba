// The Language menu: switching the whole interface between English and
// Russian with the language module beside the program, with a module that
// lacks a language and with none; the dialogs translating themselves; the
// choice kept for the next start.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "app/core/text/Messages.h"
#include "app/platform/IniFile.h"
#include "app/platform/MakerServer.h"
#include "app/program/Application.h"
#include "app/widgets/PanelStatusBar.h"
#include "app/widgets/TextBridge.h"
#include "app/window/Unit2.h"
#include "app/window/Unit3.h"
#include "app/window/Unit4.h"
#include "localisation/LcUnit.h"
#include "tests/localisation/LcfTestSupport.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/window/FormSteps.h"
#include "tests/support/window/RussianText.h"
#include "tests/support/window/StartedWindow.h"
#include "tests/support/window/Widget.h"

namespace trelio::test {
namespace {

// Joins two message texts with "\n\r", the same separator the expected English and Russian hints
// below contain between their halves. The composed hints are compared against this form, so the
// test and the window must agree on the separator.
QString Hint(MessageId first, MessageId second) {
  return MessageQString(first) + QStringLiteral("\n\r") + MessageQString(second);
}

// Each test starts with a settings file choosing English and a fixed program file name in the
// program folder. A test installs the built module, a hand-built one or none before calling
// StartAll or Start, and the started window finds whatever sits at the module path.
class LanguageMenuTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    // The about box checks the version at each showing: nobody answers here.
    env.Set(kMakerServerVariable, "127.0.0.1:1");
    // The module path is the program file's path with ".lcf" added, so the module lies beside the
    // program under the program's own name.
    options.programFile = options.programFolder + QStringLiteral("/korvane-trelio");
    module = options.programFolder + QStringLiteral("/korvane-trelio.lcf");
    // Every test starts in English unless it rewrites this file before starting, as
    // AddSaveHintFollowsTheModeInEveryLanguage does to start in Russian.
    Write(Data("settings.ini"), "[Interface]\r\nLanguage=en\r\n");
  }
  void TearDown() override {
    StartedWindowTest::TearDown();
    // The language is released after the window is torn down, so a language loaded by a switch in
    // one test does not carry into the next.
    LcReleaseLanguage();
  }

  void InstallBuiltModule() {
    // The old copy is removed first because QFile::copy does not overwrite an existing file;
    // without this the ASSERT below would fail on a second install.
    QFile::remove(module);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KT_LANGUAGE_MODULE), module));
  }
  // Writes the bytes of a hand-built module, such as one from BuildModule, to the same path the
  // built module takes.
  void InstallModule(const Bytes& bytes) { Write(module, std::string(bytes.begin(), bytes.end())); }

  // What the window composes itself after each switch.
  void ExpectComposedTexts(const char* language) {
    // Labels any failure below with the step's language, since this helper runs once per switch.
    SCOPED_TRACE(language);
    // These texts come from the message functions of the moment, not from module rows, so they
    // must equal MessageQString's output in every language. The title is expected to be the same
    // in both languages.
    EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit6")->toolTip(),
              Hint(msgHintInterval, msgHintIntervalEnterKey));
    EXPECT_EQ(test::Widget<PanelStatusBar>(*form, "StatusBar2")->toolTip(),
              Hint(msgHintStatusDoubleClick, msgHintStatusRightClick));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Korvane Trelio v1.01"));
    EXPECT_EQ(ApplicationTitle(), form->windowTitle());
    // Qt's display name stays unset: Qt would append it to every title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  }

  ScopedEnv env;
  QString module;
};

// With no module present, choosing Russian still moves the check marks and sets the code "ru". All
// texts stay English, including Qt's own button texts and the about box title. The about box still
// records "ru" as the language it translated to.
TEST_F(LanguageMenuTest, WithoutModuleTheMarksAndCodeChangeAndTextsStayEnglish) {
  StartAll();
  test::Widget<QAction>(*form, "N12")->trigger();
  EXPECT_TRUE(test::Widget<QAction>(*form, "N12")->isChecked());
  EXPECT_FALSE(test::Widget<QAction>(*form, "Language2")->isChecked());
  EXPECT_EQ(form->Language(), "ru");
  EXPECT_EQ(test::Widget<QAction>(*form, "Exit1")->text(), QStringLiteral("Exit"));
  EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit6")->toolTip(),
            QStringLiteral("Interval in minutes\n\rEnter key press: try to detect the interval "
                           "automatically"));
  ExpectComposedTexts("ru without module");
  // QCoreApplication::translate returns the source text when no installed translator has the
  // entry, so "&Yes" coming back unchanged shows that no Qt translation was loaded.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
  about->show();
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About Korvane Trelio"));
  EXPECT_EQ(about->TranslatedLanguage(), "ru");
  about->hide();

  // Switching back checks that the two language items exclude each other in both directions and
  // that the code returns to "en".
  test::Widget<QAction>(*form, "Language2")->trigger();
  EXPECT_TRUE(test::Widget<QAction>(*form, "Language2")->isChecked());
  EXPECT_FALSE(test::Widget<QAction>(*form, "N12")->isChecked());
  EXPECT_EQ(form->Language(), "en");
}

TEST_F(LanguageMenuTest, EverySwitchFollowsInWindowHintsCaptionAndList) {
  InstallBuiltModule();
  StartAll();
  // Each step pairs a language item with the code, the Exit caption, the interval hint and the
  // start of the count text expected after triggering it.
  struct Step {
    QAction* item;
    const char* code;
    QString exit;
    QString intervalHint;
    QString count;
  };
  const QString enHint = QStringLiteral(
      "Interval in minutes\n\rEnter key press: try to detect the interval automatically");
  const QString ruHint =
      Ru("Интервал в минутах\n\rКлавиша Enter: определить интервал автоматически");
  const std::vector<Step> steps = {
      {test::Widget<QAction>(*form, "N12"), "ru", Ru("Выход"), ruHint, Ru("0 кранов")},
      {test::Widget<QAction>(*form, "Language2"), "en", QStringLiteral("Exit"), enHint,
       QStringLiteral("0 items")},
      {test::Widget<QAction>(*form, "N12"), "ru", Ru("Выход"), ruHint, Ru("0 кранов")},
      // Choosing the active language again repeats every step.
      {test::Widget<QAction>(*form, "N12"), "ru", Ru("Выход"), ruHint, Ru("0 кранов")},
  };
  // No rows are added, so the count panel reads zero items in the language of each step.
  for (const Step& step : steps) {
    step.item->trigger();
    // Qt's own texts follow: the buttons of the question boxes.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"),
              step.code == std::string("ru") ? Ru("&Да") : QStringLiteral("&Yes"));
    EXPECT_EQ(form->Language(), step.code);
    EXPECT_EQ(test::Widget<QAction>(*form, "Exit1")->text(), step.exit);
    EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit6")->toolTip(), step.intervalHint);
    // Only the start of the first panel is compared; whatever follows the count is not fixed by
    // this test.
    EXPECT_TRUE(
        test::Widget<PanelStatusBar>(*form, "StatusBar2")->PanelText(0).startsWith(step.count))
        << test::Widget<PanelStatusBar>(*form, "StatusBar2")->PanelText(0).toStdString();
    ExpectComposedTexts(step.code);
  }
}

TEST_F(LanguageMenuTest, ModuleLackingEnglishLeavesWindowsRussianAndHintsTurnEnglish) {
  // A module with a single language: its form table gives Exit1 a caption and also deliberately
  // wrong rows for Edit6's hint and the form caption, while two string tables hold the halves of
  // the interval hint.
  const std::vector<Resource> resources = {
      {"LCHEADER", HeaderRecord({1049})},
      {"TFORM1", ClassTable("TFORM1", {{"Exit1-Caption", {{u"Выход"}}},
                                       {"Edit6-Hint", {{u"Не то"}}},
                                       {"Form1-Caption", {{u"Окно"}}}})},
      {"65089", StringTable({{u"Интервал в минутах"}})},
      {"65090", StringTable({{u"Клавиша Enter"}})}};
  InstallModule(BuildModule(resources));
  StartAll();
  test::Widget<QAction>(*form, "N12")->trigger();
  // Exit1 takes the module's text, while the Edit6 hint is composed from the two string-table
  // texts and overrides the module's "Не то" row.
  EXPECT_EQ(test::Widget<QAction>(*form, "Exit1")->text(), Ru("Выход"));
  // The window's own hints and caption replace what the module gave.
  EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit6")->toolTip(),
            Ru("Интервал в минутах\n\rКлавиша Enter"));
  ExpectComposedTexts("ru");

  // The module has no English, so switching to English leaves Exit1 with its Russian text, which
  // shows that module texts are not reset to the built ones. The composed hint and Qt's button
  // texts still turn English.
  test::Widget<QAction>(*form, "Language2")->trigger();
  EXPECT_EQ(form->Language(), "en");
  EXPECT_EQ(test::Widget<QAction>(*form, "Exit1")->text(), Ru("Выход"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
  EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit6")->toolTip(),
            QStringLiteral("Interval in minutes\n\rEnter key press: try to detect the interval "
                           "automatically"));
  ExpectComposedTexts("en");
}

// The add/save button's hint is the text of its mode in the language of
// the moment: at a Russian start, after every switch, in either mode.
TEST_F(LanguageMenuTest, AddSaveHintFollowsTheModeInEveryLanguage) {
  InstallBuiltModule();
  // Russian is chosen in the settings before the start, so the first check reads the hint as the
  // window builds it at start, before any switch.
  Write(Data("settings.ini"), "[Interface]\r\nLanguage=ru\r\n");
  Start();
  EXPECT_EQ(test::Widget<QToolButton>(*form, "ToolButton15")->toolTip(), Ru("Добавить новый кран"));
  test::Widget<QAction>(*form, "Language2")->trigger();
  EXPECT_EQ(test::Widget<QToolButton>(*form, "ToolButton15")->toolTip(),
            QStringLiteral("Add new item"));
  FormSteps::SetAddSaveMode(*form, AddSaveMode::Save);
  EXPECT_EQ(test::Widget<QToolButton>(*form, "ToolButton15")->toolTip(),
            QStringLiteral("Save the item"));
  test::Widget<QAction>(*form, "N12")->trigger();
  EXPECT_EQ(test::Widget<QToolButton>(*form, "ToolButton15")->toolTip(), Ru("Сохранить кран"));
  EXPECT_TRUE(FormSteps::AddSaveInSaveMode(*form));
  test::Widget<QAction>(*form, "Language2")->trigger();
  EXPECT_EQ(test::Widget<QToolButton>(*form, "ToolButton15")->toolTip(),
            QStringLiteral("Save the item"));
}

// Each dialog translates itself on its first show after a change of
// language, and not again while the language stays.
TEST_F(LanguageMenuTest, DialogsTranslateOnceALanguage) {
  InstallBuiltModule();
  StartAll();
  struct Case {
    QDialog* dialog;
    QString english;
    QString russian;
  };
  // Each case holds a dialog with its English and Russian window titles.
  const std::vector<Case> cases = {
      {about.get(), QStringLiteral("About Korvane Trelio"), Ru("О программе Korvane Trelio")},
      {progress.get(), QStringLiteral("Update Progress"), Ru("Обновление индекса")},
      {settings.get(), QStringLiteral("Settings"), Ru("Настройки")},
  };
  // After switching to Russian, each dialog's first show gives the Russian title. A title set by
  // hand then survives a hide and a second show, which proves the dialog does not translate again
  // while the language stays the same.
  test::Widget<QAction>(*form, "N12")->trigger();
  for (const Case& c : cases) {
    c.dialog->show();
    EXPECT_EQ(c.dialog->windowTitle(), c.russian);
    c.dialog->setWindowTitle(QStringLiteral("moved on"));
    c.dialog->hide();
    c.dialog->show();
    EXPECT_EQ(c.dialog->windowTitle(), QStringLiteral("moved on"));
    c.dialog->hide();
  }
  // Switching to English makes the next show translate again, overwriting the hand-set "moved on"
  // with the English title.
  test::Widget<QAction>(*form, "Language2")->trigger();
  for (const Case& c : cases) {
    c.dialog->show();
    EXPECT_EQ(c.dialog->windowTitle(), c.english);
    c.dialog->hide();
  }
  // The settings dialog's table column header is translated along with its title; it is checked
  // after the English pass.
  EXPECT_EQ(
      test::Widget<QTableWidget>(*settings, "ValueListEditor1")->horizontalHeaderItem(1)->text(),
      QStringLiteral("Interval"));
}

// The about box's status line starts each showing from its translated
// design text.
TEST_F(LanguageMenuTest, AboutBoxChecksInItsLanguage) {
  InstallBuiltModule();
  StartAll();
  test::Widget<QAction>(*form, "N12")->trigger();
  about->show();
  // Only the label's start is compared, since the version check that follows each showing may
  // change what comes after it; the server address set in SetUp answers nobody.
  EXPECT_TRUE(
      test::Widget<QLabel>(*about, "Label4")->text().startsWith(Ru("Проверка новой версии...")))
      << test::Widget<QLabel>(*about, "Label4")->text().toStdString();
  EXPECT_EQ(test::Widget<QLabel>(*about, "Label1")->text(), Ru("версия 1.01"));
  about->hide();
  // A second showing again starts from the translated design text rather than from whatever the
  // previous check left in the label.
  about->show();
  EXPECT_TRUE(
      test::Widget<QLabel>(*about, "Label4")->text().startsWith(Ru("Проверка новой версии...")));
  about->hide();
}

TEST_F(LanguageMenuTest, LanguageIsKeptAndAppliedAtNextStart) {
  InstallBuiltModule();
  // Choosing Russian and stopping the window writes Language=ru into the settings file, as the
  // IniFile read below confirms.
  test::Widget<QAction>(Start(), "N12")->trigger();
  Stop();
  // Qt's own texts are English again once the window is gone.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
  EXPECT_EQ(IniFile::Load(QFile::encodeName(Data("settings.ini")).toStdString())
                .ReadString("Interface", "Language", ""),
            "ru");
  // The next start reads the kept choice, checks N12 and applies the module's Russian texts at
  // once without any menu switch.
  TForm1& f = Start();
  EXPECT_TRUE(test::Widget<QAction>(f, "N12")->isChecked());
  EXPECT_FALSE(test::Widget<QAction>(f, "Language2")->isChecked());
  EXPECT_EQ(test::Widget<QAction>(f, "Exit1")->text(), Ru("Выход"));
  EXPECT_EQ(test::Widget<QLineEdit>(f, "Edit6")->toolTip(),
            Ru("Интервал в минутах\n\rКлавиша Enter: определить интервал автоматически"));
  ExpectComposedTexts("ru at start");
}

}  // namespace
}  // namespace trelio::test
