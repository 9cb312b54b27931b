#include "platform/profile_overlay.h"

namespace kst::profile {

namespace {

// A name that would change the file's structure when written cannot be stored.
bool writableName(std::string_view name, char forbidden) {
    if (trimmed(name).empty()) return false;
    for (char c : name)
        if (c == '\r' || c == '\n' || c == forbidden) return false;
    return true;
}

// A key line that reads back as the same key: no "=" in its name, and not taken for a header.
bool writableKey(std::string_view key) {
    return writableName(key, '=') && trimmed(key).front() != '[';
}

// The first key line of the name among the lines; size when there is none.
size_t findKey(const Line* lines, size_t size, std::string_view key) {
    for (size_t i = 0; i < size; ++i)
        if (lines[i].kind == Line::Key && profileNamesEqual(lines[i].name, key)) return i;
    return size;
}

// A line break inside a value would start a new line of the file: it becomes a blank.
std::string keyLine(std::string_view key, std::string_view value) {
    std::string line = concat({key, "=", value});
    for (size_t i = key.size() + 1; i < line.size(); ++i)
        if (line[i] == '\r' || line[i] == '\n') line[i] = ' ';
    return line;
}

} // namespace

bool storable(const Change& change) {
    switch (change.kind) {
    case Change::Set:
        return writableName(change.section, ']') && writableKey(change.key);
    case Change::Edit:
        return writableName(change.section, ']') && bool(change.edit);
    case Change::DeleteKey:
    case Change::EraseSection:
        return true;
    }
    return false;
}

Overlay::Overlay(std::shared_ptr<const ParsedLines> base) : base_(std::move(base)) {}

const Overlay::Named* Overlay::touched(std::string_view name) const {
    if (named_.empty()) return nullptr;
    auto it = named_.find(folded(name));
    return it == named_.end() ? nullptr : &it->second;
}

Overlay::Named& Overlay::touch(std::string_view name) {
    auto [it, first] = named_.try_emplace(folded(name));
    if (!first) return it->second;
    if (const ParsedLines::Section* found = base_->section(name)) {
        const auto add = [&](size_t begin, size_t end) {
            Occurrence& o = it->second.occurrences.emplace_back();
            o.begin = begin;
            o.end = end;
            o.name = base_->lines[begin].name;
        };
        add(found->begin, found->end);
        for (const auto& [begin, end] : found->later)
            add(begin, end);
    }
    return it->second;
}

const Overlay::Occurrence* Overlay::live(const Named& named) {
    for (const Occurrence& o : named.occurrences)
        if (!o.erased) return &o;
    return nullptr;
}

Overlay::Occurrence* Overlay::live(Named& named) {
    return const_cast<Occurrence*>(live(static_cast<const Named&>(named)));
}

Overlay::Body Overlay::bodyOf(const Occurrence& o) const {
    if (o.edited) return {o.body.data(), o.body.size(), true};
    return {base_->lines.data() + o.begin + 1, o.end - o.begin - 1, true};
}

Lines& Overlay::edit(Occurrence& o) {
    if (!o.edited) {
        o.body.assign(base_->lines.begin() + ptrdiff_t(o.begin + 1),
                      base_->lines.begin() + ptrdiff_t(o.end));
        o.edited = true;
    }
    return o.body;
}

Overlay::Body Overlay::section(std::string_view name) const {
    if (const Named* named = touched(name)) {
        const Occurrence* o = live(*named);
        return o ? bodyOf(*o) : Body{};
    }
    const ParsedLines::Section* found = base_->section(name);
    if (!found) return {};
    return {base_->lines.data() + found->begin + 1, found->end - found->begin - 1, true};
}

const Line* Overlay::key(std::string_view sectionName, std::string_view key) const {
    const Named* named = touched(sectionName);
    if (!named) return base_->key(sectionName, key);
    const Body body = section(sectionName);
    const size_t at = findKey(body.lines, body.size, key);
    return at < body.size ? body.lines + at : nullptr;
}

ProfileSectionValues Overlay::values(std::string_view sectionName) const {
    ProfileSectionValues out;
    const Body body = section(sectionName);
    // A repeated key reads as its first occurrence, as a single read would.
    std::unordered_map<std::string, size_t> first;
    for (size_t i = 0; i < body.size; ++i) {
        const Line& line = body.lines[i];
        if (line.kind != Line::Key || line.name.empty()) continue;
        const size_t at = first.try_emplace(folded(line.name), i).first->second;
        out.emplace_back(std::string(line.name), valueOf(body.lines[at]));
    }
    return out;
}

std::vector<std::string> Overlay::sectionNames() const {
    std::vector<std::string> names;
    for (size_t header : base_->headers) {
        const Line& line = base_->lines[header];
        bool erased = false;
        if (const Named* named = touched(line.name))
            for (const Occurrence& o : named->occurrences)
                if (o.begin == header) erased = o.erased;
        if (!erased) names.emplace_back(line.name);
    }
    for (const auto& [name, index] : added_) {
        const Occurrence& o = named_.at(name).occurrences[index];
        if (!o.erased) names.push_back(o.name);
    }
    return names;
}

bool Overlay::set(std::string_view sectionName, std::string_view key, std::string_view value) {
    if (!writableKey(key)) return false;
    Named& named = touch(sectionName);
    Occurrence* o = live(named);
    if (!o) {
        // A new section goes at the end of the file.
        added_.emplace_back(folded(sectionName), named.occurrences.size());
        Occurrence& added = named.occurrences.emplace_back();
        added.name = std::string(sectionName);
        added.edited = true;
        added.body.push_back(ownLine(keyLine(key, value)));
        return true;
    }
    const Body body = bodyOf(*o);
    const size_t at = findKey(body.lines, body.size, key);
    if (at < body.size) {
        // An update keeps the key's spelling.
        std::string text = keyLine(body.lines[at].name, value);
        if (text == body.lines[at].text) return false;
        edit(*o)[at] = ownLine(std::move(text));
        return true;
    }
    // A new key goes after the section's last line that is not blank.
    Lines& lines = edit(*o);
    size_t insert = lines.size();
    while (insert > 0 && trimmed(lines[insert - 1].text).empty())
        --insert;
    lines.insert(lines.begin() + ptrdiff_t(insert), ownLine(keyLine(key, value)));
    return true;
}

Line Overlay::ownLine(std::string text) {
    return classify(owned_.emplace_back(std::move(text)));
}

bool Overlay::deleteKey(std::string_view sectionName, std::string_view key) {
    Named& named = touch(sectionName);
    Occurrence* o = live(named);
    if (!o) return false;
    const Body body = bodyOf(*o);
    const size_t at = findKey(body.lines, body.size, key);
    if (at == body.size) return false;
    Lines& lines = edit(*o);
    lines.erase(lines.begin() + ptrdiff_t(at));
    return true;
}

bool Overlay::apply(const Change& change) {
    bool changed = false;
    switch (change.kind) {
    case Change::Set:
        changed = set(change.section, change.key, change.value);
        break;
    case Change::DeleteKey:
        changed = deleteKey(change.section, change.key);
        break;
    case Change::EraseSection:
        if (Occurrence* o = live(touch(change.section))) {
            o->erased = true;
            changed = true;
        }
        break;
    case Change::Edit:
        for (const ProfileKeyChange& k : change.edit(values(change.section))) {
            const bool one =
                k.value ? set(change.section, k.key, *k.value) : deleteKey(change.section, k.key);
            changed = one || changed;
        }
        break;
    }
    changed_ = changed_ || changed;
    return changed;
}

std::string Overlay::bytes() const {
    std::string out;
    out.reserve(base_->bytes.size() + base_->lines.size() + 256);
    bool any = false, lastBlank = false;
    const auto emit = [&](std::string_view text) {
        out += text;
        out += "\r\n";
        any = true;
        lastBlank = trimmed(text).empty();
    };
    const Lines& lines = base_->lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Occurrence* changed = nullptr;
        if (lines[i].kind == Line::Section)
            if (const Named* named = touched(lines[i].name))
                for (const Occurrence& o : named->occurrences)
                    if (o.begin == i && (o.erased || o.edited)) changed = &o;
        if (!changed) {
            emit(lines[i].text);
            continue;
        }
        if (!changed->erased) {
            emit(lines[i].text);
            for (const Line& line : changed->body)
                emit(line.text);
        }
        i = changed->end - 1;
    }
    for (const auto& [name, index] : added_) {
        const Occurrence& o = named_.at(name).occurrences[index];
        if (o.erased) continue;
        // A blank line sets a new section apart from what comes before it.
        if (any && !lastBlank) emit("");
        emit(concat({"[", o.name, "]"}));
        for (const Line& line : o.body)
            emit(line.text);
    }
    return out;
}

} // namespace kst::profile
