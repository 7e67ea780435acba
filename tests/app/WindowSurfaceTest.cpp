// Each window keeps its widgets, handlers and state to itself, and the list
// has one way to add an entry. A requires-expression is false for a member
// that is private or deleted, so these hold at compile time.
#include <gtest/gtest.h>

#include <QListWidgetItem>
#include <QString>
#include <QStringList>

#include "app/widgets/FaucetListBox.h"
#include "app/window/Unit1.h"
#include "app/window/Unit2.h"
#include "app/window/Unit3.h"
#include "app/window/Unit4.h"

namespace trelio {
namespace {

template <class List>
constexpr bool kAddsAnEntryWithoutRow = requires(List& l) {
  l.addItem(QString());
}
|| requires(List& l, QListWidgetItem* i) { l.addItem(i); }
|| requires(List& l) { l.addItems(QStringList()); }
|| requires(List& l) { l.insertItem(0, QString()); }
|| requires(List& l, QListWidgetItem* i) { l.insertItem(0, i); }
|| requires(List& l) { l.insertItems(0, QStringList()); };

template <class List>
constexpr bool kAddsAnEntryWithRow = requires(List& l, FaucetItem* row) {
  l.AddItem(QString(), row);
};

// A handler, a widget and a piece of state of each window, as another class
// would reach them.
template <class Form>
constexpr bool kFormOpen = requires(Form& f) {
  f.ToolButton5Click();
}
|| requires(Form& f) { f.Updateindex1Click(); }
|| requires(Form& f) { f.RebuildList(); }
|| requires(Form& f) { f.StatusBar2; }
|| requires(Form& f) { f.OKBottomDlg; }
|| requires(Form& f) { f.CurrentCoin; }
|| requires(Form& f) { f.WebBrowser1; }
|| requires(Form& f) { f.LanguageCode; };
template <class Box>
constexpr bool kAboutBoxOpen = requires(Box& b) {
  b.OKButton;
}
|| requires(Box& b) { b.Label4; }
|| requires(Box& b) { b.SpeedButton1Click(); }
|| requires(Box& b) { b.TranslatedLang; }
|| requires(Box& b) { b.VersionThread; };
template <class Dialog>
constexpr bool kUpdateDialogOpen = requires(Dialog& d) {
  d.ProgressBar1;
}
|| requires(Dialog& d) { d.Button1; }
|| requires(Dialog& d) { d.Button1Click(); }
|| requires(Dialog& d) { d.DownloadThread; };
template <class Dialog>
constexpr bool kSettingsDialogOpen = requires(Dialog& d) {
  d.CheckBox1;
}
|| requires(Dialog& d) { d.ValueListEditor1; }
|| requires(Dialog& d) { d.CheckBox2Click(); }
|| requires(Dialog& d) { d.TranslatedLang; };

TEST(WindowSurfaceTest, TheListHasOneWayToAddAnEntryAndItTakesTheRow) {
  static_assert(!kAddsAnEntryWithoutRow<FaucetListBox>);
  static_assert(kAddsAnEntryWithRow<FaucetListBox>);
}

TEST(WindowSurfaceTest, EachWindowKeepsItsWidgetsHandlersAndStateToItself) {
  static_assert(!kFormOpen<TForm1>);
  static_assert(!kAboutBoxOpen<TAboutBox>);
  static_assert(!kUpdateDialogOpen<TOKBottomDlg>);
  static_assert(!kSettingsDialogOpen<TOKBottomDlg1>);
}

}  // namespace
}  // namespace trelio
