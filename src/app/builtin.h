#pragma once

#include <QString>

// What is built into the program (resources/): the pictures and long texts of the screens.
namespace BuiltIn {

// The text resources/texts/<name>.txt, e.g. "frminleiding.Text1", with its CR LF pairs.
QString text(const QString& name);

// The resource path of resources/pictures/<fileName>, for Picture::load.
QString picture(const QString& fileName);

} // namespace BuiltIn
