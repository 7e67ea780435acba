// A coin is a row of kCoins plus what the build cannot see from it: its
// picture among the resources, its rows in the main window's translations
// and its keys in the stored settings files. Each coin is checked for each.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/core/coins/CoinTable.h"
#include "app/widgets/CoinPanel.h"
#include "app/widgets/Pictures.h"
#include "tests/localisation/LcfTestSupport.h"
#include "tests/support/StoredFiles.h"

namespace trelio {
namespace {

bool HasAnOpaquePixel(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

// The main window's translation rows a coin needs: the captions of its tab
// and of its item in the coin tab menu, and one row for each text its panel
// is built with, but for the coin's name, which stays as it is.
std::vector<std::string> TextRowsOf(const Coin& coin) {
  std::vector<std::string> rows = {std::string(coin.components.tabSheet) + "-Caption",
                                   std::string(coin.components.menuItem) + "-Caption"};
  const CoinPanel panel(coin, coin.tab + 1);
  for (const QLabel* label : panel.findChildren<QLabel*>())
    if (!label->text().isEmpty() && label->objectName() != QLatin1String(coin.components.nameLabel))
      rows.push_back(label->objectName().toStdString() + "-Caption");
  for (const QWidget* widget : panel.findChildren<QWidget*>())
    if (!widget->toolTip().isEmpty()) rows.push_back(widget->objectName().toStdString() + "-Hint");
  return rows;
}

TEST(CoinPlacesTest, EveryCoinHasItsPictureTranslationRowsAndStoredSettingsKeys) {
  const ImageList pictures = CoinImages();
  const lcfpack::TranslationSources sources = test::ReadSources();
  std::set<std::string> windowRows;
  for (const lcfpack::SourceRow& row : sources.classes.at("TFORM1")) windowRows.insert(row.key);
  // settings.ini as the program writes it, a line break before each line; the
  // input files hold only some keys.
  std::vector<std::pair<std::string, std::string>> written;
  for (const char* file : {"settings-first-start.ini", "settings-small-screen.ini",
                           "settings-window.ini", "settings-written.ini"})
    written.emplace_back(file, "\n" + test::Stored(file));

  for (const Coin& coin : kCoins) {
    SCOPED_TRACE(std::string(coin.name));
    EXPECT_TRUE(HasAnOpaquePixel(pictures.Image(coin.icon).pixmap(24, 24).toImage()))
        << "no picture in app/ui/pictures.qrc";
    for (const std::string& row : TextRowsOf(coin))
      EXPECT_TRUE(windowRows.count(row)) << "no row " << row << " in localisation/lang";
    const std::string name(coin.name);
    for (const auto& [file, bytes] : written)
      for (const std::string& key : {name + "=", name + " Tab=", name + " Lock="})
        EXPECT_TRUE(bytes.find("\n" + key) != std::string::npos)
            << "no key " << key << " in tests/data/stored/" << file;
  }
}

}  // namespace
}  // namespace trelio
