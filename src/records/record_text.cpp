#include "records/record_text.h"

namespace kst::rectext {

namespace {

std::string header(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    text += '[';
    text += name;
    text += ']';
    return text;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string keyLine(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + std::string(value);
}

std::vector<std::string> keyLines(const std::vector<std::string>& keys,
                                  const std::vector<std::string>& values) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < keys.size(); ++i)
        lines.push_back(keyLine(keys[i], i < values.size() ? values[i] : std::string()));
    return lines;
}

// Lines of the body [from, to).
std::vector<Line> linesIn(std::string_view bytes, size_t from, size_t to) {
    std::vector<Line> lines;
    for (const Line& line : splitLines(bytes.substr(from, to - from))) {
        Line shifted = line;
        shifted.start += from;
        shifted.next += from;
        lines.push_back(shifted);
    }
    return lines;
}

// A cut-off last line gets its line end before anything is written after it.
void terminateLastLine(std::string& bytes) {
    if (!bytes.empty() && bytes.back() != '\n') bytes += kCrLf;
}

// The body of the section becomes the lines, each with CR LF, and one empty line after them.
void replaceBody(std::string& bytes, const SectionSpan& span,
                 const std::vector<std::string>& lines) {
    std::string body;
    for (const std::string& line : lines) {
        body += line;
        body += kCrLf;
    }
    body += kCrLf;
    bytes.replace(span.bodyStart, span.bodyEnd - span.bodyStart, body);
}

} // namespace

std::vector<Line> splitLines(std::string_view bytes) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t lf = bytes.find('\n', pos);
        Line line;
        line.start = pos;
        if (lf == std::string_view::npos) {
            line.len = bytes.size() - pos;
            line.next = bytes.size();
        } else {
            line.len = lf - pos;
            if (line.len > 0 && bytes[lf - 1] == '\r') --line.len;
            line.next = lf + 1;
        }
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

std::optional<SectionSpan> findSection(std::string_view bytes, std::string_view name) {
    const std::string head = header(name);
    std::vector<Line> lines = splitLines(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!startsWith(lineText(bytes, lines[i]), head)) continue;
        SectionSpan span;
        span.header = lines[i].start;
        span.bodyStart = lines[i].next;
        span.bodyEnd = bytes.size();
        for (size_t j = i + 1; j < lines.size(); ++j) {
            if (startsWith(lineText(bytes, lines[j]), "[")) {
                span.bodyEnd = lines[j].start;
                break;
            }
        }
        return span;
    }
    return std::nullopt;
}

bool keyMatches(std::string_view line, std::string_view key) {
    return line.size() > key.size() && startsWith(line, key) && line[key.size()] == '=';
}

std::optional<std::string> readKey(std::string_view bytes, std::string_view section,
                                   std::string_view key) {
    auto span = findSection(bytes, section);
    if (!span) return std::nullopt;
    for (const Line& line : linesIn(bytes, span->bodyStart, span->bodyEnd)) {
        std::string_view text = lineText(bytes, line);
        if (keyMatches(text, key)) return std::string(text.substr(key.size() + 1));
    }
    return std::nullopt;
}

bool readKeys(std::string_view bytes, std::string_view section,
              const std::vector<std::string>& keys, const std::vector<std::string>& defaults,
              std::vector<std::string>& values) {
    values = defaults;
    values.resize(keys.size());
    std::vector<bool> found(keys.size(), false);
    size_t missing = keys.size();
    auto span = findSection(bytes, section);
    if (!span) return missing == 0;
    for (const Line& line : linesIn(bytes, span->bodyStart, span->bodyEnd)) {
        std::string_view text = lineText(bytes, line);
        for (size_t k = 0; k < keys.size(); ++k) {
            if (!keyMatches(text, keys[k])) continue;
            // The first line of a key holds its value, as every writer changes that line.
            if (!found[k]) {
                values[k] = std::string(text.substr(text.find('=') + 1));
                found[k] = true;
                --missing;
            }
            break;
        }
        if (missing == 0) break;
    }
    return missing == 0;
}

std::vector<std::string> sectionNames(std::string_view bytes) {
    std::vector<std::string> names;
    for (const Line& line : splitLines(bytes)) {
        std::string_view text = lineText(bytes, line);
        if (!startsWith(text, "[")) continue;
        names.emplace_back(text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view());
    }
    return names;
}

std::vector<std::string> sectionLines(std::string_view bytes, std::string_view section) {
    std::vector<std::string> out;
    auto span = findSection(bytes, section);
    if (!span) return out;
    for (const Line& line : linesIn(bytes, span->bodyStart, span->bodyEnd))
        if (line.len > 0) out.emplace_back(lineText(bytes, line));
    return out;
}

void writeKey(std::string& bytes, std::string_view section, std::string_view key,
              std::string_view value) {
    terminateLastLine(bytes);
    auto span = findSection(bytes, section);
    if (!span) {
        appendSection(bytes, section, {std::string(key)}, {std::string(value)});
        return;
    }
    std::vector<std::string> kept;
    bool replaced = false;
    for (const Line& line : linesIn(bytes, span->bodyStart, span->bodyEnd)) {
        std::string_view text = lineText(bytes, line);
        if (!replaced && keyMatches(text, key)) {
            if (text.size() - key.size() - 1 == value.size()) {
                // Same length: only the value's bytes change, the rest of the file stays put.
                bytes.replace(line.start + key.size() + 1, value.size(), value);
                return;
            }
            // Another length would run into the next line: the section is written anew with
            // this line changed where it stands.
            kept.push_back(keyLine(key, value));
            replaced = true;
            continue;
        }
        if (text.find_last_not_of(' ') != std::string_view::npos) kept.emplace_back(text);
    }
    if (!replaced) kept.push_back(keyLine(key, value));
    replaceBody(bytes, *span, kept);
}

void overwriteSection(std::string& bytes, std::string_view section,
                      const std::vector<std::string>& keys,
                      const std::vector<std::string>& values) {
    terminateLastLine(bytes);
    auto span = findSection(bytes, section);
    if (!span) {
        appendSection(bytes, section, keys, values);
        return;
    }
    std::vector<std::string> lines = keyLines(keys, values);
    std::vector<Line> body = linesIn(bytes, span->bodyStart, span->bodyEnd);
    // In place only when each new line covers exactly one old line, so nothing spills over.
    bool fits = body.size() >= lines.size();
    for (size_t i = 0; fits && i < lines.size(); ++i)
        fits = body[i].len == lines[i].size() && body[i].next - body[i].start == body[i].len + 2;
    if (!fits) {
        replaceBody(bytes, *span, lines);
        return;
    }
    for (size_t i = 0; i < lines.size(); ++i)
        bytes.replace(body[i].start, lines[i].size(), lines[i]);
}

void appendSection(std::string& bytes, std::string_view section,
                   const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    terminateLastLine(bytes);
    bytes += kCrLf;
    bytes += header(section);
    bytes += kCrLf;
    for (const std::string& line : keyLines(keys, values)) {
        bytes += line;
        bytes += kCrLf;
    }
}

void replaceSection(std::string& bytes, std::string_view section,
                    const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    terminateLastLine(bytes);
    auto span = findSection(bytes, section);
    if (!span) {
        appendSection(bytes, section, keys, values);
        return;
    }
    replaceBody(bytes, *span, keyLines(keys, values));
}

void replaceAtColumn(std::string& bytes, int column, std::string_view old,
                     std::string_view replacement) {
    if (column < 1) return;
    const size_t at = size_t(column - 1);
    std::string out;
    out.reserve(bytes.size());
    for (const Line& line : splitLines(bytes)) {
        std::string_view text = lineText(bytes, line);
        std::string_view ending = std::string_view(bytes).substr(line.start + line.len,
                                                                 line.next - line.start - line.len);
        if (text.size() >= at + old.size() && text.substr(at, old.size()) == old) {
            out += text.substr(0, at);
            out += replacement;
            out += text.substr(at + old.size());
        } else {
            out += text;
        }
        out += ending;
    }
    bytes = std::move(out);
}

bool hasDamagedLineEnds(std::string_view bytes) {
    if (bytes.empty()) return false;
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != kCrLf) return true;
    for (size_t pos = bytes.find('\n'); pos != std::string_view::npos;
         pos = bytes.find('\n', pos + 1))
        if (pos == 0 || bytes[pos - 1] != '\r') return true;
    return false;
}

std::string normaliseLineEnds(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + 64);
    for (const Line& line : splitLines(bytes)) {
        out += lineText(bytes, line);
        out += kCrLf;
    }
    return out;
}

} // namespace kst::rectext
