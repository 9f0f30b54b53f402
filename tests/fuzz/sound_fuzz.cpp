// The MIDI and MP3 path over any bytes, as a player meets a file: set the file name, play two
// passes, render, stop. A file that begins like MIDI is named .mid, any other .mp3. The mixer
// runs at 22.05 kHz so that the MP3 resampler is part of it.
#include "mediaplayer.h"
#include "mixer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

sound::Mixer* mixer = nullptr;
sound::MediaPlayer* player = nullptr;
QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    mixer = new sound::Mixer(22050);
    player = new sound::MediaPlayer(*mixer);
    player->setPlayCount(2);
    folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/sound_fuzz-XXXXXX"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const bool midi = size >= 4 && std::memcmp(data, "MThd", 4) == 0;
    const QString path = folder->filePath(midi ? QStringLiteral("input.mid") : QStringLiteral("input.mp3"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    player->setFileName(path);
    player->play();
    static float out[2 * 1024];
    for (int block = 0; block < 8; ++block)
        mixer->render(out, 1024);
    player->stop();
    mixer->render(out, 1024);
    for (float v : out)
        if (v != 0.0f)
            std::abort(); // stop silences at once
    return 0;
}
