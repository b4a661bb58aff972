/*
 * Carries the settings between a QSettings store and memory, and proposes folders where the store
 * has none. load() starts from the defaults, takes over the stored values that pass their checks,
 * and calls discover() if one of four paths is still empty. save() writes the state back under the
 * same keys, so the two must agree on every key and encoding. discover() knows the system only
 * through the DiscoverySources it is given, which systemSources() fills in.
 */
#include "gui/app/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace varrow {

namespace {

// Value names as the registry key has them; on Windows QSettings("Quillmoor", "Varrow") is
// HKEY_CURRENT_USER\Software\Quillmoor\Varrow.
const QString GameDirKey = QStringLiteral("GameDir");
const QString SaveDirKey = QStringLiteral("SaveDir");
const QString ExportDirKey = QStringLiteral("ExportDir");
const QString LangDbKey = QStringLiteral("LangDB");
const QString LoadLangDbKey = QStringLiteral("LoadLangDB");
const QString LanguageIdKey = QStringLiteral("LanguageID");
const QString WindowStateKey = QStringLiteral("WindowState");
const QString WindowHeightKey = QStringLiteral("WindowHeight");
const QString WindowWidthKey = QStringLiteral("WindowWidth");
const QString WindowLeftKey = QStringLiteral("WindowLeft");
const QString WindowTopKey = QStringLiteral("WindowTop");
const QString RecentGamesKey = QStringLiteral("RecentGames");
const QString CriteriaDirKey = QStringLiteral("CriteriaDir");
const QString SortColumnKey = QStringLiteral("SortColumn");
const QString SortDirectionKey = QStringLiteral("SortDirection");
const QString ColumnsGroup = QStringLiteral("Columns/Players");
const QString PositionKey = QStringLiteral("Position%1");
const QString VisibleKey = QStringLiteral("Visible%1");
const QString WidthKey = QStringLiteral("Width%1");

const QString GamesFolder = QStringLiteral("Sports Interactive/Football Manager 2005/games");
const QString ShortlistsFolder = QStringLiteral("Sports Interactive/Football Manager 2005/shortlists");
const QString LangDbFile = QStringLiteral("data/db/lang_db.dat");

// Limits that keep a hand-edited or damaged store from making the window unusable.
constexpr int MinWindowSize = 200;
// Bounds window sizes and column widths and, with either sign, window positions.
constexpr int MaxExtent = 100000;
// The longest path taken from the store; a longer one is junk, not a file of this system.
constexpr qsizetype MaxPathLength = 4096;

// The stored integer, when the value is there and is one.
std::optional<int> storedInt(const QSettings& store, const QString& key) {
    if (!store.contains(key)) return std::nullopt;
    bool ok = false;
    const int value = store.value(key).toInt(&ok);
    // A text such as "abc" fails the conversion, so the caller keeps its default instead of taking
    // 0 as a stored value.
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The stored path, when the value is there and could name a file; empty otherwise.
QString storedPath(const QVariant& value) {
    const QString path = value.toString();
    // An overlong path is dropped whole, since a shortened one would name another file. A missing
    // value also ends up empty, which load() takes as a path to discover.
    return path.size() <= MaxPathLength && !path.contains(QChar::Null) ? path : QString();
}

// Either kind of slash counts, so a Windows path ending in a backslash gets no second separator.
// An empty string would become "/", the root, so callers test for empty first.
QString withSlash(const QString& dir) {
    return dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')) ? dir : dir + QLatin1Char('/');
}

}  // namespace

void Settings::load(const QSettings& store, const DiscoverySources& sources) {
    *this = Settings();
    gameDir = storedPath(store.value(GameDirKey));
    saveDir = storedPath(store.value(SaveDirKey));
    exportDir = storedPath(store.value(ExportDirKey));
    langDb = storedPath(store.value(LangDbKey));
    if (const auto value = storedInt(store, LoadLangDbKey)) loadLangDb = *value != 0;
    if (const auto value = storedInt(store, LanguageIdKey)) languageId = *value;
    if (const auto value = storedInt(store, WindowHeightKey)) {
        // A stored 50 becomes 200 and 250000 becomes 100000. One stored dimension is enough to
        // mark the window as sized; the other then keeps its default.
        window.height = std::clamp(*value, MinWindowSize, MaxExtent);
        window.sized = true;
    }
    if (const auto value = storedInt(store, WindowWidthKey)) {
        window.width = std::clamp(*value, MinWindowSize, MaxExtent);
        window.sized = true;
    }
    // Negative positions are valid, as on a screen to the left of the main one. Without a stored
    // value the position stays unset.
    if (const auto value = storedInt(store, WindowLeftKey))
        window.left = std::clamp(*value, -MaxExtent, MaxExtent);
    if (const auto value = storedInt(store, WindowTopKey))
        window.top = std::clamp(*value, -MaxExtent, MaxExtent);
    // The range is tested before the cast, so that no number without a matching state gets into
    // the enum. A value outside it leaves the default, as there is no nearest state to clamp to.
    if (const auto value = storedInt(store, WindowStateKey); value && *value >= 0 && *value <= 2)
        window.state = static_cast<WindowPlacement::State>(*value);

    for (int32_t n = 0; n < ResultColumnCount; ++n) {
        ColumnSetting& column = columns.setting(n);
        // beginGroup() would modify the store, which is const here, so the group is put before
        // each key by hand. The width of column 3 is read from Columns/Players/Width3, the key
        // save() writes inside its group.
        const QString group = ColumnsGroup + QLatin1Char('/');
        if (const auto value = storedInt(store, group + PositionKey.arg(n)))
            column.position = std::clamp(*value, 0, ResultColumnCount - 1);
        if (const auto value = storedInt(store, group + VisibleKey.arg(n))) column.visible = *value != 0;
        if (const auto value = storedInt(store, group + WidthKey.arg(n)))
            column.width = std::clamp(*value, 0, MaxExtent);
    }
    // The Name column is never hidden.
    columns.setting(NameColumn).visible = true;

    // Refused and repeated entries take up no place: a, an empty text, a, b gives a, b. The stored
    // order is kept.
    for (const QString& stored : store.value(RecentGamesKey).toStringList()) {
        const QString game = storedPath(stored);
        if (!game.isEmpty() && recentGames.size() < maxRecentGames && !recentGames.contains(game))
            recentGames << game;
    }
    criteriaDir = storedPath(store.value(CriteriaDirKey));
    if (const auto value = storedInt(store, SortColumnKey);
        value && *value >= 0 && *value < ResultColumnCount)
        sortColumn = *value;
    if (const auto value = storedInt(store, SortDirectionKey); value && (*value == 0 || *value == 1))
        sortDirection = *value == 0 ? SortDirection::Ascending : SortDirection::Descending;

    // One empty path is enough to start the search, but discover() fills only the empty ones, so
    // stored paths stay as they are.
    if (gameDir.isEmpty() || saveDir.isEmpty() || exportDir.isEmpty() || langDb.isEmpty()) discover(sources);
}

// The store is emptied first, so a new setting has to be written here as well as read in load(),
// or its value is lost at the next save.
void Settings::save(QSettings& store) const {
    // Only what Varrow knows and took as valid goes back: a key of no meaning, or a value load()
    // refused, is dropped rather than carried from run to run.
    store.clear();
    store.setValue(GameDirKey, gameDir);
    store.setValue(SaveDirKey, saveDir);
    store.setValue(ExportDirKey, exportDir);
    store.setValue(LangDbKey, langDb);
    // Flags go out as 0 or 1 because load() reads them through storedInt(), which takes only
    // integers.
    store.setValue(LoadLangDbKey, loadLangDb ? 1 : 0);
    store.setValue(LanguageIdKey, languageId);
    store.setValue(WindowStateKey, static_cast<int>(window.state));
    store.setValue(WindowHeightKey, window.height);
    store.setValue(WindowWidthKey, window.width);
    // An unset position leaves no key behind after the clear, so the next load() finds it unset
    // again.
    if (window.left) store.setValue(WindowLeftKey, *window.left);
    if (window.top) store.setValue(WindowTopKey, *window.top);
    store.setValue(RecentGamesKey, recentGames);
    store.setValue(CriteriaDirKey, criteriaDir);
    store.setValue(SortColumnKey, sortColumn);
    store.setValue(SortDirectionKey, sortDirection == SortDirection::Ascending ? 0 : 1);
    store.beginGroup(ColumnsGroup);
    for (int32_t n = 0; n < ResultColumnCount; ++n) {
        const ColumnSetting& column = columns.setting(n);
        store.setValue(PositionKey.arg(n), column.position);
        store.setValue(VisibleKey.arg(n), column.visible ? 1 : 0);
        store.setValue(WidthKey.arg(n), column.width);
    }
    store.endGroup();
    store.sync();
}

void Settings::addRecentGame(const QString& fileName) {
    // Removing the name first moves a reopened game to the front without a duplicate: adding a to
    // b, a gives a, b. The oldest entries fall off the end.
    recentGames.removeAll(fileName);
    recentGames.prepend(fileName);
    while (recentGames.size() > maxRecentGames) recentGames.removeLast();
}

void Settings::discover(const DiscoverySources& sources) {
    // Where the game has to be installed and is not, nothing is proposed and the empty paths stay
    // empty.
    if (sources.installPath.isEmpty() && sources.needsInstallation) return;
    // Without a callback every path counts as absent.
    const auto exists = [&](const QString& path) { return sources.exists && sources.exists(path); };
    if (!sources.documentsDir.isEmpty()) {
        const QString documents = withSlash(sources.documentsDir);
        // Without an installation the game's folders are only worth offering when they are there.
        const auto gameFolder = [&](const QString& folder) {
            const QString path = documents + folder;
            return sources.needsInstallation || exists(path) ? path : sources.documentsDir;
        };
        // Cuts off the slash that withSlash() made sure of, so "/docs" and "/docs/" both give
        // "/docs".
        if (exportDir.isEmpty()) exportDir = documents.chopped(1);
        if (gameDir.isEmpty()) gameDir = gameFolder(GamesFolder);
        if (saveDir.isEmpty()) saveDir = gameFolder(ShortlistsFolder);
    }
    if (!sources.installPath.isEmpty() && langDb.isEmpty()) {
        // An install path of "C:\FM" gives "C:\FM/data/db/lang_db.dat"; Qt takes mixed slashes on
        // Windows. The path is kept even when no file is there, and loadLangDb then turns false,
        // replacing the flag load() read.
        langDb = withSlash(sources.installPath) + LangDbFile;
        loadLangDb = exists(langDb);
    }
}

DiscoverySources Settings::systemSources() {
    DiscoverySources sources;
    // The user's documents folder where there is one; the home folder where there is none.
    sources.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt can name a documents folder that does not exist, so the folder itself is checked too.
    if (sources.documentsDir.isEmpty() || !QFileInfo(sources.documentsDir).isDir())
        sources.documentsDir = QDir::homePath();
    sources.exists = [](const QString& path) { return QFileInfo::exists(path); };
#ifdef Q_OS_WIN
    const QSettings install(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Sports Interactive Ltd\\Installs\\Football Manager 2005"),
        QSettings::NativeFormat);
    // A missing key or value gives an empty path, which together with needsInstallation makes
    // discover() return at once.
    sources.installPath = install.value(QStringLiteral("Path")).toString();
    sources.needsInstallation = true;
#else
    // installPath stays empty here, so discover() proposes folders but no language database.
    sources.needsInstallation = false;
#endif
    return sources;
}

}  // namespace varrow
