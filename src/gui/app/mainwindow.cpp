/*
 * Builds the main window around one game session and one result list, and runs the user's commands
 * on them. A load replaces the session's game, whose callback binds the search sources to the new
 * database and then tells the other windows; searches and shortlists go through those sources into
 * the result list, which the model shows. Work that may throw goes through runCommand, which turns
 * the error into a message box, while scope guards inside the command put the status bar right
 * first. Settings are read in the constructor, changed by the commands and written when the window
 * closes.
 */
#include "gui/app/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <new>
#include <utility>

#include "core/base/errors.h"
#include "core/base/version.h"
#include "core/export/exporterfactory.h"
#include "core/export/resultlistsource.h"
#include "core/export/tabseparatedtext.h"
#include "core/game/savegamedatabase.h"
#include "core/search/playerranks.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "gui/app/aboutbox.h"
#include "gui/app/optionsdialog.h"
#include "gui/app/playerlistview.h"
#include "gui/app/resultlistmodel.h"
#include "gui/app/windowfit.h"
#include "gui/widgets/appicon.h"
#include "gui/widgets/busycursor.h"
#include "gui/widgets/regularfile.h"
#include "gui/widgets/statusbar.h"
#include "gui/widgets/userdialogs.h"

// The icons live in the window's static library; a resource there must be registered by hand.
static void registerIcons() {
    // The macro declares a function of the global namespace, so this wrapper has to stay outside
    // namespace varrow.
    Q_INIT_RESOURCE(icons);
}

namespace varrow {

namespace {

const QString caption = QString::fromLatin1(ProgramTitle);

// The platform's own Quit keys where it has them (Ctrl+Q on most desktops); Alt+F4 where it has none.
QKeySequence quitShortcut() {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    return keys.isEmpty() ? QKeySequence(Qt::ALT | Qt::Key_F4) : keys.constFirst();
}

QString folderOf(const QString& fileName) {
    return QFileInfo(fileName).absolutePath();
}

// The folder a save dialog opens in, ended by a separator, so that the dialog never takes the folder's
// last name for the file name; the home folder where it is not a folder.
QString dialogFolder(const QString& dir) {
    // With an existing folder "/home/ann/saves" the result is "/home/ann/saves/"; the root "/"
    // already ends in a separator and stays as it is. An empty setting is no folder and gives the
    // home folder.
    const QString folder = QFileInfo(dir).isDir() ? QFileInfo(dir).absoluteFilePath() : QDir::homePath();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Why a file the error does not name could not be read: it is missing, a folder or not readable.
QString causeOf(const QString& fileName) {
    // Existence is tested first because a missing file also counts as not readable and would
    // otherwise be reported as a permission problem. The file system is asked after the failure,
    // so an empty result means that it shows no cause now; runCommand then names the file alone.
    const QFileInfo info(fileName);
    if (!info.exists()) return MainWindow::tr("The file does not exist.");
    if (info.isDir()) return MainWindow::tr("This is a folder, not a file.");
    if (!info.isReadable()) return MainWindow::tr("Permission denied.");
    return {};
}

// The saved game a drag carries, or an empty text.
QString draggedGame(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        // Empty for a URL that is not a local file, such as a web link. The first match wins and
        // the letter case of the ending does not matter: of "notes.txt", "A.FM" and "b.fm" the
        // drag counts as "A.FM".
        const QString file = url.toLocalFile();
        if (!file.isEmpty() && file.endsWith(QStringLiteral(".fm"), Qt::CaseInsensitive)) return file;
    }
    return {};
}

}  // namespace

// The order of the steps matters. The settings come first, as the sort order, the column layout
// and the placement are taken from them; the search object comes before its sources and the model,
// which are built on it; the list exists before createMenus, which asks it for menu entries; and
// the actions exist before the menus that hold them and before updateActions.
MainWindow::MainWindow(QSettings& store, UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_store(store), m_dialogs(dialogs) {
    registerIcons();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(caption);
    setMinimumSize(200, 200);
    setAcceptDrops(true);

    m_settings.load(m_store, Settings::systemSources());

    // The status bar is made further down. These callbacks, and those of the sources below, look
    // the member up at each call, so nothing may report status or progress through them before
    // then.
    m_session.setOnStatus([this](const QString& text) { m_statusBar->setStatus(text); });
    m_session.setOnProgress([this](int32_t percent) { m_statusBar->setPosition(percent); });
    // The names are put in order on the other core while the rest of a game loads, so the first list
    // sorted by Name costs no collation.
    PlayerRanks::rankNamesWhileLoading(m_session);

    m_search = std::make_unique<ResultList>();
    // Every player's text is folded for the filter as the last step of a load, so that its first
    // key after a fill finds them ready.
    m_search->foldFilterTextsAhead();
    m_search->sortBy(m_settings.sortColumn, m_settings.sortDirection);
    m_sources = std::make_unique<ResultSources>(*m_search);
    m_sources->bindDatabase(&m_session.database());
    m_session.setOnGameReplaced([this](SaveGameDatabase& game) {
        // Binding comes before the signal, because the windows that answer it refill their lists
        // from sources that must already refer to the new game.
        m_sources->bindDatabase(&game);
        emit databaseRebound();
    });
    m_sources->setOnStatus([this](const QString& text) { m_statusBar->setStatus(text); });
    m_sources->setOnProgress([this](int32_t percent) { m_statusBar->setPosition(percent); });

    m_model = new ResultListModel(*m_search, this);
    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(2);
    m_filter = new QLineEdit(centre);
    m_filter->setObjectName(QStringLiteral("edFilter"));
    m_filter->setPlaceholderText(tr("Filter players"));
    m_filter->setAccessibleName(tr("Filter players"));
    m_filter->setAccessibleDescription(
        tr("Lists only the players whose name, club or nation holds the text; Escape clears it"));
    m_filter->setClearButtonEnabled(true);
    // Lets eventFilter see the Escape key before the field does.
    m_filter->installEventFilter(this);
    m_list = new PlayerListView(*m_model, centre);
    m_list->setAccessibleDescription(tr("The players found; Enter shows the current player"));
    column->addWidget(m_filter);
    column->addWidget(m_list, 1);
    setCentralWidget(centre);
    // Clearing the field with its button or with Escape arrives here too, as an empty text.
    // runCommand calls the command before it returns, so capturing the text by reference is
    // enough.
    connect(m_filter, &QLineEdit::textChanged, this,
            [this](const QString& text) { runCommand([&] { m_search->setFilterText(text); }); });
    m_statusBar = new StatusBar(this);
    setStatusBar(m_statusBar);

    createActions();
    createMenus();
    m_list->setColumnLayout(m_settings.columns);
    // The slot takes no index: a double click opens the selected player, while openRequested below
    // names its row itself.
    connect(m_list, &QAbstractItemView::doubleClicked, this, &MainWindow::showPlayerInfo);
    connect(m_list, &PlayerListView::openRequested, this, [this](int row) {
        if (Person* player = m_model->player(row)) emit playerInfoRequested(player);
    });
    // The connection belongs to the selection model the view has now. Giving the view another
    // model later would bring a new selection model, and this connection would have to be made
    // again.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::updateActions);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // A list emptied or bound to another game has no count to show; a fill shows its own.
        if (m_model->lastChange() == ListChange::Reset || m_model->lastChange() == ListChange::Emptied)
            m_statusBar->setPbText(QString());
        else if (m_model->lastChange() == ListChange::Filtered)
            showCount();
        // A selection model drops its selection on a reset without emitting selectionChanged, so
        // the connection above does not cover this case.
        updateActions();
    });
    applyPlacement();
    updateActions();
}

MainWindow::~MainWindow() {
    // The list and its model refer to the search object: they go before it, not with the other
    // child widgets after the members.
    delete m_list;
    // After the view that shows it. Deleting a child also takes it out of its parent's list of
    // children, so Qt does not delete either of them a second time.
    delete m_model;
}

// Makes the actions from a table: each row gives the member to fill, the texts, the keys and the
// slot, and one loop does the rest. A new command needs a member and a row here, a place in
// createMenus and, if it is not available at all times, a line in updateActions.
void MainWindow::createActions() {
    struct ActionRow {
        // The address of the member, not its value, since the loop stores the new action through
        // it.
        QAction** action;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        const char* hint;  // nullptr: the caption
        const char* icon;  // nullptr: none
        // nullptr for Exit and Filter Players, which are connected by hand after the loop.
        void (MainWindow::*slot)();
    };
    // clang-format off
    const ActionRow rows[] = {
        {&m_loadGame,      "acLoadGame",      QT_TR_NOOP("&Load Game"),      QKeySequence(Qt::CTRL | Qt::Key_L), nullptr,                 "load",         &MainWindow::loadGame},
        {&m_loadShortlist, "acLoadShortlist", QT_TR_NOOP("Load S&hortlist"), QKeySequence(),                     QT_TR_NOOP("Load Shortlist File"),   "loadshortlist", &MainWindow::loadShortlist},
        {&m_save,          "acSave",          QT_TR_NOOP("&Save Shortlist"), QKeySequence(Qt::CTRL | Qt::Key_S), QT_TR_NOOP("Save Search Result"),    "saveshortlist", &MainWindow::saveShortlist},
        {&m_export,        "acExport",        QT_TR_NOOP("&Export"),         QKeySequence(Qt::CTRL | Qt::Key_E), QT_TR_NOOP("Export Search Result"),  "export",       &MainWindow::exportList},
        {&m_options,       "acOptions",       QT_TR_NOOP("&Options"),        QKeySequence(),                     nullptr,                 "options",      &MainWindow::showOptions},
        {&m_exit,          "acExit",          QT_TR_NOOP("&Exit"),           quitShortcut(),                     nullptr,                 "exit",         nullptr},
        {&m_playerSearch,  "acPlayerSearch",  QT_TR_NOOP("&Player Search"),  QKeySequence(Qt::CTRL | Qt::Key_P), QT_TR_NOOP("Search For A Player"),   "search",       &MainWindow::playerSearch},
        {&m_teamSearch,    "acTeamSearch",    QT_TR_NOOP("&Team Search"),    QKeySequence(Qt::CTRL | Qt::Key_T), QT_TR_NOOP("Search For A Team"),     "teamsearch",   &MainWindow::teamSearch},
        {&m_compare,       "acCompare",       QT_TR_NOOP("Co&mpare"),        QKeySequence(Qt::CTRL | Qt::Key_M), QT_TR_NOOP("Compare The Selected Players"), "compare", &MainWindow::compare},
        {&m_about,         "acAbout",         QT_TR_NOOP("&About"),          QKeySequence(),                     nullptr,                 "about",        &MainWindow::showAbout},
        {&m_playerInfo,    "acPlayerInfo",    QT_TR_NOOP("Player &Information"), QKeySequence(),                 QT_TR_NOOP("Show The Selected Player"), nullptr, &MainWindow::showPlayerInfo},
        {&m_findFilter,    "acFilter",        QT_TR_NOOP("&Filter Players"), QKeySequence::Find,                 QT_TR_NOOP("Filter The Listed Players"), nullptr, nullptr},
        {&m_copy,          "acCopy",          QT_TR_NOOP("&Copy"),           QKeySequence::Copy,                 QT_TR_NOOP("Copy The Selected Players"), nullptr, &MainWindow::copyRows},
    };
    // clang-format on
    for (const ActionRow& row : rows) {
        // The table's texts are merely marked for translation by QT_TR_NOOP; they are looked up
        // here.
        auto* action = new QAction(tr(row.caption), this);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setShortcut(row.shortcut);
        if (row.hint) action->setToolTip(tr(row.hint));
        // What a screen reader says of the command: its caption without the mnemonic, and its hint.
        action->setStatusTip(row.hint ? tr(row.hint) : QString());
        if (row.icon) action->setIcon(appIcon(QString::fromLatin1(row.icon)));
        if (row.slot) connect(action, &QAction::triggered, this, row.slot);
        *row.action = action;
    }
    // On macOS this role moves the entry into the application menu.
    m_exit->setMenuRole(QAction::QuitRole);
    connect(m_findFilter, &QAction::triggered, this, [this] {
        m_filter->setFocus(Qt::ShortcutFocusReason);
        // The old text is selected, so that typing replaces it.
        m_filter->selectAll();
    });
    // Ctrl+C copies rows while the list has the focus; elsewhere (the filter field) it copies text.
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Exit closes the window instead of quitting the application directly, so that closeEvent gets
    // to save the settings.
    connect(m_exit, &QAction::triggered, this, &QWidget::close);
}

// Places the actions in the menu bar, the tool bar and the context menu of the rows. The same
// action objects are used in each place, so enabling or disabling one in updateActions shows
// everywhere at once. createActions must have run and the list must exist.
void MainWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(m_loadGame);
    m_recentGames = file->addMenu(tr("&Recent Games"));
    m_recentGames->setObjectName(QStringLiteral("mnuRecentGames"));
    // Rebuilt at each opening, so that the entries reflect the present list of games and whether
    // their files still exist.
    connect(m_recentGames, &QMenu::aboutToShow, this, &MainWindow::updateRecentGames);
    file->addAction(m_loadShortlist);
    file->addAction(m_save);
    file->addAction(m_export);
    file->addSeparator();
    file->addAction(m_options);
    file->addSeparator();
    file->addAction(m_exit);

    QMenu* search = menuBar()->addMenu(tr("&Search"));
    search->setObjectName(QStringLiteral("mnuSearch"));
    search->addAction(m_playerSearch);
    search->addAction(m_teamSearch);
    search->addSeparator();
    search->addAction(m_compare);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->addAction(m_findFilter);
    view->addSeparator();
    QMenu* columns = view->addMenu(tr("&Columns"));
    columns->setObjectName(QStringLiteral("mnuColumns"));
    m_list->addColumnChoices(columns);
    QMenu* sortBy = view->addMenu(tr("Sort &By"));
    sortBy->setObjectName(QStringLiteral("mnuSortBy"));
    m_list->addSortChoices(sortBy);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(m_about);

    QToolBar* tools = addToolBar(tr("Tools"));
    tools->setObjectName(QStringLiteral("tbMain"));
    tools->setMovable(false);
    tools->setIconSize(QSize(16, 16));
    tools->addAction(m_loadGame);
    tools->addAction(m_save);
    tools->addSeparator();
    tools->addAction(m_playerSearch);
    tools->addAction(m_teamSearch);
    tools->addAction(m_compare);

    m_rowMenu = new QMenu(this);
    m_rowMenu->setObjectName(QStringLiteral("pmnuRows"));
    m_rowMenu->setAccessibleName(tr("Player commands"));
    m_rowMenu->addAction(m_playerInfo);
    m_rowMenu->addAction(m_compare);
    m_rowMenu->addSeparator();
    m_rowMenu->addAction(m_copy);
    m_rowMenu->addAction(m_save);
    // A shortcut limited to a widget works just on the widgets the action was added to. Without
    // this line Ctrl+C would not reach the action from the list.
    m_list->addAction(m_copy);
    // With this policy the list emits a signal for a context menu request, which showRowMenu
    // answers.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &MainWindow::showRowMenu);
    // Needed once at the start as well: this sets whether the submenu is enabled, and a disabled
    // submenu cannot be opened to refresh itself.
    updateRecentGames();
}

void MainWindow::applyPlacement() {
    const WindowPlacement& placement = m_settings.window;
    // The bounds are set before the maximized state, so that they are what the window returns to
    // when it is restored. A placement saved as minimized gets its bounds and opens as a normal
    // window.
    setGeometry(fittedGeometry(placement));
    if (placement.state == WindowPlacement::State::Maximized) setWindowState(Qt::WindowMaximized);
}

// Brings the commands in line with the open game, the listed rows and the selection. It must run
// after anything that changes one of these. With a game open and one row selected, Player
// Information and Copy are enabled and Compare is not; with three rows, Compare and Copy are, and
// Player Information is not.
void MainWindow::updateActions() {
    const bool loaded = gameLoaded();
    // count() is the number of rows listed under the filter, so a filter that matches nobody also
    // disables Save and Export.
    const bool hasPlayers = loaded && m_search->count() > 0;
    m_loadShortlist->setEnabled(loaded);
    m_playerSearch->setEnabled(loaded);
    m_teamSearch->setEnabled(loaded);
    m_save->setEnabled(hasPlayers);
    m_export->setEnabled(hasPlayers);
    const int selected = hasPlayers ? m_list->selectedRowCount(maxComparedPlayers) : 0;
    const bool canCompare = selected >= 2 && selected <= maxComparedPlayers;
    m_compare->setEnabled(canCompare);
    // Disabled, Compare says what it needs.
    const QString compareHint =
        canCompare ? tr("Compare The Selected Players") : tr("Select two to four players");
    m_compare->setToolTip(compareHint);
    m_compare->setStatusTip(compareHint);
    m_playerInfo->setEnabled(selected == 1);
    m_copy->setEnabled(selected > 0);
}

void MainWindow::showRowMenu(const QPoint& position) {
    // A second request while the menu is open is ignored.
    if (m_rowMenu->isVisible()) return;
    updateActions();
    // For a scrolling view the position of the request is relative to its viewport, not to the
    // widget with its header. popup returns at once, without waiting for a choice.
    m_rowMenu->popup(m_list->viewport()->mapToGlobal(position));
}

void MainWindow::updateRecentGames() {
    // Deletes the old entries, which the menu owns. This must therefore not run from the handler
    // of one of them.
    m_recentGames->clear();
    int number = 0;
    for (const QString& game : m_settings.recentGames) {
        ++number;
        // The number becomes the entry's access key: the first game reads "&1 ...". The path is
        // put in last, so a "%2" within a folder name is not taken for a place to fill.
        QAction* action =
            m_recentGames->addAction(tr("&%1 %2").arg(number).arg(QDir::toNativeSeparators(game)));
        // A game whose file is gone stays listed, but cannot be chosen.
        action->setEnabled(QFileInfo::exists(game));
        // The name is captured by value, because the loop's reference ends here and a successful
        // load changes the list it points into.
        connect(action, &QAction::triggered, this, [this, game] { loadGameFile(game); });
    }
    m_recentGames->setEnabled(!m_settings.recentGames.isEmpty());
}

void MainWindow::showCount() {
    // Grouped like the list's numbers: "217,944 Players Found", "12 of 217,944 Players Found". An
    // empty list has no count to show.
    if (m_search->totalCount() == 0)
        m_statusBar->setPbText(QString());
    else if (m_search->filterActive())
        m_statusBar->setPbText(tr("%1 of %Ln Players Found", nullptr, m_search->totalCount())
                                   .arg(QLocale().toString(m_search->count())));
    else
        m_statusBar->setPbText(tr("%Ln Players Found", nullptr, m_search->count()));
}

// Calls the command at once and returns when it is done or its error has been shown. By the time a
// handler runs, the locals of the command are destroyed, so busy cursors and scope guards have
// finished before the message box opens. bad_alloc has to be caught ahead of std::exception, its
// base class; anything thrown that fits none of the three handlers passes through.
void MainWindow::runCommand(const std::function<void()>& command, const QString& fileName, FileUse use) {
    try {
        command();
    } catch (const VarrowError& e) {
        QString text = e.message();
        // The file and the cause the error knows (the file that ended early, which may be the
        // language database), else the command's file and what the file system says of it.
        if (const QString line = fileCauseLine(e); !line.isEmpty()) {
            text += QLatin1Char('\n') + line;
        } else if (!fileName.isEmpty()) {
            // A failed read of a missing "a.fm" in "/games" adds the line "/games/a.fm: The file
            // does not exist." below the message.
            text += QLatin1Char('\n') + QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
            // No cause is looked up for a write, where a file that does not exist yet is normal
            // and explains nothing.
            const QString cause = use == FileUse::Read ? causeOf(fileName) : QString();
            if (!cause.isEmpty()) text += QStringLiteral(": ") + cause;
        }
        m_dialogs.showError(this, text);
    } catch (const std::bad_alloc&) {
        m_dialogs.showError(this, tr("Out of memory."));
    } catch (const std::exception& e) {
        m_dialogs.showError(this, QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::setCriteriaEditor(PlayerFilter::ShowCriteria edit) {
    m_sources->filter().onShowCriteria = std::move(edit);
}

void MainWindow::setTeamSearchDialog(ConfirmTeamSearch confirm) {
    m_confirmTeamSearch = std::move(confirm);
}

QStringList MainWindow::columnCaptions() const {
    QStringList captions;
    for (const ResultColumn& column : resultColumns()) captions << QString::fromLatin1(column.title);
    return captions;
}

std::vector<bool> MainWindow::columnVisibility() const {
    const ColumnLayout layout = m_list->columnLayout();
    std::vector<bool> visible;
    for (int32_t n = 0; n < ResultColumnCount; ++n) visible.push_back(layout.setting(n).visible);
    return visible;
}

void MainWindow::setColumnVisibility(const std::vector<bool>& visible) {
    // A vector shorter than the number of columns is allowed: with three entries, column 3 and
    // those after it are treated as not marked.
    for (int32_t n = 0; n < ResultColumnCount; ++n)
        m_list->setColumnVisible(n,
                                 static_cast<size_t>(n) < visible.size() && visible[static_cast<size_t>(n)]);
}

void MainWindow::loadGame() {
    // The folder comes from the settings and just the file name from the last load. If that was
    // "/old/a.fm" and the folder was since set to "/games" in the options, the dialog starts at
    // "/games/a.fm".
    const QString dir = m_lastGame.isEmpty()
                            ? m_settings.gameDir
                            : QDir(m_settings.gameDir).filePath(QFileInfo(m_lastGame).fileName());
    const QString fileName =
        m_dialogs.openFileName(this, tr("Load Saved Game"), dir, tr("FM 2005 Saved Games (*.fm)"));
    if (fileName.isEmpty()) return;
    loadGameFile(fileName);
}

// Shared by the Load Game dialog, the recent games, a dropped file and the command line. The files
// are checked before anything changes, so a refusal at that point leaves the remembered folder,
// the count and the open game as they were. The language database is included in the check when it
// is to be loaded.
void MainWindow::loadGameFile(const QString& fileName) {
    if (!regularFilesOrError(this, m_dialogs,
                             {fileName, m_settings.loadLangDb ? m_settings.langDb : QString()}))
        return;
    // Remembered before the load, so that after a failure the dialog opens at the same file again.
    m_settings.gameDir = folderOf(fileName);
    m_lastGame = fileName;
    const GameFiles files{fileName, m_settings.langDb, m_settings.loadLangDb, m_settings.languageId};

    // The count of the list is not true any more while a load may replace the game.
    m_statusBar->setPbText(QString());
    // Paints at once, since the load below runs before control returns to the event loop.
    repaint();
    m_statusBar->setPbVisible(true);
    // A failed load keeps the open game, its list and what the status bar says of it.
    const QString kept = m_statusBar->status();
    runCommand(
        [&] {
            BusyCursor busy;
            const auto hideProgress = qScopeGuard([&] { m_statusBar->setPbVisible(false); });
            // The old status is put back on failure alone, as a success sets its own. The error is
            // thrown on, for runCommand to show.
            try {
                m_session.open(files);
            } catch (...) {
                m_statusBar->setStatus(kept);
                throw;
            }
            // From here on the game is open; a failed load does not reach these lines, so the
            // date, the caption and the recent games keep describing the game that stayed.
            m_statusBar->setDate(database().gameDate.asDateTime());
            // completeBaseName cuts at the last dot: "career.2005.fm" shows as "career.2005".
            m_statusBar->setStatus(QFileInfo(fileName).completeBaseName());
            // The document in the caption, as desktop programs show it.
            setWindowTitle(tr("%1 \u2014 %2").arg(QFileInfo(fileName).completeBaseName(), caption));
            // Stored with its full path, so that the entry still leads to the file when the
            // program is started from another folder.
            m_settings.addRecentGame(QFileInfo(fileName).absoluteFilePath());
        },
        fileName);
    // A failed load keeps the list of the open game, and its count with it.
    showCount();
    // The menu itself is rebuilt when it opens: this may run from one of its items.
    m_recentGames->setEnabled(!m_settings.recentGames.isEmpty());
    updateActions();
}

// Several timers can end up asking for the same game: the one started after the first exposure and
// the two-second one. loadPendingGame loads it for whichever comes first.
void MainWindow::loadGameFileWhenShown(const QString& fileName) {
    m_pendingGame = fileName;
    QWindow* window = windowHandle();
    if (window && window->isExposed()) {
        QTimer::singleShot(0, this, &MainWindow::loadPendingGame);
        return;
    }
    if (window) window->installEventFilter(this);
    // A window that never shows (started minimized) loads all the same.
    QTimer::singleShot(2000, this, &MainWindow::loadPendingGame);
}

void MainWindow::loadPendingGame() {
    // The member is emptied before the load begins, so a later timer finds nothing to do, even if
    // it fires during the load.
    if (!m_pendingGame.isEmpty()) loadGameFile(std::exchange(m_pendingGame, QString()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Escape is consumed only if there is text to clear; in an empty field it goes on to its usual
    // handling.
    if (watched == m_filter && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !m_filter->text().isEmpty()) {
        m_filter->clear();
        return true;
    }
    QWindow* window = windowHandle();
    if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
        // Exposure recurs whenever the window comes back on screen, and just the first one is of
        // interest.
        window->removeEventFilter(this);
        // After this exposure has painted the window.
        QTimer::singleShot(0, this, &MainWindow::loadPendingGame);
    }
    // The exposure itself must still be passed on, or the window would not be painted.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::playerSearch() {
    if (!gameLoaded()) return;
    const QString kept = m_statusBar->status();
    runCommand([&] {
        m_statusBar->setPbVisible(true);
        // Runs on success, cancellation and error alike, so the progress bar cannot stay behind,
        // and the count and the commands fit whatever the list holds afterwards.
        const auto restore = qScopeGuard([&] {
            m_statusBar->setPbVisible(false);
            m_statusBar->setStatus(kept);
            showCount();
            updateActions();
        });
        m_sources->searchPlayers();
    });
}

void MainWindow::teamSearch() {
    if (!gameLoaded()) return;
    const QString kept = m_statusBar->status();
    runCommand([&] {
        // Made before the dialog opens, so that cancelling it also restores the status text.
        const auto restore = qScopeGuard([&] {
            showCount();
            m_statusBar->setStatus(kept);
            updateActions();
        });
        // Without a dialog plugged in, the search counts as confirmed.
        const bool confirmed = m_confirmTeamSearch ? m_confirmTeamSearch() : true;
        if (confirmed) m_sources->searchTeams();
    });
}

void MainWindow::saveShortlist() {
    if (m_search->count() == 0) return;
    const QString fileName =
        m_dialogs.saveFileName(this, tr("Save Search Result"), dialogFolder(m_settings.saveDir),
                               tr("FM Shortlist File (*.slf)"), QStringLiteral("slf"));
    if (fileName.isEmpty()) return;
    // Kept even if the write fails. Load Shortlist starts in the same folder.
    m_settings.saveDir = folderOf(fileName);
    runCommand(
        [&] {
            // Checked before the first byte is written, and inside the command, so that an error
            // from the check is shown in the same way as one from the writing.
            writeGuard().check(fileName);
            m_sources->saveShortlist(fileName);
        },
        fileName, FileUse::Write);
}

void MainWindow::loadShortlist() {
    if (!gameLoaded()) return;
    const QString fileName = m_dialogs.openFileName(this, tr("Load Shortlist"), m_settings.saveDir,
                                                    tr("FM Shortlist File (*.slf)"));
    if (fileName.isEmpty() || !regularFilesOrError(this, m_dialogs, {fileName})) return;
    m_settings.saveDir = folderOf(fileName);
    m_statusBar->setPbText(tr("Loading Shortlist File"));
    runCommand(
        [&] {
            // Replaces the "Loading Shortlist File" text with the count, also after an error.
            const auto show = qScopeGuard([&] {
                showCount();
                updateActions();
            });
            m_sources->loadShortlist(fileName);
        },
        fileName);
}

void MainWindow::exportList() {
    if (m_search->count() == 0) return;
    const QString fileName = m_dialogs.saveFileName(
        this, tr("Export Search Result"), dialogFolder(m_settings.exportDir),
        tr("CSV (Comma Delimited) (*.csv);;Text File (*.txt);;Webpage (*.html)"), QStringLiteral("csv"));
    if (fileName.isEmpty()) return;
    m_settings.exportDir = folderOf(fileName);
    runCommand(
        [&] {
            writeGuard().check(fileName);
            BusyCursor busy;
            // Kept in a local declared ahead of the source, so that it lasts as long as the source
            // built on it.
            const ColumnLayout layout = m_list->columnLayout();
            const ResultListSource source(*m_search, layout);
            // The file type chosen in the dialog is not handed on; the exporter gets the rows and
            // the file name, so the name's ending has to tell the format.
            exportToFile(source, fileName);
        },
        fileName, FileUse::Write);
}

void MainWindow::compare() {
    const std::vector<Person*> players = m_list->selectedPlayers(maxComparedPlayers);
    // Checked again although updateActions disables the command, because this is a public slot and
    // receivers of the signal rely on two to four players.
    if (players.size() >= 2 && players.size() <= maxComparedPlayers) emit compareRequested(players);
}

void MainWindow::showPlayerInfo() {
    const std::vector<Person*> players = m_list->selectedPlayers(1);
    if (players.size() == 1) emit playerInfoRequested(players.front());
}

void MainWindow::copyRows() {
    const std::vector<int32_t> rows = m_list->selectedRows();
    if (rows.empty()) return;
    const ColumnLayout layout = m_list->columnLayout();
    // The same kind of source as in exportList, so copied and exported cells agree; here the row
    // numbers limit it to the selection.
    const ResultListSource source(*m_search, layout);
    QGuiApplication::clipboard()->setText(tabSeparatedText(source, rows));
}

// The dialog edits a copy of the values, so cancelling changes nothing. New language settings take
// effect at the next load, when loadGameFile reads them, and reach the store when saveSettings
// runs.
void MainWindow::showOptions() {
    if (!m_optionsDialog) m_optionsDialog = new OptionsDialog(m_dialogs, this);
    OptionsValues values;
    values.gameDir = m_settings.gameDir;
    values.saveDir = m_settings.saveDir;
    values.langDb = m_settings.langDb;
    values.loadLangDb = m_settings.loadLangDb;
    values.languageId = m_settings.languageId;
    values.columnVisible = columnVisibility();
    if (!m_optionsDialog->edit(values, columnCaptions())) return;
    m_settings.gameDir = values.gameDir;
    m_settings.saveDir = values.saveDir;
    m_settings.langDb = values.langDb;
    m_settings.loadLangDb = values.loadLangDb;
    m_settings.languageId = values.languageId;
    setColumnVisibility(values.columnVisible);
}

void MainWindow::showAbout() {
    if (!m_aboutBox) m_aboutBox = new AboutBox(this);
    m_aboutBox->exec();
}

void MainWindow::saveSettings() {
    WindowPlacement& placement = m_settings.window;
    const Qt::WindowStates state = windowState();
    // Maximized is tested first because a window can be maximized and minimized at once; it is
    // then saved as maximized.
    placement.state = state.testFlag(Qt::WindowMaximized)   ? WindowPlacement::State::Maximized
                      : state.testFlag(Qt::WindowMinimized) ? WindowPlacement::State::Minimized
                                                            : WindowPlacement::State::Normal;
    // The normal bounds, also under a maximized window, so that it comes back over them.
    const QRect bounds = placement.state == WindowPlacement::State::Normal ? geometry() : normalGeometry();
    placement.left = bounds.left();
    placement.top = bounds.top();
    placement.width = bounds.width();
    placement.height = bounds.height();
    m_settings.columns = m_list->columnLayout();
    // Taken from the search object, which holds the order in use; the constructor hands both
    // values back to it at the next start.
    m_settings.sortColumn = m_search->sortColumn();
    m_settings.sortDirection = m_search->sortDirection();
    m_settings.save(m_store);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveSettings();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag not accepted here brings no drop event, so other files are refused while still over
    // the window.
    if (!draggedGame(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    // The drag's data belongs to the event and is gone when the delayed load runs, so the name is
    // copied out now.
    const QString game = draggedGame(event->mimeData());
    if (game.isEmpty()) return;
    event->acceptProposedAction();
    // Load once the drop is over, so the program the file came from is not kept waiting.
    QTimer::singleShot(0, this, [this, game] { loadGameFile(game); });
}

}  // namespace varrow
