// The players on the real SDL device path. Run twice by ctest: with a driver that does not
// exist (the program must fall back to SDL's dummy driver and behave as with sound) and with
// SDL's disk driver (what the device is handed is recorded and read back here).

#include "mediaplayer.h"
#include "mixer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using sound::MediaPlayer;
using sound::Mixer;

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(SOUND_FIXTURES "/") + QLatin1String(name);
}

} // namespace

class TestSoundDevice : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    bool recording = false;

private slots:
    void initTestCase()
    {
        recording = qgetenv("SDL_AUDIODRIVER") == "disk";
        if (recording)
            qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(scratch.filePath("device.raw")));
    }

    // Play runs on by itself in real time and the states follow: playing, then stopped after
    // the last pass, on any machine, with or without a sound card.
    void statesAdvanceInRealTime()
    {
        MediaPlayer effect;
        QCOMPARE(QByteArray(Mixer::device().driverName()), recording ? QByteArray("disk") : QByteArray("dummy"));
        for (const char* name : {"beep.mp3", "beep.mid"}) {
            effect.stop();
            effect.setPlayCount(2);
            effect.setFileName(fixture(name));
            effect.play();
            QCOMPARE(effect.playState(), MediaPlayer::Playing);
            QTRY_VERIFY_WITH_TIMEOUT(effect.firstSoundNs() != 0, 2000);
            QTRY_COMPARE_WITH_TIMEOUT(effect.playState(), MediaPlayer::Stopped, 10000);
        }
    }

    void deviceWasHandedTheSound()
    {
        if (!recording)
            QSKIP("only the disk driver records what the device is handed");
        QFile raw(scratch.filePath("device.raw"));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        const qsizetype count = bytes.size() / qsizetype(sizeof(float));
        double sum = 0;
        for (qsizetype i = 0; i < count; ++i)
            sum += double(samples[i]) * samples[i];
        // Two passes of two files of 0.5 s each, at 44.1 kHz in stereo.
        QVERIFY2(count >= 2 * 44100 * 2, qPrintable(QString::number(count)));
        QVERIFY(std::sqrt(sum / double(count)) > 0.001);
    }
};

QTEST_GUILESS_MAIN(TestSoundDevice)
#include "tst_sound_device.moc"
