#include "output.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace assetgen {

Library::Library(QString stageDir) : stage(std::move(stageDir)) {
    QDir(stage).mkpath("bmp");
    QDir(stage).mkpath("cur");
}

void Library::bitmap(const std::string& name, const QImage& image) {
    QString rel = "bmp/" + QString::fromStdString(name) + ".png";
    if (!image.save(stage + "/" + rel, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", name.c_str());
    files << rel;
    names.insert(name);
    lastImage = image;
}

void Library::pointer(const std::string& name, const QImage& image, QPoint hotspot) {
    QString base = "cur/" + QString::fromStdString(name);
    image.save(stage + "/" + base + ".png", "PNG");
    QFile hot(stage + "/" + base + ".hotspot");
    if (hot.open(QIODevice::WriteOnly)) {
        hot.write(QString("%1 %2\n").arg(hotspot.x()).arg(hotspot.y()).toLatin1());
    }
    files << base + ".png" << base + ".hotspot";
    names.insert(name);
}

bool Library::writeCollection() const {
    QFile qrc(stage + "/kst.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource>\n";
    for (const QString& f : files)
        out << "  <file>" << f << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return true;
}

bool writeBmp(const QString& path, const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

} // namespace assetgen
