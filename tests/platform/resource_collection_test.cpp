#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_chunks.h"
#include "platform/resource_collection.h"

using namespace kst;
using namespace std::string_literals;

namespace {

using Bytes = std::vector<unsigned char>;

void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
}
void append32(Bytes& b, uint32_t v) {
    b.resize(b.size() + 4);
    put32(b, b.size() - 4, v);
}
void append16(Bytes& b, uint16_t v) {
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}

struct Entry {
    std::string name, content;
    uint16_t flags = 0;
};

// A collection as rcc writes it (version 3): the folder "f" holding the entries "a" and "b" (or
// others). Header, data, names, then the tree: the root (node 0), "f" (1), the entries (2, 3).
struct Collection {
    static constexpr size_t kNode = 22;
    Bytes bytes;
    size_t tree = 0, names = 0, data = 24;

    explicit Collection(const std::vector<Entry>& entries = {{"a", "xy"}, {"b", "z"}}) {
        bytes = {'q', 'r', 'e', 's'};
        for (int i = 0; i < 5; ++i)
            append32(bytes, 0);
        std::vector<uint32_t> dataAt, nameAt;
        for (const Entry& e : entries) {
            dataAt.push_back(uint32_t(bytes.size() - data));
            append32(bytes, uint32_t(e.content.size()));
            bytes.insert(bytes.end(), e.content.begin(), e.content.end());
        }
        names = bytes.size();
        std::vector<std::string> allNames{"f"};
        for (const Entry& e : entries)
            allNames.push_back(e.name);
        for (const std::string& name : allNames) {
            nameAt.push_back(uint32_t(bytes.size() - names));
            append16(bytes, uint16_t(name.size()));
            append32(bytes, 0); // the hash: unchecked here
            for (char c : name)
                append16(bytes, uint16_t(c));
        }
        tree = bytes.size();
        const auto folder = [&](uint32_t name, uint32_t count, uint32_t first) {
            append32(bytes, name);
            append16(bytes, 2);
            append32(bytes, count);
            append32(bytes, first);
            append32(bytes, 0), append32(bytes, 0);
        };
        const auto entry = [&](uint32_t name, uint16_t flags, uint32_t at) {
            append32(bytes, name);
            append16(bytes, flags);
            append32(bytes, 0); // locale
            append32(bytes, at);
            append32(bytes, 0), append32(bytes, 0);
        };
        folder(0, 1, 1);
        folder(nameAt[0], uint32_t(entries.size()), 2);
        for (size_t i = 0; i < entries.size(); ++i)
            entry(nameAt[i + 1], entries[i].flags, dataAt[i]);
        put32(bytes, 4, 3);
        put32(bytes, 8, uint32_t(tree));
        put32(bytes, 12, uint32_t(data));
        put32(bytes, 16, uint32_t(names));
    }
    size_t node(size_t n) const { return tree + n * kNode; }
};

bool intact(const Bytes& b) {
    // Its own allocation of exactly that size, so that the sanitizer sees a read past the end.
    const Bytes copy = b;
    return fnIsIntactResourceCollection(copy.data(), copy.size());
}

} // namespace

TEST(ResourceCollection, AcceptsAWholeCollectionAndRefusesEveryCutOfIt) {
    const Collection c;
    EXPECT_TRUE(intact(c.bytes));
    for (size_t size = 0; size < c.bytes.size(); ++size)
        EXPECT_FALSE(intact(Bytes(c.bytes.begin(), c.bytes.begin() + long(size)))) << size;
}

TEST(ResourceCollection, RefusesOffsetsOutsideTheFileAndTreesThatLoop) {
    const Collection c;
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
    };
    for (Case k :
         {Case{"no magic", 0, 0x71726574}, Case{"version 0", 4, 0}, Case{"version 4", 4, 4},
          Case{"tree past the end", 8, 0x7fff0000}, Case{"negative tree offset", 8, 0xffffffe0},
          Case{"negative data offset", 12, 0xfffffff0}, Case{"names past the end", 16, 0x10000},
          Case{"root no folder", c.node(0) + 4, 0x00000000},
          Case{"too many children", c.node(1) + 6, 3},
          Case{"negative child count", c.node(1) + 6, 0xffffffff},
          Case{"children past the tree", c.node(1) + 10, 3},
          Case{"folder inside itself", c.node(1) + 10, 1},
          Case{"name past the end", c.node(2), 0x1000},
          Case{"negative name offset", c.node(2), 0xfffffffa},
          Case{"data past the end", c.node(3) + 10, 0x1000},
          Case{"negative data", c.node(3) + 10, 0xfffffffc}}) {
        Collection damaged;
        put32(damaged.bytes, k.at, k.value);
        EXPECT_FALSE(intact(damaged.bytes)) << k.what;
    }
    Collection longName;
    longName.bytes[longName.names + 8] = 0x40; // "a" claims 16384 characters
    EXPECT_FALSE(intact(longName.bytes));
}

namespace {

// A chunk declaring the length given (its real length by default); the check word is not read.
std::string chunk(const std::string& type, const std::string& content, int64_t length = -1) {
    Bytes head;
    append32(head, uint32_t(length < 0 ? int64_t(content.size()) : length));
    return std::string(head.begin(), head.end()) + type + content + "CRC!";
}

const std::string kSignature = "\x89PNG\r\n\x1A\n";
const std::string kHeader = chunk("IHDR", std::string(13, '\1'));
const std::string kEnd = chunk("IEND", "");
const std::string kPicture = kSignature + kHeader + chunk("IDAT", "pixels") + kEnd;

bool intactPng(const std::string& s) {
    const Bytes copy(s.begin(), s.end());
    return fnIsIntactPng(copy.data(), copy.size());
}

struct PngCase {
    const char* what;
    std::string bytes;
    bool intact;
};

const std::vector<PngCase>& pngCases() {
    static const std::vector<PngCase> cases = {
        {"whole", kPicture, true},
        {"bytes after the end chunk", kPicture + "trailing", true},
        {"ancillary chunks",
         kSignature + kHeader + chunk("tEXt", "a\0b"s) + chunk("IDAT", "") + kEnd, true},
        {"header claims a gigabyte",
         kSignature + chunk("IHDR", std::string(13, '\1'), 0x40000009) + kEnd, false},
        {"data chunk claims a gigabyte",
         kSignature + kHeader + chunk("zTXt", "k\0\0x"s, 0x40000009) + kEnd, false},
        {"data chunk runs past the end", kSignature + kHeader + chunk("IDAT", "pix", 0x30) + kEnd,
         false},
        {"length above 2^31 - 1", kSignature + kHeader + chunk("IDAT", "pixels", 0x80000006) + kEnd,
         false},
        {"no end chunk", kSignature + kHeader + chunk("IDAT", "pixels"), false},
        {"header not first", kSignature + chunk("IDAT", "pixels") + kHeader + kEnd, false},
        {"header of another length", kSignature + chunk("IHDR", std::string(12, '\1')) + kEnd,
         false},
        {"type not letters", kSignature + kHeader + chunk("ID\0T"s, "pixels") + kEnd, false},
        {"signature changed", "\x89PNG\n\n\x1A\n" + kHeader + kEnd, false},
        {"nothing", "", false},
    };
    return cases;
}

} // namespace

TEST(PngChunks, EveryChunkMustLieWithinThePicture) {
    for (const PngCase& c : pngCases())
        EXPECT_EQ(intactPng(c.bytes), c.intact) << c.what;
    for (size_t size = 0; size < kPicture.size(); ++size)
        EXPECT_FALSE(intactPng(kPicture.substr(0, size))) << size;
}

TEST(ResourceCollection, ChecksEveryPictureBeforeTheDecoderSeesIt) {
    for (const PngCase& c : pngCases()) {
        for (const char* name : {"a.png", "A.PNG", "card.Png"})
            EXPECT_EQ(intact(Collection({{"b", "z"}, {name, c.bytes}}).bytes), c.intact)
                << c.what << " as " << name;
        // Not a picture by its name: its bytes are nobody's concern here.
        EXPECT_TRUE(intact(Collection({{"a.hotspot", c.bytes}, {"png", c.bytes}}).bytes)) << c.what;
    }
    // Packed, a picture's chunks cannot be read without unpacking it.
    for (uint16_t packed : {1, 4})
        EXPECT_FALSE(intact(Collection({{"a.png", kPicture, packed}}).bytes)) << packed;
    EXPECT_TRUE(intact(Collection({{"a.hotspot", "1 2", 1}}).bytes));
}

TEST(ResourceCollection, RefusesAnEntryLongerThanTheFile) {
    for (uint32_t length : {0x1000u, 0x40000009u, 0xfffffffcu}) {
        Collection c;
        put32(c.bytes, c.data + 6, length); // "b"'s length word, after "a"'s four and two
        EXPECT_FALSE(intact(c.bytes)) << length;
    }
}
