#include "publisher.h"

// The build gives this file alone the two addresses, as UTF-8 string literals in a header it
// makes, so another address rebuilds one file.
#include "publishersettings.h"

namespace Publisher {

QString email()
{
    return QString::fromUtf8(TONIVERS_PUBLISHER_EMAIL);
}

QString website()
{
    return QString::fromUtf8(TONIVERS_PUBLISHER_WEBSITE);
}

} // namespace Publisher
