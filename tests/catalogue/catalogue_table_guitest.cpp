// Every shipped game on the real main window on an 800 x 600 screen, with the default toolbar and
// card size: each pile in use has its place inside the table and apart from the others (the
// layouts that stack piles on purpose aside). With KESTROVA_TABLE_PICTURES set to a folder, a
// picture of each dealt table is written there for review.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/game_catalogue.h"
#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "layout/card_positions.h"
#include "layout/geometry_dump.h"
#include "layout/pile_id.h"
#include "support/program_folder.h"
#include "table/main_window.h"
#include "table/program_start.h"

using namespace kst;
using kst::test::ProgramFolder;

namespace {

// Piles a layout draws over each other on purpose: the rows of the pyramid, the inner cross of
// the diamond, the stacked foundation rows of the square frame.
bool stackedByDesign(int tableauCode, PileKind a, PileKind b) {
    if (a != b) return false;
    return (tableauCode == 54 && a == PileKind::Tableau) ||
           ((tableauCode == 62 || tableauCode == 116) && a == PileKind::Foundation);
}

bool overlap(const PileRect& a, const PileRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

class CatalogueTableTest : public QObject {
    Q_OBJECT

  private slots:
    void everyGameFitsTheTableAt800By600() {
        ProgramFolder folder;
        RecordingUi ui;
        SharedState st;
        fnGlobalsCreate(st, folder.path());
        st.ui = &ui;
        std::unique_ptr<TfrmMain> w = fnStartProgram(st);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        QCOMPARE(w->screen()->size(), QSize(800, 600));
        // Maximised on a desktop whose title bar and panel take 40 pixels.
        w->showNormal();
        w->setGeometry(0, 0, 800, 560);
        QCoreApplication::processEvents();
        const QString pictures = qEnvironmentVariable("KESTROVA_TABLE_PICTURES");

        std::vector<int> ids;
        for (const auto& line : st.GameCatalogue)
            ids.push_back(fnCatalogueLineId(line));
        QVERIFY(ids.size() >= 100);
        QStringList problems;
        for (int id : ids) {
            const QString name = QString::fromStdString(fnGameNameFromNumber(st, id));
            fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(id));
            fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "0000000000001");
            w->fnPrepareTableForGame();
            w->fnStartNewGame(true, false, 1, false);
            QCoreApplication::processEvents();

            const TableArea& area = st.geometry.area;
            if (st.geometry.spilledPiles != 0) problems << name + " leaves piles without a place";
            const auto piles = fnPlacedPiles(st);
            const int code = st.GameDef[gd::TableauLayout];
            for (size_t i = 0; i < piles.size(); ++i) {
                const PileRect& r = piles[i].base;
                const QString where =
                    name + " " + QString::fromStdString(fnPileIdName(piles[i].pile));
                if (r.left < 0 || r.right >= area.width - 2 || r.top < area.top ||
                    r.bottom > area.bottom)
                    problems << where + QStringLiteral(
                                            " (%1,%2)-(%3,%4) is off the table (0,%5)-(%6,%7)")
                                            .arg(r.left)
                                            .arg(r.top)
                                            .arg(r.right)
                                            .arg(r.bottom)
                                            .arg(area.top)
                                            .arg(area.width - 3)
                                            .arg(area.bottom);
                // The dealt cards too: the top card of a fan that grows sideways or stays squared
                // is on the table and clear of the other piles.
                const int count = fnCardsInPile(st, piles[i].pile);
                const int style = fnSpreadStyle(st, piles[i].pile.kind);
                if (count > 1 && style != spread::VerticalFan && style != spread::Grid &&
                    style != spread::CardWidthRow) {
                    const PileRect top = fnCardRectInPile(st, piles[i].pile, count - 1);
                    if (top.right >= area.width - 2 || top.bottom > area.bottom)
                        problems << where + " holds cards off the table";
                    for (size_t j = 0; j < piles.size(); ++j)
                        if (j != i &&
                            !stackedByDesign(code, piles[i].pile.kind, piles[j].pile.kind) &&
                            overlap(top, piles[j].base))
                            problems << where + "'s cards cover " +
                                            QString::fromStdString(fnPileIdName(piles[j].pile));
                }
                for (size_t j = i + 1; j < piles.size(); ++j)
                    if (!stackedByDesign(code, piles[i].pile.kind, piles[j].pile.kind) &&
                        overlap(r, piles[j].base))
                        problems << where + " overlaps " +
                                        QString::fromStdString(fnPileIdName(piles[j].pile));
            }
            if (!pictures.isEmpty()) {
                w->fnRedrawTable();
                QCoreApplication::processEvents();
            }
            if (!pictures.isEmpty())
                w->grab().save(
                    QStringLiteral("%1/%2.png").arg(pictures).arg(id, 3, 10, QLatin1Char('0')));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

// The offscreen platform's screen is 800 x 800 unless it is told otherwise.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 800, "height": 600,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    CatalogueTableTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "catalogue_table_guitest.moc"
