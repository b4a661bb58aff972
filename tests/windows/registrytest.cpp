// What only Windows has: the settings in the registry, and the game's installation record.
#include <gtest/gtest.h>

#include <QSettings>

#include "core/base/version.h"
#include "gui/app/settings.h"

using namespace varrow;

namespace {

const QString VarrowKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quillmoor\\Varrow");
const QString GameKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Sports Interactive Ltd\\Installs\\Football Manager 2005");

// Removing with no key name clears every value and subkey below key, because no group is open. The
// sync writes that out before the next QSettings object looks at the registry.
void removeKey(const QString& key) {
    QSettings registry(key, QSettings::NativeFormat);
    registry.remove(QString());
    registry.sync();
}

}  // namespace

// The key README.txt names is the one the program's store writes.
TEST(Registry, SettingsGoToTheKeyTheReadmeNames) {
    removeKey(VarrowKey);
    Settings settings;
    settings.gameDir = QStringLiteral("C:\\Games\\FM 2005\\Saves");
    settings.languageId = 3;
    // A letter outside ASCII, so the list also shows that such paths survive saving and loading.
    settings.recentGames = {QStringLiteral("C:\\Games\\Åsa.fm")};
    {
        // The braces end the store's life here; its destructor writes pending changes, so registry
        // below reads what was really stored.
        QSettings store(QString::fromLatin1(OrganizationName), QString::fromLatin1(ApplicationName));
        settings.save(store);
    }
    QSettings registry(VarrowKey, QSettings::NativeFormat);
    EXPECT_EQ(registry.value(QStringLiteral("GameDir")).toString(), settings.gameDir);
    EXPECT_EQ(registry.value(QStringLiteral("LanguageID")).toInt(), 3);

    Settings loaded;
    DiscoverySources none;
    // Every path is reported as missing, so nothing installed on the test machine can supply a
    // value.
    none.exists = [](const QString&) { return false; };
    loaded.load(registry, none);
    EXPECT_EQ(loaded.gameDir, settings.gameDir);
    EXPECT_EQ(loaded.recentGames, settings.recentGames);
    removeKey(VarrowKey);
}

TEST(Registry, TheGameIsFoundThroughItsInstallationRecord) {
    {
        QSettings record(GameKey, QSettings::NativeFormat);
        record.setValue(QStringLiteral("Path"), QStringLiteral("C:\\Program Files\\FM 2005"));
    }
    // The sources are gathered while the record exists; the key can go before the checks because
    // they use only the gathered copy.
    const DiscoverySources sources = Settings::systemSources();
    removeKey(GameKey);
    EXPECT_EQ(sources.installPath, "C:\\Program Files\\FM 2005");
    EXPECT_TRUE(sources.needsInstallation);

    Settings settings;
    settings.discover(sources);
    // Only the two ends are checked, which leaves the folders between them open.
    EXPECT_TRUE(settings.langDb.startsWith("C:\\Program Files\\FM 2005")) << settings.langDb.toStdString();
    EXPECT_TRUE(settings.langDb.endsWith("lang_db.dat")) << settings.langDb.toStdString();
}
