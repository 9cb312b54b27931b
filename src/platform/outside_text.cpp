#include "platform/outside_text.h"

#include <algorithm>

namespace kst {

namespace {

constexpr char kEllipsis = '\x85';
// A path's end (the file's own name after its folders) tells the player more than its start.
constexpr size_t kHead = kOutsideLength * 2 / 5, kTail = kOutsideLength - kHead - 1;

bool isBreak(char c) {
    return c == '\r' || c == '\n';
}

// The value with its middle line breaks left out: its first lines and its last ones.
std::string fewLines(std::string_view value) {
    const size_t keepEach = kOutsideLineBreaks / 2;
    size_t head = 0;
    for (size_t seen = 0; head < value.size(); ++head)
        if (isBreak(value[head]) && ++seen == keepEach) break;
    size_t tail = value.size();
    for (size_t seen = 0; tail > head; --tail)
        if (isBreak(value[tail - 1]) && ++seen == keepEach) break;
    return std::string(value.substr(0, head)) + '\r' + kEllipsis + '\r' +
           std::string(value.substr(tail));
}

} // namespace

std::string fnOutsideText(std::string_view value) {
    std::string text(value);
    if (text.size() > kOutsideLength)
        text = text.substr(0, kHead) + kEllipsis + text.substr(text.size() - kTail);
    if (size_t(std::count_if(text.begin(), text.end(), isBreak)) > kOutsideLineBreaks)
        text = fewLines(text);
    return text;
}

} // namespace kst
