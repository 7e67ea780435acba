// The Language menu: switching the interface between English and Russian,
// and the hints and captions the window composes from message texts.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include "app/core/text/Messages.h"
#include "app/program/Application.h"
#include "app/widgets/CoinPanel.h"
#include "app/widgets/LcQtForm.h"
#include "app/widgets/PanelStatusBar.h"
#include "app/widgets/TextBridge.h"
#include "app/window/ProgramLanguage.h"
#include "app/window/Unit1.h"

namespace trelio {
namespace {

// Two lines of a hint: line feed first, then carriage return.
QString TwoLines(MessageId first, MessageId second) {
  return MessageQString(first) + QStringLiteral("\n\r") + MessageQString(second);
}

}  // namespace

void TForm1::SwitchLanguage(int32_t lcid, const char* code, QAction* unchecked, QAction* checked) {
  // Qt's own texts and formats follow the message texts.
  toolkitLanguage_.Use(LoadProgramLanguage(startup_.programFile, lcid));
  LcTranslateForm(this);
  unchecked->setChecked(false);
  checked->setChecked(true);
  LanguageCode = code;
  SetHints();
  RebuildList();
}

void TForm1::Language2Click() { SwitchLanguage(kLcidEnglish, "en", N12, Language2); }

void TForm1::N12Click() { SwitchLanguage(kLcidRussian, "ru", Language2, N12); }

void TForm1::ApplyLanguageSetting(const std::string& languageCode) {
  if (languageCode == "ru")
    N12Click();
  else
    Language2Click();
}

void TForm1::SetHints() {
  StatusBar2->setToolTip(TwoLines(msgHintStatusDoubleClick, msgHintStatusRightClick));
  Edit6->setToolTip(TwoLines(msgHintInterval, msgHintIntervalEnterKey));
  Edit8->setToolTip(TwoLines(msgHintInputField, msgHintInputEnterKey));
  ToolBar1->setToolTip(TwoLines(msgHintListToolbarRightClick, msgHintListToolbarDoubleClick));
  const QString banner = MessageQString(msgFaucetsMicropayments);
  const QString wallet = MessageQString(msgYourWalletAddress);
  for (CoinWidgets& coin : coins_) {
    coin.panel->SetHints(wallet, banner);
    coin.panel->LayOutLabels();
  }
  ShowAddSaveHint();
  UpdateNewItemCaption();
  setWindowTitle(ProgramTitle());
  SetApplicationTitle(windowTitle());
}

}  // namespace trelio
