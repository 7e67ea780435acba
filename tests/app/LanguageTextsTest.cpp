// With Russian selected, the message texts the window shows are Russian and
// readable whatever the system locale, while faucet names keep their display.
#include <QMenu>
#include <QToolButton>

#include "app/core/about/VersionCheck.h"
#include "app/widgets/DetailPanel.h"
#include "app/widgets/PanelStatusBar.h"
#include "app/widgets/TextBridge.h"
#include "localisation/LcUnit.h"
#include "tests/support/window/FormSteps.h"
#include "tests/support/window/Widget.h"
#include "tests/support/window/WindowFixture.h"

namespace trelio::test {
namespace {

// Parameterised by a locale name that SetUp puts into LC_ALL, LC_MESSAGES and LANG. The window is
// then built under that system locale, and the module's Russian language is loaded before the test
// body runs.
class LanguageTextsTest : public WindowFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    // The variables are set before WindowFixture::SetUp, so the window and anything read while it
    // is built already see this locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) env.Set(name, GetParam());
    WindowFixture::SetUp();
    // If the module cannot load its Russian language, ASSERT_EQ in SetUp stops the test before any
    // Russian text is compared.
    ASSERT_EQ(LcLoadLanguage(KT_LANGUAGE_MODULE, 1049, nullptr, 0), 1);
  }
  void TearDown() override {
    LcReleaseLanguage();
    WindowFixture::TearDown();
  }
};

TEST_P(LanguageTextsTest, RussianMessagesReadAsRussian) {
  // "Café" in the system code page: its display depends on the system, as before.
  const std::string name = "Caf\xE9";
  // The expected display of the name passes through the same system-code-page conversion, so the
  // expectations hold whatever that conversion gives under each locale.
  const QString shownName = AnsiToQString(name);
  FaucetItem& cafe = AddRow(name, "http://cafe.example/");
  cafe.Edit(fLastPayout) = "0.001";
  AddRow("Plain", "http://plain.example/");
  // Two rows give the plural count text. Café's last payout puts it first in the descending
  // last-payout order that the status line names.
  FormSteps::RebuildList(*form);
  EXPECT_EQ(test::Widget<PanelStatusBar>(*form, "StatusBar2")->PanelText(0),
            QString::fromUtf8("2 крана — сортировка по убыванию последней выплаты"));

  Select(PositionOf(cafe));
  // Marking the row as not completed shows the remaining wait in the detail caption after the
  // name.
  test::Widget<QAction>(*form, "Nocompleted1")->trigger();
  EXPECT_EQ(test::Widget<DetailPanel>(*form, "Panel2")->Caption(),
            shownName + QString::fromUtf8(" (ещё 61 мин.)"));
  // Row 0 is Café, the first row by last payout, so the right click fills the item menu's captions
  // with its name.
  QTest::mouseClick(test::Widget<FaucetListBox>(*form, "ListBox1")->viewport(), Qt::RightButton,
                    Qt::NoModifier,
                    test::Widget<FaucetListBox>(*form, "ListBox1")
                        ->visualItemRect(test::Widget<FaucetListBox>(*form, "ListBox1")->item(0))
                        .center());
  EXPECT_EQ(test::Widget<QAction>(*form, "Load1")->text(),
            QString::fromUtf8("Открыть \"") + shownName + "\"");
  EXPECT_EQ(test::Widget<QAction>(*form, "Nocompleted1")->text(),
            QString::fromUtf8("Отметить как невыполненный"));
  test::Widget<QMenu>(*form, "PopupMenu1")->close();

  // The version-check and version-label texts come from the same Russian messages as the window's
  // texts.
  EXPECT_EQ(Utf16ToQString(VersionCheckResultFor(101).statusText),
            QString::fromUtf8("Korvane Trelio не требует обновления."));
  EXPECT_EQ(Utf16ToQString(VersionLabelText()), QString::fromUtf8("версия 1.01"));

  FormSteps::ResetEditor(*form);
  errors.clear();
  // The button is enabled by hand because it starts disabled. With the editor reset, one click
  // reports all three missing fields in a single error joined by "\n\r".
  test::Widget<QToolButton>(*form, "ToolButton15")->setEnabled(true);
  test::Click(*form, "ToolButton15");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.front(), QString::fromUtf8("Не введён URL.\n\rНе введено название крана.\n\r"
                                              "Не введён интервал в минутах."));
}

// Runs the whole test once per system locale, including one that is not Russian.
INSTANTIATE_TEST_SUITE_P(SystemLocales, LanguageTextsTest,
                         ::testing::Values("en_US.UTF-8", "ru_RU.UTF-8", "C.UTF-8"));

}  // namespace
}  // namespace trelio::test
