// Every shipped game dealt on the real main window on an 800 x 600 screen, with the default toolbar
// and card size: each pile in use has its place inside the table the window measures, down to its
// bottom edge, and apart from the others; the dealt cards of piles that grow sideways stay on the
// table and clear of other piles. With KESTROVA_TABLE_PICTURES set to a folder, a
// picture of each dealt table is written there for review.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/game_catalogue.h"
#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "engine/game_life.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "support/layout_check.h"
#include "support/program_folder.h"

using namespace kst;
using kst::test::ProgramFolder;

class CatalogueTableTest : public QObject {
    Q_OBJECT

  private slots:
    void everyGameFitsTheTableAt800By600() {
        ProgramFolder folder;
        RecordingUi ui;
        SharedState st;
        fnGlobalsCreate(st, folder.path());
        // Automatic play would wait before every deal; the layout does not need it.
        QDir().mkpath(folder.qfile("DATA"));
        QFile cfg(folder.qfile("DATA/CFG.DAT"));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write("[Preference]\r\nAutoPlay=N\r\n");
        cfg.close();
        st.ui = &ui;
        std::unique_ptr<TfrmMain> w = fnStartProgram(st);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        QCOMPARE(w->screen()->size(), QSize(800, 600));
        // Maximised on a desktop whose title bar and panel take 50 pixels.
        w->showNormal();
        w->setGeometry(0, 0, 800, 550);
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
            QVERIFY(fnPrepareTableForGame(st));
            QVERIFY(fnStartNewGame(st, true, false, 1, false));
            QCoreApplication::processEvents();

            const auto layout = test::fnCheckLayout(st);
            if (!layout.empty()) problems << name + ": " + QString::fromStdString(layout.text());
            for (const auto& p : test::fnCheckDealtTable(st))
                problems << name + ": " + QString::fromStdString(p);
            if (!pictures.isEmpty()) {
                w->fnRedrawTable();
                QCoreApplication::processEvents();
                w->grab().save(
                    QStringLiteral("%1/%2.png").arg(pictures).arg(id, 3, 10, QLatin1Char('0')));
            }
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
