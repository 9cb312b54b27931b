#include "platform/gui/card_library.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <cctype>

#include "platform/gui/picture_reader.h"
#include "platform/picture_twins.h"
#include "platform/resource_collection.h"

namespace kst {

namespace {

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// A resource folder's entry names. (Listing it as a folder would read every entry's data to
// learn its size, which maps the whole library into memory; the names alone are a small part.)
class ResourceFolder : public QResource {
  public:
    using QResource::children;
    using QResource::QResource;
};

// Lists the entries of one resource folder with the given extension, by upper-case name.
std::map<std::string, QString> listFolder(const QString& folder, const QString& extension) {
    std::map<std::string, QString> found;
    for (const QString& entry : ResourceFolder(folder).children()) {
        if (!entry.endsWith(extension)) continue;
        QString name = entry.left(entry.size() - extension.size());
        found.emplace(upper(name.toStdString()), folder + '/' + entry);
    }
    return found;
}

} // namespace

CardLibrary::CardLibrary() {
    release.setSingleShot(true);
    release.setInterval(0);
    QObject::connect(&release, &QTimer::timeout, [this] { mapped.releasePages(); });
}

CardLibrary::~CardLibrary() {
    unload();
}

bool CardLibrary::load(const QString& path, int scale) {
    unload();
    if (!mapped.open(QFile::encodeName(path).toStdString())) return false;
    // Every library gets a root of its own, so two of them never mix their names.
    const QString mapRoot = QString("/kst-library-%1").arg(quintptr(this), 0, 16);
    if (!fnIsIntactResourceCollection(mapped.data(), mapped.size()) ||
        !QResource::registerResource(mapped.data(), mapRoot)) {
        mapped.close();
        return false;
    }
    root = mapRoot;
    scale_ = scale > 1 ? kTwinScale : 1;
    bitmaps = listFolder(":" + root + "/bmp", ".png");
    pointers = listFolder(":" + root + "/cur", ".png");
    if (scale_ > 1) {
        const QString twins = ":" + root + "/" + QString::fromLatin1(kLibraryTwinFolder.data());
        twinBitmaps = listFolder(twins + "bmp", ".png");
        twinPointers = listFolder(twins + "cur", ".png");
    }
    release.start(); // the listing read the tree and the names
    return true;
}

void CardLibrary::unload() {
    if (root.isEmpty()) return;
    release.stop();
    QResource::unregisterResource(mapped.data(), root);
    mapped.close();
    root.clear();
    bitmaps.clear();
    pointers.clear();
    twinBitmaps.clear();
    twinPointers.clear();
    scale_ = 1;
    damageReported_ = false;
}

QByteArray CardLibrary::entry(const QString& path) const {
    if (!release.isActive()) release.start(); // even a failed look-up reads the tree
    // A folder or a missing entry has no data.
    const QResource found(path);
    const uchar *const begin = mapped.data(), *const end = begin + mapped.size();
    if (!found.data() || found.data() < begin || found.data() > end ||
        found.size() > end - found.data())
        return {};
    return found.uncompressedData();
}

QImage CardLibrary::decode(const QString& path) const {
    return fnDecodePicture(entry(path));
}

QImage CardLibrary::decodeListed(const QString& path) const {
    QImage picture = decode(path);
    if (picture.isNull() && !damageReported_ && onDamaged) {
        damageReported_ = true;
        onDamaged();
    }
    return picture;
}

QImage CardLibrary::bitmap(std::string_view name) const {
    const std::string key = upper(name);
    if (auto twin = twinBitmaps.find(key); twin != twinBitmaps.end()) {
        QImage picture = decodeListed(twin->second);
        picture.setDevicePixelRatio(scale_);
        if (!picture.isNull()) return picture;
    }
    auto it = bitmaps.find(key);
    if (it == bitmaps.end()) return {};
    return decodeListed(it->second);
}

bool CardLibrary::hasBitmap(std::string_view name) const {
    return bitmaps.count(upper(name)) > 0;
}

std::optional<QCursor> CardLibrary::pointer(std::string_view name) const {
    const std::string key = upper(name);
    auto it = pointers.find(key);
    if (it == pointers.end()) return std::nullopt;
    const QPixmap picture = QPixmap::fromImage(decodeListed(it->second));
    if (picture.isNull()) return std::nullopt;
    // The hotspot file beside the picture holds "x y" in logical pixels; without it the hotspot
    // is the corner.
    int x = 0, y = 0;
    const QList<QByteArray> parts =
        entry(it->second.chopped(4) + ".hotspot").simplified().split(' ');
    if (parts.size() == 2) {
        x = std::clamp(parts[0].toInt(), 0, picture.width() - 1);
        y = std::clamp(parts[1].toInt(), 0, picture.height() - 1);
    }
    if (auto twin = twinPointers.find(key); twin != twinPointers.end()) {
        QPixmap fine = QPixmap::fromImage(decodeListed(twin->second));
        fine.setDevicePixelRatio(scale_);
        if (!fine.isNull()) return QCursor(fine, x, y);
    }
    return QCursor(picture, x, y);
}

namespace {
std::vector<std::string> namesOf(const std::map<std::string, QString>& entries) {
    std::vector<std::string> names;
    for (const auto& [key, path] : entries)
        names.push_back(QFileInfo(path).completeBaseName().toStdString());
    return names;
}
} // namespace

std::vector<std::string> CardLibrary::bitmapNames() const {
    return namesOf(bitmaps);
}

std::vector<std::string> CardLibrary::pointerNames() const {
    return namesOf(pointers);
}

} // namespace kst
