// The program's way to its sound engine: the library beside the executable, loaded when
// the first window is on screen rather than before the first line of main. Its libraries
// (FluidSynth, SDL, mpg123 and some forty they bring along) took a fifth of the time to
// the splash window.

#include "engineloader.h"
#include "contentpaths.h"
#include "player.h"

#include <QFile>

#include <dlfcn.h>

#include <cstdio>
#include <future>

namespace sound {

namespace {

using Entry = Player* (*)(Mixer*);

constexpr char EngineFile[] = "/engine/libtonivers2-sound.so";

Entry load(const QByteArray& file)
{
    void* engine = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    auto entry = engine ? reinterpret_cast<Entry>(dlsym(engine, "tonivers2_sound_player")) : nullptr;
    if (!entry) {
        // No sound, as on a machine without a sound card; the reason goes to the log.
        std::fprintf(stderr, "tonivers2: no sound: %s\n", dlerror());
        std::fflush(stderr);
    }
    return entry;
}

std::shared_future<Entry>& loading()
{
    static std::shared_future<Entry> future;
    return future;
}

} // namespace

void loadEngineInBackground()
{
    if (loading().valid())
        return;
    const QByteArray file = QFile::encodeName(ContentPaths::programFolder() + QLatin1String(EngineFile));
    loading() = std::async(std::launch::async, load, file).share();
}

Player* newPlayer(Mixer* mixer)
{
    loadEngineInBackground();
    const Entry entry = loading().get();
    return entry ? entry(mixer) : nullptr;
}

} // namespace sound
