// Game previews for the game chooser: "GAME" + the game id, a small picture of a real deal of the
// game. The engine deals it from a fixed deal number and the layout places it for a maximised
// window, as the program would; every card is drawn where the table draws it, scaled down. The
// chooser draws the picture over its own green with the top-left pixel's colour as the
// transparent one, centred across the top.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "app/asset_names.h"
#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "card_faces.h"
#include "engine/headless_start.h"
#include "generators.h"
#include "layout/geometry_dump.h"
#include "layout/screen_layout.h"
#include "paint_kit.h"

namespace assetgen {

namespace {

using kst::DrawnCard;
using kst::PileKind;
using kst::PileRect;

constexpr int kWidth = 300, kHeight = 185, kMargin = 4, kLargestCardWidth = 34;
// The screen the table is laid out for: its table is about as wide for its height as the preview.
constexpr int kScreenWidth = 800, kScreenHeight = 600;
constexpr const char* kDealNumber = "1234567";
constexpr int kFaceSet = 1, kDeckBack = 11;
const QColor kKey(255, 0, 255);
const QColor kSlot(150, 210, 150), kEdge(40, 40, 40);

// The game's id, from the "id = n" line of its definition file; -1 when it has none.
int definitionId(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().section('#', 0, 0).trimmed();
        if (line.section('=', 0, 0).trimmed() != "id") continue;
        bool ok = false;
        const int id = line.section('=', 1).trimmed().toInt(&ok);
        return ok ? id : -1;
    }
    return -1;
}

// One pile of the laid-out deal: its base and its cards, bottom first, in table pixels.
struct TablePile {
    PileKind kind;
    PileRect base;
    std::vector<DrawnCard> cards;
};

// A deal as the table shows it: the card size and the piles in the order the table draws them
// (stock group and foundations, reserves, then the tableau).
struct LaidOutDeal {
    int cardWidth = 0, cardHeight = 0;
    bool pileByPile = false; // the tableau is drawn pile by pile, else row by row
    std::vector<TablePile> piles;
};

bool dealAndLayOut(const std::string& programFolder, int id, LaidOutDeal& deal) {
    kst::SharedState st;
    std::string error;
    if (!kst::fnStartHeadlessGame(st, programFolder, id, kDealNumber, error)) {
        std::fprintf(stderr, "kestrova_assetgen: no preview of game %d: %s\n", id, error.c_str());
        return false;
    }
    kst::fnLayoutMaximised(st, kScreenWidth, kScreenHeight, "B");
    deal.cardWidth = st.CardWidth;
    deal.cardHeight = st.CardHeight;
    deal.pileByPile = st.GameDef[kst::gd::DealOrder] != 0;
    for (const kst::PlacedPile& p : kst::fnPlacedPiles(st))
        deal.piles.push_back({p.pile.kind, p.base, kst::fnDrawnCards(st, p)});
    std::stable_partition(deal.piles.begin(), deal.piles.end(),
                          [](const TablePile& p) { return p.kind != PileKind::Tableau; });
    return true;
}

QRect qrect(const PileRect& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

class PreviewPainter {
  public:
    explicit PreviewPainter(const LaidOutDeal& deal) : deal_(deal) {
        QRect bounds;
        for (const TablePile& p : deal.piles) {
            bounds |= qrect(p.base);
            for (const DrawnCard& c : p.cards)
                bounds |= qrect(c.rect);
        }
        bounds_ = bounds.isEmpty() ? QRect(0, 0, 1, 1) : bounds;
        // A table of few piles is not blown up: its cards stay as small as on a full one.
        factor_ = std::min({double(kWidth - 2 * kMargin) / bounds_.width(),
                            double(kHeight - 2 * kMargin) / bounds_.height(),
                            double(kLargestCardWidth) / std::max(deal.cardWidth, 1)});
        cw_ = std::max(4, int(std::lround(deal.cardWidth * factor_)));
        ch_ = std::max(5, int(std::lround(deal.cardHeight * factor_)));
        // The deck back is drawn once at each scale.
        static std::map<int, QImage> backs;
        auto back = backs.find(renderScale());
        if (back == backs.end())
            back = backs.emplace(renderScale(), drawDeckBack(kDeckBack, 59, 80)).first;
        back_ = resized(back->second, cw_, ch_);
    }

    QImage draw() {
        const int w = std::min(kWidth, int(std::ceil(bounds_.width() * factor_)) + 2 * kMargin);
        const int h = std::min(kHeight, int(std::ceil(bounds_.height() * factor_)) + 2 * kMargin);
        QImage img = filled(w, h, kKey);
        QPainter p(&img);
        // No smoothing at the edges: every pixel is either a card or the transparent colour.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        size_t longest = 1;
        for (const TablePile& pile : deal_.piles) {
            if (pile.cards.empty()) slot(p, pile.base);
            if (pile.kind == PileKind::Tableau)
                longest = std::max(longest, pile.cards.size());
            else
                for (size_t k = 0; k < pile.cards.size(); ++k)
                    drawCard(p, pile, k);
        }
        // The tableau as the table draws it: card n of every pile before card n + 1, or each
        // pile whole in turn.
        for (size_t outer = 0; outer < (deal_.pileByPile ? deal_.piles.size() : longest); ++outer)
            for (size_t inner = 0; inner < (deal_.pileByPile ? longest : deal_.piles.size());
                 ++inner) {
                const TablePile& pile = deal_.piles[deal_.pileByPile ? outer : inner];
                const size_t k = deal_.pileByPile ? inner : outer;
                if (pile.kind == PileKind::Tableau && k < pile.cards.size()) drawCard(p, pile, k);
            }
        p.end();
        return img;
    }

  private:
    QPoint at(const PileRect& r) const {
        return QPoint(kMargin + int(std::lround((r.left - bounds_.left()) * factor_)),
                      kMargin + int(std::lround((r.top - bounds_.top()) * factor_)));
    }

    void slot(QPainter& p, const PileRect& base) {
        p.setPen(QPen(kSlot, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRect(at(base), QSize(cw_ - 1, ch_ - 1)), 2, 2);
    }

    // A card wholly covered by the next one of its pile is left out.
    void drawCard(QPainter& p, const TablePile& pile, size_t k) {
        const DrawnCard& c = pile.cards[k];
        if (k + 1 < pile.cards.size() && pile.cards[k + 1].rect == c.rect) return;
        const QPoint corner = at(c.rect);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(corner, QSizeF(cw_, ch_)), 2, 2);
        p.save();
        p.setClipPath(shape);
        p.drawImage(corner, c.faceDown ? back_ : face(c.code));
        p.restore();
        p.setPen(QPen(kEdge, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRect(corner, QSize(cw_ - 1, ch_ - 1)), 2, 2);
    }

    // Card codes run hearts, diamonds, clubs, spades from ace to king; a second deck repeats them.
    // Previews of one card size share their faces.
    const QImage& face(int code) {
        static std::map<std::tuple<int, int, int, int>, QImage> faces;
        const int index = (code - 1) % 52;
        const auto key = std::make_tuple(renderScale(), cw_, ch_, index);
        auto it = faces.find(key);
        if (it == faces.end())
            it = faces
                     .emplace(key, drawCardFaceSized(kFaceSet, 'L', index / 13, index % 13 + 1, cw_,
                                                     ch_))
                     .first;
        return it->second;
    }

    const LaidOutDeal& deal_;
    QRect bounds_;
    double factor_ = 1;
    int cw_ = 0, ch_ = 0;
    QImage back_;
};

} // namespace

void makeGamePreviews(Library& lib, const QString& gamesDir, const QString& programDir) {
    const QDir dir(gamesDir);
    const std::string program = QDir(programDir).absolutePath().toStdString() + "/";
    for (const QString& file : dir.entryList({"*.game"}, QDir::Files, QDir::Name)) {
        const int id = definitionId(dir.filePath(file));
        LaidOutDeal deal;
        if (id < 0 || !dealAndLayOut(program, id, deal)) continue;
        lib.sketch(kst::fnGamePreviewName(id), PreviewPainter(deal).draw());
    }
}

} // namespace assetgen
