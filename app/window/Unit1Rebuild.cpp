// Refilling the faucet list of the active coin from the index, and the
// list's status text.
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include "app/core/coins/CoinTable.h"
#include "app/core/index/IndexDownload.h"
#include "app/core/list/FaucetList.h"
#include "app/platform/CodePage.h"
#include "app/widgets/FaucetListBox.h"
#include "app/widgets/PanelStatusBar.h"
#include "app/widgets/TextBridge.h"
#include "app/window/Unit1.h"

namespace trelio {

void TForm1::RebuildList(const QString& coin, const std::function<void()>& beforeFill) {
  const std::string coinKey = QStringToAnsi(coin);
  const std::string caption = QStringToAnsi(PageControl1->tabText(PageControl1->currentIndex()));
  FaucetListRequest request;
  request.coinKey = coinKey;
  request.activeTabCaption = caption;
  request.currentReferral = browsing_->CurrentReferral();
  request.coinReferral = [this](std::string_view key) -> std::optional<std::string> {
    const int i = CoinOfKey(key);
    if (i < 0) return std::nullopt;
    return settings_.effectiveReferrals[static_cast<size_t>(i)];
  };
  request.lastItemUrls = &browsing_->LastItemUrl();
  request.showHidden = ToolButton1->isChecked();
  request.sort = {settings_.sortBy, settings_.order, settings_.hiddenAlwaysBelow};
  const FaucetList list = BuildFaucetList(StringGrid1, request);
  if (beforeFill) beforeFill();

  {
    // Filling the list is no click on it.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    ApplySortOptions();
    SyncListOptionsMenu();
    // The code page once for the whole list: finding it reads the locale.
    const int codePage = SystemAnsiCodePage();
    for (FaucetItem* row : list.items)
      ListBox1->AddItem(AnsiToQString((*row)[fName], codePage), row);
  }
  SetListStatusText(Utf16ToQString(list.countText));
  ListBox1->viewport()->update();
  browsing_->ListRebuilt(list);
}

// The list's status text is written here alone: the count and order a
// rebuild leaves, and the failures put in front of it.
void TForm1::SetListStatusText(const QString& text) { StatusBar2->SetPanelText(0, text); }

void TForm1::ShowFailureInFrontOfStatus(const QString& failure) {
  StatusBar2->SetPanelText(
      0, failure + QString::fromLatin1(kDownloadErrorSeparator) + StatusBar2->PanelText(0));
}

void TForm1::RenewListStatusText() {
  StatusBar2->SetPanelText(
      0, Utf16ToQString(ListCountText(ListBox1->count(), QStringToUtf16(SortDescription))));
}

}  // namespace trelio
