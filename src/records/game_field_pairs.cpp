#include "records/game_field_pairs.h"

#include <cstdint>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/text_utils.h"

namespace kst {

void fnReadGameFieldPairs(SharedState& st, int rowA, int rowB, std::vector<std::string>& out) {
    out.clear();
    for (const std::string& line : st.GameCatalogue) {
        std::array<int, 9> values = fnReadGamesSect2(st, fnCatalogueLineId(line), {rowA, rowB});
        // Rule values live in 16-bit words: 65535 in the file is -1.
        auto word = [](int value) { return int(int16_t(uint16_t(value))); };
        out.push_back(fnIntToZeroPadStr(word(values[0]), 10) +
                      fnIntToZeroPadStr(word(values[1]), 10));
    }
}

} // namespace kst
