// Qt's own texts and formats (the buttons of message boxes, the file
// dialogs' words, sizes and dates, the browser's menus) in the language of
// the program's own texts.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace trelio {

class ToolkitLanguage {
 public:
  ToolkitLanguage();
  ToolkitLanguage(const ToolkitLanguage&) = delete;
  ToolkitLanguage& operator=(const ToolkitLanguage&) = delete;
  // Qt's texts English again and the default locale as it was found.
  ~ToolkitLanguage();

  // Qt's translations of the language and a default locale of it: the
  // system's when the system speaks it, else the language's main one.
  // Widgets take the new locale at once, and Qt's texts with the
  // LanguageChange event it posts.
  void Use(QLocale::Language language);

 private:
  QLocale found_;
  std::vector<std::unique_ptr<QTranslator>> translations_;
};

}  // namespace trelio
