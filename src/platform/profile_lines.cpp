#include "platform/profile_lines.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace kst::profile {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

Line classify(std::string_view text) {
    Line line;
    std::string_view t = trimmed(text);
    if (!t.empty() && t.front() == '[') {
        size_t close = t.find(']');
        line.kind = Line::Section;
        line.name = trimmed(t.substr(1, close == std::string_view::npos ? t.npos : close - 1));
    } else if (size_t eq = t.find('='); eq != std::string_view::npos) {
        line.kind = Line::Key;
        line.name = trimmed(t.substr(0, eq));
    }
    line.text = text;
    return line;
}

std::string valueOf(const Line& line) {
    std::string_view v = trimmed(line.text.substr(line.text.find('=') + 1));
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\'')) {
        v.remove_prefix(1);
        v.remove_suffix(1);
    }
    return std::string(v);
}

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        c = char(fnCp1252UpperCase(static_cast<unsigned char>(c)));
    return out;
}

ParsedLines::ParsedLines(std::string fileBytes) : bytes(std::move(fileBytes)) {
    lines.reserve(size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    for (std::string_view rest = bytes; !rest.empty();) {
        size_t nl = rest.find('\n');
        std::string_view raw = rest.substr(0, nl);
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        lines.push_back(classify(raw));
    }
    Section* current = nullptr;
    std::pair<size_t, size_t>* later = nullptr;
    const auto close = [&](size_t end) {
        if (current) current->end = end;
        if (later) later->second = end;
        current = nullptr;
        later = nullptr;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section) continue;
        close(i);
        headers.push_back(i);
        auto [it, first] = sections.try_emplace(folded(lines[i].name));
        if (first) {
            current = &it->second;
            current->begin = i;
        } else {
            later = &it->second.later.emplace_back(i, i);
        }
    }
    close(lines.size());
}

const ParsedLines::Section* ParsedLines::section(std::string_view name) const {
    auto it = sections.find(folded(name));
    return it == sections.end() ? nullptr : &it->second;
}

const Line* ParsedLines::key(std::string_view sectionName, std::string_view name) const {
    const Section* found = section(sectionName);
    if (!found) return nullptr;
    std::call_once(found->indexed, [&] {
        for (size_t i = found->begin + 1; i < found->end; ++i)
            if (lines[i].kind == Line::Key) found->keys.try_emplace(folded(lines[i].name), i);
    });
    auto it = found->keys.find(folded(name));
    return it == found->keys.end() ? nullptr : &lines[it->second];
}

} // namespace kst::profile
