/*
 * Builds one coin's panel at fixed design positions. Three caption labels sit in a row, with a
 * lock button and an address edit below them and a banner picture at the right edge. Clicks on the
 * name, the banner and the address are reported as signals, caught by an event filter installed on
 * those three widgets. The lock state is the edit's read-only flag, which ShowLock shows in the
 * edit's colour. Object names come from the coin's component names, and the two plain labels'
 * names end in the panel's number.
 */
#include "app/widgets/CoinPanel.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "app/widgets/Background.h"
#include "app/widgets/Fonts.h"

namespace trelio {

namespace {

// The panel's fixed height, which the banner fills top to bottom.
constexpr int kPanelHeight = 60;
// resizeEvent keeps the banner this far from the right edge.
constexpr int kBannerWidth = 175;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setFont(DesignFont(QStringLiteral("Arial"), 19));
  // Window-text black on the silver panel in any palette; set on the label
  // itself, since under the window's style sheets the panel's is not passed on.
  QPalette black = label->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(black);
  return label;
}

}  // namespace

CoinPanel::CoinPanel(const Coin& coin, int number, QWidget* parent) : QFrame(parent) {
  const CoinComponents& names = coin.components;
  setObjectName(QString::fromLatin1(names.panel));
  setFixedHeight(kPanelHeight);
  setFrameShape(QFrame::NoFrame);
  // The same silver that ShowLock gives a locked edit.
  FillBackground(this, QColor(0xC0, 0xC0, 0xC0));

  // The caption ends in a blank, so the name can follow right after the label.
  yourLabel_ = MakeLabel(this, QStringLiteral("YourLabel%1").arg(number), QStringLiteral("Your "));

  nameLabel_ =
      MakeLabel(this, QString::fromLatin1(names.nameLabel), QString::fromLatin1(coin.name));
  QFont link = nameLabel_->font();
  link.setUnderline(true);
  nameLabel_->setFont(link);
  QPalette navy = nameLabel_->palette();
  navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
  nameLabel_->setPalette(navy);
  nameLabel_->setCursor(Qt::PointingHandCursor);

  addressLabel_ =
      MakeLabel(this, QStringLiteral("AddressLabel%1").arg(number), QStringLiteral("address: "));
  // Runs after the name label's font is set, since adjustSize measures the name in that font.
  LayOutLabels();

  lockButton_ = new QToolButton(this);
  lockButton_->setObjectName(QString::fromLatin1(names.lockButton));
  lockButton_->setAutoRaise(true);
  lockButton_->setIconSize({16, 16});
  lockButton_->setGeometry(8, 32, 21, 21);
  if (names.lockButtonHint) lockButton_->setToolTip(QStringLiteral("Lock for edit"));

  addressEdit_ = new QLineEdit(this);
  addressEdit_->setObjectName(QString::fromLatin1(names.addressEdit));
  addressEdit_->setFrame(false);
  addressEdit_->setFont(DesignFont(QStringLiteral("Courier New"), 19));
  addressEdit_->setMaxLength(32767);
  // Sits under the labels, just right of the 21-pixel lock button at x 8.
  addressEdit_->setGeometry(32, 32, 500, 20);

  banner_ = new QLabel(this);
  banner_->setObjectName(QString::fromLatin1(names.banner));
  banner_->setCursor(Qt::PointingHandCursor);
  banner_->setFixedSize(kBannerWidth, kPanelHeight);

  connect(lockButton_, &QToolButton::clicked, this, &CoinPanel::LockClicked);
  for (QWidget* w : {static_cast<QWidget*>(nameLabel_), static_cast<QWidget*>(banner_),
                     static_cast<QWidget*>(addressEdit_)})
    w->installEventFilter(this);
}

QString CoinPanel::Address() const { return addressEdit_->text(); }

void CoinPanel::SetAddress(const QString& address) { addressEdit_->setText(address); }

bool CoinPanel::Locked() const { return addressEdit_->isReadOnly(); }

void CoinPanel::SetLocked(bool locked) { addressEdit_->setReadOnly(locked); }

void CoinPanel::ShowLock(const QIcon& glyph) {
  lockButton_->setIcon(glyph);
  // A locked edit takes the panel's silver, so it reads as fixed text; an unlocked one is white.
  const QColor colour = Locked() ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white);
  QPalette p = addressEdit_->palette();
  p.setColor(QPalette::Base, colour);
  addressEdit_->setPalette(p);
  // The tab row's style sheet governs the edit's drawing, and over it a
  // palette colour is not drawn: the edit's own style sheet is.
  addressEdit_->setStyleSheet(
      QStringLiteral("QLineEdit { background: %1; color: black; }").arg(colour.name()));
}

void CoinPanel::SetBanner(const QPixmap& picture) { banner_->setPixmap(picture); }

void CoinPanel::SetHints(const QString& panel, const QString& banner) {
  setToolTip(panel);
  banner_->setToolTip(banner);
}

void CoinPanel::LayOutLabels() {
  // At their design sizes, each wider where its caption needs it.
  const auto width = [](QLabel* label, int design) {
    return std::max(design, label->sizeHint().width());
  };
  // With a size hint of 40 the width stays 44, so right() is 8 + 44 - 1 = 51 and the name goes to
  // max(53, 53) = 53; with a hint of 50 the name moves to 59.
  yourLabel_->setGeometry(8, 8, width(yourLabel_, 44), 22);
  nameLabel_->adjustSize();
  nameLabel_->move(std::max(53, yourLabel_->geometry().right() + 2), 8);
  // The caption "address: " has no blank of its own in front.
  const int blank = addressLabel_->fontMetrics().horizontalAdvance(QLatin1Char(' '));
  // One blank's width after the name's last pixel: a name ending at x 120 with a 5-pixel blank
  // puts the caption at x 126.
  addressLabel_->setGeometry(nameLabel_->geometry().right() + 1 + blank, 8,
                             width(addressLabel_, 79), 22);
}

bool CoinPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // The edit's release is reported for any button, the name's and the banner's only for the left
    // one.
    if (watched == addressEdit_)
      emit AddressReleased(addressEdit_);
    else if (watched == nameLabel_ && left)
      emit NameClicked();
    else if (watched == banner_ && left)
      emit BannerClicked();
  }
  // Nothing is consumed here, so the watched widgets still get their releases.
  return QFrame::eventFilter(watched, event);
}

void CoinPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // After the base handling, the banner is pinned to the right: a panel 700 wide puts it at x 525.
  banner_->move(width() - kBannerWidth, 0);
}

}  // namespace trelio
