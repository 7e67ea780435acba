// What the windows look like to the user beyond their layout: exact titles,
// fixed dialog frames, hints and boxes with LF CR line breaks, readable text
// under a dark system palette, labels laid out again after a translation.
#include <QApplication>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <functional>

#include "app/platform/MakerServer.h"
#include "app/program/Application.h"
#include "app/widgets/CoinPanel.h"
#include "app/widgets/PanelStatusBar.h"
#include "app/window/Unit2.h"
#include "app/window/Unit3.h"
#include "app/window/Unit4.h"
#include "localisation/LcUnit.h"
#include "tests/localisation/LcfTestSupport.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/window/RussianText.h"
#include "tests/support/window/StartedWindow.h"
#include "tests/support/window/Widget.h"

namespace trelio::test {
namespace {

// The modal box a call puts up, as it stands while shown; closed at once.
struct ShownBox {
  QString title;
  QString text;
  Qt::WindowFlags flags;
};
// Queues a zero-delay timer and then calls show(). The modal box's own event loop runs that timer,
// which copies the box's title, text and flags and ends the box, so show() returns with a filled
// ShownBox. If the active modal widget is no QMessageBox, the lambda leaves every field empty and
// closes nothing.
ShownBox BoxOf(const std::function<void()>& show) {
  ShownBox shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // The flags come from the platform window, which is what the window manager is given, not from
    // the widget's own windowFlags().
    shown = {box->windowTitle(), box->text(), box->windowHandle()->flags()};
    // done(0) ends the box's exec(), which lets show() return.
    box->done(0);
  });
  show();
  return shown;
}

// A title bar with the close box only: without CustomizeWindowHint the
// window manager chooses the buttons, and adds minimize and maximize.
void ExpectFixedFrame(Qt::WindowFlags flags, const char* what) {
  // Tags every failed expectation below with the window being checked.
  SCOPED_TRACE(what);
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// QPalette(QColor) derives all roles from that button colour. The text roles are then set to white
// and Base to a darker grey. White against 53 grey gives a grey-level gap of 255 - 53 = 202.
QPalette DarkPalette() {
  QPalette p(QColor(53, 53, 53));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                    QPalette::ToolTipText, QPalette::BrightText})
    p.setColor(role, Qt::white);
  p.setColor(QPalette::Base, QColor(42, 42, 42));
  return p;
}

// The largest difference in grey level between the commonest colour (the
// background) of a widget's place in its parent and any of its pixels: text
// that can be read stands far from its background.
int TextContrast(QWidget& widget) {
  // Grabs the parent's area under the widget rather than the widget alone, so a background painted
  // by the parent counts too. The widget must have a parent.
  QWidget& parent = *widget.parentWidget();
  const QImage image = parent.grab(widget.geometry()).toImage();
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  // The strict ">" keeps the first of equally common colours in the hash's order.
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it.value() > most) std::tie(background, most) = std::pair(it.key(), it.value());
  // Takes the largest grey gap between any colour and the background. White text on (53, 53, 53)
  // gives |255 - 53| = 202, above the 120 that the test requires.
  int contrast = 0;
  for (auto it = counts.begin(); it != counts.end(); ++it)
    contrast = std::max(contrast, std::abs(qGray(it.key()) - qGray(background)));
  return contrast;
}

class WindowFramesTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    // Points the maker server at port 1 on the local host, so nothing in these tests reaches a
    // real maker server.
    env.Set(kMakerServerVariable, "127.0.0.1:1");
  }
  void TearDown() override {
    StartedWindowTest::TearDown();
    // Runs after the base TearDown, so a language loaded by a test does not outlast it.
    LcReleaseLanguage();
  }

  ScopedEnv env;
};

TEST_F(WindowFramesTest, DialogTitlesAreTheirOwnAndBoxesCarryTheApplicationTitle) {
  TForm1& f = StartAll();
  // Qt appends its display name, once set, to the title of every window.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  // Qt adds the display name to window titles; both names being equal keeps these titles exact.
  EXPECT_EQ(ApplicationTitle(), QStringLiteral("Korvane Trelio v1.01"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Korvane Trelio v1.01"));
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About Korvane Trelio"));
  EXPECT_EQ(progress->windowTitle(), QStringLiteral("Update Progress"));
  EXPECT_EQ(settings->windowTitle(), QStringLiteral("Settings"));

  // The standard boxes: the application title, the fixed frame, and one
  // line break for each LF CR of their text.
  App().SetErrorBox({});
  const WindowPrompts standard = WindowPrompts::Standard();
  const ShownBox error =
      BoxOf([&] { standard.error(&f, QStringLiteral("URL not entered.\n\rName not entered.")); });
  const ShownBox question = BoxOf([&] { standard.confirm(&f, QStringLiteral("Sure?")); });
  const ShownBox failure = BoxOf([] { ShowErrorBox(QStringLiteral("Disk full\n\rTry again")); });
  for (const ShownBox* box : {&error, &question, &failure}) {
    EXPECT_EQ(box->title, QStringLiteral("Korvane Trelio v1.01"));
    ExpectFixedFrame(box->flags, "message box");
  }
  // Each "\n\r" in the text becomes a single "\n".
  EXPECT_EQ(error.text, QStringLiteral("URL not entered.\nName not entered."));
  // The error box also ends its text with a full stop that the input lacks.
  EXPECT_EQ(failure.text, QStringLiteral("Disk full\nTry again."));
}

TEST_F(WindowFramesTest, DialogsHaveAFixedFrame) {
  StartAll();
  const std::pair<QDialog*, const char*> dialogs[] = {
      {about.get(), "about"}, {settings.get(), "settings"}, {progress.get(), "progress"}};
  for (const auto& [dialog, name] : dialogs) {
    // winId() creates the native window, so windowHandle() is not null even though the dialog was
    // never shown.
    dialog->winId();
    ExpectFixedFrame(dialog->windowHandle()->flags(), name);
    // Equal minimum and maximum sizes, on both the widget and the platform window, keep the frame
    // from being resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << name;
    EXPECT_EQ(dialog->windowHandle()->minimumSize(), dialog->windowHandle()->maximumSize()) << name;
  }
}

// The new-item box shows its whole title in the window manager's title bar
// (beside the bar's icon, close box and margins) and a whole faucet address
// while it is typed, in either language.
TEST_F(WindowFramesTest, InputBoxShowsItsWholeTitleAndAFaucetAddress) {
  TForm1& f = Start();
  const QString address =
      QStringLiteral("https://free-litecoin-faucet.example.net/claim.php?r=LTc9x2Q");
  // Sixty characters, which is more than a narrow line edit would show without scrolling.
  ASSERT_EQ(address.size(), 60);
  QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  // Title bars usually draw in a bold title font, so the width needed is measured with one.
  titleFont.setBold(true);
  for (const QString& title :
       {QStringLiteral("New Ethereum Classic item"), Ru("Новый Ethereum Classic кран")}) {
    SCOPED_TRACE(title.toStdString());
    QSize size;
    int titleRoom = 0;
    int firstShown = -1;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      size = box->size();
      // The text's width, plus three title-bar heights as room for the icon, the close box and the
      // margins.
      titleRoom = QFontMetrics(titleFont).horizontalAdvance(title) +
                  3 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
      auto* line = box->findChild<QLineEdit*>();
      line->setText(address);
      // Moves the cursor to the end without selecting. If the text did not fit, the laid-out line
      // would scroll, and the character at the left edge would not be 0.
      line->end(false);
      line->grab();  // lays the text out as shown, scrolled to the cursor
      firstShown = line->cursorPositionAt(QPoint(0, line->height() / 2));
      // Rejecting makes input() return false, which the EXPECT_FALSE below relies on.
      box->reject();
    });
    const WindowPrompts standard = WindowPrompts::Standard();
    EXPECT_FALSE(standard.input(&f, title, QStringLiteral("Please input the URL below"), {}));
    EXPECT_GE(size.width(), titleRoom) << size.width() << " x " << size.height();
    EXPECT_EQ(firstShown, 0) << "the address is scrolled";
  }
}

TEST_F(WindowFramesTest, TwoLineHintsShowOneLineBreak) {
  TForm1& f = Start();
  for (QWidget* widget : {static_cast<QWidget*>(test::Widget<QLineEdit>(f, "Edit6")),
                          static_cast<QWidget*>(test::Widget<PanelStatusBar>(f, "StatusBar2"))}) {
    const QString hint = widget->toolTip();
    ASSERT_TRUE(hint.contains(QStringLiteral("\n\r")));
    const QPoint at = widget->rect().center();
    // Sends the same help event that hovering at the widget's centre would, so the widget shows
    // its tooltip.
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    EXPECT_EQ(QToolTip::text(),
              QString(hint).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    // The text itself keeps its bytes.
    EXPECT_EQ(widget->toolTip(), hint);
    // Hides the tooltip so that the next widget's text is read from a fresh tooltip.
    QToolTip::hideText();
  }
}

TEST_F(WindowFramesTest, TextOnFixedBackgroundsStaysReadableUnderADarkPalette) {
  const QPalette before = QApplication::palette();
  // Set before StartAll, so every window is built under the dark palette.
  QApplication::setPalette(DarkPalette());
  TForm1& f = StartAll();
  test::Widget<PanelStatusBar>(f, "StatusBar1")
      ->SetPanelText(0, QStringLiteral("Connection refused"));
  test::Widget<PanelStatusBar>(f, "StatusBar2")
      ->SetPanelText(0, QStringLiteral("Connection refused | 0 items"));
  test::Widget<QLineEdit>(f, "Edit5")->setText(QStringLiteral("Faucet name"));
  test::Widget<QLineEdit>(f, "Edit7")->setText(QStringLiteral("http://example.org/"));
  CoinPanel& coin = *test::CoinPanelAt(f, 0);
  test::AddressEditAt(f, 0)->setText(QStringLiteral("1BitcoinAddress"));
  about->show();
  // Lets the shown About dialog lay out and paint before it is grabbed.
  QCoreApplication::processEvents();
  const std::pair<QWidget*, const char*> texts[] = {
      {test::Widget<PanelStatusBar>(f, "StatusBar1"), "StatusBar1"},
      {test::Widget<PanelStatusBar>(f, "StatusBar2"), "StatusBar2"},
      {test::Widget<QLineEdit>(f, "Edit5"), "Edit5"},
      {test::Widget<QLineEdit>(f, "Edit7"), "Edit7"},
      {test::Widget<QLabel>(coin, "YourLabel1"), "Your"},
      {test::Widget<QLabel>(coin, "AddressLabel1"), "address"},
      {test::AddressEditAt(f, 0), "address edit"},
      {test::Widget<QLabel>(*about, "ProductName"), "ProductName"},
      {test::Widget<QLabel>(*about, "Label1"), "version"},
      {test::Widget<QLabel>(*about, "Label4"), "checking"}};
  // On a scale of 0 to 255 grey levels, more than 120 counts as readable.
  for (const auto& [widget, name] : texts) EXPECT_GT(TextContrast(*widget), 120) << name;
  about->hide();
  QApplication::setPalette(before);
}

TEST_F(WindowFramesTest, AddressLabelAndCoinLinkAreLaidOutAfterATranslation) {
  // The translation module is written beside the program file, under its name plus ".lcf".
  options.programFile = options.programFolder + QStringLiteral("/korvane-trelio");
  const std::vector<Resource> resources = {
      {"LCHEADER", HeaderRecord({1049})},
      {"TFORM1", ClassTable("TFORM1", {{"YourLabel1-Caption", {{u"ПЕРВЫЙ "}}},
                                       {"AddressLabel1-Caption", {{u"адрес кошелька: "}}}})}};
  const Bytes module = BuildModule(resources);
  Write(options.programFolder + QStringLiteral("/korvane-trelio.lcf"),
        std::string(module.begin(), module.end()));
  TForm1& f = Start();
  // Once the N12 action has run, the label carries the translated caption, as the ASSERT below
  // checks.
  test::Widget<QAction>(f, "N12")->trigger();
  QLabel* your = test::Widget<QLabel>(f, "YourLabel1");
  QLabel* name = test::NameLabelAt(f, 0);
  QLabel* address = test::Widget<QLabel>(f, "AddressLabel1");
  ASSERT_EQ(your->text(), QString::fromUtf8("ПЕРВЫЙ "));
  // Each label is at least as wide as its size hint, so the longer translated text is not cut off.
  // The three labels also stay in order from left to right without overlapping.
  for (QLabel* label : {your, name, address})
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  EXPECT_LT(your->geometry().right(), name->x());
  EXPECT_LT(name->geometry().right(), address->x());
  EXPECT_EQ(your->x(), 8);
}

TEST_F(WindowFramesTest, AClosedFileDialogWatchesNoFolder) {
  TForm1& f = Start();
  QFileDialog& dialog = test::Widget<FileDialogComponent>(f, "SaveDialog1")->Dialog();
  QFileSystemModel* model = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  bool watchedWhileShown = false;
  // Uses the dialog as the timer's context, so the timer fires inside exec() and is dropped if the
  // dialog is destroyed first.
  QTimer::singleShot(0, &dialog, [&] {
    watchedWhileShown = !model->testOption(QFileSystemModel::DontWatchForChanges);
    dialog.reject();
  });
  dialog.setDirectory(root.path());
  dialog.exec();
  EXPECT_TRUE(watchedWhileShown);
  // Once the dialog is closed, its model stops watching the folder it showed.
  EXPECT_TRUE(model->testOption(QFileSystemModel::DontWatchForChanges));
}

}  // namespace
}  // namespace trelio::test
