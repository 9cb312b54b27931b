/*
 * Ranks the given players for one selected game and draws the leading ones as bars. A change of
 * game or of the kind of value runs the same routine, which reads each player's record again,
 * computes one whole number per player and builds the chart from nothing. The players are fixed
 * when the window is made.
 */
#include "record_windows/players_chart_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/game_catalogue.h"
#include "app/record_paths.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "record_windows/bar_chart.h"
#include "record_windows/record_ui.h"
#include "records/game_statistics.h"
#include "records/record_file.h"

namespace kst {

TfrmStatisOperat::TfrmStatisOperat(SharedState& state, const std::vector<std::string>& games,
                                   int selected, const std::vector<std::string>& players,
                                   QWidget* parent)
    : QDialog(parent), st(state), players_(players) {
    setWindowTitle(QStringLiteral("Players statistics"));
    lsbGames = new QListWidget;
    for (const std::string& g : games)
        lsbGames->addItem(fnQtText(fnTrimRight(g)));
    lsbGames->setCurrentRow(selected);
    lsbGames->setMinimumWidth(fnScaled(this, 150));

    auto* kinds = new QGroupBox(QStringLiteral("Series values "));
    rbWon = new QRadioButton(QStringLiteral("% Games &won"));
    rbAverage = new QRadioButton(QStringLiteral("&Average score"));
    rbWon->setChecked(true);
    auto* kindRow = new QHBoxLayout(kinds);
    kindRow->addWidget(rbWon);
    kindRow->addWidget(rbAverage);

    grafPlayer = new BarChart;
    grafPlayer->setShowLegend(true);
    grafPlayer->setShowBarLabels(true);
    grafPlayer->setMinimumSize(fnScaled(this, 330), fnScaled(this, 220));

    auto* right = new QVBoxLayout;
    right->addWidget(kinds);
    right->addWidget(grafPlayer, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(lsbGames);
    body->addLayout(right, 1);

    QHBoxLayout* buttons = fnCloseAndHelpRow(this, st, QStringLiteral("OK"), 1007);

    auto* main = new QVBoxLayout(this);
    main->addLayout(body, 1);
    main->addLayout(buttons);

    connect(lsbGames, &QListWidget::currentRowChanged, this, &TfrmStatisOperat::fillChart);
    // The two buttons exclude each other within their group box, so a change of either one toggles
    // rbWon. Connecting both would fill the chart twice for each change.
    connect(rbWon, &QRadioButton::toggled, this, &TfrmStatisOperat::fillChart);
    // The selection and the checked button were set before the signals were connected, so this
    // call makes the first and only initial fill.
    fillChart();
}

void TfrmStatisOperat::fillChart() {
    BusyCursor busy;
    grafPlayer->clear();
    // The old bars are already gone here, so with no game selected the chart stays empty.
    if (!lsbGames->currentItem()) return;
    const int gameId = fnGameNumberFromName(st, fnBytesText(lsbGames->currentItem()->text()));
    RecordFileHandle file;
    fnOpenRecordFile(st, fnProgramPath(st, kStatFile), file);
    struct Entry {
        std::string player;
        int64_t value;
    };
    std::vector<Entry> ranked;
    for (const std::string& player : players_) {
        const StatRecord r = fnReadGameStatistics(st, file, gameId, player).record;
        const int64_t games = r.won + r.lost;
        int64_t value = 0;
        // The share is rounded to the nearest whole: 2 won of 3 gives 66.67 + 0.5, cut to 67. The
        // average drops its fraction. A player without games keeps 0, which also avoids dividing
        // by zero, and still takes part in the ranking.
        if (games > 0)
            value = rbWon->isChecked() ? int64_t(r.won * 100.0 / double(games) + 0.5)
                                       : r.totalScore / games;
        // Ascending; equal values keep the order of the players list.
        auto at = std::find_if(ranked.begin(), ranked.end(),
                               [&](const Entry& e) { return e.value > value; });
        ranked.insert(at, {player, value});
    }
    const QColor colours[] = {Qt::blue, Qt::yellow, QColor(255, 0, 0), QColor(0, 255, 0),
                              Qt::white};
    int shown = 0;
    // Reading from the back gives the highest value first, and among equal values the player later
    // in the list: A 40, B 70, C 40 is stored as A, C, B and drawn as B, C, A. The limit of 5 must
    // not exceed the number of colours. Names are cut to their first ten bytes.
    for (auto it = ranked.rbegin(); it != ranked.rend() && shown < 5; ++it, ++shown)
        grafPlayer->addBar(fnQtText(it->player.substr(0, 10)), double(it->value), colours[shown]);
}

} // namespace kst
