#include "app/widgets/InputBox.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

#include "app/widgets/DialogFrame.h"

namespace trelio {
namespace {

// A faucet address as long as most, in average characters.
constexpr int kAddressCharacters = 64;
// Beside its title a title bar holds the window icon, the close box and the
// window manager's margins: room for this many of its squares.
constexpr int kTitleBarSquares = 4;

// Title bars show their title bold in most window managers' themes.
QFont TitleFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return font;
}

void SizeInputBox(QInputDialog& box) {
  QLineEdit* line = box.findChild<QLineEdit*>();
  if (line) {
    const QFontMetrics metrics(line->font());
    // The line's frame and margins are what its smallest size adds to the
    // widest character.
    const int frame = line->minimumSizeHint().width() - metrics.maxWidth();
    line->setMinimumWidth(metrics.averageCharWidth() * kAddressCharacters + frame);
  }
  const int titleBar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int title = QFontMetrics(TitleFont()).horizontalAdvance(box.windowTitle());
  box.setMinimumWidth(title + kTitleBarSquares * titleBar);
  box.adjustSize();
  box.setFixedSize(std::max(box.width(), box.minimumWidth()), box.height());
}

}  // namespace

std::optional<QString> ShowInputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                    const QString& value) {
  QInputDialog box(parent, kFixedDialogFrame);
  box.setWindowTitle(caption);
  box.setLabelText(prompt);
  box.setInputMode(QInputDialog::TextInput);
  box.setTextValue(value);
  SizeInputBox(box);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

}  // namespace trelio
