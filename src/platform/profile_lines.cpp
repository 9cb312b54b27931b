/*
 * Cuts a file's bytes into parts at its section headers and answers section and key lookups from
 * them. The ParsedLines constructor scans for headers alone; FilePart then splits its lines and
 * indexes its keys on first use, each under a once_flag, so const lookups from several threads can
 * share one parsed file. Every line is a view into the bytes ParsedLines owns, so those bytes must
 * neither change nor move while parts exist.
 */
#include "platform/profile_lines.h"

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
        // A header without "]" still counts: its name is the rest of the line. Text after the "]"
        // is ignored, so "[ a ] x" names "a".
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
    // The first "=" ends the name, so "a=b=c" reads "b=c".
    std::string_view v = trimmed(line.text.substr(line.text.find('=') + 1));
    // The size test keeps a value that is one lone quote from matching itself as a pair. Blanks
    // inside the quotes survive, as trimming came first.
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

namespace {

bool isBlankText(std::string_view s, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (!isBlank(s[i])) return false;
    return true;
}

// The bytes split at LF, a CR before the LF taken off each line.
void splitLines(std::string_view bytes, Lines& out) {
    // A final LF adds no empty line: "a\n" gives one line, "a\n\n" gives two.
    while (!bytes.empty()) {
        const size_t nl = bytes.find('\n');
        std::string_view raw = bytes.substr(0, nl);
        bytes.remove_prefix(nl == std::string_view::npos ? bytes.size() : nl + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        out.push_back(classify(raw));
    }
}

// Every line of the bytes ends with CR LF.
bool endsLinesWithCrLf(std::string_view bytes) {
    if (!bytes.empty() && bytes.back() != '\n') return false;
    for (size_t nl = bytes.find('\n'); nl != std::string_view::npos; nl = bytes.find('\n', nl + 1))
        if (nl == 0 || bytes[nl - 1] != '\r') return false;
    return true;
}

} // namespace

void appendLines(std::string& out, std::string_view bytes) {
    if (endsLinesWithCrLf(bytes)) {
        out.append(bytes);
        return;
    }
    Lines lines;
    splitLines(bytes, lines);
    for (const Line& line : lines) {
        out.append(line.text);
        out.append("\r\n");
    }
}

FilePart::FilePart(std::string_view bytes, bool headed)
    : bytes_(bytes), rest_(bytes), headed_(headed) {
    if (!headed_) return;
    const size_t nl = bytes.find('\n');
    std::string_view text = bytes.substr(0, nl);
    rest_.remove_prefix(nl == std::string_view::npos ? bytes.size() : nl + 1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    header_ = classify(text);
}

const Lines& FilePart::body() const {
    // The body is never changed once split, so the reference returned and the pointers key() hands
    // out stay valid as long as the part.
    std::call_once(split_, [this] { splitLines(rest_, body_); });
    return body_;
}

const Line* FilePart::key(std::string_view name) const {
    const Lines& lines = body();
    std::call_once(indexed_, [&] {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].kind == Line::Key) keys_.try_emplace(folded(lines[i].name), i);
    });
    const auto it = keys_.find(folded(name));
    return it == keys_.end() ? nullptr : &lines[it->second];
}

ParsedLines::ParsedLines(std::string fileBytes) : bytes(std::move(fileBytes)) {
    const std::string_view all = bytes;
    size_t partStart = 0;
    const auto endPart = [&](size_t end) {
        // The first part is always the headerless one, and is empty when the file opens with a
        // header.
        const bool headed = !parts.empty();
        const FilePart& part = parts.emplace_back(all.substr(partStart, end - partStart), headed);
        if (headed) sections[folded(part.header().name)].push_back(parts.size() - 1);
        partStart = end;
    };
    // A header is a line whose first character other than a blank is "[".
    for (size_t at = all.find('['); at != std::string_view::npos;) {
        // At 0 there is nothing to search, and at - 1 would wrap round to the file's end.
        const size_t previous = at == 0 ? std::string_view::npos : all.rfind('\n', at - 1);
        const size_t lineStart = previous == std::string_view::npos ? 0 : previous + 1;
        // In "x=1\n [a]" the "[" is at 5 and its line starts at 4, so the first part takes bytes 0
        // to 3.
        if (isBlankText(all, lineStart, at)) endPart(lineStart);
        const size_t nl = all.find('\n', at);
        at = nl == std::string_view::npos ? nl : all.find('[', nl + 1);
    }
    endPart(all.size());
}

const FilePart* ParsedLines::section(std::string_view name) const {
    const auto it = sections.find(folded(name));
    return it == sections.end() ? nullptr : &parts[it->second.front()];
}

const Line* ParsedLines::key(std::string_view sectionName, std::string_view name) const {
    // Only the first section of the name is searched; a key found just in a later one of equal
    // name is not seen.
    const FilePart* found = section(sectionName);
    return found ? found->key(name) : nullptr;
}

} // namespace kst::profile
