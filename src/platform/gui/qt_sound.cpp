#include "platform/gui/qt_sound.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace kst {

namespace {

// The longest a waiting play may hold the program, whatever the file says.
constexpr int kLongestWaitMs = 10000;
// Time for the device to start and finish beyond the sound's own length.
constexpr int kWaitMarginMs = 400;

uint32_t le32(const QByteArray& b, qsizetype at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

} // namespace

QtSoundOutput::QtSoundOutput(QObject* parent) : QObject(parent) {}

QtSoundOutput::~QtSoundOutput() {
    if (current) current->stop();
}

bool QtSoundOutput::audioAvailable() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

int QtSoundOutput::waveDurationMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray b = f.read(1 << 16);
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return -1;
    uint32_t byteRate = 0;
    // Walk the chunks for the format's byte rate and the data's length.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const uint32_t len = le32(b, at + 4);
        if (id == "fmt " && at + 16 <= b.size()) byteRate = le32(b, at + 16);
        if (id == "data") {
            if (byteRate == 0) return -1;
            const uint32_t bytes = std::min<uint32_t>(len, uint32_t(f.size() - (at + 8)));
            return int(uint64_t(bytes) * 1000 / byteRate);
        }
        at += 8 + qsizetype(len) + (len & 1);
    }
    return -1;
}

QSoundEffect* QtSoundOutput::effectFor(const QString& path) {
    auto it = effects.find(path);
    if (it != effects.end()) return it->second.get();
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(path));
    return effects.emplace(path, std::move(effect)).first->second.get();
}

void QtSoundOutput::play(const std::string& path, SoundMode mode) {
    stop();
    if (path.empty() || !audioAvailable()) return;
    const QString file = QString::fromLocal8Bit(path.c_str());
    if (waveDurationMs(file) < 0) return; // not a wave file: plays nothing
    current = effectFor(file);
    current->setLoopCount(mode == SoundMode::Loop ? QSoundEffect::Infinite : 1);
    current->play();
    if (mode == SoundMode::Wait) waitForEnd(current, file);
}

void QtSoundOutput::waitForEnd(QSoundEffect* effect, const QString& path) {
    const int limit = std::min(kLongestWaitMs, waveDurationMs(path) + kWaitMarginMs);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool started = effect->isPlaying();
    connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (effect->isPlaying())
            started = true;
        else if (started)
            loop.quit();
    });
    connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect->status() == QSoundEffect::Error) loop.quit();
    });
    deadline.start(limit);
    // Paint events go on; the player's input waits until the sound is over.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtSoundOutput::stop() {
    if (current) current->stop();
    current = nullptr;
}

} // namespace kst
