#include "contentpictures.h"

#include "contentpaths.h"
#include "controls.h"

namespace ContentPictures {

void load(const QString& folder, const QList<Shown>& pictures)
{
    QStringList paths;
    for (const Shown& p : pictures)
        paths << ContentPaths::picture(folder, p.name);
    const QList<Picture> read = Picture::loadAll(paths);
    for (qsizetype i = 0; i < read.size(); ++i)
        pictures[i].image->setPicture(read[i]);
}

} // namespace ContentPictures
