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
    StopEffect();
    SetEffect(relative);
    PlayEffect();
}

void StopEffect()
{
    start().MediaPlayer2->player().stop();
}

void SetEffect(const QString& relative)
{
    start().MediaPlayer2->player().setFileName(ContentPaths::join(ContentPaths::mediaBase(), relative));
}

void PlayEffect()
{
    start().MediaPlayer2->player().play();
}

} // namespace Muziek
