#pragma once

#include <QString>

// Texts that stand on many screens of the series.
namespace Toonland {

inline const QString Caption = QStringLiteral("TOONLAND - DEEL 6 - TONIVERS 2");
inline const QString Banner = QStringLiteral("TOONLAND : uit liefde voor muziek.");

} // namespace Toonland
