/*
 * Checks that settings survive the way from the store into the program and back. Settings::load()
 * takes each value from the store, replaces or limits what is unusable, and asks the
 * DiscoverySources for folders that are not stored; save() writes the known keys back. Two tests
 * run this through a MainWindow, which loads when it is built and has saved by the time it is
 * gone, and then build a second window on the same store. The last tests check that
 * fittedGeometry() and the window bring stored bounds onto a screen. Each test has its own folder
 * and store.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScreen>
#include <QSet>

#include "apptestsupport.h"
#include "gui/app/mainwindow.h"
#include "gui/app/playerlistview.h"
#include "gui/app/settings.h"
#include "gui/app/windowfit.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// For tests about the store and the built-in defaults alone, whose results must not depend on the
// folders of the machine they run on.
DiscoverySources noDiscovery() {
    return {};
}

}  // namespace

// Loads twice into the same object: first from an empty store, which gives the defaults, then from
// one full of bad values.
TEST(Settings, DefaultsAndDamagedValues) {
    TestFolder folder;
    auto store = folder.settings();
    Settings settings;
    settings.load(*store, noDiscovery());
    EXPECT_EQ(settings.languageId, 8);
    EXPECT_FALSE(settings.loadLangDb);
    EXPECT_EQ(settings.window.width, 795);
    EXPECT_EQ(settings.window.height, 424);
    EXPECT_FALSE(settings.window.sized);
    EXPECT_FALSE(settings.window.left.has_value());
    EXPECT_EQ(settings.window.state, WindowPlacement::State::Normal);
    EXPECT_EQ(settings.columns.visibleColumns(), ColumnLayout().visibleColumns());

    // Values a hand or a damaged store put there never make the window unusable.
    store->setValue(QStringLiteral("WindowState"), 7);
    // Not a number, so the default of 795 is used.
    store->setValue(QStringLiteral("WindowWidth"), QStringLiteral("wide"));
    // A number, but too small, so it is raised to the least height of 200 instead of being
    // replaced by the default.
    store->setValue(QStringLiteral("WindowHeight"), 3);
    // Past the last column, so it is limited to ResultColumnCount - 1.
    store->setValue(QStringLiteral("Columns/Players/Position5"), 999);
    // Column 0 is Name, which stays visible whatever the store says.
    store->setValue(QStringLiteral("Columns/Players/Visible0"), 0);
    store->setValue(QStringLiteral("LoadLangDB"), 5);
    settings.load(*store, noDiscovery());
    EXPECT_EQ(settings.window.state, WindowPlacement::State::Normal);
    EXPECT_EQ(settings.window.width, 795);
    EXPECT_EQ(settings.window.height, 200);
    EXPECT_TRUE(settings.window.sized);
    EXPECT_EQ(settings.columns.setting(5).position, ResultColumnCount - 1);
    EXPECT_TRUE(settings.columns.setting(NameColumn).visible);
    EXPECT_TRUE(settings.loadLangDb);  // any non-zero value is true
}

TEST(Settings, RoundTripThroughTheWindow) {
    TestFolder folder;
    ScriptedDialogs dialogs;
    auto store = folder.settings();
    {
        // The inner block ends this window before the store is read and the second window is
        // built.
        MainWindow window(*store, dialogs);
        Settings& s = window.settings();
        s.gameDir = QStringLiteral("/games");
        s.saveDir = QStringLiteral("/shortlists");
        s.exportDir = QStringLiteral("/exports");
        s.langDb = QStringLiteral("/fm/data/db/lang_db.dat");
        s.loadLangDb = true;
        s.languageId = 24;
        s.criteriaDir = QStringLiteral("/criteria");
        // Adding a, b and then a again leaves a, b: the latest game comes first, and one already
        // listed moves up instead of appearing twice.
        s.addRecentGame(QStringLiteral("/games/a.fm"));
        s.addRecentGame(QStringLiteral("/games/b.fm"));
        s.addRecentGame(QStringLiteral("/games/a.fm"));
        QHeaderView* header = window.playerList().horizontalHeader();
        // moveSection() counts in places on the screen, so Name's column number is first turned
        // into the place it has now.
        header->moveSection(header->visualIndex(NameColumn), 2);  // Name dragged to the third place
        header->resizeSection(1, 333);
        window.playerList().setColumnVisible(12, true);
        window.playerList().setColumnVisible(3, false);
        window.setGeometry(40, 50, 700, 500);
        window.show();
        window.close();
    }
    // The store is read directly as well, so that a wrong key or value cannot hide behind a load
    // that makes the same mistake.
    EXPECT_EQ(store->value(QStringLiteral("Columns/Players/Position0")).toInt(), 2);
    EXPECT_EQ(store->value(QStringLiteral("Columns/Players/Visible3")).toInt(), 0);
    EXPECT_EQ(store->value(QStringLiteral("LanguageID")).toInt(), 24);

    // Not shown before the checks: the layout and the bounds must be in place once the window is
    // built.
    MainWindow again(*store, dialogs);
    const Settings& s = again.settings();
    EXPECT_EQ(s.gameDir, QStringLiteral("/games"));
    EXPECT_EQ(s.saveDir, QStringLiteral("/shortlists"));
    EXPECT_EQ(s.exportDir, QStringLiteral("/exports"));
    EXPECT_EQ(s.langDb, QStringLiteral("/fm/data/db/lang_db.dat"));
    EXPECT_TRUE(s.loadLangDb);
    EXPECT_EQ(s.languageId, 24);
    EXPECT_EQ(s.criteriaDir, QStringLiteral("/criteria"));
    EXPECT_EQ(s.recentGames, (QStringList{"/games/a.fm", "/games/b.fm"}));
    const ColumnLayout layout = again.playerList().columnLayout();
    EXPECT_EQ(layout.setting(NameColumn).position, 2);
    EXPECT_EQ(layout.setting(1).width, 333);
    EXPECT_TRUE(layout.setting(12).visible);
    EXPECT_FALSE(layout.setting(3).visible);
    EXPECT_EQ(layout.setting(3).width, 55);  // a hidden column keeps its width
    EXPECT_EQ(again.geometry(), QRect(40, 50, 700, 500));
}

// What is stored for a maximized window is its state and the bounds it had before, not those of
// the full screen. Otherwise restoring it later would leave it as large as the screen.
TEST(Settings, MaximizedWindowComesBackOverItsNormalBounds) {
    TestFolder folder;
    ScriptedDialogs dialogs;
    auto store = folder.settings();
    {
        MainWindow window(*store, dialogs);
        window.setGeometry(60, 70, 640, 480);
        window.showMaximized();
        window.close();
    }
    EXPECT_EQ(store->value(QStringLiteral("WindowState")).toInt(), 2);
    EXPECT_EQ(store->value(QStringLiteral("WindowLeft")).toInt(), 60);
    EXPECT_EQ(store->value(QStringLiteral("WindowTop")).toInt(), 70);
    EXPECT_EQ(store->value(QStringLiteral("WindowWidth")).toInt(), 640);
    EXPECT_EQ(store->value(QStringLiteral("WindowHeight")).toInt(), 480);

    MainWindow again(*store, dialogs);
    again.show();
    EXPECT_TRUE(again.isMaximized());
    EXPECT_EQ(again.normalGeometry(), QRect(60, 70, 640, 480));
}

// Runs load() on a fresh store for each case, with an exists function that answers from a set of
// paths, so none of these folders has to be on the disk.
TEST(Settings, Discovery) {
    const QString docs = QStringLiteral("/home/u/Documents");
    const QString install = QStringLiteral("C:/Games/FM2005");
    const QString langFile = QStringLiteral("C:/Games/FM2005/data/db/lang_db.dat");
    const QString games = docs + QStringLiteral("/Sports Interactive/Football Manager 2005/games");
    const QString shortlists = docs + QStringLiteral("/Sports Interactive/Football Manager 2005/shortlists");
    // A case gives what is installed, what exists, what is stored and what must come out. In "only
    // ExportDir missing" the stored /g, /s and language file stay, ExportDir becomes the documents
    // folder, and the stored 0 keeps loading off although the language file exists. In "empty
    // LangDB stored as loaded" the path is filled in from the installation, but the file is not
    // there, so the stored 1 ends as false.
    struct Case {
        const char* name;
        QString installPath;
        bool needsInstallation;
        // The paths the exists function says yes to. With an installation the game folders are
        // taken without being in this set; with documents alone they must be in it, or the
        // documents folder is used instead.
        QSet<QString> existing;
        // An empty entry is not written to the store at all.
        QString stored[4];     // GameDir, SaveDir, ExportDir, langDB
        int storedLoadLangDb;  // -1: absent
        QString expected[4];
        bool expectedLoadLangDb;
    };
    // clang-format off
    const Case cases[] = {
        {"installed, language database there", install, true, {langFile}, {}, -1,
         {games, shortlists, docs, langFile}, true},
        {"installed, no language database", install, true, {}, {}, -1, {games, shortlists, docs, langFile}, false},
        {"not installed", {}, true, {langFile}, {}, -1, {}, false},
        {"only ExportDir missing", install, true, {langFile},
         {"/g", "/s", {}, "/mine/lang_db.dat"}, 0, {"/g", "/s", docs, "/mine/lang_db.dat"}, false},
        {"empty LangDB stored as loaded", install, true, {}, {"/g", "/s", "/e", {}}, 1,
         {"/g", "/s", "/e", langFile}, false},
        {"documents alone, no game folders", {}, false, {}, {}, -1, {docs, docs, docs, {}}, false},
        {"documents alone, game folders there", {}, false, {games, shortlists}, {}, -1,
         {games, shortlists, docs, {}}, false},
    };
    // clang-format on
    const QString keys[] = {"GameDir", "SaveDir", "ExportDir", "LangDB"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        auto store = folder.settings();
        for (int i = 0; i < 4; ++i)
            if (!c.stored[i].isEmpty()) store->setValue(keys[i], c.stored[i]);
        if (c.storedLoadLangDb >= 0) store->setValue(QStringLiteral("LoadLangDB"), c.storedLoadLangDb);
        DiscoverySources sources;
        sources.installPath = c.installPath;
        sources.documentsDir = docs;
        sources.needsInstallation = c.needsInstallation;
        const QSet<QString> existing = c.existing;
        // Captures a copy of the set, so the function does not depend on the loop's variables.
        sources.exists = [existing](const QString& path) { return existing.contains(path); };
        Settings settings;
        settings.load(*store, sources);
        EXPECT_EQ(settings.gameDir, c.expected[0]);
        EXPECT_EQ(settings.saveDir, c.expected[1]);
        EXPECT_EQ(settings.exportDir, c.expected[2]);
        EXPECT_EQ(settings.langDb, c.expected[3]);
        EXPECT_EQ(settings.loadLangDb, c.expectedLoadLangDb);
        // Discovery finds folders and the language file; the language itself stays at its default.
        EXPECT_EQ(settings.languageId, 8);
    }
}

TEST(Settings, OnlyKnownAndValidValuesAreWrittenBack) {
    TestFolder folder;
    auto store = folder.settings();
    // An unknown key, a column number that does not exist and a foreign group: all three must be
    // gone after the save.
    store->setValue(QStringLiteral("Junk"), QString(100000, QLatin1Char('j')));
    store->setValue(QStringLiteral("Columns/Players/Width500"), 7);
    store->setValue(QStringLiteral("Other/Group/Key"), 1);
    store->setValue(QStringLiteral("WindowLeft"), QStringLiteral("left"));
    // Too long for a path, so it loads as empty. In the list below only the entry that is too long
    // is dropped and the other one stays.
    store->setValue(QStringLiteral("GameDir"), QString(5000, QLatin1Char('g')));
    store->setValue(QStringLiteral("RecentGames"),
                    QStringList{QStringLiteral("/games/a.fm"), QString(5000, QLatin1Char('r'))});
    store->setValue(QStringLiteral("LanguageID"), 24);
    Settings settings;
    settings.load(*store, noDiscovery());
    EXPECT_EQ(settings.gameDir, QString());
    EXPECT_EQ(settings.recentGames, QStringList{QStringLiteral("/games/a.fm")});
    settings.save(*store);

    // Gathers the keys outside the column group, and also any ending in 500, so that Width500
    // would show up here if it survived.
    QStringList others;
    for (const QString& key : store->allKeys())
        if (!key.startsWith(QStringLiteral("Columns/Players/")) || key.endsWith(QStringLiteral("500")))
            others << key;
    others.sort();
    // WindowLeft and WindowTop are absent: "left" is not a number, so the window has no position,
    // and none is written.
    EXPECT_EQ(others, (QStringList{"CriteriaDir", "ExportDir", "GameDir", "LangDB", "LanguageID",
                                   "LoadLangDB", "RecentGames", "SaveDir", "SortColumn", "SortDirection",
                                   "WindowHeight", "WindowState", "WindowWidth"}));
    EXPECT_EQ(store->value(QStringLiteral("GameDir")).toString(), QString());
    EXPECT_EQ(store->value(QStringLiteral("LanguageID")).toInt(), 24);
    // Each column has three keys, for position, width and visibility; with the 13 above that is
    // the whole store.
    EXPECT_EQ(store->allKeys().size(), others.size() + 3 * ResultColumnCount);
}

TEST(Settings, StoredPlacementIsFittedIntoTheScreenItFallsOn) {
    // The primary screen comes first. The second stands to its right and 100 pixels lower, so it
    // covers 1280 to 2080 across and 100 to 700 down.
    const QList<QRect> screens = {QRect(0, 0, 1280, 1000), QRect(1280, 100, 800, 600)};
    const auto placed = [](int left, int top, int width, int height) {
        WindowPlacement placement;
        placement.left = left;
        placement.top = top;
        placement.width = width;
        placement.height = height;
        placement.sized = true;
        return placement;
    };
    // Has a size but neither left nor top, as when no usable position was stored.
    WindowPlacement unplaced;
    unplaced.width = 30000;
    unplaced.height = 300;
    unplaced.sized = true;
    // Never sized: room for the default columns, within the screen.
    const WindowPlacement first;
    // The size is limited to the screen first, then the window is moved in. For placed(1500, 300,
    // 700, 700) the height becomes 600, which leaves only 100 as the top, and the left edge
    // becomes 2080 - 700 = 1380. A window beyond both screens goes to the primary: 1280 - 500 =
    // 780. Without a position it is centred: (1000 - 300) / 2 = 350.
    const struct Case {
        const char* what;
        WindowPlacement placement;
        QRect expected;
    } cases[] = {
        {"fits: kept", placed(40, 50, 700, 500), QRect(40, 50, 700, 500)},
        {"too large: the screen", placed(0, 0, 30000, 30000), QRect(0, 0, 1280, 1000)},
        {"off the right: moved in", placed(100000, 100, 500, 400), QRect(780, 100, 500, 400)},
        {"off the top left", placed(-31072, -500, 500, 400), QRect(0, 0, 500, 400)},
        {"on the second screen", placed(1500, 300, 700, 700), QRect(1380, 100, 700, 600)},
        {"corner on the second screen", placed(1900, 650, 900, 900), QRect(1280, 100, 800, 600)},
        {"no position: centred on the primary", unplaced, QRect(0, 350, 1280, 300)},
        {"first run: as wide as the default columns", first, QRect(0, 100, 1280, 800)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fittedGeometry(c.placement, screens), c.expected);
    }
    // A small screen takes the whole of its room.
    EXPECT_EQ(fittedGeometry(first, {QRect(0, 0, 1024, 740)}), QRect(0, 0, 1024, 740));
}

TEST(Settings, HugeStoredWindowOpensOnTheScreen) {
    TestFolder folder;
    ScriptedDialogs dialogs;
    auto store = folder.settings();
    store->setValue(QStringLiteral("WindowLeft"), 100000);
    store->setValue(QStringLiteral("WindowTop"), 0);
    store->setValue(QStringLiteral("WindowWidth"), 30000);
    store->setValue(QStringLiteral("WindowHeight"), 30000);
    MainWindow window(*store, dialogs);
    window.show();
    // Asked for after show(), so it belongs to the screen the window really opened on.
    const QRect available = window.screen()->availableGeometry();
    // The platform may add its frame around the fitted bounds: the size fits and the menu bar is on
    // the screen.
    EXPECT_LE(window.width(), available.width());
    EXPECT_LE(window.height(), available.height());
    // Only the top left corner is checked for its place, since a frame may push the other edges
    // outwards.
    EXPECT_TRUE(available.contains(window.geometry().topLeft())) << window.x() << "," << window.y();
}
