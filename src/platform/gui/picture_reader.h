// Every picture the program decodes, from its library or from a file, goes through here. The
// decoder behind Qt's picture reader sets aside whatever a PNG chunk claims before reading it, so
// a PNG's chunks are checked first (platform/png_chunks.h), and each read has a memory limit.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kst {

// The most memory one decoded picture may take, and the largest picture file read: a photograph
// of 8000 x 4000 pixels as a background still fits.
inline constexpr int kPictureLimitMb = 128;

// The picture the bytes hold; a null picture when they are none, are damaged or would take more
// than the limit.
QImage fnDecodePicture(const QByteArray& bytes);

struct PictureFile {
    QImage picture;
    bool exists = false;
};
// The picture of a file, and whether the file is there at all: a null picture of a file that
// exists is a damaged one (or no picture).
PictureFile fnReadPictureFile(const QString& path);

} // namespace kst
