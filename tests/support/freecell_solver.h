// A small FreeCell solver for tests that play a whole deal: one card at a time between the
// eight columns, the four free cells and the four foundations, best-first by how buried the
// next foundation cards are. Cards are the program's codes (suit x 13 + rank, hearts and
// diamonds red); foundation places are taken in order by the aces, as the table fills them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <string>
#include <unordered_set>
#include <vector>

namespace kst::test {

struct FreeCellMove {
    enum Target { Column, Cell, Foundation };
    int card = 0;
    Target target = Column;
    int index = 0; // 0-based column, cell or foundation place
};

class FreeCellSolver {
  public:
    // Columns bottom card first; empty cells are 0.
    FreeCellSolver(const std::array<std::vector<int>, 8>& columns,
                   const std::array<int, 4>& cells) {
        Node start;
        for (size_t c = 0; c < 8; ++c)
            for (int card : columns[c])
                start.col[c].push_back(uint8_t(card));
        for (size_t i = 0; i < 4; ++i)
            start.cell[i] = uint8_t(cells[i]);
        nodes_.push_back(start);
    }

    // The moves from the start to every card on a foundation; empty when none was found within
    // the node budget.
    std::vector<FreeCellMove> solve(size_t budget = 400000) {
        std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>>
            open;
        seen_.insert(key(nodes_[0]));
        open.push({score(nodes_[0]), 0});
        while (!open.empty() && nodes_.size() < budget) {
            const int at = open.top().second;
            open.pop();
            if (done(nodes_[size_t(at)])) return path(at);
            for (Node next : successors(nodes_[size_t(at)])) {
                if (!seen_.insert(key(next)).second) continue;
                next.parent = at;
                next.depth = nodes_[size_t(at)].depth + 1;
                nodes_.push_back(next);
                open.push({score(next), int(nodes_.size() - 1)});
            }
        }
        return {};
    }

  private:
    struct Node {
        std::array<std::vector<uint8_t>, 8> col;
        std::array<uint8_t, 4> cell{};
        std::array<uint8_t, 4> home{};               // highest rank home, per suit
        std::array<int8_t, 4> place{-1, -1, -1, -1}; // the suit of each foundation place
        int parent = -1;
        int depth = 0;
        FreeCellMove move;
    };

    static int suit(int c) { return (c - 1) / 13; }
    static int rank(int c) { return (c - 1) % 13 + 1; }
    static bool red(int c) { return suit(c) < 2; }
    static bool buildsOn(int card, int on) {
        return on == 0 || (rank(on) == rank(card) + 1 && red(on) != red(card));
    }

    static bool done(const Node& n) {
        for (uint8_t h : n.home)
            if (h != 13) return false;
        return true;
    }

    static std::string key(const Node& n) {
        // Columns and cells in any order are the same position.
        std::vector<std::string> cols;
        for (const auto& c : n.col)
            cols.emplace_back(c.begin(), c.end());
        std::sort(cols.begin(), cols.end());
        std::array<uint8_t, 4> cells = n.cell;
        std::sort(cells.begin(), cells.end());
        std::string k(cells.begin(), cells.end());
        for (const auto& c : cols)
            k += c + '|';
        return k;
    }

    static int score(const Node& n) {
        int home = 0;
        for (uint8_t h : n.home)
            home += h;
        int buried = 0;
        for (int s = 0; s < 4; ++s) {
            const int wanted = s * 13 + n.home[size_t(s)] + 1;
            if (n.home[size_t(s)] == 13) continue;
            for (const auto& c : n.col)
                for (size_t i = 0; i < c.size(); ++i)
                    if (c[i] == wanted) buried += int(c.size() - 1 - i);
        }
        int cellsUsed = 0;
        for (uint8_t c : n.cell)
            cellsUsed += c != 0;
        // Columns out of sequence also cost: every card resting on one it cannot build on.
        int disorder = 0;
        for (const auto& c : n.col)
            for (size_t i = 1; i < c.size(); ++i)
                if (!buildsOn(c[i], c[i - 1])) ++disorder;
        return (52 - home) * 6 + buried * 3 + cellsUsed * 2 + disorder * 2 + n.depth / 4;
    }

    static bool canGoHome(const Node& n, int card) {
        return n.home[size_t(suit(card))] + 1 == rank(card);
    }

    static void goHome(Node& n, int card, FreeCellMove& m) {
        const int s = suit(card);
        int p = 0;
        while (p < 4 && n.place[size_t(p)] != s)
            ++p;
        if (p == 4) {
            p = 0;
            while (n.place[size_t(p)] != -1)
                ++p;
            n.place[size_t(p)] = int8_t(s);
        }
        n.home[size_t(s)] = uint8_t(rank(card));
        m = {card, FreeCellMove::Foundation, p};
    }

    std::vector<Node> successors(const Node& n) const {
        std::vector<Node> out;
        auto add = [&](Node next) { out.push_back(std::move(next)); };
        // From a column top or a cell.
        for (int from = 0; from < 12; ++from) {
            const bool fromCell = from >= 8;
            const int card = fromCell
                                 ? n.cell[size_t(from - 8)]
                                 : (n.col[size_t(from)].empty() ? 0 : n.col[size_t(from)].back());
            if (card == 0) continue;
            auto taken = [&] {
                Node next = n;
                if (fromCell)
                    next.cell[size_t(from - 8)] = 0;
                else
                    next.col[size_t(from)].pop_back();
                return next;
            };
            if (canGoHome(n, card)) {
                Node next = taken();
                goHome(next, card, next.move);
                add(next);
            }
            bool emptyTried = false;
            for (int to = 0; to < 8; ++to) {
                if (!fromCell && to == from) continue;
                const auto& dest = n.col[size_t(to)];
                if (dest.empty()) {
                    // One empty column is as good as another; a lone card gains nothing there.
                    if (emptyTried || (!fromCell && n.col[size_t(from)].size() == 1)) continue;
                    emptyTried = true;
                } else if (!buildsOn(card, dest.back())) {
                    continue;
                }
                Node next = taken();
                next.col[size_t(to)].push_back(uint8_t(card));
                next.move = {card, FreeCellMove::Column, to};
                add(next);
            }
            if (!fromCell)
                for (int c = 0; c < 4; ++c)
                    if (n.cell[size_t(c)] == 0) {
                        Node next = taken();
                        next.cell[size_t(c)] = uint8_t(card);
                        next.move = {card, FreeCellMove::Cell, c};
                        add(next);
                        break;
                    }
        }
        return out;
    }

    std::vector<FreeCellMove> path(int at) const {
        std::vector<FreeCellMove> moves;
        for (; nodes_[size_t(at)].parent >= 0; at = nodes_[size_t(at)].parent)
            moves.push_back(nodes_[size_t(at)].move);
        std::reverse(moves.begin(), moves.end());
        return moves;
    }

    std::vector<Node> nodes_;
    std::unordered_set<std::string> seen_;
};

} // namespace kst::test
