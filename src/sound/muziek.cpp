#include "muziek.h"

#include "contentpaths.h"
#include "frmstart.h"
#include "mediaplayer.h"

namespace Muziek {

namespace {

sound::MediaPlayer& background()
{
    return start().MediaPlayer1->player();
}

sound::MediaPlayer& effect()
{
    return start().MediaPlayer2->player();
}

QString media(const QString& relative)
{
    return ContentPaths::join(ContentPaths::mediaBase(), relative);
}

} // namespace

void StartMuziek(sound::MediaPlayer& player)
{
    const QString path = media(QStringLiteral("\\Geluid\\radetsky.mid"));
    if (ContentPaths::storedFileName(path) != QLatin1String("radetsky.mid"))
        return;
    player.setFileName(path);
    player.play();
}

void WisselMuziek()
{
    if (start().txtMuziek->text() == QLatin1String("1")) {
        const int state = background().playState();
        if (state == sound::MediaPlayer::Playing)
            background().stop();
        else if (state == sound::MediaPlayer::Stopped)
            background().play();
        return;
    }
    background().stop();
}

// Not the toggle: music stopped in the word list or by the end of its passes would start
// under the metronome and stop on the way out. The way in only silences; the way out
// restores what was there before it.
void StilOmTeLuisteren()
{
    start().silencedForListening = background().playState() == sound::MediaPlayer::Playing;
    if (start().silencedForListening)
        background().stop();
}

void NaHetLuisteren()
{
    if (start().silencedForListening && background().playState() == sound::MediaPlayer::Stopped)
        background().play();
    start().silencedForListening = false;
}

void SetAchtergrond(const QString& relative)
{
    background().setFileName(media(relative));
}

void SpeelEffect(const QString& relative)
{
    StopEffect();
    SetEffect(relative);
    PlayEffect();
}

void StopEffect()
{
    effect().stop();
}

void SetEffect(const QString& relative)
{
    effect().setFileName(media(relative));
}

void PlayEffect()
{
    effect().play();
}

} // namespace Muziek
