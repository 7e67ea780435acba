// The faucet list: its items, its mouse and keys, its item menu.
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "app/core/items/ItemCaptions.h"
#include "app/widgets/FaucetListBox.h"
#include "app/widgets/FaucetListDrawing.h"
#include "app/widgets/TextBridge.h"
#include "app/window/MenuItems.h"
#include "app/window/Unit1.h"

namespace trelio {

void TForm1::ListBox1DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) {
  // Row returns null for an index without a FaucetItem; that rectangle is painted white so no
  // stale pixels remain.
  FaucetItem* row = ListBox1->Row(index);
  if (!row) {
    painter.fillRect(rect, Qt::white);
    return;
  }
  // The drawing state is read fresh on each paint, so the single-line check, the sort kind and the
  // browsed and preloaded items are always current.
  ListDrawState state;
  state.singleLine = Singlelineview1->isChecked();
  state.sortKind = settings_.sortBy;
  state.browsed = browsing_->BrowsedItem();
  state.preloaded = browsing_->PreloadedItem();
  DrawFaucetRow(painter, rect, *row, ListBox1->item(index)->text(), index, selected, state,
                listResources_);
}

void TForm1::ListBox1Click() { SelectCurrentItem(true); }

// A left release selects the item again. A right release opens the item menu only when a row is
// selected and browsing has a current item.
void TForm1::ListBox1MouseUp(Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    SelectCurrentItem(true);
    return;
  }
  if (button != Qt::RightButton || ListBox1->ItemIndex() < 0 || !browsing_->CurrentItem()) return;
  // The menu captions depend on the current item. The complete entry is hidden when
  // ChooseItemMenuCaptions says it does not apply.
  const ItemMenuCaptions captions = ChooseItemMenuCaptions(*browsing_->CurrentItem());
  Nocompleted1->setText(Utf16ToQString(captions.complete));
  Addtofavorites1->setText(Utf16ToQString(captions.favorite));
  Load1->setText(LiteralCaption(Utf16ToQString(captions.browse)));
  Hide1->setText(Utf16ToQString(captions.hide));
  Nocompleted1->setVisible(captions.completeShown);
  PopupMenu1->popup(QCursor::pos());
}

void TForm1::Load1Click() { ListBox1DblClick(); }

// The button's new state is copied to the menu item; RebuildList then reads the button for
// showHidden.
void TForm1::ToolButton1Click() {
  Showhiddenitems1->setChecked(ToolButton1->isChecked());
  RebuildList();
}

void TForm1::ToolBar1DblClick() { RebuildList(); }

// A right click on the list's tool bar and one on its status bar both open the same options menu.
void TForm1::ToolBar1MouseUp(Qt::MouseButton button) {
  if (button == Qt::RightButton) PopupMenu2->popup(QCursor::pos());
}

void TForm1::StatusBar2MouseUp(Qt::MouseButton button) {
  if (button == Qt::RightButton) PopupMenu2->popup(QCursor::pos());
}

}  // namespace trelio
