#include "muziek.h"

#include "contentpaths.h"
#include "mediaplayer.h"

namespace Muziek {

void StartMuziek(sound::MediaPlayer& background)
{
    const QString path = ContentPaths::join(ContentPaths::mediaBase(), QStringLiteral("\\Geluid") + QStringLiteral("\\radetsky.mid"));
    if (ContentPaths::storedFileName(path) != QLatin1String("radetsky.mid"))
        return;
    background.setFileName(ContentPaths::join(ContentPaths::mediaBase(), QStringLiteral("\\Geluid") + QStringLiteral("\\radetsky.mid")));
    background.play();
}

void WisselMuziek(const QString& txtMuziek, sound::MediaPlayer& background)
{
    if (txtMuziek == QLatin1String("1")) {
        const int state = background.playState();
        if (state == sound::MediaPlayer::Playing)
            background.stop();
        else if (state == sound::MediaPlayer::Stopped)
            background.play();
        return;
    }
    background.stop();
}

} // namespace Muziek
