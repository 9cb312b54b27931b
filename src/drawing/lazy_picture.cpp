#include "drawing/lazy_picture.h"

namespace kst {

LazyPicture::LazyPicture(QImage ready) : state_(std::make_shared<State>()) {
    state_->image = std::move(ready);
}

LazyPicture::LazyPicture(Decode decode) : state_(std::make_shared<State>()) {
    state_->decode = std::move(decode);
}

const QImage& LazyPicture::image() const {
    static const QImage none;
    if (!state_) return none;
    if (state_->decode) {
        // Cleared first, so that the decoder's own captures are freed once it has run.
        const Decode decode = std::move(state_->decode);
        state_->decode = nullptr;
        state_->image = decode();
    }
    return state_->image;
}

} // namespace kst
