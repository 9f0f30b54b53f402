#pragma once

#include <QString>

// Modal message boxes without an icon. The calling handler waits until the box is closed.
namespace MsgBox {

constexpr int Yes = 6;
constexpr int No = 7;

// OK only, captioned with the application title.
void ok(const QString& text);

// "Ja" and "Nee" (Yes the default) with the caller's caption; closable only by its buttons.
int yesNo(const QString& text, const QString& caption);

} // namespace MsgBox
