// Editing the index by hand: "New Item", the add/save button, the update
// lock, the change handling of the detail edits, and the item menu's Remove,
// Hide / Show and favourites, each reported to the maker's server.
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include "app/core/claim/ClaimClock.h"
#include "app/core/index/UrlKey.h"
#include "app/core/items/ItemCaptions.h"
#include "app/core/items/ItemEdits.h"
#include "app/core/items/NewItemUrl.h"
#include "app/core/text/Messages.h"
#include "app/platform/MakerServer.h"
#include "app/threads/ActThread.h"
#include "app/widgets/FaucetListBox.h"
#include "app/widgets/TextBridge.h"
#include "app/window/Unit1.h"

namespace trelio {

// Reads the four detail edits in ItemEdits order (URL, name, interval, input), each turned into an
// Ansi string, so the add and save checks see what the user typed.
ItemEdits TForm1::DetailEdits() const {
  return {QStringToAnsi(Edit7->text()), QStringToAnsi(Edit5->text()), QStringToAnsi(Edit6->text()),
          QStringToAnsi(Edit8->text())};
}

// The check's own changes to the edits are no typing: the update lock the
// user set stays.
void TForm1::ShowCheckedEdits(const ItemEdits& edits) {
  // Edit7Change clears LockForUpdate for any non-empty URL; the value is kept across the four
  // setText calls and put back afterwards.
  const bool locked = LockForUpdate;
  Edit7->setText(AnsiToQString(edits.url));
  Edit5->setText(AnsiToQString(edits.name));
  Edit6->setText(AnsiToQString(edits.interval));
  Edit8->setText(AnsiToQString(edits.input));
  LockForUpdate = locked;
  ShowUpdateLockGlyph();
}

namespace {

// None also while the window is being built.
FaucetItem* Current(const BrowsingController* browsing) {
  // Returns the current item of the browsing controller, or null when there is no controller yet.
  return browsing ? browsing->CurrentItem() : nullptr;
}

}  // namespace

// Icon 5 of ImageList5 marks Save mode and icon 4 marks Add mode; the tooltip follows the mode.
void TForm1::SetAddSaveMode(AddSaveMode mode) {
  addSaveButtonMode_ = mode;
  ToolButton15->setIcon(ImageList5.Image(mode == AddSaveMode::Save ? 5 : 4));
  ShowAddSaveHint();
}

void TForm1::ShowAddSaveHint() {
  ToolButton15->setToolTip(
      MessageQString(addSaveButtonMode_ == AddSaveMode::Save ? msgSaveTheItem : msgAddNewItem));
}

// Builds the report URL from the maker server's host, the action and the row, and hands it to
// ActThread.
void TForm1::SendItemAction(ItemAction action, const FaucetItem& row) {
  ActThread::Send(ItemActionUrl(MakerServerHost(), action, row));
}

// The prompt is titled after the current coin tab. A cancelled or empty answer leaves the edits
// untouched; otherwise the URL is filled in, the other three edits are cleared, and the button
// goes to Add mode.
void TForm1::NewItem1Click() {
  const QString caption = Utf16ToQString(
      NewItemCaption(QStringToUtf16(PageControl1->tabText(PageControl1->currentIndex()))));
  const std::optional<QString> answer =
      prompts_.input(this, caption, MessageQString(msgInputUrlBelow), QString());
  if (!answer || answer->isEmpty()) return;
  Edit7->setText(Utf16ToQString(NewItemUrl(QStringToUtf16(*answer))));
  Edit5->clear();
  Edit6->clear();
  Edit8->clear();
  SetAddSaveMode(AddSaveMode::Add);
  ToolButton6Click();
}

void TForm1::ToolButton15Click() {
  // In Save mode the edits are checked against the current item. The corrected edits are shown
  // even when errors stop the save, so the user sees what the check changed.
  if (AddSaveInSaveMode()) {
    FaucetItem* current = browsing_->CurrentItem();
    if (!current) return;
    const CheckedItem checked = CheckSavedItem(*current, DetailEdits());
    ShowCheckedEdits(checked.edits);
    if (!checked.errors.empty()) {
      prompts_.error(this, Utf16ToQString(checked.errors));
      return;
    }
    StoreSavedItem(*current, checked);
    if (QListWidgetItem* entry = ListBox1->currentItem())
      entry->setText(AnsiToQString((*current)[fName]));
    ListBox1->viewport()->update();
    ToolButton15->setEnabled(false);
    return;
  }

  // The duplicate test looks the new key up in UrlRowMap, so a URL already in the index is
  // refused.
  const CheckedItem checked =
      CheckNewItem(DetailEdits(), [this](const std::string& key) { return UrlRowMap.Exists(key); });
  ShowCheckedEdits(checked.edits);
  if (!checked.errors.empty()) {
    prompts_.error(this, Utf16ToQString(checked.errors));
    return;
  }
  const int r =
      AppendNewItem(StringGrid1, browsing_->CurrentCoin(), checked, LockForUpdate, NowSeconds());
  FaucetItem& row = StringGrid1.Row(r);
  ListBox1->AddItem(AnsiToQString(row[fName]), &row);
  {
    // Selecting the new entry with signals blocked keeps the list's own selection handling from
    // running; SelectCurrentItem is called directly instead.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->SetItemIndex(ListBox1->count() - 1);
  }
  browsing_->SelectCurrentItem(true);
  // Registering the key means a later add of the same URL is refused.
  UrlRowMap.SetItem(checked.key, r);
  RebuildList();
  ToolButton15->setEnabled(false);
  // This second selection comes after RebuildList, so it works on the list as the rebuild left it.
  browsing_->SelectCurrentItem(true);
  SendItemAction(ItemAction::Add, row);
}

void TForm1::Remove1Click() {
  FaucetItem* row = browsing_->CurrentItem();
  if (!row) return;
  const QString question = MessageQString(msgConfirmRemoveItem) + QStringLiteral(" \"") +
                           AnsiToQString((*row)[fName]) + QStringLiteral("\"?");
  if (!prompts_.confirm(this, question)) return;
  ResetEditor();
  // The row is marked "-" rather than deleted, so it stays in StringGrid1 and the pointer is still
  // valid for the report at the end. Its URL key is dropped so the same URL can be added again.
  row->Edit(fHidden) = "-";
  const std::string key = StripReferral((*row)[fUrl]);
  if (!key.empty() && UrlRowMap.Exists(key)) UrlRowMap.Delete(key);
  browsing_->ForgetAllItems();
  RebuildList();
  SendItemAction(ItemAction::Remove, *row);
}

void TForm1::Hide1Click() {
  FaucetItem* row = browsing_->CurrentItem();
  if (!row) return;
  // "1" means hidden; showing clears the field, and any other value becomes "1".
  const bool show = (*row)[fHidden] == "1";
  row->Edit(fHidden) = show ? "" : "1";
  // The row stays listed, drawn as hidden, until the next rebuild.
  ListBox1->viewport()->update();
  browsing_->ShowItemWaitState();
  SendItemAction(show ? ItemAction::Show : ItemAction::Hide, *row);
}

void TForm1::Addtofavorites1Click() {
  FaucetItem* row = browsing_->CurrentItem();
  if (!row) return;
  // An empty favourite field means not a favourite, so each click toggles between "" and "1".
  const bool adding = (*row)[fFavorite].empty();
  row->Edit(fFavorite) = adding ? "1" : "";
  SendItemAction(adding ? ItemAction::FavoriteAdd : ItemAction::FavoriteDelete, *row);
  ListBox1->viewport()->update();
}

void TForm1::SpeedButton5Click() {
  LockForUpdate = !LockForUpdate;
  // With no current item only LockForUpdate changes; AppendNewItem takes that value when the next
  // item is added.
  if (FaucetItem* row = browsing_->CurrentItem()) row->Edit(fLock) = LockForUpdate ? "1" : "";
  ShowUpdateLockGlyph();
}

void TForm1::ShowUpdateLockGlyph() {
  // Icon 0 means locked and icon 1 unlocked, the same as for the coin address locks.
  SpeedButton5->setIcon(ImageList2.Image(LockForUpdate ? 0 : 1));
}

// A typed URL is a new page: the buttons are ready and the lock starts off.
void TForm1::Edit7Change() {
  // An empty URL, as ResetEditor leaves it, changes neither the buttons nor the lock.
  if (Edit7->text().isEmpty()) return;
  ToolButton15->setEnabled(true);
  ToolButton6->setEnabled(true);
  SpeedButton5->setEnabled(true);
  LockForUpdate = false;
  ShowUpdateLockGlyph();
}

void TForm1::Edit5Change() {
  // Saving is enabled only while an item is current and the edit is not empty.
  if (Current(browsing_.get()) && !Edit5->text().isEmpty()) ToolButton15->setEnabled(true);
}

void TForm1::Edit6Change() {
  if (Current(browsing_.get()) && !Edit6->text().isEmpty()) ToolButton15->setEnabled(true);
}

void TForm1::Edit8Change() {
  if (Current(browsing_.get()) && !Edit8->text().isEmpty()) ToolButton15->setEnabled(true);
}

void TForm1::Edit6KeyDown(QLineEdit* sender, QKeyEvent* key) {
  // The modifiers must equal Control exactly, so Ctrl+Shift+A does not select all.
  if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) sender->selectAll();
}

}  // namespace trelio
