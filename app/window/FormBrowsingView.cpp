/*
 * Connects the browsing controller's view calls to the main window's widgets. Each browser call
 * picks one of the form's two embedded browsers by BrowserWindow. List calls read or move the
 * faucet list's selection, and other calls set the detail edits, buttons and wait captions,
 * converting between the controller's ANSI or UTF-16 strings and QString. A page text request gets
 * a new number and is stored in pendingText_ until TakePageTextRequest claims its answer.
 * WhenOnScreen holds a call back until the browser's top-level window has painted, using
 * AfterNextPaint.
 */
#include "app/window/FormBrowsingView.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include "app/core/text/Messages.h"
#include "app/widgets/DetailPanel.h"
#include "app/widgets/FaucetListBox.h"
#include "app/widgets/PanelStatusBar.h"
#include "app/widgets/TextBridge.h"
#include "app/window/Unit1.h"

namespace trelio {

EmbeddedBrowser& FormBrowsingView::Browser(BrowserWindow w) const {
  return w == BrowserWindow::First ? *form_.WebBrowser1 : *form_.WebBrowser2;
}

// Removes the entry as it hands it out, so each answer number is matched at most once. A number
// that is unknown, already taken or dropped yields a default-constructed request.
PageTextRequest FormBrowsingView::TakePageTextRequest(quint64 number) {
  const auto it = pendingText_.find(number);
  if (it == pendingText_.end()) return {};
  const PageTextRequest request = it->second;
  pendingText_.erase(it);
  return request;
}

int FormBrowsingView::EntryCount() const { return form_.ListBox1->count(); }

int FormBrowsingView::SelectedPosition() const { return form_.ListBox1->ItemIndex(); }

void FormBrowsingView::SelectPosition(int position) {
  // The selection moves without the list's click handling.
  const QSignalBlocker quiet(form_.ListBox1);
  form_.ListBox1->SetItemIndex(position);
}

// Row answers null for a position with no item or an item of another type.
FaucetItem* FormBrowsingView::EntryRow(int position) const { return form_.ListBox1->Row(position); }

void FormBrowsingView::RepaintList() { form_.ListBox1->viewport()->update(); }

// A position with no item is skipped. Only the rectangles of the named entries are redrawn, not
// the whole viewport as RepaintList does.
void FormBrowsingView::RepaintEntries(const std::vector<int>& positions) {
  for (const int p : positions)
    if (QListWidgetItem* entry = form_.ListBox1->item(p))
      form_.ListBox1->viewport()->update(form_.ListBox1->visualItemRect(entry));
}

void FormBrowsingView::LoadUrl(BrowserWindow w, const std::string& url) {
  Browser(w).LoadUrl(AnsiToQString(url));
}

void FormBrowsingView::ShowBrowser(BrowserWindow w) { Browser(w).Show(); }

void FormBrowsingView::HideBrowser(BrowserWindow w) { Browser(w).Hide(); }

bool FormBrowsingView::BrowserVisible(BrowserWindow w) const { return Browser(w).IsVisible(); }

namespace {

// Calls a function once the top-level window has painted what it shows now:
// its next update request paints every widget shown since and puts them on
// the screen, and the call comes after that request. If no update comes, the
// call comes anyway a little later.
class AfterNextPaint : public QObject {
 public:
  // The top-level window is the parent, so the object goes with it if neither path runs. The timer
  // caps the wait at kLatestMs.
  AfterNextPaint(QWidget* top, std::function<void()> then)
      : QObject(top), top_(top), then_(std::move(then)) {
    top->installEventFilter(this);
    QTimer::singleShot(kLatestMs, this, [this] { Run(); });
  }

  // The filter removes itself at the first update request, so later requests queue nothing more.
  // Run is queued so it comes after that request has been handled. Returning false lets the event
  // still reach the window.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) {
      top_->removeEventFilter(this);
      QMetaObject::invokeMethod(
          this, [this] { Run(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  static constexpr int kLatestMs = 100;

  // Both the queued call and the timer reach Run. Clearing then_ before the call makes the second
  // arrival return at the check. deleteLater defers the deletion, so then() still runs on a live
  // object.
  void Run() {
    if (!then_) return;
    const std::function<void()> then = std::move(then_);
    then_ = nullptr;
    deleteLater();
    then();
  }

  QWidget* top_;
  std::function<void()> then_;
};

}  // namespace

// A missing or hidden view, or a window that is not exposed, gets no paint soon, so then runs at
// once and synchronously. Otherwise AfterNextPaint owns it and deletes itself after the call.
void FormBrowsingView::WhenOnScreen(BrowserWindow w, std::function<void()> then) {
  QWidget* view = Browser(w).View();
  QWidget* top = view ? view->window() : nullptr;
  const QWindow* handle = top ? top->windowHandle() : nullptr;
  if (!view || !view->isVisible() || !handle || !handle->isExposed()) {
    then();
    return;
  }
  new AfterNextPaint(top, std::move(then));
}

std::string FormBrowsingView::MainFrameUrl(BrowserWindow w) const {
  return QStringToAnsi(Browser(w).MainFrameUrl());
}

void FormBrowsingView::GoBack(BrowserWindow w) { Browser(w).GoBack(); }

void FormBrowsingView::GoForward(BrowserWindow w) { Browser(w).GoForward(); }

void FormBrowsingView::Reload(BrowserWindow w) { Browser(w).Reload(); }

void FormBrowsingView::RunScript(BrowserWindow w, const std::string& script) {
  form_.EvalJs(Browser(w), AnsiToQString(script));
}

void FormBrowsingView::RequestPageText(BrowserWindow w, PageTextRequest request) {
  // Answers that never come (the page went first) leave only their entry.
  std::erase_if(pendingText_, [&](const auto& pending) {
    // For example, with entries of generation 3 pending, a request of generation 4 erases them all
    // before it is stored.
    return pending.second.listGeneration != request.listGeneration;
  });
  // The pre-increment gives the request a fresh number. RetrieveText carries that number, and the
  // answer brings it back to TakePageTextRequest.
  pendingText_[++lastRequest_] = request;
  Browser(w).RetrieveText(lastRequest_);
}

// DetailEdit::Input, and any value not listed, falls through to Edit8.
QLineEdit* FormBrowsingView::Edit(DetailEdit e) const {
  switch (e) {
    case DetailEdit::Url:
      return form_.Edit7;
    case DetailEdit::Name:
      return form_.Edit5;
    case DetailEdit::Interval:
      return form_.Edit6;
    case DetailEdit::Input:
      break;
  }
  return form_.Edit8;
}

std::string FormBrowsingView::EditText(DetailEdit e) const {
  return QStringToAnsi(Edit(e)->text());
}

// The start of a long URL is what tells the page; the cursor stays there.
void FormBrowsingView::SetEditText(DetailEdit e, const std::string& text) {
  QLineEdit* edit = Edit(e);
  edit->setText(AnsiToQString(text));
  edit->setCursorPosition(0);
}

// In Save mode ToolButton15 is disabled before the form applies the mode. In the other modes its
// state is left to form_.SetAddSaveMode.
void FormBrowsingView::SetAddSaveMode(AddSaveMode mode) {
  if (mode == AddSaveMode::Save) form_.ToolButton15->setEnabled(false);
  form_.SetAddSaveMode(mode);
}

void FormBrowsingView::SetNavButtonEnabled(NavButton b, bool enabled) {
  // Refresh maps to ToolButton10 and Back to ToolButton7; every other button maps to ToolButton9.
  QToolButton* button = b == NavButton::Refresh ? form_.ToolButton10
                        : b == NavButton::Back  ? form_.ToolButton7
                                                : form_.ToolButton9;
  button->setEnabled(enabled);
}

// SpeedButton5 is enabled whether the lock is set or cleared.
void FormBrowsingView::SetItemLock(bool locked) {
  form_.LockForUpdate = locked;
  form_.ShowUpdateLockGlyph();
  form_.SpeedButton5->setEnabled(true);
}

std::string FormBrowsingView::CoinAddress(std::string_view coin) const {
  return QStringToAnsi(form_.CoinAddress(AnsiToQString(coin)));
}

// Null is returned for an empty key, a key not in UrlRowMap, row 0, and a row at or past the
// grid's count, so row 0 is never returned.
const FaucetItem* FormBrowsingView::RowOfUrlKey(const std::string& key) const {
  if (key.empty()) return nullptr;
  const std::optional<int32_t> r = form_.UrlRowMap.Find(key);
  if (!r || *r < 1 || *r >= form_.StringGrid1.RowCount()) return nullptr;
  return &form_.StringGrid1.Row(*r);
}

// OnWorker hands the text and the form's opener to ExecuteThread. Otherwise the opener is called
// here, and an empty opener does nothing.
void FormBrowsingView::OpenInDefaultBrowser(const std::string& url, ExternalOpen how) {
  const QString text = AnsiToQString(url);
  if (how == ExternalOpen::OnWorker)
    ExecuteThread::Open(text, form_.shellOpen_);
  else if (form_.shellOpen_)
    form_.shellOpen_(text);
}

// The same caption goes to Panel2 and to the first panel of StatusBar1.
void FormBrowsingView::ShowWaitText(const std::u16string& text) {
  const QString caption = Utf16ToQString(text);
  form_.Panel2->SetCaption(caption);
  form_.StatusBar1->SetPanelText(0, caption);
}

}  // namespace trelio
