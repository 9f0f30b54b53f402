#include "mediaplayer.h"
#include "mixer.h"
#include "midifiles.h"
#include "soundfont.h"
#include "voice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using sound::MediaPlayer;
using sound::Mixer;

namespace {

// Not the files' own 44.1 kHz, so MP3 resampling is always part of what is tested.
constexpr int Rate = 48000;
constexpr int Block = 480; // 10 ms

QString fixture(const char* name)
{
    return QStringLiteral(SOUND_FIXTURES "/") + QLatin1String(name);
}

std::vector<float> render(Mixer& mixer, double seconds)
{
    std::vector<float> out(std::size_t(seconds * Rate) * 2);
    for (std::size_t at = 0; at < out.size(); at += Block * 2)
        mixer.render(out.data() + at, int(std::min<std::size_t>(Block, (out.size() - at) / 2)));
    return out;
}

double rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    to = std::min(to, s.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

double peak(const std::vector<float>& s)
{
    double p = 0;
    for (float v : s)
        p = std::max(p, double(std::fabs(v)));
    return p;
}

// What the code under test writes to standard error while this lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile())
    {
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture()
    {
        restore();
        std::fclose(file_);
    }
    QByteArray take()
    {
        restore();
        QByteArray text;
        std::rewind(file_);
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;)
            text.append(buf, qsizetype(n));
        return text;
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_ = -1;
};

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void playCountGivesPasses_data();
    void playCountGivesPasses();
    void volumeIsInHundredthsOfDecibel_data();
    void volumeIsInHundredthsOfDecibel();
    void newFileNameSilencesAtOnce_data();
    void newFileNameSilencesAtOnce();
    void stopAndPlayRestart_data();
    void stopAndPlayRestart();
    void twoPlayersMix();
    void playsAcrossTheGenerationWrap();
    void destroyingSilences();
    void brokenFilesAreSilent_data();
    void brokenFilesAreSilent();
    void damagedCopiesNeverCrash();
    void strangeMidiFilesAreBounded_data();
    void strangeMidiFilesAreBounded();
    void unusableSoundFontFallsBack_data();
    void unusableSoundFontFallsBack();
};

void TestSound::playCountGivesPasses_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("request"); // frames the device asks for at a time
    QTest::newRow("midi") << fixture("beep.mid") << Rate << Block;
    QTest::newRow("midi, asked for 4096 frames at a time") << fixture("beep.mid") << Rate << 4096;
    QTest::newRow("midi, asked for 37 frames at a time") << fixture("beep.mid") << Rate << 37;
    QTest::newRow("mp3, resampled") << fixture("beep.mp3") << Rate << Block;
    QTest::newRow("mp3 at its own 32 kHz") << fixture("beep.mp3") << 32000 << Block;
}

// Each fixture is 0.5 s: a tone at its start, then silence. Ten passes are ten tones in
// 5 s, playing all along, and then the player stops by itself with the file still loaded;
// the end is seen in the request it falls in, however much the device asks for at a time.
void TestSound::playCountGivesPasses()
{
    QFETCH(QString, file);
    QFETCH(int, rate);
    QFETCH(int, request);
    Mixer mixer(rate);
    MediaPlayer player(mixer);
    player.setPlayCount(10);
    player.setFileName(file);
    player.play();

    std::vector<float> out;
    int requests = 0;
    for (bool over = false; !over && out.size() < std::size_t(7 * rate * 2);) {
        std::vector<float> block(request * 2);
        mixer.render(block.data(), request);
        out.insert(out.end(), block.begin(), block.end());
        ++requests;
        over = player.playState() != MediaPlayer::Playing;
    }
    QCOMPARE(player.playState(), MediaPlayer::Stopped);
    const double seconds = requests * double(request) / rate;
    QVERIFY2(seconds >= 5.0 - 0.03 && seconds < 5.0 + 0.03 + double(request) / rate, qPrintable(QString::number(seconds)));

    // Count the tones: windows of 10 ms, loud above a quarter of the peak, quiet below 5 %.
    const double top = peak(out);
    QVERIFY(top > 0.01);
    int onsets = 0;
    bool loud = false;
    for (std::size_t at = 0; at + Block * 2 <= out.size(); at += Block * 2) {
        const double level = rms(out, at, at + Block * 2) * std::sqrt(2.0);
        if (!loud && level > top / 4) {
            loud = true;
            ++onsets;
        } else if (loud && level < top / 20) {
            loud = false;
        }
    }
    QCOMPARE(onsets, 10);

    // The file is still loaded: play starts it again.
    player.play();
    QCOMPARE(player.playState(), MediaPlayer::Playing);
    std::vector<float> again(Block * 2 * 20);
    for (std::size_t at = 0; at < again.size(); at += Block * 2)
        mixer.render(again.data() + at, Block);
    QVERIFY(rms(again) > 0.001);
}

void TestSound::volumeIsInHundredthsOfDecibel_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("midi") << fixture("trio.mid");
    QTest::newRow("mp3") << fixture("beep.mp3");
}

void TestSound::volumeIsInHundredthsOfDecibel()
{
    QFETCH(QString, file);
    double level[2];
    const int volumes[2] = {0, -200};
    for (int i = 0; i < 2; ++i) {
        Mixer mixer(Rate);
        MediaPlayer player(mixer);
        player.setVolume(volumes[i]);
        player.setFileName(file);
        player.play();
        level[i] = rms(render(mixer, 1.0));
    }
    QVERIFY(level[0] > 0.001);
    const double ratio = level[1] / level[0];
    QVERIFY2(std::fabs(ratio - 0.794) <= 0.01, qPrintable(QString::number(ratio)));
}

void TestSound::newFileNameSilencesAtOnce_data()
{
    QTest::addColumn<QString>("playing");
    QTest::addColumn<QString>("next");
    QTest::newRow("midi, then mp3") << fixture("trio.mid") << fixture("beep.mp3");
    QTest::newRow("mp3, then midi") << fixture("beep.mp3") << fixture("beep.mid");
    QTest::newRow("midi, then the same midi") << fixture("trio.mid") << fixture("trio.mid");
    QTest::newRow("mp3, then a missing file") << fixture("beep.mp3") << fixture("missing.mp3");
}

void TestSound::newFileNameSilencesAtOnce()
{
    QFETCH(QString, playing);
    QFETCH(QString, next);
    Mixer mixer(Rate);
    MediaPlayer player(mixer);
    player.setPlayCount(10);
    player.setFileName(playing);
    player.play();
    QVERIFY(rms(render(mixer, 0.1)) > 0.001);

    player.setFileName(next);
    QVERIFY(player.playState() != MediaPlayer::Playing);
    if (QFile::exists(next))
        QCOMPARE(player.playState(), MediaPlayer::Stopped);
    QCOMPARE(peak(render(mixer, 0.5)), 0.0);

    // A play right after the file name starts the new file.
    player.setFileName(next);
    player.play();
    if (QFile::exists(next)) {
        QCOMPARE(player.playState(), MediaPlayer::Playing);
        QVERIFY(rms(render(mixer, 0.2)) > 0.001);
    }
}

void TestSound::stopAndPlayRestart_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("midi") << fixture("trio.mid");
    QTest::newRow("mp3") << fixture("beep.mp3");
}

void TestSound::stopAndPlayRestart()
{
    QFETCH(QString, file);
    Mixer mixer(Rate);
    MediaPlayer player(mixer);
    player.stop(); // no file: nothing happens
    QCOMPARE(player.playState(), MediaPlayer::Closed);
    player.setFileName(file);
    player.stop(); // not playing: nothing happens
    QCOMPARE(player.playState(), MediaPlayer::Stopped);

    player.play();
    const std::vector<float> first = render(mixer, 0.15);
    player.stop();
    QCOMPARE(player.playState(), MediaPlayer::Stopped);
    QCOMPARE(peak(render(mixer, 0.3)), 0.0);

    player.play();
    QCOMPARE(player.playState(), MediaPlayer::Playing);
    const std::vector<float> again = render(mixer, 0.15);
    // From the beginning again, not from where it stopped: the same loudness, 10 ms by
    // 10 ms, as the first time (a MIDI file's events start on the synthesizer's own block
    // of 64 frames, so its samples may be that much apart).
    QVERIFY(rms(first) > 0.001);
    for (std::size_t at = 0; at < first.size(); at += Block * 2) {
        const double a = rms(first, at, at + Block * 2), b = rms(again, at, at + Block * 2);
        QVERIFY2(std::fabs(a - b) <= 0.2 * a, qPrintable(QStringLiteral("%1 ms: %2 against %3").arg(at / 96).arg(b).arg(a)));
    }
}

void TestSound::twoPlayersMix()
{
    const QString files[2] = {fixture("trio.mid"), fixture("beep.mp3")};
    std::vector<float> alone[2];
    for (int i = 0; i < 2; ++i) {
        Mixer mixer(Rate);
        MediaPlayer player(mixer);
        player.setVolume(-200 * i);
        player.setFileName(files[i]);
        player.play();
        alone[i] = render(mixer, 0.8);
    }
    Mixer mixer(Rate);
    MediaPlayer background(mixer), effect(mixer);
    background.setFileName(files[0]);
    effect.setFileName(files[1]);
    effect.setVolume(-200);
    background.play();
    effect.play();
    QCOMPARE(background.playState(), MediaPlayer::Playing);
    QCOMPARE(effect.playState(), MediaPlayer::Playing);
    const std::vector<float> both = render(mixer, 0.8);
    double err = 0;
    for (std::size_t i = 0; i < both.size(); ++i)
        err = std::max(err, double(std::fabs(both[i] - alone[0][i] - alone[1][i])));
    QVERIFY(rms(alone[0]) > 0.001 && rms(alone[1]) > 0.001);
    QVERIFY2(err < 1e-5, qPrintable(QString::number(err)));
}

// A player counts its file names in 32 bits and the control word carries fewer of them: after
// 2^24 file names (and again when the count itself wraps) the player's plays still reach its
// file. The voice is driven as a player drives it: new file with a stop, then a play.
void TestSound::playsAcrossTheGenerationWrap()
{
    struct Tone final : sound::Source {
        bool on = false;
        void start(int) override { on = true; }
        void stop() override { on = false; }
        bool render(float* out, int frames) override
        {
            std::fill(out, out + 2 * frames, on ? 0.5f : 0.0f);
            return false;
        }
        bool active() const override { return on; }
    };
    Mixer mixer(Rate);
    sound::Voice* voice = mixer.attach();
    std::uint64_t seq = 0;
    std::vector<float> out(Block * 2);
    for (const std::uint32_t gen : {0xFFFFFEu, 0xFFFFFFu, 0x1000000u, 0x1000001u, 0xFFFFFFFFu, 0u, 1u}) {
        auto* tone = new Tone;
        tone->gen = gen;
        delete voice->pending.exchange(tone);
        voice->control.store(sound::Control{++seq, gen, false}.pack());
        mixer.render(out.data(), Block);
        voice->control.store(sound::Control{++seq, gen, true}.pack());
        mixer.render(out.data(), Block);
        QVERIFY2(peak(out) == 0.5, qPrintable(QStringLiteral("generation %1").arg(gen, 0, 16)));
        mixer.collect();
    }
    mixer.detach(voice);
}

void TestSound::destroyingSilences()
{
    Mixer mixer(Rate);
    auto player = std::make_unique<MediaPlayer>(mixer);
    player->setFileName(fixture("beep.mid"));
    player->play();
    QVERIFY(rms(render(mixer, 0.1)) > 0.001);
    player.reset();
    QCOMPARE(peak(render(mixer, 0.2)), 0.0);
}

void TestSound::brokenFilesAreSilent_data()
{
    QTest::addColumn<QString>("file");
    for (const char* name : {"missing.mid", "missing.mp3", "empty.mid", "empty.mp3", "garbage.mid",
                             "garbage.mp3", "truncated.mid", "truncated.mp3"})
        QTest::newRow(name) << fixture(name);
    QTest::newRow("a folder") << QStringLiteral(SOUND_FIXTURES);
    QTest::newRow("mp3 named .mid") << QStringLiteral("beep-mp3.mid");
}

// Set, play, render: nothing is heard, the player does not play, and nothing waits.
void TestSound::brokenFilesAreSilent()
{
    QFETCH(QString, file);
    QTemporaryDir scratch;
    if (QFileInfo(file).isRelative()) {
        QVERIFY(QFile::copy(fixture("beep.mp3"), scratch.filePath(file)));
        file = scratch.filePath(file);
    }
    Mixer mixer(Rate);
    MediaPlayer player(mixer);
    player.setPlayCount(10);
    player.setFileName(file);
    player.play();
    QVERIFY(player.playState() != MediaPlayer::Playing);
    QCOMPARE(peak(render(mixer, 1.0)), 0.0);
    QVERIFY(player.playState() != MediaPlayer::Playing);
    player.stop();
    QVERIFY(player.playState() != MediaPlayer::Playing);
}

// Copies of the good files, cut off or with bytes overwritten: whatever each one does, the
// player answers, renders and ends up in one of its states.
void TestSound::damagedCopiesNeverCrash()
{
    QTemporaryDir scratch;
    std::mt19937 random(1215);
    Mixer mixer(Rate);
    MediaPlayer player(mixer);
    player.setPlayCount(3);
    for (const char* name : {"beep.mid", "trio.mid", "waltz.mid", "beep.mp3"}) {
        QFile good(fixture(name));
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray bytes = good.readAll();
        for (int copy = 0; copy < 60; ++copy) {
            QByteArray bad = bytes;
            if (copy % 2)
                bad.truncate(int(random() % bytes.size()));
            else
                for (int n = 1 + int(random() % 8); n > 0; --n)
                    bad[int(random() % bad.size())] = char(random());
            const QString path = scratch.filePath(QString::number(copy) + "-" + name);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bad);
            file.close();
            player.stop();
            player.setFileName(path);
            player.play();
            render(mixer, 0.3);
            // Whatever survived of the file, stop silences it.
            player.stop();
            QVERIFY2(player.playState() != MediaPlayer::Playing, qPrintable(path));
            QVERIFY2(peak(render(mixer, 0.05)) == 0.0, qPrintable(path));
        }
    }
}

// Valid MIDI files that would cost too much (the file, its events, its tracks) are silent, and
// one just within the bounds plays.
void TestSound::strangeMidiFilesAreBounded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plays");
    // Two events a note and the end of the track: 48,001 and 50,201 events.
    QTest::newRow("24,000 notes") << manyNotesMidi(24'000) << true;
    QTest::newRow("25,100 notes") << manyNotesMidi(25'100) << false;
    QTest::newRow("a million notes, 8 MB") << manyNotesMidi(1'000'000) << false;

    // One text event of `size` bytes before the first note (its length as four 7-bit groups).
    const auto withText = [](int size) {
        QByteArray file = manyNotesMidi(1000); // a second long
        const char length[4] = {char(0x80 | size >> 21), char(0x80 | (size >> 14 & 0x7F)), char(0x80 | (size >> 7 & 0x7F)),
                                char(size & 0x7F)};
        const QByteArray event = QByteArray("\x00\xFF\x01", 3) + QByteArray(length, 4) + QByteArray(size, 'a');
        file.insert(22, event);
        const quint32 track = quint32(file.size() - 22);
        for (int i = 0; i < 4; ++i)
            file[18 + i] = char(track >> (24 - 8 * i));
        return file;
    };
    QTest::newRow("a text event of 1 kB") << withText(1000) << true;
    QTest::newRow("a text event of 1 MB") << withText(1 << 20) << false;

    // The same track `count` times side by side.
    const auto withTracks = [](int count) {
        QByteArray file = manyNotesMidi(100);
        const QByteArray track = file.mid(14);
        file[9] = 1;
        file[13] = 24; // ticks a quarter note: two seconds long
        file[10] = char(count >> 8);
        file[11] = char(count & 0xFF);
        for (int i = 1; i < count; ++i)
            file += track;
        return file;
    };
    QTest::newRow("128 tracks") << withTracks(128) << true;
    QTest::newRow("129 tracks") << withTracks(129) << false;
}

void TestSound::strangeMidiFilesAreBounded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plays);
    QTemporaryDir scratch;
    QFile file(scratch.filePath(QStringLiteral("strange.mid")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Mixer mixer(Rate);
    MediaPlayer player(mixer);
    player.setFileName(file.fileName());
    player.play();
    const std::vector<float> heard = render(mixer, 0.3);
    QCOMPARE(player.playState() == MediaPlayer::Playing, plays);
    QCOMPARE(peak(heard) > 0.0, plays);
}

void TestSound::unusableSoundFontFallsBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why"); // what standard error says; empty: the setting is used
    QTest::newRow("missing") << "missing" << "no such file";
    QTest::newRow("a folder") << "folder" << "a folder";
    QTest::newRow("empty") << "empty" << "empty";
    QTest::newRow("random bytes") << "random" << "not a SoundFont";
    QTest::newRow("a FIFO") << "fifo" << "not a regular file";
    QTest::newRow("/dev/zero") << "/dev/zero" << "not a regular file";
    QTest::newRow("a link to /dev/zero") << "link" << "not a regular file";
    QTest::newRow("cut off") << "cut" << "cut off";
    QTest::newRow("a SoundFont's header, then garbage") << "header" << "cannot load";
    QTest::newRow("a usable SoundFont") << "good" << "";
}

// A setting that names no usable SoundFont gives way to the default bank: the MIDI music
// still sounds, and standard error names the setting and the reason, once. A FIFO or a
// device is refused without being opened, so nothing waits (a FIFO would block an open).
void TestSound::unusableSoundFontFallsBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QString fallback = sound::defaultSoundFont();
    QVERIFY2(!fallback.isEmpty(), "a General MIDI SoundFont must be installed (scripts/bootstrap)");
    QTemporaryDir dir;
    QString setting = dir.filePath(QStringLiteral("bank.sf2"));
    QFile file(setting);
    std::mt19937 random(31);
    const auto write = [&file](const QByteArray& bytes) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
    };
    QByteArray noise(4096, Qt::Uninitialized);
    for (char& c : noise)
        c = char(random());
    const QByteArray header = QByteArray("RIFF") + QByteArray("\xf8\x0f\0\0", 4) + "sfbk";
    if (kind == QLatin1String("folder"))
        setting = dir.path();
    else if (kind == QLatin1String("empty"))
        write({});
    else if (kind == QLatin1String("random"))
        write(noise);
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(setting).constData(), 0600), 0);
    else if (kind.startsWith(QLatin1Char('/')))
        setting = kind;
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), setting));
    else if (kind == QLatin1String("cut"))
        write(header + noise.left(100));
    else if (kind == QLatin1String("header"))
        write(header + noise.left(4088));
    else if (kind == QLatin1String("good"))
        QVERIFY(QFile::copy(fallback, setting));

    qputenv("TONIVERS_SOUNDFONT", QFile::encodeName(setting));
    StderrCapture errors;
    const QString chosen = sound::soundFontPath();
    sound::soundFontPath();
    double loudest = 0;
    {
        Mixer mixer(Rate);
        MediaPlayer player(mixer);
        player.setFileName(fixture("beep.mid"));
        player.play();
        loudest = peak(render(mixer, 0.5));
    }
    const QByteArray said = errors.take();
    qunsetenv("TONIVERS_SOUNDFONT");

    QVERIFY2(loudest > 0.01, "the MIDI music sounds");
    QCOMPARE(chosen, why.isEmpty() || kind == QLatin1String("header") ? setting : fallback);
    QCOMPARE(said.count("TONIVERS_SOUNDFONT"), why.isEmpty() ? 0 : 1);
    if (!why.isEmpty()) {
        QVERIFY2(said.contains(QFile::encodeName(setting)) && said.contains(why.toUtf8()), said.constData());
        QVERIFY2(said.contains(QFile::encodeName(fallback)), said.constData());
    }
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
