#include "platform/gui/picture_reader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/png_chunks.h"

namespace kst {

QImage fnDecodePicture(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (fnIsPng(data, size_t(bytes.size())) && !fnIsIntactPng(data, size_t(bytes.size())))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPictureLimitMb);
    return reader.read();
}

PictureFile fnReadPictureFile(const QString& path) {
    QFile file(path);
    PictureFile read;
    read.exists = file.exists();
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(kPictureLimitMb) << 20) return read;
    read.picture = fnDecodePicture(file.readAll());
    return read;
}

} // namespace kst
