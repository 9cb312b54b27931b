#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"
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

// A chunk declaring the length given (its real length by default), with its right check word.
std::string chunk(const std::string& type, const std::string& content, int64_t length = -1) {
    Bytes head, check;
    append32(head, uint32_t(length < 0 ? int64_t(content.size()) : length));
    const std::string typed = type + content;
    append32(check,
             fnPngChunkCrc(reinterpret_cast<const unsigned char*>(typed.data()), typed.size()));
    return std::string(head.begin(), head.end()) + typed + std::string(check.begin(), check.end());
}

// The header chunk of a picture of that size, depth, colour type and interlacing.
std::string header(uint32_t width, uint32_t height, uint8_t depth = 8, uint8_t colour = 6,
                   uint8_t interlace = 0) {
    Bytes fields;
    append32(fields, width);
    append32(fields, height);
    fields.insert(fields.end(), {depth, colour, 0, 0, interlace});
    return chunk("IHDR", std::string(fields.begin(), fields.end()));
}

const std::string kSignature = "\x89PNG\r\n\x1A\n";
const std::string kHeader = header(2, 2);
const std::string kEnd = chunk("IEND", "");
const std::string kPicture = kSignature + kHeader + chunk("IDAT", "pixels") + kEnd;

// A picture of that header and that many bytes of picture data.
std::string picture(const std::string& head, size_t dataBytes) {
    return kSignature + head + chunk("IDAT", std::string(dataBytes, 'x')) + kEnd;
}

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
         kSignature + kHeader + chunk("tEXt", "a\0b"s) + chunk("IDAT", "pixels") + kEnd, true},
        {"picture data in several chunks",
         kSignature + kHeader + chunk("IDAT", "pix") + chunk("IDAT", "els") + kEnd, true},
        {"no picture data", kSignature + kHeader + kEnd, false},
        {"header check word wrong",
         kSignature + kHeader.substr(0, 21) + "CRC!" + chunk("IDAT", "pixels") + kEnd, false},
        // A million grey bytes: deflate packs them into no fewer than 969 bytes.
        {"data enough for the size", picture(header(1000, 1000, 8, 0), 969), true},
        {"data too short for the size", picture(header(1000, 1000, 8, 0), 968), false},
        {"header claims 5000 x 5000", picture(header(5000, 5000), 1000), false},
        {"header claims 30000 x 30000", picture(header(30000, 30000), 100000), false},
        {"header claims 2^31 x 2^31", picture(header(0x80000000, 0x80000000), 6), false},
        {"zero width", picture(header(0, 2), 6), false},
        {"zero height", picture(header(2, 0), 6), false},
        {"Adam7 interlacing", picture(header(2, 2, 8, 6, 1), 6), true},
        {"unknown interlacing", picture(header(2, 2, 8, 6, 2), 6), false},
        {"palette of 8 bits", picture(header(2, 2, 8, 3), 6), true},
        {"palette of 16 bits", picture(header(2, 2, 16, 3), 6), false},
        {"RGB of 4 bits", picture(header(2, 2, 4, 2), 6), false},
        {"grey of 3 bits", picture(header(2, 2, 3, 0), 6), false},
        {"colour type 5", picture(header(2, 2, 8, 5), 6), false},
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

TEST(PngChunks, TheCheckWordIsTheCrcOfTypeAndData) {
    const std::string end = "IEND";
    EXPECT_EQ(fnPngChunkCrc(reinterpret_cast<const unsigned char*>(end.data()), end.size()),
              0xAE426082u);
}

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

// The damaged fixtures of the png and card_library fuzz seeds: what the check at loading refuses
// and what only the decoder can find.
TEST(ResourceCollection, TheDamagedFixturesPassOrFailAsTheirNamesSay) {
    const auto read = [](const std::string& relative) {
        const std::string bytes =
            fnReadWholeFile(std::string(KESTROVA_FIXTURES "/") + relative).value_or("");
        EXPECT_FALSE(bytes.empty()) << relative;
        return Bytes(bytes.begin(), bytes.end());
    };
    const struct {
        const char* name;
        bool intact;
    } cases[] = {
        {"whole", true},
        {"header-claims-30000-square", false},
        {"wrong-check-word", true},
        {"data-does-not-unpack", true},
    };
    for (const auto& c : cases) {
        const Bytes png = read(std::string("pictures/") + c.name + ".png");
        EXPECT_EQ(fnIsIntactPng(png.data(), png.size()), c.intact) << c.name;
        if (std::string_view(c.name) == "whole") continue;
        EXPECT_EQ(intact(read(std::string("library/") + c.name + ".rgf")), c.intact) << c.name;
    }
    EXPECT_TRUE(intact(read("library/small.rgf")));
}
