// A picture that is decoded the first time it is looked at, so that start-up and a change of
// card size or set decode only what the table actually draws. Copies share the decoding.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

namespace kst {

class LazyPicture {
  public:
    using Decode = std::function<QImage()>;

    LazyPicture() = default;
    LazyPicture(QImage ready); // NOLINT: a decoded picture stands wherever a lazy one does
    explicit LazyPicture(Decode decode);

    // Decodes on the first call; a picture that cannot be made is null.
    const QImage& image() const;
    operator const QImage&() const { return image(); } // NOLINT: drawn like a QImage
    bool isNull() const { return image().isNull(); }
    QSize size() const { return image().size(); }

    bool operator==(const QImage& other) const { return image() == other; }

  private:
    struct State {
        Decode decode;
        QImage image;
    };
    std::shared_ptr<State> state_;
};

} // namespace kst
