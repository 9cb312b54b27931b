// Sound output to the sound server: never hangs, silent without a server, plays in real time
// where one answers.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/gui/pulse_sound.h"
#include "platform/wave_file.h"

using namespace kst;

namespace {

const std::string kWon = KESTROVA_PROGRAM_DIR "/SOUNDS/Won.wav";
const std::string kShuffle = KESTROVA_PROGRAM_DIR "/SOUNDS/Shuffle.wav";

} // namespace

class PulseSoundTest : public QObject {
    Q_OBJECT
  private slots:
    void everyModeReturnsInGoodTime() {
        // Whether or not this machine has a sound server, a waiting play ends within the
        // sound's length and a margin, a loop is stopped at once, and junk plays nothing.
        QTemporaryDir dir;
        QFile junk(dir.filePath("junk.wav"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("RIFF....WAVEdata");
        junk.close();
        QElapsedTimer t;
        t.start();
        {
            PulseSoundOutput out;
            out.play(kWon, SoundMode::Wait);
            QVERIFY(t.elapsed() < 10000);
            out.play(kShuffle, SoundMode::Loop);
            out.stop();
            out.play("", SoundMode::Async);
            out.play("/nonexistent/sound.wav", SoundMode::Wait);
            out.play(KESTROVA_PROGRAM_DIR "/KST.RGF", SoundMode::Wait);
            out.play(junk.fileName().toStdString(), SoundMode::Wait);
            out.play(kShuffle, SoundMode::Loop);
        }
        QVERIFY(t.elapsed() < 12000);
    }

    void withoutAServerPlaysAreSilentAndQuick() {
        // An address where no server listens stands for a machine without sound.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        QElapsedTimer t;
        t.start();
        {
            PulseSoundOutput out;
            for (int i = 0; i < 3; ++i)
                out.play(kWon, SoundMode::Wait);
            out.play(kShuffle, SoundMode::Loop);
        }
        qunsetenv("PULSE_SERVER");
        // No wait for a sound nobody hears.
        QVERIFY2(t.elapsed() < fnWaveDurationMs(kWon), qPrintable(QString::number(t.elapsed())));
    }

    void playsInRealTimeWhereAServerAnswers() {
        if (!PulseSoundOutput::serverAnswers()) QSKIP("no sound server on this machine");
        const int length = fnWaveDurationMs(kWon);
        QElapsedTimer t;
        t.start();
        {
            PulseSoundOutput out;
            out.play(kWon, SoundMode::Wait);
            // The wait lasted while the server played the sound, and ended by the limit even
            // where the server plays slower than real time (a null sink under load does).
            QVERIFY2(t.elapsed() >= length - 50 && t.elapsed() < length + 600,
                     qPrintable(QString::number(t.elapsed())));
            // A loop plays past its sound's end until stopped...
            out.play(kShuffle, SoundMode::Loop);
            QTest::qWait(fnWaveDurationMs(kShuffle) + 200);
            t.restart();
        }
        // ... and its thread lets go of the server promptly.
        QVERIFY2(t.elapsed() < 200, qPrintable(QString::number(t.elapsed())));
    }
};

QTEST_MAIN(PulseSoundTest)
#include "pulse_sound_guitest.moc"
