// Where the generator's pictures and sounds go.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <set>
#include <string>

namespace assetgen {

// The card-image library being built: PNG files in a staging folder, listed in a resource
// collection file for rcc.
class Library {
  public:
    explicit Library(QString stageDir);
    void bitmap(const std::string& name, const QImage& image);
    // A pointer keeps its hotspot in a small text file beside its picture.
    void pointer(const std::string& name, const QImage& image, QPoint hotspot);
    bool has(const std::string& name) const { return names.count(name) > 0; }
    bool writeCollection() const;
    const QImage& last() const { return lastImage; }

  private:
    QString stage;
    QStringList files;
    std::set<std::string> names;
    QImage lastImage;
};

// Writes a picture as a 24-bit Windows bitmap.
bool writeBmp(const QString& path, const QImage& image);

} // namespace assetgen
