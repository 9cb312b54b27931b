// The card-image library "KST.RGF": one file of named bitmaps and pointers, drawn at build time.
// It is a Qt binary resource; names are matched without regard to case, like the resource
// names of the desktop modules it stands in for. It also holds twins of twice the pixels for
// screens of device pixel ratio 2; a library opened at that scale hands out the twins, each
// carrying its ratio, and the plain picture where a twin is missing.
// A decoded picture holds its pixels in memory of its own, so the file's pages are let go after
// each burst of decoding: between bursts the library costs the program no memory.
#pragma once

#include <QCursor>
#include <QImage>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mapped_file.h"

namespace kst {

class CardLibrary {
  public:
    CardLibrary();
    CardLibrary(const CardLibrary&) = delete;
    CardLibrary& operator=(const CardLibrary&) = delete;
    ~CardLibrary();

    // Opens the library file at a picture scale (1, or 2 for the twins); false when it is
    // missing, not a library or damaged. Loading again first unloads the file held.
    bool load(const QString& path, int scale = 1);
    void unload();
    bool isLoaded() const { return !root.isEmpty(); }
    int scale() const { return scale_; }

    // A bitmap by name; a null image when the library lacks it or it does not decode.
    QImage bitmap(std::string_view name) const;
    bool hasBitmap(std::string_view name) const;
    // A pointer by name with its hotspot; nothing when the library lacks it.
    std::optional<QCursor> pointer(std::string_view name) const;
    std::vector<std::string> bitmapNames() const;
    std::vector<std::string> pointerNames() const;

    // Called once, the first time a picture the library lists cannot be decoded. Loading checks
    // only what the decoder would trust (the container and each picture's chunk headers and
    // header chunk); the rest of a damaged picture (a wrong check word, data that does not
    // unpack) shows when it is first decoded, and that must not pass for a blank card.
    std::function<void()> onDamaged;

  private:
    // An entry's bytes, read in place (valid until the library is unloaded); empty when the
    // library lacks it or its data would run past the end of the file.
    QByteArray entry(const QString& path) const;
    QImage decode(const QString& path) const;
    // decode, telling onDamaged of a picture that fails.
    QImage decodeListed(const QString& path) const;

    MappedFile mapped;
    // Lets go of the file's pages once the current burst of decoding is over. Owned, so that it
    // never fires for a file unloaded since.
    mutable QTimer release;
    QString root;
    int scale_ = 1;
    mutable bool damageReported_ = false;
    std::map<std::string, QString> bitmaps, pointers;         // upper-case name -> resource path
    std::map<std::string, QString> twinBitmaps, twinPointers; // the same at the twins' scale
};

} // namespace kst
