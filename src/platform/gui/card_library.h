// The card-image library "KST.RGF": one file of named bitmaps and pointers, drawn at build time.
// It is a Qt binary resource; names are matched without regard to case, like the resource
// names of the desktop modules it stands in for.
#pragma once

#include <QCursor>
#include <QImage>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kst {

class CardLibrary {
  public:
    CardLibrary() = default;
    CardLibrary(const CardLibrary&) = delete;
    CardLibrary& operator=(const CardLibrary&) = delete;
    ~CardLibrary();

    // Opens the library file; false when it is missing or not a library. Loading again first
    // unloads the file held.
    bool load(const QString& path);
    void unload();
    bool isLoaded() const { return !root.isEmpty(); }

    // A bitmap by name; a null image when the library lacks it or it does not decode.
    QImage bitmap(std::string_view name) const;
    bool hasBitmap(std::string_view name) const;
    // A pointer by name with its hotspot; nothing when the library lacks it.
    std::optional<QCursor> pointer(std::string_view name) const;
    std::vector<std::string> bitmapNames() const;
    std::vector<std::string> pointerNames() const;

  private:
    QString file, root;
    std::map<std::string, QString> bitmaps, pointers; // upper-case name -> resource path
};

} // namespace kst
