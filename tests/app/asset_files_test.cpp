// The pictures and sounds the build writes into the program folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/asset_names.h"
#include "platform/sound_files.h"

using namespace kst;
namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::vector<unsigned char>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

const fs::path kProgram = KESTROVA_PROGRAM_DIR;

} // namespace

TEST(AssetFiles, DeckBacksArePicturesOfTheirCardSize) {
    for (char size : kCardSizeLetters) {
        auto px = fnCardSizeOfLetter(size);
        for (int n = 1; n <= kDeckBacks; ++n) {
            auto file = kProgram / "Images" / (fnDeckBackName(size, n) + ".bmp");
            auto bytes = readAll(file);
            ASSERT_GT(bytes.size(), 54u) << file;
            EXPECT_EQ(bytes[0], 'B');
            EXPECT_EQ(bytes[1], 'M');
            EXPECT_EQ(int32_t(le32(bytes, 18)), px->width) << file;
            EXPECT_EQ(std::abs(int32_t(le32(bytes, 22))), px->height) << file;
        }
    }
}

TEST(AssetFiles, EveryPictureFileIsThere) {
    for (const auto& name : fnImageFileNames())
        EXPECT_TRUE(fs::is_regular_file(kProgram / "Images" / name)) << name;
}

TEST(AssetFiles, SoundsAreShortPcmWaves) {
    for (const auto& name : fnSoundFileNames()) {
        auto bytes = readAll(kProgram / "SOUNDS" / name);
        ASSERT_GE(bytes.size(), 44u) << name;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << name;
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ") << name;
        EXPECT_EQ(le32(bytes, 4), bytes.size() - 8) << name;
        EXPECT_EQ(bytes[20], 1) << name << ": not PCM";
        EXPECT_EQ(bytes[22], 1) << name << ": not mono";
        uint32_t rate = le32(bytes, 24), dataBytes = le32(bytes, 40);
        EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data") << name;
        EXPECT_EQ(dataBytes, bytes.size() - 44) << name;
        double seconds = double(dataBytes) / 2 / rate;
        EXPECT_GT(seconds, 0.02) << name;
        EXPECT_LT(seconds, 3.0) << name;
    }
}

TEST(AssetFiles, EverySoundNameFindsItsFile) {
    for (const auto& name : fnSoundNames())
        EXPECT_FALSE(fnFindSoundFile(kProgram.string() + "/", name).empty()) << name;
    EXPECT_TRUE(fnFindSoundFile(kProgram.string() + "/", "No such sound").empty());
}
