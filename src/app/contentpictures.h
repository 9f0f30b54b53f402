#pragma once

#include <QList>
#include <QString>

class Image;

// The pictures a screen reads from a folder under the picture base every time it loads, so
// a replaced file shows at once.
namespace ContentPictures {

struct Shown {
    Image* image;
    QString name; // "\partit01.gif"
};

// Reads every picture from `folder` ("\Beeld2") and puts it into its image. A picture that
// cannot be read ends the run, naming the first such file in the list's order; no image is
// changed then.
void load(const QString& folder, const QList<Shown>& pictures);

} // namespace ContentPictures
