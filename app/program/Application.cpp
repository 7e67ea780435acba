/*
 * Holds the application title and routes errors to the error box. notify catches any exception
 * that escapes an event handler and shows its text. It uses the box set with SetErrorBox when
 * there is one, else a critical message box over the active window. ShowErrorBox reaches the same
 * box for errors caught elsewhere.
 */
#include "app/program/Application.h"

#include <exception>

#include "app/core/about/VersionCheck.h"
#include "app/core/index/InOutError.h"
#include "app/core/text/Messages.h"
#include "app/core/text/Numbers.h"
#include "app/widgets/DialogFrame.h"
#include "app/widgets/TextBridge.h"

namespace trelio {
namespace {

// A function-local static, so the title exists from its first use on, whatever the order of static
// initialisation.
QString& Title() {
  static QString title = QStringLiteral("Korvane Trelio");
  return title;
}

void ShowErrorText(const QString& text) {
  ShowMessageBox(QApplication::activeWindow(), QMessageBox::Critical, ApplicationTitle(), text,
                 QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace

QString ApplicationTitle() { return Title(); }

void SetApplicationTitle(const QString& title) { Title() = title; }

QString ProgramTitle() {
  return QStringLiteral("Korvane Trelio v") + AnsiToQString(FormatVersion(kVersionNumber));
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowException(ExceptionText(e));
  } catch (...) {
    ShowException(MessageQString(msgUnknownError));
  }
  // Reached only after an exception: the event counts as not handled.
  return false;
}

QString Application::ErrorBoxText(const QString& error) {
  // "Disk full" becomes "Disk full."; "Failed!" stays as it is, since '!' sorts before '.'; an
  // empty text stays empty.
  if (!error.isEmpty() && error.back() > QLatin1Char('.')) return error + QLatin1Char('.');
  return error;
}

void Application::ShowException(const QString& error) {
  const QString text = ErrorBoxText(error);
  if (errorBox_) {
    errorBox_(text);
    return;
  }
  ShowErrorText(text);
}

QString ExceptionText(const std::exception& e) {
  if (dynamic_cast<const EInOutError*>(&e)) return QString::fromUtf8(e.what());
  return AnsiToQString(e.what());
}

void ShowErrorBox(const QString& error) {
  // qobject_cast yields null when the application object is not an Application, and the plain box
  // is used then.
  if (auto* app = qobject_cast<Application*>(QCoreApplication::instance())) {
    app->ShowException(error);
    return;
  }
  ShowErrorText(Application::ErrorBoxText(error));
}

}  // namespace trelio
