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
    if (const auto found = base_->sections.find(it->first); found != base_->sections.end())
        for (size_t part : found->second) {
            Occurrence& o = it->second.occurrences.emplace_back();
            o.part = part;
            o.name = base_->parts[part].header().name;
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

namespace {

Overlay::Body bodyOfPart(const FilePart& part) {
    const Lines& lines = part.body();
    return {lines.data(), lines.size(), true};
}

} // namespace

Overlay::Body Overlay::bodyOf(const Occurrence& o) const {
    if (o.edited) return {o.body.data(), o.body.size(), true};
    return bodyOfPart(base_->parts[o.part]);
}

Lines& Overlay::edit(Occurrence& o) {
    if (!o.edited) {
        o.body = base_->parts[o.part].body();
        o.edited = true;
    }
    return o.body;
}

Overlay::Body Overlay::section(std::string_view name) const {
    if (const Named* named = touched(name)) {
        const Occurrence* o = live(*named);
        return o ? bodyOf(*o) : Body{};
    }
    const FilePart* found = base_->section(name);
    return found ? bodyOfPart(*found) : Body{};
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
    // A repeated key reads as its first occurrence, as a single read would: a section as the file
    // holds it has an index of its keys for that, an edited one gets one here.
    const FilePart* part = nullptr;
    if (const Named* named = touched(sectionName)) {
        const Occurrence* o = live(*named);
        if (o && !o->edited) part = &base_->parts[o->part];
    } else {
        part = base_->section(sectionName);
    }
    std::unordered_map<std::string, size_t> first;
    for (size_t i = 0; i < body.size; ++i) {
        const Line& line = body.lines[i];
        if (line.kind != Line::Key || line.name.empty()) continue;
        const Line& value = part
                                ? *part->key(line.name)
                                : body.lines[first.try_emplace(folded(line.name), i).first->second];
        out.emplace_back(std::string(line.name), valueOf(value));
    }
    return out;
}

// Whether the part is a section a change erased or edited: which occurrence, if so.
const Overlay::Occurrence* Overlay::changedPart(size_t index) const {
    const FilePart& part = base_->parts[index];
    if (!part.headed()) return nullptr;
    if (const Named* named = touched(part.header().name))
        for (const Occurrence& o : named->occurrences)
            if (o.part == index && (o.erased || o.edited)) return &o;
    return nullptr;
}

std::vector<std::string> Overlay::sectionNames() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < base_->parts.size(); ++i) {
        const FilePart& part = base_->parts[i];
        const Occurrence* changed = changedPart(i);
        if (part.headed() && !(changed && changed->erased)) names.emplace_back(part.header().name);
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

namespace {

// Whether the last line of what is written so far (every line ended by CR LF) is blank.
bool lastLineBlank(const std::string& out) {
    const size_t end = out.size() - 2;
    const size_t nl = end == 0 ? std::string::npos : out.rfind('\n', end - 1);
    const size_t start = nl == std::string::npos ? 0 : nl + 1;
    return trimmed(std::string_view(out).substr(start, end - start)).empty();
}

} // namespace

std::string Overlay::bytes() const {
    std::string out;
    out.reserve(base_->bytes.size() + 256);
    const auto emit = [&](std::string_view text) {
        out += text;
        out += "\r\n";
    };
    for (size_t i = 0; i < base_->parts.size(); ++i) {
        const FilePart& part = base_->parts[i];
        const Occurrence* changed = changedPart(i);
        if (!changed) {
            appendLines(out, part.bytes());
        } else if (!changed->erased) {
            emit(part.header().text);
            for (const Line& line : changed->body)
                emit(line.text);
        }
    }
    for (const auto& [name, index] : added_) {
        const Occurrence& o = named_.at(name).occurrences[index];
        if (o.erased) continue;
        // A blank line sets a new section apart from what comes before it.
        if (!out.empty() && !lastLineBlank(out)) emit("");
        emit(concat({"[", o.name, "]"}));
        for (const Line& line : o.body)
            emit(line.text);
    }
    return out;
}

} // namespace kst::profile
