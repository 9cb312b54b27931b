#include "main_window/card_counter.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include "app/game_def_words.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "drawing/pile_text.h"
#include "platform/gui/logical_pixels.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

constexpr int kClientWidth = 198;
constexpr int kRowStep = 18;
constexpr int kCellStep = 14;

int decksFor(int cards) {
    switch (cards) {
    case 104:
        return 2;
    case 156:
        return 3;
    case 208:
        return 4;
    default:
        return 1;
    }
}

} // namespace

int TfrmCardCounter::gridHeightFor(int cards) {
    return 3 + kRowStep * 4 * decksFor(cards);
}

TfrmCardCounter::TfrmCardCounter(SharedState& st, PictureLookup pictures, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      st_(st), pictures_(std::move(pictures)) {
    setWindowTitle("Card counter");
    setObjectName("frmCardCounter");
    for (int i = 0; i < 16; ++i)
        rowY_[i] = 3 + kRowStep * i;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menu_ = new QMenuBar(this);
    QMenu* options = menu_->addMenu("&Options");
    mnuTableau_ = options->addAction("&Tableau only");
    mnuStock_ = options->addAction("&Stock only");
    options->addSeparator();
    mnuInverted_ = options->addAction("&Inverted");
    for (QAction* a : {mnuTableau_, mnuStock_, mnuInverted_}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] { optionClicked(a); });
    }
    layout->setMenuBar(menu_);
    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setFixedHeight(2);
    layout->addWidget(line);
    imgBack_ = new QLabel(this);
    imgBack_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(imgBack_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    grid_ = fnScaledImage(QSize(kClientWidth, gridHeightFor(52)), QImage::Format_RGB32,
                          fnScreenPictureScale());
    grid_.fill(palette().color(QPalette::Window));
    showGrid();
}

bool TfrmCardCounter::tableauOnly() const {
    return mnuTableau_->isChecked();
}
bool TfrmCardCounter::stockOnly() const {
    return mnuStock_->isChecked();
}
bool TfrmCardCounter::inverted() const {
    return mnuInverted_->isChecked();
}

void TfrmCardCounter::showGrid() {
    imgBack_->setFixedSize(fnLogicalSize(grid_));
    imgBack_->setPixmap(QPixmap::fromImage(grid_));
}

int TfrmCardCounter::cellRowY(int code) const {
    const int deck = (code - 1) / 52;
    const int suit = ((code - 1) % 52) / 13;
    return rowY_[deck * 4 + suit];
}

void TfrmCardCounter::fnCardCounterPrepare() {
    const int cards = st_.GameDef[gd::CardCount];
    const int height = gridHeightFor(cards);
    if (height != fnLogicalSize(grid_).height()) {
        // Resizing a shown tool window flickers through odd sizes; hide it while it changes.
        const bool wasVisible = isVisible();
        hide();
        grid_ = fnScaledImage(QSize(kClientWidth, height), QImage::Format_RGB32,
                              fnScreenPictureScale());
        if (wasVisible) show();
    }
    grid_.fill(palette().color(QPalette::Window));
    {
        QPainter p(&grid_);
        static const char* const suits[4] = {"card_hearts", "card_diamonds", "card_clubs",
                                             "card_spades"};
        for (int row = 0; row < 16; ++row) {
            const QImage pic = pictures_ ? pictures_(suits[row % 4]) : QImage();
            if (!pic.isNull()) p.drawImage(0, rowY_[row], pic);
        }
    }
    for (int code = 1; code <= std::min(cards, 104); ++code)
        fnCardCounterDrawCell(code, false, CounterNone);
    showGrid();
}

void TfrmCardCounter::fnCardCounterDrawCell(int code, bool faceUp, int mode) {
    if (code < 1 || code > 104) return;
    std::string name;
    if (mode == CounterNone) {
        name = "Card_None";
    } else {
        if (inverted()) faceUp = !faceUp;
        name = "Card_" + std::to_string((code - 1) % 13 + 1) + (faceUp ? "_Up" : "_Down");
    }
    const QImage pic = pictures_ ? pictures_(name) : QImage();
    if (pic.isNull()) return;
    QPainter p(&grid_);
    p.drawImage(((code - 1) % 13 + 1) * kCellStep + 2, cellRowY(code), pic);
}

void TfrmCardCounter::fnCardCounterUpdate() {
    fnCardCounterPrepare();
    const auto& gdw = st_.GameDef;
    const auto pile = [&](const std::vector<std::string>& list, size_t i) -> std::string {
        return i < list.size() ? list[i] : std::string();
    };
    if (!tableauOnly()) {
        for (int code : pileCodes(pile(st_.StockPiles, 0)))
            fnCardCounterDrawCell(code, false, CounterShow);
        const auto waste = pileCodes(pile(st_.StockPiles, 1));
        const int stockWord = gdw[gd::StockOnTable];
        if (gdw[gd::WasteOnTable] == 1 && (stockWord == 0 || stockWord == 1))
            for (size_t i = 0; i < waste.size(); ++i)
                fnCardCounterDrawCell(waste[i], stockWord == 1 || i + 1 == waste.size(),
                                      CounterShow);
    }
    if (!stockOnly()) {
        for (int i = 0; i < gdw[gd::TableauCount]; ++i)
            for (int code : pileCodes(pile(st_.TableauPiles, i)))
                if (code > 0) fnCardCounterDrawCell(code, cardFaceUp(st_, code), CounterShow);
        for (int i = 0; i < gdw[gd::FoundationCount]; ++i)
            for (int code : pileCodes(pile(st_.FoundationPiles, i)))
                fnCardCounterDrawCell(code, cardFaceUp(st_, code), CounterShow);
        // A reserve card counts as seen, whatever its flag says.
        for (int i = 0; i < gdw[gd::ReserveCount]; ++i)
            for (int code : pileCodes(pile(st_.ReservePiles, i)))
                if (code > 0) fnCardCounterDrawCell(code, true, CounterShow);
        for (int code : pileCodes(pile(st_.StockPiles, 2)))
            fnCardCounterDrawCell(code, cardFaceUp(st_, code), CounterShow);
    }
    showGrid();
    update();
}

void TfrmCardCounter::fnCardCounterRefreshIfVisible() {
    if (gameRunning && gameRunning()) fnCardCounterUpdate();
}

// Once a game has ended its cards still lie in the piles, though the table no longer shows them:
// the grid counts them only while a game runs, as a fresh showing of the window does.
void TfrmCardCounter::rebuildForTable() {
    if (gameRunning && gameRunning()) {
        fnCardCounterUpdate();
        return;
    }
    fnCardCounterPrepare();
    update();
}

void TfrmCardCounter::fnCardCounterSetCard(int code, int area, int mode, bool faceUp) {
    const bool neither = !tableauOnly() && !stockOnly();
    if (code == -1) {
        if (stockOnly() || neither) fnCardCounterUpdate();
        return;
    }
    const bool stockArea = area == CounterStock || area == CounterWaste;
    const bool draw = stockArea ? (stockOnly() || neither) : (tableauOnly() || neither);
    if (draw) {
        fnCardCounterDrawCell(code, faceUp, mode);
        showGrid();
    }
    update();
}

void TfrmCardCounter::fnCardCounterShowWasteTop(int area) {
    if (tableauOnly() && !stockOnly()) return;
    const auto& gdw = st_.GameDef;
    if (area != CounterWaste || gdw[gd::StockOnTable] != 0 || gdw[gd::WasteOnTable] != 1) return;
    const auto waste = pileCodes(st_.StockPiles.size() > 1 ? st_.StockPiles[1] : std::string());
    if (waste.empty()) return;
    fnCardCounterDrawCell(waste.back(), true, CounterShow);
    showGrid();
    update();
}

void TfrmCardCounter::optionClicked(QAction* which) {
    // QAction already flipped its own tick; the two "only" options exclude each other.
    if (which == mnuTableau_ && mnuTableau_->isChecked()) mnuStock_->setChecked(false);
    if (which == mnuStock_ && mnuStock_->isChecked()) mnuTableau_->setChecked(false);
    rebuildForTable();
    fnCardCounterSavePrefs();
}

// A hidden window's position is that of its inside: the place of the frame is kept while the
// window manager still frames it.
void TfrmCardCounter::setVisible(bool visible) {
    if (!visible && isVisible()) framePlace_ = frameGeometry().topLeft();
    QWidget::setVisible(visible);
}

void TfrmCardCounter::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible() && frameGeometry() != geometry()) framePlace_ = frameGeometry().topLeft();
}

void TfrmCardCounter::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (frameGeometry() != geometry()) framePlace_ = frameGeometry().topLeft();
}

void TfrmCardCounter::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    rebuildForTable();
    if (onClosed) onClosed();
}

} // namespace kst

namespace kst {

namespace {

const char* yn(bool on) {
    return on ? "Y" : "N";
}

} // namespace

void TfrmCardCounter::fnCardCounterSavePrefs() {
    IniFile ini = fnSettingsFile(st_);
    const IniFile::Batch once = ini.batch();
    asRead_.write(ini, "CardCounter_Stock", yn(stockOnly()));
    asRead_.write(ini, "CardCounter_Tableau", yn(tableauOnly()));
    asRead_.write(ini, "CardCounter_Inverse", yn(inverted()));
    asRead_.write(ini, "CardCounter_Visible", yn(isVisible()));
    const QPoint place = isVisible() ? frameGeometry().topLeft() : framePlace_;
    asRead_.write(ini, "CardCounter_Left", std::to_string(place.x()));
    asRead_.write(ini, "CardCounter_Top", std::to_string(place.y()));
}

void TfrmCardCounter::setFramePlace(QPoint place) {
    framePlace_ = place;
    fnPlaceFrameAt(this, place);
}

void TfrmCardCounter::fnCardCounterLoadPrefs(const std::function<void()>& showCounter) {
    const IniFile ini = fnSettingsFile(st_);
    const int left = ini.readInteger(kSectionPreference, "CardCounter_Left", -1);
    const int top = ini.readInteger(kSectionPreference, "CardCounter_Top", -1);
    if (left > 0 && top > 0) {
        setFramePlace(QPoint(left, top));
        hasPlace = true;
    }
    const auto on = [&](const char* key) {
        return ini.readString(kSectionPreference, key, "N") == "Y";
    };
    mnuStock_->setChecked(on("CardCounter_Stock"));
    mnuTableau_->setChecked(!stockOnly() && on("CardCounter_Tableau"));
    mnuInverted_->setChecked(on("CardCounter_Inverse"));
    const bool visible = on("CardCounter_Visible");
    asRead_.note("CardCounter_Stock", yn(stockOnly()));
    asRead_.note("CardCounter_Tableau", yn(tableauOnly()));
    asRead_.note("CardCounter_Inverse", yn(inverted()));
    asRead_.note("CardCounter_Visible", yn(visible));
    asRead_.note("CardCounter_Left", std::to_string(left));
    asRead_.note("CardCounter_Top", std::to_string(top));
    if (visible && showCounter) showCounter();
}

} // namespace kst
