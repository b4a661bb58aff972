#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace varrow {

class IntegerComboBox;
class UserDialogs;
struct DiscoverySources;

// What the options dialog edits: the folders, the language database and its language, and which
// columns of the player list are shown.
struct OptionsValues {
    QString gameDir, saveDir, langDb;
    bool loadLangDb = false;
    int languageId = 8;
    std::vector<bool> columnVisible;  // one per column index
};

// The Options dialog: a General page with the folders and the language database, a Columns page with
// one check box per column of the player list. The main window creates it once and reuses it, so
// "Use Default Columns" keeps its state from one use to the next.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(UserDialogs& dialogs, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Fills from values and the column captions (column-index order), shows modally; on OK writes
    // values and returns true. On Cancel values stay exactly as they were.
    bool edit(OptionsValues& values, const QStringList& columnCaptions);

    // The two halves of edit, for callers that show the dialog themselves.
    void fill(const OptionsValues& values, const QStringList& columnCaptions);
    void apply(OptionsValues& values) const;

    // The languages offered, in the order the language database numbers them.
    struct Language {
        const char* name;
        int id;
    };
    static const std::vector<Language>& languages();

    // The columns "Use Default Columns" shows: indexes 0 up to this one, exclusive.
    static constexpr int defaultColumnCount = 10;

    // Where Restore Defaults looks for the folders and the language database; the system's own
    // unless set.
    void setDiscoverySources(const DiscoverySources& sources);

private slots:
    void chooseGameDir();
    void chooseSaveDir();
    void chooseLangDb();
    void defaultColumnsToggled(bool checked);
    // Restore Defaults: the settings of the page shown go back to a first run's.
    void restoreDefaults();

private:
    QWidget* createGeneralPage();
    QWidget* createColumnsPage();

    UserDialogs& m_dialogs;
    QTabWidget* m_pages = nullptr;
    QLineEdit* m_gameDir = nullptr;
    QLineEdit* m_saveDir = nullptr;
    QLineEdit* m_langDb = nullptr;
    IntegerComboBox* m_language = nullptr;
    QCheckBox* m_loadLangDb = nullptr;
    QListWidget* m_columns = nullptr;
    QCheckBox* m_defaultColumns = nullptr;
    int m_columnCount = 0;
    std::unique_ptr<DiscoverySources> m_sources;
};

}  // namespace varrow
