#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/search/columnlayout.h"
#include "core/search/resultlist.h"

class QSettings;

namespace varrow {

// Where and how big the main window was: its normal bounds (also while maximized) and its state.
struct WindowPlacement {
    enum class State { Normal = 0, Minimized = 1, Maximized = 2 };
    State state = State::Normal;
    int width = 795;
    int height = 424;
    // Whether the size is the user's (stored): the first window takes the room its default columns
    // need instead.
    bool sized = false;
    // Absent: the window is centred on the desktop.
    std::optional<int> left;
    std::optional<int> top;
};

// What the first-run discovery looks at: the game's installation folder (from its installation
// record; empty when there is none) and the current user's documents folder (empty when unknown).
struct DiscoverySources {
    QString installPath;
    QString documentsDir;
    // Whether a folder under the documents folder exists; the game's save folders are taken only
    // where the game has no installation record to go by.
    std::function<bool(const QString&)> exists;
    // Without an installation record nothing is discovered, as on the game's own platform; elsewhere
    // the documents folder is used alone.
    bool needsInstallation = true;
};

// Every value Varrow keeps between runs, with its name and default in one place. Values live here
// between load() and save(); nothing is written before the main window closes.
class Settings {
public:
    static constexpr int defaultLanguageId = 8;
    static constexpr int maxRecentGames = 8;

    QString gameDir;
    QString saveDir;
    QString exportDir;
    QString langDb;
    bool loadLangDb = false;
    int languageId = defaultLanguageId;
    WindowPlacement window;
    // Per column index: display position, shown, width.
    ColumnLayout columns;
    // The list's sort, applied to every fill and kept for the next run.
    int32_t sortColumn = NameColumn;
    SortDirection sortDirection = SortDirection::Ascending;
    // The last games loaded, the most recent first.
    QStringList recentGames;
    // The search criteria window's folder for criteria files.
    QString criteriaDir;

    // Reads every value present in the store over the defaults, then fills empty folders by
    // discovery. A value of the wrong type or out of its range is left at its default or brought
    // into range; a path longer than any path is left empty.
    void load(const QSettings& store, const DiscoverySources& sources);
    // Replaces the store's contents with these values: keys Varrow does not know are not kept.
    void save(QSettings& store) const;

    // Puts a game first in the recent list (once), keeping maxRecentGames.
    void addRecentGame(const QString& fileName);

    // Fills the empty folders and the language database from the installation and documents folder.
    void discover(const DiscoverySources& sources);
    // What this system offers for discovery: on Windows the game's installation record and the
    // documents folder; elsewhere the documents folder alone.
    static DiscoverySources systemSources();
};

}  // namespace varrow
