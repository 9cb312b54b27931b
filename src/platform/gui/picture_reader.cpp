#include "platform/gui/picture_reader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/outside_file.h"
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
    PictureFile read;
    const auto bytes =
        fnReadOutsideFile(QFile::encodeName(path).toStdString(), uint64_t(kPictureLimitMb) << 20);
    read.exists = bytes || errno != ENOENT;
    if (bytes) read.picture = fnDecodePicture(QByteArray::fromStdString(*bytes));
    return read;
}

} // namespace kst
