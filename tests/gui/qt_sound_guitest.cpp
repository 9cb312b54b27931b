// Qt sound output: never hangs, silent without a device, reads wave lengths.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/gui/qt_sound.h"

using namespace kst;

class QtSoundTest : public QObject {
    Q_OBJECT
  private slots:
    void waveLengthsFromTheHeader() {
        const QString sounds = KESTROVA_PROGRAM_DIR "/SOUNDS/";
        const int won = QtSoundOutput::waveDurationMs(sounds + "Won.wav");
        QVERIFY(won > 1000 && won < 3000);
        QVERIFY(QtSoundOutput::waveDurationMs(sounds + "Stock.wav") < 200);
        QTemporaryDir dir;
        QFile junk(dir.filePath("junk.wav"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("RIFF....WAVEdata");
        junk.close();
        QCOMPARE(QtSoundOutput::waveDurationMs(junk.fileName()), -1);
        QCOMPARE(QtSoundOutput::waveDurationMs(dir.filePath("none.wav")), -1);
    }

    void everyModeReturnsInGoodTime() {
        // Whether or not this machine has an audio device, a waiting play ends within the
        // sound's length and a margin, and a loop is stopped at once.
        QtSoundOutput out;
        const std::string won = KESTROVA_PROGRAM_DIR "/SOUNDS/Won.wav";
        QElapsedTimer t;
        t.start();
        out.play(won, SoundMode::Wait);
        QVERIFY(t.elapsed() < 10000);
        out.play(KESTROVA_PROGRAM_DIR "/SOUNDS/Shuffle.wav", SoundMode::Loop);
        out.stop();
        out.play("", SoundMode::Async);
        out.play("/nonexistent/sound.wav", SoundMode::Wait);
        out.play(KESTROVA_PROGRAM_DIR "/KST.RGF", SoundMode::Wait);
        QVERIFY(t.elapsed() < 12000);
    }
};

QTEST_MAIN(QtSoundTest)
#include "qt_sound_guitest.moc"
