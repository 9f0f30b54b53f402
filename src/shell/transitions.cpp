#include "transitions.h"

#include "contentpaths.h"
#include "mediaplayer.h"
#include "muziek.h"

namespace Muziek {

void WisselMuziek()
{
    WisselMuziek(start().txtMuziek->text(), start().MediaPlayer1->player());
}

void SetAchtergrond(const QString& relative)
{
    start().MediaPlayer1->player().setFileName(ContentPaths::join(ContentPaths::mediaBase(), relative));
}

void SpeelEffect(const QString& relative)
{
    sound::MediaPlayer& effect = start().MediaPlayer2->player();
    effect.stop();
    effect.setFileName(ContentPaths::join(ContentPaths::mediaBase(), relative));
    effect.play();
}

void StopEffect()
{
    start().MediaPlayer2->player().stop();
}

} // namespace Muziek
