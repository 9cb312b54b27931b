// How the table windows fetch a named picture of the card-image library. A picture the library
// lacks comes back null and is simply not drawn.
#pragma once

#include <QImage>
#include <functional>
#include <string>

namespace kst {

using PictureLookup = std::function<QImage(const std::string& name)>;

} // namespace kst
