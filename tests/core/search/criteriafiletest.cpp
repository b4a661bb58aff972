/*
 * Checks how search criteria are written to JSON and read back. The tests work on the criteria of
 * a filter bound to a small built world, because the nation and division lists are filled by
 * binding and a saved text is looked up in them. Criteria go out through writeCriteria or
 * saveCriteriaFile and come back through readCriteria or loadCriteriaFile. The written bytes also
 * serve to compare whole sets of criteria at once. A read that fails must throw an error with a
 * clear message and leave its target as it was.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "core/model/nation.h"
#include "core/search/criteriafile.h"
#include "core/search/playerfilter.h"
#include "filterworld.h"

using namespace varrow;
using namespace varrow::test;

namespace {

class CriteriaFileTest : public ::testing::Test {
protected:
    // The world is complete before load(), and binding comes last because it fills the lists from
    // the loaded tables. The sorted nation list is then Albania, Utopia (record 0), Utopia (record
    // 2), so two items share one text.
    void SetUp() override {
        world.addNation("Utopia");
        world.addNation("Albania");
        world.addNation("Utopia");
        world.addCompetition("Premier");
        filter.bindDatabase(&world.load());
    }

    SearchCriteria& criteria() { return filter.criteria(); }
    // The criteria read from the JSON text, starting from the filter's.
    SearchCriteria read(const QByteArray& json) {
        // The copy brings along the lists filled by binding, in which texts are looked up, and
        // leaves the filter's own criteria untouched.
        SearchCriteria read = criteria();
        readCriteria(json, "criteria.json", read);
        return read;
    }

    // Members are built in declaration order and destroyed in reverse. The guard is therefore in
    // place before the world and the filter exist, and the filter goes before the world whose
    // database it is bound to.
    LocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    SearchWorld world;
    PlayerFilter filter;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(CriteriaFileTest, SavedCriteriaReadBackTheSame) {
    SearchCriteria& c = criteria();
    c.edName = QString::fromUtf8("Pelé");
    c.speMinAge.setValue(-3);
    c.speAbilityMax.setValue(150);
    c.speMaxWorkRate.setValue(12);
    c.cbFreeRole = true;
    c.cbMinimumFee = true;
    c.cmbSquadStatus.setItemIndex(7);
    c.cmbNation.setItemIndex(2);  // the second "Utopia": saved by text, read back as the first
    c.cmbDivision.setItemIndex(0);
    const QString path = dir.filePath("criteria.json");
    saveCriteriaFile(path, c);

    // The file is parsed here without readCriteria, so a mistake made alike in writing and reading
    // cannot cancel itself out. The lambda returns the bytes, and for that reason uses EXPECT: the
    // ASSERT macros need a function that returns void.
    const QJsonObject saved = QJsonDocument::fromJson([&] {
                                  QFile file(path);
                                  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                                  return file.readAll();
                              }())
                                  .object();
    // The name, 3 combos that list records, 29 spin fields, 19 check boxes, 4 combos with fixed
    // lists, and 62 attributes with a minimum and a maximum each: 180 keys. A new control changes
    // this sum.
    EXPECT_EQ(saved.size(), 1 + 3 + 29 + 19 + 4 + 124);
    EXPECT_EQ(saved["edName"].toString(), QString::fromUtf8("Pelé"));
    EXPECT_EQ(saved["speMinAge"].toInt(), -3);
    // The fallback of -1 tells a stored 0 from a key that is absent or not a number.
    EXPECT_EQ(saved["speMinCommandOfArea"].toInt(-1), 0);
    EXPECT_EQ(saved["cbFreeRole"].toBool(), true);
    EXPECT_EQ(saved["cmbSquadStatus"].toString(), "Not Needed By The Club");
    EXPECT_EQ(saved["cmbNation"].toString(), "Utopia");
    EXPECT_EQ(saved["cmbDivision"].toString(), "Premier");
    // A combo without a selection is still written, as null. For a missing key the value would be
    // undefined, and isNull() would be false.
    EXPECT_TRUE(saved["cmbBased"].isNull());
    EXPECT_TRUE(saved["cmbContract"].isNull());

    // Fresh criteria have no nations or divisions to look up, so both lists are copied in. The
    // copied nation selection is item 2, which makes the item 1 expected below a result of the
    // load.
    SearchCriteria read;
    read.cmbNation = c.cmbNation;
    read.cmbDivision = c.cmbDivision;
    loadCriteriaFile(path, read);
    EXPECT_EQ(read.cmbNation.itemIndex(), 1);
    EXPECT_EQ(read.cmbNation.selected(), world.database->nations->get(0));
    c.cmbNation.setItemIndex(1);
    // The written form compares the remaining fields in one step. It cannot tell the two Utopias
    // apart, which is why the index and the record are checked separately above.
    EXPECT_EQ(writeCriteria(read), writeCriteria(c));
}

TEST_F(CriteriaFileTest, MissingKeysTakeTheirDefaultsAndNullSelectsNothing) {
    // These four values differ from their defaults, so one that survived the read would show. The
    // JSON leaves out the first three and gives null for the fourth.
    criteria().cbGoalkeeper = true;
    criteria().speMaxPace.setValue(5);
    criteria().cmbBased.setItemIndex(0);
    criteria().cmbContract.setItemIndex(2);
    const SearchCriteria loaded = read(
        R"({"speMinAge": 20, "cmbContract": null, "speAbilityMax": 300, "cmbTransferStatus": "Listed For Loan"})");
    EXPECT_EQ(loaded.speMinAge.value(), 20);
    EXPECT_EQ(loaded.speAbilityMax.value(), 200);  // brought inside the field's bounds
    EXPECT_EQ(loaded.cmbTransferStatus.itemIndex(), 1);
    EXPECT_EQ(loaded.cmbContract.itemIndex(), -1);
    EXPECT_FALSE(loaded.cbGoalkeeper);
    EXPECT_EQ(loaded.speMaxPace.value(), 20);
    EXPECT_EQ(loaded.cmbBased.itemIndex(), -1);
    // The selection is gone, but the three nations stay available in the list.
    EXPECT_EQ(loaded.cmbBased.count(), 3);
}

TEST_F(CriteriaFileTest, FaultsNameTheKeyOrTextAndChangeNothing) {
    enum Kind { Argument, Item };
    // Besides wrong types, the cases cover numbers beyond 32 bits (3000000000), a key spelled with
    // an escape that equals an earlier one, and a nested value whose string holds a brace. A
    // repeated key is reported even where its first value also has the wrong type. In messages,
    // control and direction characters appear as escapes, and a key of 300 letters is cut to 100
    // plus dots.
    struct Case {
        QByteArray json;
        Kind kind;
        QString message;
    } cases[] = {
        {R"({"speMinAgee": 1})", Argument,
         R"(Unknown key "speMinAgee" in the criteria file "criteria.json".)"},
        {R"({"edName": 5})", Argument,
         R"(The key "edName" in the criteria file "criteria.json" needs a string.)"},
        {R"({"speMinAge": "20"})", Argument,
         R"(The key "speMinAge" in the criteria file "criteria.json" needs a whole number.)"},
        {R"({"speMaxTackling": 2.5})", Argument,
         R"(The key "speMaxTackling" in the criteria file "criteria.json" needs a whole number.)"},
        {R"({"speMinWage": 3000000000})", Argument,
         R"(The key "speMinWage" in the criteria file "criteria.json" needs a whole number.)"},
        {R"({"cbGoalkeeper": 1})", Argument,
         R"(The key "cbGoalkeeper" in the criteria file "criteria.json" needs true or false.)"},
        {R"({"cmbContract": 0})", Argument,
         R"(The key "cmbContract" in the criteria file "criteria.json" needs an item's text or null.)"},
        {R"({"edName": null})", Argument,
         R"(The key "edName" in the criteria file "criteria.json" needs a string.)"},
        {R"(["speMinAge"])", Argument, R"(The criteria file "criteria.json" must hold one JSON object.)"},
        {R"({"speMinAge": )", Argument, R"(The criteria file "criteria.json" is not valid JSON: )"},
        {R"({"speMinAge": 1, "speMaxAge": 2, "speMinAge": 3})", Argument,
         R"(The key "speMinAge" is given twice in the criteria file "criteria.json".)"},
        {R"({"edName": "a", "\u0065dName": "b"})", Argument,
         R"(The key "edName" is given twice in the criteria file "criteria.json".)"},
        {R"({"cbDefender": {"x": [1, "}"]}, "cbDefender": true})", Argument,
         R"(The key "cbDefender" is given twice in the criteria file "criteria.json".)"},
        {"{\"\\u001b[2J\\u0000x\\u202e\": 1}", Argument,
         R"(Unknown key "\u001b[2J\u0000x\u202e" in the criteria file "criteria.json".)"},
        {"{\"" + QByteArray(300, 'k') + "\": 1}", Argument,
         "Unknown key \"" + QString(100, QLatin1Char('k')) + "...\" in the criteria file \"criteria.json\"."},
        {R"({"cmbNation": "Atlantis"})", Item,
         R"(Nation "Atlantis" is not in this game (criteria file criteria.json))"},
        {R"({"cmbContract": "free transfer"})", Item,
         R"(Contract "free transfer" is not in the list (criteria file criteria.json))"},
        {R"({"cmbDivision": ""})", Item, R"(Division "" is not in this game (criteria file criteria.json))"},
        {R"({"cmbSquadStatus": "\u0007"})", Item,
         R"(Squad Status "\u0007" is not in the list (criteria file criteria.json))"},
    };
    // A value other than the default, so that a failed read which merely reset the criteria would
    // be noticed too.
    criteria().speMinAge.setValue(9);
    const QByteArray before = writeCriteria(criteria());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        SearchCriteria read = criteria();
        try {
            // Called directly instead of through the fixture's helper, whose copy would be lost
            // when the error is thrown; the target must still be inspected afterwards.
            readCriteria(c.json, "criteria.json", read);
            ADD_FAILURE() << "no error";
        } catch (const CriteriaArgumentError& e) {
            EXPECT_EQ(c.kind, Argument);
            // Compared by its start because the message for invalid JSON continues with the
            // parser's own reason.
            EXPECT_TRUE(e.message().startsWith(c.message)) << e.message().toStdString();
        } catch (const CriteriaItemError& e) {
            EXPECT_EQ(c.kind, Item);
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(writeCriteria(read), before);
    }
}

TEST_F(CriteriaFileTest, FilesOverTheLimitAreRefusedWithoutReadingThemWhole) {
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        // The file object is destroyed when the lambda returns, so the bytes are flushed and the
        // file closed before anything loads it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    };
    const QByteArray json = R"({"speMinAge": 17})";
    // Trailing spaces are valid JSON, so the padded file holds exactly the limit and must still
    // load. The JSON takes 17 bytes, which leaves 1048559 spaces of 1048576.
    const QByteArray padding(MaxCriteriaFileSize - json.size(), ' ');
    SearchCriteria read = criteria();
    loadCriteriaFile(write("limit.json", json + padding), read);
    EXPECT_EQ(read.speMinAge.value(), 17);

    QStringList tooLarge = {write("over.json", json + padding + ' ')};
    // A device reports no useful size in advance, so the limit has to hold while reading as well.
    // The check skips systems without this path.
    if (QFile::exists("/dev/zero")) tooLarge << "/dev/zero";  // a device that never ends
    for (const QString& path : tooLarge) {
        SCOPED_TRACE(path.toStdString());
        try {
            loadCriteriaFile(path, read);
            ADD_FAILURE() << "no error";
        } catch (const CriteriaArgumentError& e) {
            EXPECT_EQ(e.message(),
                      "The criteria file \"" + path +
                          "\" is larger than 1048576 bytes (1 MiB); a criteria file is a few KB.");
        }
        EXPECT_EQ(read.speMinAge.value(), 17);
    }
}

TEST_F(CriteriaFileTest, UnpairedSurrogatesAreWrittenAsReplacementCharacters) {
    // Built from code units because a C++ string literal cannot name a lone surrogate. 0xDC00 is
    // the second half of a pair, and the 'A' before it is no first half.
    const char16_t lone[] = {u'A', 0xDC00, u'b'};
    criteria().edName = QString(reinterpret_cast<const QChar*>(lone), 3);
    const QByteArray json = writeCriteria(criteria());
    EXPECT_FALSE(json.toLower().contains("\\udc00"));
    EXPECT_EQ(read(json).edName, QString::fromUtf8("A\uFFFDb"));
}

TEST_F(CriteriaFileTest, UnreadableAndUnwritableFilesAreNamed) {
    const QString missing = dir.filePath("missing.json");
    try {
        loadCriteriaFile(missing, criteria());
        ADD_FAILURE() << "no error";
    } catch (const CriteriaArgumentError& e) {
        EXPECT_TRUE(e.message().startsWith("Cannot read the criteria file \"" + missing + "\""))
            << e.message().toStdString();
    }
    // The parent folders do not exist, so the write fails; saving is expected to report this and
    // not to create them.
    const QString nowhere = dir.filePath("no/such/folder/out.json");
    try {
        saveCriteriaFile(nowhere, criteria());
        ADD_FAILURE() << "no error";
    } catch (const CriteriaArgumentError& e) {
        EXPECT_TRUE(e.message().startsWith("Cannot write the criteria file \"" + nowhere + "\""))
            << e.message().toStdString();
    }
}
