#pragma once

// Fontconfig's configuration of this program's own: the system's font folders and caches, the
// few family rules the screens rely on, and the system's own rendering choices (see the .cpp).

#include <fontconfig/fontconfig.h>

#include <QString>
#include <QStringList>

namespace FontConfiguration {

// Where the system keeps its configuration snippets; the rendering choices are read from there.
inline const QString SystemSnippets = QStringLiteral("/etc/fonts/conf.d");

// The configuration: the system's font folders (and `moreFolders`, for tests), our family
// rules, and the rendering snippets found in `snippets`. Null if fontconfig cannot build it.
// The caller owns the configuration (FcConfigDestroy).
FcConfig* create(const QString& snippets = SystemSnippets, const QStringList& moreFolders = {});

// Makes our configuration fontconfig's current one, before anything else asks fontconfig for
// anything; where it cannot be built, fontconfig reads the system's as it always does. The
// toolkit's font database frees it when the application ends.
void install();

} // namespace FontConfiguration
