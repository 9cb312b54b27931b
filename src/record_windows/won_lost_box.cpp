#include "record_windows/won_lost_box.h"

#include <QGridLayout>
#include <QLabel>

#include "app/game_catalogue.h"
#include "record_windows/percent_picture.h"
#include "record_windows/record_ui.h"
#include "records/game_statistics.h"

namespace kst {

namespace {

QLabel* rightAligned() {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

WonLostBox::WonLostBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    lblWon = new QLabel;
    lblLost = new QLabel;
    lblTotal = new QLabel;
    lblWonValue = rightAligned();
    lblLostValue = rightAligned();
    lblTotalValue = rightAligned();
    lblWonShare = new QLabel;
    lblLostShare = new QLabel;
    imgPercent = new QLabel;
    imgPercent->setAlignment(Qt::AlignCenter);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblWon, 0, 0);
    grid->addWidget(lblWonValue, 0, 1);
    grid->addWidget(lblWonShare, 0, 2);
    grid->addWidget(lblLost, 1, 0);
    grid->addWidget(lblLostValue, 1, 1);
    grid->addWidget(lblLostShare, 1, 2);
    grid->addWidget(lblTotal, 2, 0);
    grid->addWidget(lblTotalValue, 2, 1);
    grid->addWidget(imgPercent, 0, 3, 3, 1);
    grid->setColumnMinimumWidth(1, fnScaled(this, 40));
    grid->setColumnMinimumWidth(2, fnScaled(this, 40));
    grid->setColumnStretch(3, 1);
}

int fnFillWonLostCounts(const SharedState& st, int64_t won, int64_t lost, WonLostBox* box) {
    const int64_t games = won + lost;
    int wonShare = 0, lostShare = 0;
    if (games > 0) {
        wonShare = int((won * 100.0) / double(games) + 0.5);
        lostShare = 100 - wonShare;
    }
    const bool any = wonShare != 0 || lostShare != 0;
    fnDrawPercentPicture(any ? lostShare : -1, box->imgPercent);
    box->lblWon->setText(fnRecordQString(st, 1905) + ":");
    box->lblLost->setText(fnRecordQString(st, 1906) + ":");
    box->lblTotal->setText(fnRecordQString(st, 1907) + ": ");
    box->lblWonValue->setText(QString::number(won));
    box->lblLostValue->setText(QString::number(lost));
    box->lblTotalValue->setText(QString::number(games));
    box->lblWonShare->setText(any ? QStringLiteral("(%1%)").arg(wonShare) : QString());
    box->lblLostShare->setText(any ? QStringLiteral("(%1%)").arg(lostShare) : QString());
    return wonShare;
}

int fnFillWonLostLabels(SharedState& st, const std::string& gameName, const std::string& player,
                        WonLostBox* box) {
    const GameStatistics stats =
        fnReadGameStatistics(st, fnGameNumberFromName(st, gameName), player);
    return fnFillWonLostCounts(st, stats.record.won, stats.record.lost, box);
}

} // namespace kst
