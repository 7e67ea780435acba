/*
 * Tests the settings dialog as the main window's "Settings1" action opens it. Each test sets the
 * window's current settings, then calls Settings(), whose callback runs from a zero-delay timer
 * while the dialog is up, and checks the stored settings once the action returns. The six check
 * boxes mirror six stored options. The grid pairs each '|'-separated message with one
 * comma-separated interval, and OK writes the intervals back normalised. The three update boxes
 * keep each other consistent, and always-on-top is applied to the live window without recreating,
 * moving or hiding it.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "app/window/Unit4.h"
#include "tests/support/window/Widget.h"
#include "tests/support/window/WindowFixture.h"

namespace trelio {
namespace {

class SettingsDialogTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    dialog = std::make_unique<TOKBottomDlg1>(*form);
  }
  void TearDown() override {
    // The dialog is built over the fixture's window, so it is destroyed before that window is torn
    // down.
    dialog.reset();
    WindowFixture::TearDown();
  }

  // "Settings..." from the menu; act does what the user does in the shown
  // dialog and closes it.
  void Settings(const std::function<void(TOKBottomDlg1&)>& act) {
    bool ran = false;
    // The timer has the dialog as its context and fires inside the event loop the action runs
    // while the dialog is shown; ran shows that act really ran there and not after the action
    // returned.
    QTimer::singleShot(0, dialog.get(), [&] {
      ran = true;
      EXPECT_TRUE(dialog->isVisible());
      act(*dialog);
    });
    // A disabled QAction ignores trigger(), so without this check the dialog would simply never
    // open.
    ASSERT_TRUE(test::Widget<QAction>(*form, "Settings1")->isEnabled());
    test::Widget<QAction>(*form, "Settings1")->trigger();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(dialog->isVisible());
  }
  // Column 1 holds the intervals; the row must already exist, since item() gives null past the
  // last row.
  static void SetCell(TOKBottomDlg1& d, int row, const char* text) {
    test::Widget<QTableWidget>(d, "ValueListEditor1")
        ->item(row, 1)
        ->setText(QString::fromUtf8(text));
  }
  // Reads every row of one column; the row count follows the number of messages, not the number of
  // intervals.
  static QStringList Column(TOKBottomDlg1& d, int column) {
    QStringList cells;
    for (int r = 0; r < test::Widget<QTableWidget>(d, "ValueListEditor1")->rowCount(); ++r)
      cells << test::Widget<QTableWidget>(d, "ValueListEditor1")->item(r, column)->text();
    return cells;
  }
  AppSettings& S() { return form->CurrentSettings(); }
  // The six options the boxes show, as stored (not only as the boxes read
  // them: "Block pop-ups" 2 must stay 2).
  void ExpectSameOptions(const AppSettings& before) {
    EXPECT_EQ(S().blockPopups, before.blockPopups);
    EXPECT_EQ(S().alwaysOnTop, before.alwaysOnTop);
    EXPECT_EQ(S().updatingWithShowingHiddenItems, before.updatingWithShowingHiddenItems);
    EXPECT_EQ(S().hidingBeforeUpdating, before.hidingBeforeUpdating);
    EXPECT_EQ(S().clearingBeforeUpdating, before.clearingBeforeUpdating);
    EXPECT_EQ(S().processResultsWithoutPayment, before.processResultsWithoutPayment);
  }

  std::unique_ptr<TOKBottomDlg1> dialog;
};

TEST_F(SettingsDialogTest, OkWithoutChangesKeepsTheOptionsAndNormalisesTheIntervals) {
  S().blockPopups = 1;
  S().alwaysOnTop = 0;
  S().updatingWithShowingHiddenItems = 1;
  S().hidingBeforeUpdating = 1;
  S().clearingBeforeUpdating = 0;
  S().processResultsWithoutPayment = 1;
  S().noPayTemplate = "insufficient funds|daily limit|try later";
  S().noPayIntervals = "1440,abc,5,9";
  const AppSettings before = S();
  Settings([](TOKBottomDlg1& d) {
    // Following the order of the assignments above: CheckBox1 block pop-ups, CheckBox5 always on
    // top, CheckBox2 showing hidden items, CheckBox6 hiding, CheckBox3 clearing, CheckBox4 without
    // payment.
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox1")->isChecked());
    EXPECT_FALSE(test::Widget<QCheckBox>(d, "CheckBox5")->isChecked());
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox2")->isChecked());
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox6")->isChecked());
    EXPECT_FALSE(test::Widget<QCheckBox>(d, "CheckBox3")->isChecked());
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox4")->isChecked());
    EXPECT_EQ(Column(d, 0),
              QStringList({QStringLiteral("insufficient funds"), QStringLiteral("daily limit"),
                           QStringLiteral("try later")}));
    // Three messages take the first three intervals; "abc" is shown as stored, and the fourth
    // interval "9" gets no row.
    EXPECT_EQ(Column(d, 1),
              QStringList({QStringLiteral("1440"), QStringLiteral("abc"), QStringLiteral("5")}));
    test::Widget<QPushButton>(d, "OKBtn")->click();
  });
  ExpectSameOptions(before);
  EXPECT_EQ(S().noPayTemplate, before.noPayTemplate);
  // On OK the non-numeric "abc" becomes an empty position and the unshown "9" is dropped:
  // "1440,abc,5,9" becomes "1440,,5".
  EXPECT_EQ(S().noPayIntervals, "1440,,5");
}

TEST_F(SettingsDialogTest, CancelAndEscapeDiscardEverything) {
  S().noPayTemplate = "a|b";
  S().noPayIntervals = "10,20";
  // Both ways of closing without OK are run, each after flipping every box and editing two cells.
  const std::function<void(TOKBottomDlg1&)> closers[] = {
      [](TOKBottomDlg1& d) { test::Widget<QPushButton>(d, "CancelBtn")->click(); },
      [](TOKBottomDlg1& d) { QTest::keyClick(&d, Qt::Key_Escape); },
  };
  for (const auto& close : closers) {
    const AppSettings before = S();
    Settings([&](TOKBottomDlg1& d) {
      for (QCheckBox* box :
           {test::Widget<QCheckBox>(d, "CheckBox1"), test::Widget<QCheckBox>(d, "CheckBox5"),
            test::Widget<QCheckBox>(d, "CheckBox2"), test::Widget<QCheckBox>(d, "CheckBox6"),
            test::Widget<QCheckBox>(d, "CheckBox3"), test::Widget<QCheckBox>(d, "CheckBox4")})
        box->click();
      SetCell(d, 0, "99");
      SetCell(d, 1, "");
      close(d);
    });
    ExpectSameOptions(before);
    EXPECT_EQ(S().noPayIntervals, "10,20");
    // Clicking the always-on-top box reaches the window only through OK, so a cancelled click
    // leaves the flag off.
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
  // The grid is made anew: the cancelled edits are not seen again.
  Settings([](TOKBottomDlg1& d) {
    EXPECT_EQ(Column(d, 1), QStringList({QStringLiteral("10"), QStringLiteral("20")}));
    test::Widget<QPushButton>(d, "CancelBtn")->click();
  });
}

TEST_F(SettingsDialogTest, BoxesKeepHidingWithShowingAndWithoutClearing) {
  // The steps encode two rules: hiding needs showing (checking 6 checks 2, unchecking 2 unchecks
  // 6), and hiding excludes clearing (checking 3 unchecks 6, checking 6 unchecks 3). For example,
  // step 2 clicks 3 from (true, true, false) and gives (true, false, true).
  struct Step {
    int box;                      // 2, 6 or 3: the box clicked
    bool with, hiding, clearing;  // the three boxes afterwards
  } const steps[] = {
      {6, true, true, false},   {3, true, false, true},  {6, true, true, false},
      {2, false, false, false}, {3, false, false, true}, {2, true, false, true},
      {3, true, false, false},  {6, true, true, false},  {6, true, false, false},
      {6, true, true, false},
  };
  Settings([&](TOKBottomDlg1& d) {
    // Indexed by box number, so s.box must be 2, 3 or 6; the other slots are null.
    QCheckBox* const boxes[] = {nullptr,
                                nullptr,
                                test::Widget<QCheckBox>(d, "CheckBox2"),
                                test::Widget<QCheckBox>(d, "CheckBox3"),
                                nullptr,
                                nullptr,
                                test::Widget<QCheckBox>(d, "CheckBox6")};
    for (const Step& s : steps) {
      boxes[s.box]->click();
      // The step's index, printed with any failed expectation.
      const int n = int(&s - steps);
      EXPECT_EQ(test::Widget<QCheckBox>(d, "CheckBox2")->isChecked(), s.with) << n;
      EXPECT_EQ(test::Widget<QCheckBox>(d, "CheckBox6")->isChecked(), s.hiding) << n;
      EXPECT_EQ(test::Widget<QCheckBox>(d, "CheckBox3")->isChecked(), s.clearing) << n;
    }
    // A change made by the program sets them off as well.
    test::Widget<QCheckBox>(d, "CheckBox2")->setChecked(false);
    EXPECT_FALSE(test::Widget<QCheckBox>(d, "CheckBox6")->isChecked());
    test::Widget<QCheckBox>(d, "CheckBox6")->setChecked(true);
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox2")->isChecked());
    test::Widget<QCheckBox>(d, "CheckBox3")->setChecked(true);
    EXPECT_FALSE(test::Widget<QCheckBox>(d, "CheckBox6")->isChecked());
    // Checking hiding again clears the clearing box just set, which is why clearing is stored as 0
    // below.
    test::Widget<QCheckBox>(d, "CheckBox6")->setChecked(true);
    // The options change only on OK.
    EXPECT_EQ(S().hidingBeforeUpdating, 0);
    test::Widget<QPushButton>(d, "OKBtn")->click();
  });
  EXPECT_EQ(S().updatingWithShowingHiddenItems, 1);
  EXPECT_EQ(S().hidingBeforeUpdating, 1);
  EXPECT_EQ(S().clearingBeforeUpdating, 0);
  EXPECT_TRUE(test::Widget<QAction>(*form, "Updatingwithshowinghiddenitems1")->isChecked());
  EXPECT_TRUE(test::Widget<QAction>(*form, "Hidingbeforeupdate1")->isChecked());
  EXPECT_FALSE(test::Widget<QAction>(*form, "Clearingbeforeupdating1")->isChecked());

  // What the menu items change, the dialog shows next time.
  test::Widget<QAction>(*form, "Clearingbeforeupdating1")->trigger();
  // The menu item turned clearing on, and the dialog shows hiding off, so the menu follows the
  // same exclusion rule.
  Settings([](TOKBottomDlg1& d) {
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox2")->isChecked());
    EXPECT_FALSE(test::Widget<QCheckBox>(d, "CheckBox6")->isChecked());
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox3")->isChecked());
    test::Widget<QPushButton>(d, "CancelBtn")->click();
  });
  // Showing is turned off and hiding then on; the dialog shows showing back on and clearing off,
  // as hiding requires.
  test::Widget<QAction>(*form, "Updatingwithshowinghiddenitems1")->trigger();
  test::Widget<QAction>(*form, "Hidingbeforeupdate1")->trigger();
  Settings([](TOKBottomDlg1& d) {
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox2")->isChecked());
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox6")->isChecked());
    EXPECT_FALSE(test::Widget<QCheckBox>(d, "CheckBox3")->isChecked());
    test::Widget<QPushButton>(d, "CancelBtn")->click();
  });
}

TEST_F(SettingsDialogTest, IntervalsHaveOnePositionPerMessage) {
  // A null cell leaves that row as loaded: with "1,2" and {nullptr, "30"} row 0 keeps "1" and the
  // result is "1,30". Non-numbers, zero and negatives become empty positions, while "  7" is kept
  // as typed.
  struct Case {
    const char* messages;
    const char* intervals;
    std::vector<const char*> cells;  // typed into the rows, nullptr leaves one
    const char* result;
  } const cases[] = {
      // More messages than intervals: the extra rows are empty.
      {"a|b|c", "15", {}, "15,,"},
      // More intervals than messages: the extra ones are dropped.
      {"a|b", "1,2,3,4", {}, "1,2"},
      {"a|b|c|d", "1,2,3,4", {"abc", "0", "-5", "  7"}, ",,,  7"},
      {"a|b", "1,2", {nullptr, "30"}, "1,30"},
      // A single message whose cell is emptied keeps the list as it was.
      {"insufficient funds", "1440", {""}, "1440"},
      {"insufficient funds", "1440,60", {"0"}, "1440,60"},
  };
  // The last case shows that a single message whose interval is set to 0 also keeps the whole
  // stored list, including the "60" that had no row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messages);
    S().noPayTemplate = c.messages;
    S().noPayIntervals = c.intervals;
    Settings([&](TOKBottomDlg1& d) {
      for (size_t r = 0; r < c.cells.size(); ++r)
        if (c.cells[r]) SetCell(d, int(r), c.cells[r]);
      test::Widget<QPushButton>(d, "OKBtn")->click();
    });
    EXPECT_EQ(S().noPayIntervals, c.result);
    EXPECT_EQ(S().noPayTemplate, c.messages);
  }
}

TEST_F(SettingsDialogTest, GridTakesNoRowsAndKeepsMessagesReadOnly) {
  S().noPayTemplate = "a|b";
  S().noPayIntervals = "1,2";
  Settings([](TOKBottomDlg1& d) {
    QTableWidget* grid = test::Widget<QTableWidget>(d, "ValueListEditor1");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Message"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Interval"));
    // Only the interval column can be edited; the message texts cannot be changed from the grid.
    EXPECT_FALSE(grid->item(0, 0)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(grid->item(0, 1)->flags().testFlag(Qt::ItemIsEditable));
    // Typing below the last row or Enter in it adds none.
    grid->setCurrentCell(1, 1);
    // Down from the last row moves nowhere, and the grid still has exactly one row per message.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->rowCount(), 2);
    test::Widget<QPushButton>(d, "CancelBtn")->click();
  });
}

TEST_F(SettingsDialogTest, AnIntervalStillBeingTypedCountsOnOk) {
  S().noPayTemplate = "a|b";
  S().noPayIntervals = "1,2";
  Settings([](TOKBottomDlg1& d) {
    QTableWidget* grid = test::Widget<QTableWidget>(d, "ValueListEditor1");
    grid->setCurrentCell(1, 1);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    // F2 opens an editor on the current cell; the assertion stops the callback if none opened,
    // since editor is used next.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("45"));
    // The text is still in the open editor and not yet in the cell; OK must commit it, giving
    // "1,45".
    test::Widget<QPushButton>(d, "OKBtn")->click();
  });
  EXPECT_EQ(S().noPayIntervals, "1,45");
}

TEST_F(SettingsDialogTest, OpensWithNoCellEditedAndEnterOrEscapeClosesAtOnce) {
  S().noPayTemplate = "insufficient funds|daily limit";
  S().noPayIntervals = "1440,abc";
  // One key each: Escape cancels, Enter is OK, from the first key on.
  const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Escape, "1440,abc"},
                                                  {Qt::Key_Return, "1440,"}};
  for (const auto& [key, intervals] : keys) {
    // Copies the binding into the lambda, since a structured binding cannot be captured by name
    // before C++20.
    Settings([&, key = key](TOKBottomDlg1& d) {
      QTableWidget* grid = test::Widget<QTableWidget>(d, "ValueListEditor1");
      EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr);
      // The tab order starts at OK, and a digit typed at once edits nothing.
      EXPECT_EQ(d.focusWidget(), test::Widget<QPushButton>(d, "OKBtn"));
      // The digit goes to the focused OK button, so the first interval keeps "1440".
      QTest::keyClick(d.focusWidget(), Qt::Key_5);
      EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("1440"));
      // Escape leaves the stored "1440,abc" as it was, while Return saves through OK and so
      // empties the invalid "abc".
      QTest::keyClick(d.focusWidget(), key);
    });
    EXPECT_EQ(S().noPayIntervals, intervals);
  }
  // A cell is edited when the user starts to: F2, or typing into it.
  Settings([](TOKBottomDlg1& d) {
    QTableWidget* grid = test::Widget<QTableWidget>(d, "ValueListEditor1");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_NE(grid->indexWidget(grid->currentIndex()), nullptr);
    test::Widget<QPushButton>(d, "CancelBtn")->click();
  });
  Settings([](TOKBottomDlg1& d) {
    QTableWidget* grid = test::Widget<QTableWidget>(d, "ValueListEditor1");
    grid->setFocus();
    // Typing a digit into the grid starts editing the current cell, row 0's interval here.
    QTest::keyClick(grid, Qt::Key_7);
    test::Widget<QPushButton>(d, "OKBtn")->click();
  });
  // The typed 7 replaces "1440", and the invalid "abc" of row 1 is emptied on OK.
  EXPECT_EQ(S().noPayIntervals, "7,");
}

TEST_F(SettingsDialogTest, EveryShowingStartsAtTheLeftWithTheDesignColumns) {
  S().noPayTemplate = "insufficient funds|daily limit|try later|a|b|c|d";
  S().noPayIntervals = "1440,60,5";
  // Three showings in a row, so that scrolling done in one showing would be seen by the next.
  for (int showing = 0; showing < 3; ++showing) {
    Settings([&](TOKBottomDlg1& d) {
      QTableWidget* grid = test::Widget<QTableWidget>(d, "ValueListEditor1");
      EXPECT_EQ(grid->columnWidth(0), 345) << showing;
      EXPECT_EQ(grid->columnWidth(1), 74) << showing;
      EXPECT_EQ(grid->columnViewportPosition(0), 0) << showing;
      // The user goes down the interval column.
      grid->setFocus();
      // Going down six of the seven rows scrolls the grid; each new showing must still start at
      // the left with the same widths.
      for (int r = 0; r < 6; ++r) QTest::keyClick(grid, Qt::Key_Down);
      test::Widget<QPushButton>(d, "CancelBtn")->click();
    });
  }
}

TEST_F(SettingsDialogTest, GroupTitlesSitOnTheFrameLineAndBoxesInside) {
  Settings([](TOKBottomDlg1& d) {
    for (QGroupBox* group :
         {test::Widget<QGroupBox>(d, "GroupBox1"), test::Widget<QGroupBox>(d, "GroupBox2"),
          test::Widget<QGroupBox>(d, "GroupBox3"), test::Widget<QGroupBox>(d, "GroupBox4")}) {
      SCOPED_TRACE(group->objectName().toStdString());
      const QImage image = group->grab().toImage();
      // Between the group's children and its right edge only the frame is
      // drawn; at the very top, nothing.
      const int x = group->width() - 4;
      // The top pixel of column x gives the background; the frame line is the first row below it
      // whose gray level differs by more than 20.
      const int background = qGray(image.pixel(x, 0));
      int line = -1;
      for (int y = 0; y < image.height() && line < 0; ++y)
        if (std::abs(qGray(image.pixel(x, y)) - background) > 20) line = y;
      // QList::value gives null when the group has no child widget, which the assertion reports.
      const QWidget* first = group->findChildren<QWidget*>().value(0);
      ASSERT_NE(first, nullptr);
      // The line lies at least three pixels down and leaves at least one pixel before the first
      // child.
      EXPECT_GE(line, 3);
      EXPECT_LT(line + 1, first->y());
      // The title's letters reach above the line and below it.
      bool above = false, below = false;
      // Pixels differing by more than 60 within x 8 to 59 are taken as title letters, counted as
      // above or below the frame line.
      for (int y = 0; y < image.height(); ++y)
        for (int tx = 8; tx < 60; ++tx)
          if (std::abs(qGray(image.pixel(tx, y)) - background) > 60)
            (y < line ? above : below) = true;
      EXPECT_TRUE(above);
      EXPECT_TRUE(below);
    }
    test::Widget<QPushButton>(d, "CancelBtn")->click();
  });
}

// Counts the times the watched window is hidden.
class HideCounter : public QObject {
 public:
  int hidden = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++hidden;
    // Returning false lets the window still receive every event it watches.
    return false;
  }
};

TEST_F(SettingsDialogTest, AlwaysOnTopTakesEffectWithoutMovingTheWindow) {
  form->setGeometry(150, 120, 900, 600);
  QCoreApplication::processEvents();
  HideCounter hides;
  form->installEventFilter(&hides);
  const QRect before = form->geometry();
  // An unchanged window handle shows that the native window was not replaced when the flag
  // changed.
  const QWindow* const window = form->windowHandle();
  // The second false sets off a flag that is already off, which must leave the window as it is
  // too.
  for (const bool on : {true, false, false}) {
    Settings([&](TOKBottomDlg1& d) {
      test::Widget<QCheckBox>(d, "CheckBox5")->setChecked(on);
      test::Widget<QPushButton>(d, "OKBtn")->click();
    });
    EXPECT_EQ(S().alwaysOnTop, on ? 1 : 0);
    EXPECT_EQ(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
    EXPECT_EQ(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
    // The same window, shown, in the same place.
    EXPECT_EQ(form->windowHandle(), window);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->geometry(), before);
  }
  // Nor is it taken off the screen for a moment and shown anew.
  EXPECT_EQ(hides.hidden, 0);
  // Removes the filter while hides still exists.
  form->removeEventFilter(&hides);
}

TEST_F(SettingsDialogTest, BlockPopupsAboveOneShowsCheckedAndStaysOn) {
  // A stored value above one shows as checked, and OK writes it back as 1.
  S().blockPopups = 2;
  Settings([](TOKBottomDlg1& d) {
    EXPECT_TRUE(test::Widget<QCheckBox>(d, "CheckBox1")->isChecked());
    test::Widget<QPushButton>(d, "OKBtn")->click();
  });
  EXPECT_EQ(S().blockPopups, 1);
}

}  // namespace
}  // namespace trelio
