#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resource_collection.h"

using namespace kst;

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

// A collection as rcc writes it (version 3): the folder "f" holding the entries "a" and "b".
// Header, data, names, then the tree: the root (node 0), "f" (1), "a" (2), "b" (3).
struct Collection {
    static constexpr size_t kNode = 22;
    Bytes bytes;
    size_t tree = 0, names = 0, data = 24;

    Collection() {
        bytes = {'q', 'r', 'e', 's'};
        for (int i = 0; i < 5; ++i)
            append32(bytes, 0);
        std::vector<uint32_t> dataAt, nameAt;
        for (const std::string content : {"xy", "z"}) {
            dataAt.push_back(uint32_t(bytes.size() - data));
            append32(bytes, uint32_t(content.size()));
            bytes.insert(bytes.end(), content.begin(), content.end());
        }
        names = bytes.size();
        for (char name : {'f', 'a', 'b'}) {
            nameAt.push_back(uint32_t(bytes.size() - names));
            append16(bytes, 1);
            append32(bytes, uint32_t(name)); // the hash: unchecked here
            append16(bytes, uint16_t(name));
        }
        tree = bytes.size();
        const auto folder = [&](uint32_t name, uint32_t count, uint32_t first) {
            append32(bytes, name);
            append16(bytes, 2);
            append32(bytes, count);
            append32(bytes, first);
            append32(bytes, 0), append32(bytes, 0);
        };
        const auto entry = [&](uint32_t name, uint32_t at) {
            append32(bytes, name);
            append16(bytes, 0);
            append32(bytes, 0); // locale
            append32(bytes, at);
            append32(bytes, 0), append32(bytes, 0);
        };
        folder(0, 1, 1);
        folder(nameAt[0], 2, 2);
        entry(nameAt[1], dataAt[0]);
        entry(nameAt[2], dataAt[1]);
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
