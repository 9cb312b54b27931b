// A program folder for a window test: a temporary folder holding links to the built program's
// card-image library, pictures, sounds and game file, so that the window finds what it reads
// while everything it writes stays in the temporary folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace kst::test {

class ProgramFolder {
  public:
    ProgramFolder() {
        const QDir built(QStringLiteral(KESTROVA_PROGRAM_DIR));
        for (const char* name : {"KST.RGF", "Images", "SOUNDS", "GAMES.DAT", "Demos"})
            if (built.exists(name)) QFile::link(built.absoluteFilePath(name), dir_.filePath(name));
    }
    // The folder with its trailing "/".
    std::string path() const { return dir_.path().toStdString() + "/"; }
    std::string file(const char* relative) const { return path() + relative; }
    QString qfile(const char* relative) const { return dir_.filePath(relative); }

  private:
    QTemporaryDir dir_;
};

} // namespace kst::test
