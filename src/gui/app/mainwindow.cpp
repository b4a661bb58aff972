#include "gui/app/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <new>

#include "core/base/errors.h"
#include "core/base/version.h"
#include "core/export/exporterfactory.h"
#include "core/export/resultlistsource.h"
#include "core/game/savegamedatabase.h"
#include "core/search/resultlist.h"
#include "gui/app/aboutbox.h"
#include "gui/app/optionsdialog.h"
#include "gui/app/playerlistview.h"
#include "gui/app/resultlistmodel.h"
#include "gui/app/windowfit.h"
#include "gui/widgets/regularfile.h"
#include "gui/widgets/statusbar.h"
#include "gui/widgets/userdialogs.h"

// The icons live in the window's static library; a resource there must be registered by hand.
static void registerIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace varrow {

namespace {

const QString caption = QString::fromLatin1(ProgramTitle);
const QString SavedGamesFilter = QStringLiteral("FM 2005 Saved Games (*.fm)");
const QString ShortlistFilter = QStringLiteral("FM Shortlist File (*.slf)");
const QString ExportFilter =
    QStringLiteral("CSV (Comma Delimited) (*.csv);;Text File (*.txt);;Webpage (*.html)");

// Runs the cleanup when the scope ends, also by an exception.
template <class Cleanup>
class ScopeExit {
public:
    explicit ScopeExit(Cleanup cleanup) : m_cleanup(std::move(cleanup)) {}
    ~ScopeExit() { m_cleanup(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Cleanup m_cleanup;
};

// A long operation holds the user-interface thread: say so with the cursor.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QString folderOf(const QString& fileName) {
    return QFileInfo(fileName).absolutePath();
}

// The saved game a drag carries, or an empty text.
QString draggedGame(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        const QString file = url.toLocalFile();
        if (!file.isEmpty() && file.endsWith(QStringLiteral(".fm"), Qt::CaseInsensitive)) return file;
    }
    return {};
}

}  // namespace

MainWindow::MainWindow(QSettings& store, UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_store(store), m_dialogs(dialogs) {
    registerIcons();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(caption);
    setMinimumSize(200, 200);
    setAcceptDrops(true);

    m_settings.load(m_store, Settings::systemSources());

    m_database = std::make_unique<SaveGameDatabase>();
    // Status first, then progress: the database hands both down to its tables in that order.
    m_database->setOnStatus([this](const QString& text) { m_statusBar->setStatus(text); });
    m_database->setOnProgress([this](int32_t percent) { m_statusBar->setPosition(percent); });

    m_search = std::make_unique<ResultList>();
    m_search->bindDatabase(m_database.get());
    m_search->setOnStatus([this](const QString& text) { m_statusBar->setStatus(text); });
    m_search->setOnProgress([this](int32_t percent) { m_statusBar->setPosition(percent); });

    m_model = new ResultListModel(*m_search, this);
    m_list = new PlayerListView(*m_model, this);
    setCentralWidget(m_list);
    m_statusBar = new StatusBar(this);
    setStatusBar(m_statusBar);

    createActions();
    createMenus();
    m_list->setColumnLayout(m_settings.columns);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
        const std::vector<Person*> players = m_list->selectedPlayers(1);
        if (players.size() == 1) emit playerInfoRequested(players.front());
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::updateActions);
    connect(m_model, &QAbstractItemModel::modelReset, this, &MainWindow::updateActions);
    applyPlacement();
    updateActions();
}

MainWindow::~MainWindow() {
    // The list and its model refer to the search object: they go before it, not with the other
    // child widgets after the members.
    delete m_list;
    delete m_model;
}

void MainWindow::createActions() {
    struct ActionRow {
        QAction** action;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        const char* hint;  // nullptr: the caption
        const char* icon;  // nullptr: none
        void (MainWindow::*slot)();
    };
    // clang-format off
    const ActionRow rows[] = {
        {&m_loadGame,      "acLoadGame",      "&Load Game",      QKeySequence(Qt::CTRL | Qt::Key_L), nullptr,                 "load",         &MainWindow::loadGame},
        {&m_loadShortlist, "acLoadShortlist", "Load S&hortlist", QKeySequence(),                     "Load Shortlist File",   "loadshortlist", &MainWindow::loadShortlist},
        {&m_save,          "acSave",          "&Save Shortlist", QKeySequence(Qt::CTRL | Qt::Key_S), "Save Search Result",    "saveshortlist", &MainWindow::saveShortlist},
        {&m_export,        "acExport",        "&Export",         QKeySequence(Qt::CTRL | Qt::Key_E), "Export Search Result",  "export",       &MainWindow::exportList},
        {&m_options,       "acOptions",       "&Options",        QKeySequence(),                     nullptr,                 "options",      &MainWindow::showOptions},
        {&m_exit,          "acExit",          "&Exit",           QKeySequence(Qt::ALT | Qt::Key_F4), nullptr,                 "exit",         nullptr},
        {&m_playerSearch,  "acPlayerSearch",  "&Player Search",  QKeySequence(Qt::CTRL | Qt::Key_P), "Search For A Player",   "search",       &MainWindow::playerSearch},
        {&m_teamSearch,    "acTeamSearch",    "&Team Search",    QKeySequence(Qt::CTRL | Qt::Key_T), "Search For A Team",     "teamsearch",   &MainWindow::teamSearch},
        {&m_compare,       "acCompare",       "Co&mpare",        QKeySequence(Qt::CTRL | Qt::Key_M), "Compare The Selected Players", "compare", &MainWindow::compare},
        {&m_about,         "acAbout",         "&About",          QKeySequence(),                     nullptr,                 "about",        &MainWindow::showAbout},
    };
    // clang-format on
    for (const ActionRow& row : rows) {
        auto* action = new QAction(QString::fromLatin1(row.caption), this);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setShortcut(row.shortcut);
        if (row.hint) action->setToolTip(QString::fromLatin1(row.hint));
        if (row.icon)
            action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(row.icon))));
        if (row.slot) connect(action, &QAction::triggered, this, row.slot);
        *row.action = action;
    }
    m_exit->setMenuRole(QAction::QuitRole);
    connect(m_exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(m_loadGame);
    m_recentGames = file->addMenu(QStringLiteral("&Recent Games"));
    m_recentGames->setObjectName(QStringLiteral("mnuRecentGames"));
    connect(m_recentGames, &QMenu::aboutToShow, this, &MainWindow::updateRecentGames);
    file->addAction(m_loadShortlist);
    file->addAction(m_save);
    file->addAction(m_export);
    file->addSeparator();
    file->addAction(m_options);
    file->addSeparator();
    file->addAction(m_exit);

    QMenu* search = menuBar()->addMenu(QStringLiteral("&Search"));
    search->setObjectName(QStringLiteral("mnuSearch"));
    search->addAction(m_playerSearch);
    search->addAction(m_teamSearch);
    search->addSeparator();
    search->addAction(m_compare);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(m_about);

    QToolBar* tools = addToolBar(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("tbMain"));
    tools->setMovable(false);
    tools->setIconSize(QSize(16, 16));
    tools->addAction(m_loadGame);
    tools->addAction(m_save);
    tools->addSeparator();
    tools->addAction(m_playerSearch);
    tools->addAction(m_teamSearch);
    tools->addAction(m_compare);
    updateRecentGames();
}

void MainWindow::applyPlacement() {
    const WindowPlacement& placement = m_settings.window;
    setGeometry(fittedGeometry(placement));
    if (placement.state == WindowPlacement::State::Maximized) setWindowState(Qt::WindowMaximized);
}

void MainWindow::updateActions() {
    const bool hasPlayers = m_gameLoaded && m_search->count() > 0;
    m_loadShortlist->setEnabled(m_gameLoaded);
    m_playerSearch->setEnabled(m_gameLoaded);
    m_teamSearch->setEnabled(m_gameLoaded);
    m_save->setEnabled(hasPlayers);
    m_export->setEnabled(hasPlayers);
    const int selected = hasPlayers ? m_list->selectedRowCount(maxComparedPlayers) : 0;
    m_compare->setEnabled(selected >= 2 && selected <= maxComparedPlayers);
}

void MainWindow::updateRecentGames() {
    m_recentGames->clear();
    int number = 0;
    for (const QString& game : m_settings.recentGames) {
        ++number;
        QAction* action = m_recentGames->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(game)));
        action->setEnabled(QFileInfo::exists(game));
        connect(action, &QAction::triggered, this, [this, game] { loadGameFile(game); });
    }
    m_recentGames->setEnabled(!m_settings.recentGames.isEmpty());
}

void MainWindow::showCount() {
    m_statusBar->setPbText(QString::number(m_search->count()) + QStringLiteral(" Players Found"));
}

void MainWindow::runCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const VarrowError& e) {
        m_dialogs.showError(this, e.message());
    } catch (const std::bad_alloc&) {
        m_dialogs.showError(this, QStringLiteral("Out of memory."));
    } catch (const std::exception& e) {
        m_dialogs.showError(this, QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::setCriteriaEditor(PlayerFilter::ShowCriteria edit) {
    m_search->filter().onShowCriteria = std::move(edit);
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
    for (int32_t n = 0; n < ResultColumnCount; ++n)
        m_list->setColumnVisible(n,
                                 static_cast<size_t>(n) < visible.size() && visible[static_cast<size_t>(n)]);
}

void MainWindow::loadGame() {
    const QString dir = m_lastGame.isEmpty()
                            ? m_settings.gameDir
                            : QDir(m_settings.gameDir).filePath(QFileInfo(m_lastGame).fileName());
    const QString fileName =
        m_dialogs.openFileName(this, QStringLiteral("Load Saved Game"), dir, SavedGamesFilter);
    if (fileName.isEmpty()) return;
    loadGameFile(fileName);
}

void MainWindow::loadGameFile(const QString& fileName) {
    if (!regularFilesOrError(this, m_dialogs,
                             {fileName, m_settings.loadLangDb ? m_settings.langDb : QString()}))
        return;
    m_settings.gameDir = folderOf(fileName);
    m_lastGame = fileName;
    m_database->fileName = fileName;
    m_database->loadLangDB = m_settings.loadLangDb;
    m_database->languageID = m_settings.languageId;
    m_database->langDBFileName = m_settings.langDb;

    repaint();
    m_statusBar->setPbVisible(true);
    m_gameLoaded = false;
    m_search->clear();
    m_list->reload();
    updateActions();

    // Whatever the load reads stays safe from every later output of this run.
    m_guard.addInput(fileName);
    if (m_settings.loadLangDb) m_guard.addInput(m_settings.langDb);
    runCommand([&] {
        BusyCursor busy;
        ScopeExit hideProgress([&] { m_statusBar->setPbVisible(false); });
        try {
            m_database->load();
        } catch (...) {
            // Nothing of the failed file stays reachable: the tables are emptied and every list
            // that referred to them is bound to the empty database.
            m_database->clearAll();
            m_search->bindDatabase(m_database.get());
            m_list->reload();
            m_statusBar->setDate(QDate());
            m_statusBar->setStatus(QString());
            emit databaseRebound();
            throw;
        }
        m_search->bindDatabase(m_database.get());
        m_list->reload();
        m_statusBar->setDate(m_database->gameDate.asDateTime());
        m_statusBar->setStatus(QFileInfo(fileName).completeBaseName());
        m_gameLoaded = true;
        m_settings.addRecentGame(QFileInfo(fileName).absoluteFilePath());
        emit databaseRebound();
    });
    // The menu itself is rebuilt when it opens: this may run from one of its items.
    m_recentGames->setEnabled(!m_settings.recentGames.isEmpty());
    updateActions();
}

void MainWindow::playerSearch() {
    if (!m_gameLoaded) return;
    const QString kept = m_statusBar->status();
    runCommand([&] {
        m_statusBar->setPbVisible(true);
        ScopeExit restore([&] {
            m_statusBar->setPbVisible(false);
            m_statusBar->setStatus(kept);
            showCount();
            updateActions();
        });
        if (m_search->playerSearch()) m_list->reload();
    });
}

void MainWindow::teamSearch() {
    if (!m_gameLoaded) return;
    const QString kept = m_statusBar->status();
    runCommand([&] {
        ScopeExit restore([&] {
            showCount();
            m_statusBar->setStatus(kept);
            updateActions();
        });
        const bool confirmed = m_confirmTeamSearch ? m_confirmTeamSearch() : true;
        if (confirmed && m_search->teamSearch()) m_list->reload();
    });
}

void MainWindow::saveShortlist() {
    if (m_search->count() == 0) return;
    const QString fileName =
        m_dialogs.saveFileName(this, QStringLiteral("Save Search Result"), m_settings.saveDir,
                               ShortlistFilter, QStringLiteral("slf"));
    if (fileName.isEmpty()) return;
    m_settings.saveDir = folderOf(fileName);
    runCommand([&] {
        m_guard.check(fileName);
        m_search->saveShortlist(fileName);
    });
}

void MainWindow::loadShortlist() {
    if (!m_gameLoaded) return;
    const QString fileName =
        m_dialogs.openFileName(this, QStringLiteral("Load Shortlist"), m_settings.saveDir, ShortlistFilter);
    if (fileName.isEmpty() || !regularFilesOrError(this, m_dialogs, {fileName})) return;
    m_settings.saveDir = folderOf(fileName);
    m_statusBar->setPbText(QStringLiteral("Loading Shortlist File"));
    runCommand([&] {
        ScopeExit show([&] {
            m_list->reload();
            showCount();
            updateActions();
        });
        m_search->loadShortlist(fileName);
    });
}

void MainWindow::exportList() {
    if (m_search->count() == 0) return;
    const QString fileName =
        m_dialogs.saveFileName(this, QStringLiteral("Export Search Result"), m_settings.exportDir,
                               ExportFilter, QStringLiteral("csv"));
    if (fileName.isEmpty()) return;
    m_settings.exportDir = folderOf(fileName);
    runCommand([&] {
        m_guard.check(fileName);
        BusyCursor busy;
        const ColumnLayout layout = m_list->columnLayout();
        const ResultListSource source(*m_search, layout);
        exportToFile(source, fileName);
    });
}

void MainWindow::compare() {
    const std::vector<Person*> players = m_list->selectedPlayers(maxComparedPlayers);
    if (players.size() >= 2 && players.size() <= maxComparedPlayers) emit compareRequested(players);
}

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
    m_settings.save(m_store);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveSettings();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!draggedGame(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString game = draggedGame(event->mimeData());
    if (game.isEmpty()) return;
    event->acceptProposedAction();
    // Load once the drop is over, so the program the file came from is not kept waiting.
    QTimer::singleShot(0, this, [this, game] { loadGameFile(game); });
}

}  // namespace varrow
