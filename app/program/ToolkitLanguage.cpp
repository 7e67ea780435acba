#include "app/program/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>

namespace trelio {
namespace {

// Qt's catalogs of the modules whose texts the windows show: the widgets
// and dialogs, and the browser's menus and page boxes.
constexpr const char* kCatalogs[] = {"qtbase", "qtwebengine"};

}  // namespace

ToolkitLanguage::ToolkitLanguage() : found_(QLocale()) {}

ToolkitLanguage::~ToolkitLanguage() {
  translations_.clear();
  // No widget is told: the window that owns this is going.
  QLocale::setDefault(found_);
}

void ToolkitLanguage::Use(QLocale::Language language) {
  // The formats first: the LanguageChange event of the translations below
  // makes Qt's file lists name file kinds anew, in the default locale.
  const QLocale system = QLocale::system();
  const QLocale locale = system.language() == language ? system : QLocale(language);
  if (locale != QLocale()) {
    QLocale::setDefault(locale);
    // Widgets keep the locale they were made with until told.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  }
  translations_.clear();
  if (language == QLocale::English) return;  // Qt's own texts are English
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* catalog : kCatalogs) {
    auto translation = std::make_unique<QTranslator>();
    if (!translation->load(QLocale(language), QString::fromLatin1(catalog), QStringLiteral("_"),
                           folder))
      continue;
    QCoreApplication::installTranslator(translation.get());
    translations_.push_back(std::move(translation));
  }
}

}  // namespace trelio
