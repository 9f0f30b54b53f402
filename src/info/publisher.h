#pragma once

#include <QString>

// The publisher's addresses: settings of the installation, fixed when the program is built
// (TONIVERS_PUBLISHER_EMAIL and TONIVERS_PUBLISHER_WEBSITE), never read at run time.
namespace Publisher {

QString email();
QString website();

} // namespace Publisher
