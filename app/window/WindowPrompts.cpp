/*
 * Builds the standard prompts: yes/no questions and error messages in message boxes titled with
 * the application title, text input through ShowInputBox, and a file choice through a file dialog
 * the caller has set up.
 */
#include "app/window/WindowPrompts.h"

#include <QFileDialog>

#include "app/program/Application.h"
#include "app/widgets/DialogFrame.h"
#include "app/widgets/InputBox.h"

namespace trelio {

WindowPrompts WindowPrompts::Standard() {
  WindowPrompts prompts;
  // No is the default button, so Enter alone does not confirm.
  prompts.confirm = [](QWidget* parent, const QString& question) {
    return ShowMessageBox(parent, QMessageBox::Question, ApplicationTitle(), question,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  };
  prompts.error = [](QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok,
                   QMessageBox::Ok);
  };
  prompts.input = ShowInputBox;
  // A cancelled dialog, or one returning no file, gives nullopt; with several files, only the
  // first is taken.
  prompts.chooseFile = [](QFileDialog& dialog) -> std::optional<QString> {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
  };
  return prompts;
}

}  // namespace trelio
