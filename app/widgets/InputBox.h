// The input box: a caption, a prompt and one line to type, in the fixed
// dialog frame, sized as a desktop input box is.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace trelio {

// A modal input box, wide enough for its whole caption in the window
// manager's title bar and for a typical faucet address in its line; the text
// typed, or none when cancelled.
std::optional<QString> ShowInputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                    const QString& value);

}  // namespace trelio
