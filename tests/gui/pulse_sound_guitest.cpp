// Sound output to the sound server: never hangs, silent without a server, plays in real time
// where one answers, one sound at a time over one connection.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/gui/pulse_sound.h"
#include "platform/wave_file.h"
#include "support/gui/pulse_watch.h"

using namespace kst;

namespace {

const std::string kWon = KESTROVA_PROGRAM_DIR "/SOUNDS/Won.wav";
const std::string kShuffle = KESTROVA_PROGRAM_DIR "/SOUNDS/Shuffle.wav";
const std::string kAutoplay = KESTROVA_PROGRAM_DIR "/SOUNDS/Autoplay.wav";
// Long enough for a sound to start and end on any sink, a null sink's blocks of two seconds too.
constexpr int kSinkBlockMs = 10000;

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
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        QElapsedTimer t;
        t.start();
        {
            PulseSoundOutput out;
            for (int i = 0; i < 3; ++i)
                out.play(kWon, SoundMode::Wait);
            out.play(kShuffle, SoundMode::Loop);
        }
        if (server.isEmpty())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", server);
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
        // ... and the output lets go of the server promptly.
        QVERIFY2(t.elapsed() < 200, qPrintable(QString::number(t.elapsed())));
    }

    void soundsReplaceEachOtherOnOneStreamOfOneConnection() {
        test::PulseWatch watch;
        if (!watch.watching()) QSKIP("no sound server on this machine");
        std::atomic<int> started{0};
        {
            PulseSoundOutput out;
            out.setProgressHook([&](SoundProgress p) { started += p == SoundProgress::Started; });
            // A card home every 20 ms, each with its sound, as automatic play finishes a game.
            for (int i = 0; i < 40; ++i) {
                out.play(kAutoplay, SoundMode::Async);
                QTest::qWait(20);
            }
            // The last of them plays; a null sink starts it only with its next block of two
            // seconds, and ends it up to two seconds after it has played.
            QTRY_VERIFY_WITH_TIMEOUT(started > 0, kSinkBlockMs);
            // Sounds asked for faster than the server answers: each replaced one is closed
            // all the same, and the last plays to its end.
            for (int i = 0; i < 10; ++i)
                out.play(i % 2 ? kAutoplay : kWon, SoundMode::Async);
            QTRY_COMPARE(watch.streams(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(watch.streams(), 0, kSinkBlockMs);
            // A loop goes on past its sound's length until it is stopped.
            out.play(kShuffle, SoundMode::Loop);
            QTest::qWait(fnWaveDurationMs(kShuffle) + 200);
            QCOMPARE(watch.streams(), 1);
            out.stop();
            QTRY_COMPARE(watch.streams(), 0);
            // A file that plays nothing silences the sound that plays.
            out.play(kWon, SoundMode::Async);
            QTRY_COMPARE(watch.streams(), 1);
            out.play("/nonexistent/sound.wav", SoundMode::Async);
            QTRY_COMPARE(watch.streams(), 0);
            // A sound that ends by itself closes its stream.
            out.play(kAutoplay, SoundMode::Wait);
            QTRY_COMPARE_WITH_TIMEOUT(watch.streams(), 0, kSinkBlockMs);
        }
        // The server removes a replaced stream before it opens the next: never two at once.
        QCOMPARE(watch.mostStreams(), 1);
        QCOMPARE(watch.clientsConnected(), 1);
    }
};

QTEST_MAIN(PulseSoundTest)
#include "pulse_sound_guitest.moc"
