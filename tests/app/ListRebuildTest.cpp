/*
 * Tests how the main window rebuilds the faucet list: which rows of the current coin are listed
 * and in what order, the count and sort text on the status line, and how the remembered row of
 * each coin becomes current again after a rebuild or a tab change. Rows are added through
 * WindowFixture's AddRow and appear only after FormSteps::RebuildList or a double click on the
 * list toolbar, as the last test shows. The remaining tests check that focus changes and right
 * clicks never pick a row unseen, while a key press or a left click does.
 */
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "app/widgets/PanelStatusBar.h"
#include "tests/support/window/FormSteps.h"
#include "tests/support/window/Widget.h"
#include "tests/support/window/WindowFixture.h"

namespace trelio::test {
namespace {

using ListRebuildTest = WindowFixture;

// Of six rows only Star and Plain are listed under "bitcoin": Hidden is hidden, Removed is marked
// "-", Lite belongs to "litecoin", and Case, given as "Bitcoin", is not listed under "bitcoin".
// Star, the favourite, comes before Plain even though only Plain has a payout.
TEST_F(ListRebuildTest, ListsTheCoinsShownRowsSortedWithTheirCount) {
  AddRow("Plain", "http://plain.example/").Edit(fLastPayout) = "0.001";
  AddRow("Star", "http://star.example/").Edit(fFavorite) = "1";
  AddRow("Hidden", "http://hidden.example/").Edit(fHidden) = "1";
  AddRow("Removed", "http://removed.example/").Edit(fHidden) = "-";
  AddRow("Lite", "http://lite.example/", "litecoin");
  AddRow("Case", "http://case.example/", "Bitcoin");
  FormSteps::RebuildList(*form);
  EXPECT_EQ(form->BrowsingControl().CurrentCoin(), "bitcoin");
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Star", "Plain"}));
  EXPECT_EQ(test::Widget<PanelStatusBar>(*form, "StatusBar2")->PanelText(0),
            "2 items sorted in descending order by last payout");
  EXPECT_TRUE(test::Widget<QAction>(*form, "Sortinginorderbylastpayout1")->isChecked());
  EXPECT_TRUE(test::Widget<QAction>(*form, "Sortinginorderbylastpayout2")->isChecked());

  // Showing hidden rows adds Hidden but not Removed, and with hidden rows kept below, Hidden comes
  // last.
  test::Widget<QToolButton>(*form, "ToolButton1")->click();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Star", "Plain", "Hidden"}));
  test::Widget<QAction>(*form, "sortinginalphabeticalorder1")->trigger();
  test::Widget<QAction>(*form, "Ascendingorder1")->trigger();
  // In ascending alphabetical order Hidden would precede Plain, yet it stays last while hidden
  // rows are kept below, and Star stays first as the favourite.
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Star", "Plain", "Hidden"}));
  EXPECT_EQ(test::Widget<PanelStatusBar>(*form, "StatusBar2")->PanelText(0),
            "3 items sorted in ascending alphabetical order");
  // Turning off "hidden always below" moves Hidden to its alphabetical place before Plain, giving
  // Star, Hidden, Plain.
  test::Widget<QAction>(*form, "Hiddenpointsalwaysbelow1")->trigger();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Star", "Hidden", "Plain"}));

  // Tab 1 is the litecoin tab. Its single row gives the singular "1 item" with no sort text after
  // it.
  test::Widget<QTabWidget>(*form, "PageControl1")->setCurrentIndex(1);
  EXPECT_EQ(form->BrowsingControl().CurrentCoin(), "litecoin");
  EXPECT_EQ(test::Widget<PanelStatusBar>(*form, "StatusBar2")->PanelText(0), "1 item");
}

// Selecting B makes it the coin's remembered row. The text typed into Edit5 is then replaced by
// B's name when the rebuild makes B current again.
TEST_F(ListRebuildTest, TheLastSelectedRowOfTheCoinIsCurrentAgain) {
  AddRow("A", "http://a.example/");
  FaucetItem& b = AddRow("B", "http://b.example/?r={R}");
  FormSteps::RebuildList(*form);
  // Right after the first rebuild no row has been selected, so nothing is current.
  EXPECT_EQ(form->BrowsingControl().CurrentItem(), nullptr);
  Select(PositionOf(b));
  test::Widget<QLineEdit>(*form, "Edit5")->setText("typed");

  FormSteps::RebuildList(*form);
  EXPECT_EQ(form->BrowsingControl().CurrentItem(), &b);
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->ItemIndex(), PositionOf(b));
  EXPECT_EQ(test::Widget<QLineEdit>(*form, "Edit5")->text(), "B");

  // Moving to another coin's tab clears the current row. Coming back restores B, so each coin
  // keeps its own remembered row.
  test::Widget<QTabWidget>(*form, "PageControl1")->setCurrentIndex(1);
  EXPECT_EQ(form->BrowsingControl().CurrentItem(), nullptr);
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->ItemIndex(), -1);
  test::Widget<QTabWidget>(*form, "PageControl1")->setCurrentIndex(0);
  EXPECT_EQ(form->BrowsingControl().CurrentItem(), &b);
}

// After a tab change only the coin's remembered row is made current: the
// list taking the focus from the browser window just hidden selects nothing.
TEST_F(ListRebuildTest, ATabChangeMakesNoRowCurrentUnseen) {
  FaucetItem& a = AddRow("A", "http://a.example/");
  AddRow("B", "http://b.example/");
  AddRow("Lite", "http://lite.example/", "litecoin");
  FormSteps::RebuildList(*form);
  // The window must be active for the focus steps below to behave as they would for the user.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Select(PositionOf(a));
  test::Widget<QToolButton>(*form, "ToolButton5")->click();  // "Browse next incompleted item"
  // Browsing shows a browser view and gives it the focus, as a loaded page would, before the tab
  // change hides it.
  QWidget* shown = form->ActiveBrowser()->View();
  ASSERT_TRUE(shown->isVisible());
  shown->setFocusPolicy(Qt::StrongFocus);  // as the page takes the keyboard
  shown->setFocus();
  ASSERT_TRUE(shown->hasFocus());

  test::Widget<QTabWidget>(*form, "PageControl1")
      ->setCurrentIndex(1);  // Litecoin, nothing selected on it yet
  QCoreApplication::processEvents();
  EXPECT_EQ(form->BrowsingControl().CurrentItem(), nullptr);
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->ItemIndex(), -1);
  EXPECT_TRUE(test::Widget<QLineEdit>(*form, "Edit7")->text().isEmpty());
  // No URL of the new coin has been recorded either, so the tab change browsed nothing.
  EXPECT_EQ(form->BrowsingControl().LastItemUrl().count("litecoin"), 0u);

  // However the list comes to have the focus: from the hidden window, or by
  // the Tab key.
  for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
    test::Widget<FaucetListBox>(*form, "ListBox1")->clearFocus();
    test::Widget<FaucetListBox>(*form, "ListBox1")->setFocus(reason);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->BrowsingControl().CurrentItem(), nullptr) << reason;
    EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->ItemIndex(), -1) << reason;
  }
  // A key the user presses there still picks a row, highlighted.
  QTest::keyClick(test::Widget<FaucetListBox>(*form, "ListBox1"), Qt::Key_Down);
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->ItemIndex(), 0);
  EXPECT_TRUE(test::Widget<FaucetListBox>(*form, "ListBox1")->item(0)->isSelected());
  ASSERT_NE(form->BrowsingControl().CurrentItem(), nullptr);
  EXPECT_EQ((*form->BrowsingControl().CurrentItem())[fName], "Lite");
}

TEST_F(ListRebuildTest, OfTwoRowsWithTheRememberedUrlTheLaterStaysSelected) {
  // Both rows share one URL. After the first is selected, the rebuild restores the row by URL and
  // ends on index 1, the later of the two.
  FaucetItem& first = AddRow("First", "http://same.example/");
  FaucetItem& second = AddRow("Second", "http://same.example/");
  FormSteps::RebuildList(*form);
  Select(PositionOf(first));
  FormSteps::RebuildList(*form);
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->ItemIndex(), 1);
  EXPECT_EQ(form->BrowsingControl().CurrentItem(),
            test::Widget<FaucetListBox>(*form, "ListBox1")->Row(1));
  // Either row object is accepted as current, since only the URL decides which one is remembered.
  EXPECT_TRUE(form->BrowsingControl().CurrentItem() == &first ||
              form->BrowsingControl().CurrentItem() == &second);
}

TEST_F(ListRebuildTest, RightClickOpensTheMenuOfTheCurrentRowWithoutSelecting) {
  FaucetItem& a = AddRow("A", "http://a.example/");
  AddRow("B", "http://b.example/");
  FormSteps::RebuildList(*form);
  Select(PositionOf(a));
  // With two rows, the other row's index is 1 minus A's index.
  const int other = 1 - PositionOf(a);
  QWidget* viewport = test::Widget<FaucetListBox>(*form, "ListBox1")->viewport();
  const QPoint at =
      test::Widget<FaucetListBox>(*form, "ListBox1")
          ->visualItemRect(test::Widget<FaucetListBox>(*form, "ListBox1")->item(other))
          .center();
  // A right click over the other row opens the menu for the current row A and selects nothing, so
  // the menu's captions name A.
  QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, at);
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->ItemIndex(), PositionOf(a));
  EXPECT_EQ(form->BrowsingControl().CurrentItem(), &a);
  EXPECT_TRUE(test::Widget<QMenu>(*form, "PopupMenu1")->isVisible());
  EXPECT_EQ(test::Widget<QAction>(*form, "Load1")->text(), "Browse \"A\"");
  test::Widget<QMenu>(*form, "PopupMenu1")->close();

  // A left click at the same point then does select the other row and makes it current.
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->ItemIndex(), other);
  EXPECT_EQ(form->BrowsingControl().CurrentItem(),
            test::Widget<FaucetListBox>(*form, "ListBox1")->Row(other));
}

TEST_F(ListRebuildTest, DoubleClickOnTheListToolBarRebuilds) {
  AddRow("Late", "http://late.example/");
  // A row added without a rebuild is not in the list.
  EXPECT_EQ(test::Widget<FaucetListBox>(*form, "ListBox1")->count(), 0);
  // Double-clicking an empty part of the list toolbar at (180, 5) rebuilds the list, which then
  // shows the new row.
  QTest::mouseDClick(test::Widget<QToolBar>(*form, "ToolBar1"), Qt::LeftButton, Qt::NoModifier,
                     QPoint(180, 5));
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Late"});
}

}  // namespace
}  // namespace trelio::test
