#include "mediaplayer.h"

#include "player.h"

namespace sound {

namespace {

// Stands in when the sound engine cannot be loaded: every file is one that cannot be
// played, so the program goes on silently, as it does with damaged sound files.
class NoSound final : public Player {
public:
    void setFileName(const QString&) override {}
    void play() override {}
    void stop() override {}
    int playState() override { return MediaPlayer::Closed; }
    void setPlayCount(int) override {}
    void setVolume(int) override {}
    void setAutoStart(bool) override {}
    std::int64_t firstSoundNs() override { return 0; }
};

Player* orSilence(Player* player)
{
    return player ? player : new NoSound;
}

} // namespace

// The settings as given, for reading back; the engine's player does the rest.
struct MediaPlayer::Impl {
    std::unique_ptr<Player> player;
    QString fileName;
    int passes = 1;
    int volume = 0;
    bool autoStart = false;
    bool autoRewind = false;
};

MediaPlayer::MediaPlayer() : d(new Impl{std::unique_ptr<Player>(orSilence(newPlayer(nullptr)))}) {}

MediaPlayer::MediaPlayer(Mixer& mixer) : d(new Impl{std::unique_ptr<Player>(orSilence(newPlayer(&mixer)))}) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::setFileName(const QString& path)
{
    d->fileName = path;
    d->player->setFileName(path);
}

void MediaPlayer::play() { d->player->play(); }
void MediaPlayer::stop() { d->player->stop(); }
int MediaPlayer::playState() const { return d->player->playState(); }

void MediaPlayer::setPlayCount(int passes)
{
    d->passes = passes;
    d->player->setPlayCount(passes);
}

void MediaPlayer::setVolume(int hundredthsOfDecibel)
{
    d->volume = hundredthsOfDecibel;
    d->player->setVolume(hundredthsOfDecibel);
}

void MediaPlayer::setAutoStart(bool on)
{
    d->autoStart = on;
    d->player->setAutoStart(on);
}

// Where a stopped piece goes on is ours to choose: it always starts again from its
// beginning, so the setting changes nothing audible.
void MediaPlayer::setAutoRewind(bool on) { d->autoRewind = on; }

QString MediaPlayer::fileName() const { return d->fileName; }
int MediaPlayer::playCount() const { return d->passes; }
int MediaPlayer::volume() const { return d->volume; }
bool MediaPlayer::autoStart() const { return d->autoStart; }
bool MediaPlayer::autoRewind() const { return d->autoRewind; }
std::int64_t MediaPlayer::firstSoundNs() const { return d->player->firstSoundNs(); }

} // namespace sound
