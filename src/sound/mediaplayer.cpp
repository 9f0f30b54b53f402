#include "mediaplayer.h"

#include <QFileInfo>

// Interim player: keeps the states exactly, renders no sound yet.
namespace sound {

struct MediaPlayer::Impl {
    QString file;
    int state = Closed;
};

MediaPlayer::MediaPlayer() : d(std::make_unique<Impl>()) {}
MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::setFileName(const QString& path)
{
    d->file = path;
    d->state = QFileInfo(path).isFile() ? Stopped : Closed;
}
void MediaPlayer::play()
{
    if (d->state == Stopped)
        d->state = Playing;
}
void MediaPlayer::stop()
{
    if (d->state == Playing)
        d->state = Stopped;
}
int MediaPlayer::playState() const { return d->state; }
void MediaPlayer::setPlayCount(int) {}
void MediaPlayer::setVolume(int) {}
void MediaPlayer::setAutoStart(bool) {}
void MediaPlayer::setAutoRewind(bool) {}

} // namespace sound
