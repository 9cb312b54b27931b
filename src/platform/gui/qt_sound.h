// Sound output through Qt Multimedia. Without an audio output it stays silent: a sound effect
// there would report "playing" for ever. A waiting play never waits longer than the sound
// lasts plus a little, whatever the device does.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "platform/sound_output.h"

class QSoundEffect;

namespace kst {

class QtSoundOutput final : public QObject, public SoundOutput {
    Q_OBJECT
  public:
    explicit QtSoundOutput(QObject* parent = nullptr);
    ~QtSoundOutput() override;

    void play(const std::string& path, SoundMode mode) override;
    void stop() override;

    // True when the system offers an audio output to play on.
    static bool audioAvailable();
    // How long the wave file plays, in milliseconds; -1 when it is no wave file we can read.
    static int waveDurationMs(const QString& path);

  private:
    QSoundEffect* effectFor(const QString& path);
    void waitForEnd(QSoundEffect* effect, const QString& path);

    std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    QSoundEffect* current = nullptr;
};

} // namespace kst
