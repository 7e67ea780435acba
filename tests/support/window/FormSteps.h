// The main window's inner steps that no widget runs by itself, and the state
// that no widget shows, as tests and benchmarks reach them. The window names
// this class its friend; only tests and benchmarks define it. Commands are
// run through their widgets (Widget.h: Trigger, Click).
#pragma once

#include <QPixmap>
#include <QString>

#include "app/window/Unit1.h"
#include "app/window/Unit2.h"

namespace trelio {

class FormSteps {
 public:
  static void RebuildList(TForm1& form, const QString& coin = QString()) { form.RebuildList(coin); }
  static void ApplySortOptions(TForm1& form) { form.ApplySortOptions(); }
  static void SyncListOptionsMenu(TForm1& form) { form.SyncListOptionsMenu(); }
  static void SelectCurrentItem(TForm1& form, bool loadFields) {
    form.SelectCurrentItem(loadFields);
  }
  static void ResetEditor(TForm1& form) { form.ResetEditor(); }
  static void SetHints(TForm1& form) { form.SetHints(); }
  static void SetAddSaveMode(TForm1& form, AddSaveMode mode) { form.SetAddSaveMode(mode); }
  static bool AddSaveInSaveMode(const TForm1& form) { return form.AddSaveInSaveMode(); }
  // What the minute ticker's tick runs, by its steps.
  static void ExpireCompletedItems(TForm1& form) { form.ExpireCompletedItems(); }
  static void MyThreadTick(TForm1& form) { form.MyThreadTick(); }
  static void KeepIndexForRecovery(TForm1& form) { form.KeepIndexForRecovery(); }
  // What a page's claim result runs.
  static void CompleteCurrentItem(TForm1& form) { form.CompleteCurrentItem(); }
  // The answer the window gives a page's request for a new window.
  static bool ChromiumBeforePopup(TForm1& form, const QString& targetUrl) {
    return form.ChromiumBeforePopup(targetUrl);
  }

  // Index commands whose failure a test catches: an exception must not
  // unwind through Qt's frames (QAction::activate), which have no cleanup
  // for it and would leave their guards behind.
  static void Load2Click(TForm1& form) { form.Load2Click(); }
  static void ClearIndex1Click(TForm1& form) { form.ClearIndex1Click(); }

  static bool FirstShow(const TForm1& form) { return form.FirstShow; }
  static bool LockForUpdate(const TForm1& form) { return form.LockForUpdate; }
  static const QString& SortDescription(const TForm1& form) { return form.SortDescription; }
  static const ImageList& LockImages(const TForm1& form) { return form.ImageList2; }
  static const QPixmap& FavBitmap(const TForm1& form) { return form.FavBitmap; }
  static EmbeddedBrowser* WebBrowser1(const TForm1& form) { return form.WebBrowser1.get(); }
  static EmbeddedBrowser* WebBrowser2(const TForm1& form) { return form.WebBrowser2.get(); }
  static TAboutBox* AboutBox(const TForm1& form) { return form.AboutBox; }
};

}  // namespace trelio
