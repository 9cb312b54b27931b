// No value of any setting, alone or together with the others, keeps the program from starting:
// a value that names no picture, pointer, card size, game or player of this installation falls
// back to its default and is written back corrected, without a message. Every case goes through
// the whole start-up of the program, the first activation and its first deal included.
#include <QDialog>
#include <QtTest>

#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "drawing/table_gfx.h"
#include "main_window/card_counter.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "platform/profile_file.h"
#include "support/program_folder.h"
#include "window_kit/window_place.h"

using namespace kst;
using kst::test::ProgramFolder;

namespace {

// A modal dialog that the first activation opens (the tip of the day, the newsletter) is closed
// as a player would close it; the game chooser answers itself (chooser_answer.cpp).
void closeStartupDialogsSoon() {
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w);
                d && d->isVisible() && d->isModal() && d->objectName() != "frmOpenGame")
                d->reject();
    });
    timer->start();
}

struct Setting {
    const char* section;
    const char* key;
    const char* value;
};

struct Case {
    Setting bad;
    // What the file holds for the key after the start; nullptr when the start leaves it alone.
    const char* writtenBack;
    // The first activation deals the current game; a setting may leave the player to choose one.
    bool dealt = true;
};

constexpr const char* P = "Preference";

// clang-format off
const Case kCases[] = {
    // Card size, face set and deck back: the pictures the table is drawn with.
    {{P, "Card_Size", "Q"}, "B"},
    {{P, "Card_Size", ""}, "B"},
    {{P, "Card_Size", "m"}, "B"},
    {{P, "Card", "9"}, "1"},
    {{P, "Card", "-1"}, "1"},
    {{P, "Card", "0"}, "1"},
    {{P, "Back_Card", "-5"}, "11"},
    {{P, "Back_Card", "28"}, "11"},
    {{P, "Back_Card", "999"}, "11"},
    // Backgrounds: a numbered picture, a mode, the player's own picture, colours.
    {{P, "Background_bmp", "-5"}, "0"},
    {{P, "Background_bmp", "280"}, "0"},
    {{P, "Background_bmp", "9999"}, "0"},
    {{P, "Background_bmp", "x"}, "0"},
    {{P, "Background_bmp", "2"}, "0"},
    {{P, "Background_Col", "-1"}, nullptr},
    {{P, "Background_Fixed_Col", "-2147483648"}, nullptr},
    {{P, "Customized_Background", "/nowhere/none.bmp"}, ""},
    // The table pointer.
    {{P, "Cursor", "99"}, "11"},
    {{P, "Cursor", "-1"}, "11"},
    {{P, "Cursor", "20"}, "11"},
    // The current game and player.
    {{P, "Game", "7999"}, "-1", false},
    {{P, "Game", "-7"}, "-1", false},
    {{P, "Game", "9999"}, "-1", false},
    {{P, "Game_name", "No such game"}, "FreeCell"},
    {{P, "UserDefault", "[Nobody]"}, "Player 1"},
    {{P, "UserDefault", "Somebody else"}, nullptr},
    // Numbers with a meaning of their own.
    {{P, "Undo_Enabled", "7"}, "0"},
    // A switch written out is read by its first letter and left as the player wrote it.
    {{P, "Show_ToolTips", "Yes"}, "Yes"},
    {{P, "Language", "12345678901"}, "20000"},
    {{P, "Speed_Move_Card", "-9"}, "10"},
    {{P, "Language", "-1"}, nullptr},
    {{P, "Tips_StartUp", "Y"}, nullptr},
    {{P, "Tips_Num", "2147483647"}, nullptr},
    {{P, "Game_TreeNum", "-2147483648"}, nullptr},
    {{P, "Game_TreeNum", "99999"}, nullptr, false},
    // The window and the card counter far off any screen or of no size.
    {{P, "MainWindowState_Maximized", "N"}, nullptr},
    {{P, "MainWindowState_Width", "-500"}, nullptr},
    {{P, "MainWindowState_Height", "0"}, nullptr},
    {{P, "MainWindowState_Left", "-2147483648"}, nullptr},
    {{P, "MainWindowState_Top", "2147483647"}, nullptr},
    {{P, "CardCounter_Visible", "Y"}, nullptr},
    {{P, "CardCounter_Left", "99999"}, nullptr},
    {{P, "CardCounter_Top", "99999"}, nullptr},
    // Other sections.
    {{"Parameters", "Run_Exe", "-2147483648"}, nullptr},
    {{"Users", "User001", "[x]=y"}, nullptr},
    {{"Favourite Games", "Game000", "No such game"}, nullptr},
    {{"Game_Numbers", "Game001", "not a number"}, nullptr},
    {{"Customized backgrounds", "Background000", "none.bmp (/nowhere/)"}, nullptr},
};
// clang-format on

struct Started {
    const ProgramFolder& folder;
    RecordingUi ui;
    SharedState st;
    std::unique_ptr<TfrmMain> window;
    bool exposed = false;

    Started(const ProgramFolder& programFolder, const std::vector<Setting>& settings)
        : folder(programFolder) {
        QDir().mkpath(folder.qfile("DATA"));
        // Automatic play after the deal would only add its flights to every start.
        profileWriteString(cfg(), P, "AutoPlay", "N");
        for (const Setting& s : settings)
            profileWriteString(cfg(), s.section, s.key, s.value);
        fnGlobalsCreate(st, folder.path());
        st.ui = &ui;
        window = fnStartProgram(st);
        exposed = QTest::qWaitForWindowExposed(window.get());
        QCoreApplication::processEvents();
        QTest::qWait(50);
    }
    std::string cfg() const { return folder.file("DATA/CFG.DAT"); }
    std::string stored(const Setting& s) const {
        return profileReadString(cfg(), s.section, s.key, "<absent>");
    }
};

// What keeps the program from being up: something stopped it, the window does not show the
// table with a game dealt on it (unless the setting named no game) in cards of a known size, or it
// does not close again.
QStringList problemsOf(Started& run, bool gameExpected) {
    QStringList problems;
    const auto check = [&](bool ok, const QString& what) {
        if (!ok) problems << what;
    };
    check(run.ui.exitCode == -1, "the program ended");
    for (const std::string& stop : run.ui.stops)
        problems << "stopped: " + QString::fromStdString(stop);
    check(run.exposed && run.window->isVisible(), "no window");
    for (const QWidget* w : {static_cast<QWidget*>(run.window.get()),
                             static_cast<QWidget*>(run.window->cardCounter())})
        check(!w->isVisible() || fnReachablePlace(w->x(), w->y(), w->width()),
              QString("%1 out of reach at %2,%3").arg(w->objectName()).arg(w->x()).arg(w->y()));
    check(run.st.CardWidth > 0 && run.st.CardHeight > 0, "no card size");
    check(!run.window->gfx().pics.CardBackBitmap.isNull(), "no deck back");
    if (gameExpected) check(run.st.GameRunning, "no game dealt");
    check(!run.window->grab().isNull(), "nothing drawn");
    run.window->close();
    QCoreApplication::processEvents();
    check(!run.window->isVisible(), "the window did not close");
    return problems;
}

} // namespace

class StartupSettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { closeStartupDialogsSoon(); }

    void everyBadValueAloneStartsWithItsDefault() {
        QStringList failures;
        for (const Case& c : kCases) {
            ProgramFolder folder;
            Started run(folder, {c.bad});
            QStringList problems = problemsOf(run, c.dealt);
            // A lost picture of the player's own is worth telling; nothing else is.
            const size_t told = std::string_view(c.bad.key) == "Customized_Background" ? 1 : 0;
            if (run.ui.infos.size() != told)
                for (const std::string& info : run.ui.infos)
                    problems << "told: " + QString::fromStdString(info);
            if (c.writtenBack && run.stored(c.bad) != c.writtenBack)
                problems << "stored " + QString::fromStdString(run.stored(c.bad));
            if (!problems.isEmpty())
                failures << QString("%1=%2: ").arg(c.bad.key, c.bad.value) + problems.join("; ");
        }
        // One line each: the test log cuts a long message short.
        for (const QString& failure : failures)
            qWarning("%s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(), qPrintable(QString::number(failures.size()) + " cases"));
    }

    void everyBadValueTogetherStillStarts() {
        std::vector<Setting> all;
        for (const Case& c : kCases)
            if (c.dealt) all.push_back(c.bad);
        ProgramFolder folder;
        {
            Started run(folder, all);
            const QStringList problems = problemsOf(run, true);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        }
        // The next start reads what the first wrote back, and is told nothing.
        Started again(folder, {});
        const QStringList problems = problemsOf(again, true);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        QVERIFY(again.ui.infos.empty());
    }
};

QTEST_MAIN(StartupSettingsTest)
#include "startup_settings_guitest.moc"
