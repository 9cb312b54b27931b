#include "support/table_fixture.h"

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/text_utils.h"
#include "engine/cards.h"
#include "layout/pile_layout.h"
#include "layout/screen_layout.h"
#include "layout/table_setup.h"

namespace kst::test {

TableFixture::TableFixture() {
    fnGlobalsCreate(st, "/tmp/kestrova/");
    st.StockPiles.assign(3, "");
    st.FoundationPiles.assign(16, "");
    st.TableauPiles.assign(28, "");
    st.ReservePiles.assign(8, "");
    fnSetPrefField(st.prefs, pref::PilesTT, pref::PilesTTW, "N");
    fnSetPilesAbsent(st.geometry);
    cardSize("B");
}

TableFixture& TableFixture::words(std::initializer_list<std::pair<int, int>> wordValues) {
    for (auto [word, value] : wordValues)
        st.GameDef[size_t(word)] = int16_t(value);
    return *this;
}

TableFixture& TableFixture::cardSize(const std::string& letter) {
    fnSetPrefField(st.prefs, pref::CardSize, pref::CardSizeW, letter);
    if (letter == "B") st.CardWidth = 71, st.CardHeight = 96;
    if (letter == "M") st.CardWidth = 59, st.CardHeight = 80;
    if (letter == "L") st.CardWidth = 25, st.CardHeight = 32;
    return *this;
}

TableFixture& TableFixture::counts(int stock, int foundations, int tableau, int reserves,
                                   int secondWaste) {
    return words({{gd::StockCount, stock},
                  {gd::FoundationCount, foundations},
                  {gd::TableauCount, tableau},
                  {gd::ReserveCount, reserves},
                  {gd::SecondWasteCount, secondWaste}});
}

TableFixture& TableFixture::stockAt(int code, int row) {
    return words({{gd::StockLayout, code}, {gd::StockRow, row}});
}
TableFixture& TableFixture::foundationsAt(int code, int row) {
    return words({{gd::FoundationLayout, code}, {gd::FoundationRow, row}});
}
TableFixture& TableFixture::tableauAt(int code, int row) {
    return words({{gd::TableauLayout, code}, {gd::TableauRow, row}});
}
TableFixture& TableFixture::reservesAt(int code, int row) {
    return words({{gd::ReserveLayout, code}, {gd::ReserveRow, row}});
}
TableFixture& TableFixture::secondWasteAt(int code, int row) {
    return words({{gd::SecondWasteLayout, code}, {gd::SecondWasteRow, row}});
}

TableFixture& TableFixture::layOut(const TableArea& area) {
    fnSetFanSpacing(st);
    fnLayoutTable(st, area);
    return *this;
}

TableFixture& TableFixture::place(PileKind kind, int index, int x, int y) {
    auto& g = st.geometry;
    auto i = size_t(index);
    switch (kind) {
    case PileKind::Stock:
        g.StockX[i] = x, g.StockY[i] = y;
        break;
    case PileKind::Foundation:
        g.FoundationX[i] = x, g.FoundationY[i] = y;
        break;
    case PileKind::Tableau:
        g.TableauX[i] = x, g.TableauY[i] = y;
        break;
    case PileKind::Reserve:
        g.ReserveX[i] = x, g.ReserveY[i] = y;
        break;
    case PileKind::None:
        break;
    }
    return *this;
}

TableFixture& TableFixture::cards(PileKind kind, int index, std::initializer_list<int> codes) {
    auto& list = kind == PileKind::Stock        ? st.StockPiles
                 : kind == PileKind::Foundation ? st.FoundationPiles
                 : kind == PileKind::Tableau    ? st.TableauPiles
                                                : st.ReservePiles;
    list[size_t(index)] = pile(codes);
    return *this;
}

TableFixture& TableFixture::cardTable() {
    fnBuildCardTable(st.CardTable);
    return *this;
}

TableFixture& TableFixture::faceDown(int code) {
    if (st.CardTable.empty()) cardTable();
    fnSetCardFaceFlag(st.CardTable, code, "0");
    return *this;
}

std::string TableFixture::pile(std::initializer_list<int> codes) {
    std::string out;
    for (int c : codes)
        out += fnIntToZeroPadStr(c, 3);
    return out;
}

TableArea areaOf(int width, int height, int screenWidth, int screenHeight, int shadowOffset) {
    TableArea a;
    a.width = width;
    a.windowHeight = height;
    a.bottom = height - 60;
    a.top = 26;
    a.screenWidth = screenWidth;
    a.screenHeight = screenHeight;
    a.shadowOffset = shadowOffset;
    return a;
}

TableArea maximisedArea(int screenWidth, int screenHeight) {
    return fnMaximisedTableArea(screenWidth, screenHeight);
}

} // namespace kst::test
