// The main window over a generated world of 250,000 people, on the offscreen platform: start-up with
// the game named until the window is on screen, and until the game is loaded; the list shown after a
// Player Search of every player and after a fill; filter keystrokes at once after a fill and after a
// pause; header clicks that sort by Scout Rating, Contract End, Club and Name (each until the list is
// painted again); End to the last row, a page of rows painted, a type-ahead keystroke that matches no
// name, and the memory of the window with the list filled.
//
//   bench_window [--people N] [FILE]
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <functional>

#include "benchsupport.h"
#include "core/game/savegamedatabase.h"
#include "core/model/personcontainer.h"
#include "core/search/resultcolumns.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "gui/app/mainwindow.h"
#include "gui/app/playerlistview.h"
#include "gui/widgets/userdialogs.h"
#include "mkgame/worldgenerator.h"

using namespace varrow;

namespace {

// Answers nothing: the benchmark never asks.
class NoDialogs : public UserDialogs {
public:
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString existingDirectory(QWidget*, const QString&, const QString&) override { return {}; }
    void showError(QWidget*, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void showInformation(QWidget*, const QString&) override {}
};

int64_t residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Wall and processor milliseconds of one run of the step.
void measure(const char* what, const std::function<void()>& step) {
    QElapsedTimer wall;
    const double cpu = bench::cpuSeconds();
    wall.start();
    step();
    const double wallMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    std::printf("%-46s %9.1f ms wall %9.1f ms cpu\n", what, wallMs, (bench::cpuSeconds() - cpu) * 1000);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int32_t people = 250000;
    QString file;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--people") == 0 && i + 1 < argc)
            people = std::atoi(argv[++i]);
        else
            file = QString::fromLocal8Bit(argv[i]);
    }
    QTemporaryDir dir;
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("world.fm"));
        if (!bench::generateInChild({people, 244, 1}, file)) {
            std::fprintf(stderr, "cannot generate the world\n");
            return 1;
        }
    }

    QSettings store(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    NoDialogs dialogs;
    QElapsedTimer startUp;
    startUp.start();
    MainWindow window(store, dialogs);
    window.resize(1024, 768);
    window.show();
    window.loadGameFileWhenShown(file);
    if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "the window never showed\n");
    std::printf("%-46s %9.1f ms wall\n", "start-up: window made until shown",
                static_cast<double>(startUp.nsecsElapsed()) / 1e6);
    QElapsedTimer loading;
    loading.start();
    while (!window.gameLoaded() && loading.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::printf("%-46s %9.1f ms wall\n", "start-up: window shown until game loaded",
                static_cast<double>(loading.nsecsElapsed()) / 1e6);
    PlayerListView& list = window.playerList();
    ResultList& search = window.search();
    ResultSources& sources = window.sources();
    QWidget* rows = list.viewport();
    const auto paint = [&] { rows->repaint(); };

    const int64_t loadedKb = residentKilobytes();
    // What a user waits for after OK in Player Search with no criterion: the fill, its first sort (by
    // Name) and the list painted.
    measure("Player Search of everyone, OK -> list shown", [&] {
        sources.fillAllPlayers();
        paint();
    });
    sources.fillAllPlayers();
    std::printf("players: %d, rows on screen: %d\n", search.count(),
                rows->height() / list.verticalHeader()->defaultSectionSize());
    measure("fill finished -> list shown", paint);
    const int64_t filledKb = residentKilobytes();

    // The quick filter, a key at a time as a person types, the list painted after each key; then the
    // keys taken back. Every player's text is folded once for the game, as the last step of the load,
    // so a key at once after a fill should cost what a key half a second later costs.
    QLineEdit& field = window.filterField();
    field.setFocus();
    const auto key = [&](const char* text) {
        char what[64];
        QElapsedTimer wall;
        const double cpu = bench::cpuSeconds();
        wall.start();
        field.setText(QString::fromLatin1(text));
        paint();
        const double wallMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
        std::snprintf(what, sizeof what, "filter key -> \"%s\" (%d shown)", text, search.count());
        std::printf("%-46s %9.1f ms wall %9.1f ms cpu\n", what, wallMs, (bench::cpuSeconds() - cpu) * 1000);
    };
    std::printf("the first key at once after the fill:\n");
    key("s");
    field.clear();
    sources.fillAllPlayers();
    paint();
    QTest::qWait(500);
    std::printf("keys half a second after the fill:\n");
    for (const char* text : {"s", "sm", "smi", "smit", "smi", "sm", "s", ""}) key(text);

    QHeaderView* header = list.horizontalHeader();
    const auto click = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        paint();
    };
    const struct {
        const char* title;
        const char* first;
        const char* second;
    } sorts[] = {{"Scout Rating", "click Scout Rating (highest first)", "click Scout Rating again"},
                 {"Contract End", "click Contract End", "click Contract End again"},
                 {"Club", "click Club", "click Club again"},
                 {"Name", "click Name (A on top)", "click Name again (Z on top)"}};
    for (const auto& s : sorts) {
        const int column = findResultColumn(QString::fromLatin1(s.title));
        list.setColumnVisible(column, true);
        measure(s.first, [&] { click(column); });
        measure(s.second, [&] { click(column); });
    }

    list.setFocus();
    measure("End to the last row, painted", [&] {
        QTest::keyClick(&list, Qt::Key_End);
        paint();
    });
    QTest::keyClick(&list, Qt::Key_Home);
    QElapsedTimer pages;
    const double pagesCpu = bench::cpuSeconds();
    pages.start();
    constexpr int PageCount = 20;
    for (int i = 0; i < PageCount; ++i) {
        QTest::keyClick(&list, Qt::Key_PageDown);
        paint();
    }
    std::printf("%-46s %9.1f ms wall %9.1f ms cpu\n", "Page Down, page painted (mean of 20)",
                static_cast<double>(pages.nsecsElapsed()) / 1e6 / PageCount,
                (bench::cpuSeconds() - pagesCpu) * 1000 / PageCount);

    measure("type-ahead miss, sorted by Name", [&] { list.keyboardSearch(QStringLiteral("zzqx")); });
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    click(findResultColumn(QStringLiteral("Scout Rating")));
    measure("type-ahead miss, sorted by Scout Rating", [&] { list.keyboardSearch(QStringLiteral("zzqy")); });
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    measure("type-ahead hit, sorted by Scout Rating", [&] { list.keyboardSearch(QStringLiteral("m")); });
    sources.fillAllPlayers();  // a new fill in the Scout Rating order: no Name order known yet
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    measure("first type-ahead miss after a fill by Rating",
            [&] { list.keyboardSearch(QStringLiteral("zzqz")); });

    std::printf(
        "memory: %lld kB resident after the load, %lld kB with the list filled and shown "
        "(+%lld kB), peak %lld kB\n",
        static_cast<long long>(loadedKb), static_cast<long long>(filledKb),
        static_cast<long long>(filledKb - loadedKb), static_cast<long long>(bench::peakKilobytes()));
    return 0;
}
