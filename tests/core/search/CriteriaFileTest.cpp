/*
 * Checks how search criteria are written to JSON and read back. The fixture loads a tiny world and
 * binds a filter to it, which fills the combo lists that item texts are matched against. The tests
 * then cover a full round trip through a file, a partial document, malformed input and paths that
 * cannot be used. Criteria are compared through their serialized form, which covers all saved
 * fields at once.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "FilterWorld.h"
#include "model/FMNation.h"
#include "search/CriteriaFile.h"
#include "search/FMFilter.h"

using namespace varrow;
using namespace varrow::test;

namespace {

class CriteriaFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The nation list is sorted by name, giving Albania 0, Utopia 1 and Utopia 2. The repeated
        // name makes it visible which item a text selects.
        world.AddNation("Utopia");
        world.AddNation("Albania");
        world.AddNation("Utopia");
        world.AddCompetition("Premier");
        // Binding comes after the nations and the competition were added, since the combo lists
        // are taken from the loaded database.
        filter.BindDatabase(&world.Load());
    }

    TSearchCriteria& criteria() { return filter.Criteria(); }
    // The criteria read from the JSON text, starting from the filter's.
    TSearchCriteria Read(const QByteArray& json) {
        // Works on a copy that carries the filled combo lists, without which a nation's text would
        // match no item. The filter's own criteria stay as they were, even if reading throws.
        TSearchCriteria read = criteria();
        ReadCriteria(json, "criteria.json", read);
        return read;
    }

    // Members are built in this order and destroyed in reverse: the locale is set before the world
    // and the filter exist, and the filter goes before the world it is bound to.
    TLocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    TSearchWorld world;
    TFMFilter filter;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(CriteriaFileTest, SavedCriteriaReadBackTheSame) {
    TSearchCriteria& c = criteria();
    c.edName = QString::fromUtf8("Pelé");
    c.speMinAge.SetValue(-3);
    c.speAbilityMax.SetValue(150);
    c.speMaxWorkRate.SetValue(12);
    c.cbFreeRole = true;
    c.cbMinimumFee = true;
    c.cmbSquadStatus.SetItemIndex(7);
    c.cmbNation.SetItemIndex(2);  // the second "Utopia": saved by text, read back as the first
    c.cmbDivision.SetItemIndex(0);
    const QString path = dir.filePath("criteria.json");
    SaveCriteriaFile(path, c);

    const QJsonObject saved = QJsonDocument::fromJson([&] {
                                  QFile file(path);
                                  // The lambda returns a value, so a fatal assertion, which needs
                                  // a void function, cannot be used here.
                                  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                                  return file.readAll();
                              }())
                                  .object();
    // The sum is 179 keys. Every field is saved, including those still at their default.
    EXPECT_EQ(saved.size(), 1 + 3 + 28 + 19 + 4 + 124);
    EXPECT_EQ(saved["edName"].toString(), QString::fromUtf8("Pelé"));
    EXPECT_EQ(saved["speMinAge"].toInt(), -3);
    // A missing key would give the fallback -1, so 0 proves that the default was really written.
    EXPECT_EQ(saved["speMinCommandOfArea"].toInt(-1), 0);
    EXPECT_EQ(saved["cbFreeRole"].toBool(), true);
    EXPECT_EQ(saved["cmbSquadStatus"].toString(), "Not Needed By The Club");
    EXPECT_EQ(saved["cmbNation"].toString(), "Utopia");
    EXPECT_EQ(saved["cmbDivision"].toString(), "Premier");
    // No selection is saved as null. An absent key would be undefined, not null, so this also
    // proves that the key is there.
    EXPECT_TRUE(saved["cmbBased"].isNull());
    EXPECT_TRUE(saved["cmbContract"].isNull());

    TSearchCriteria read;
    // A new TSearchCriteria lacks the lists that come from the database, so they are copied in.
    // The copy brings the selection too, but loading replaces it: nation index 2 turns into 1.
    read.cmbNation = c.cmbNation;
    read.cmbDivision = c.cmbDivision;
    LoadCriteriaFile(path, read);
    EXPECT_EQ(read.cmbNation.ItemIndex(), 1);
    EXPECT_EQ(read.cmbNation.Selected(), world.database->Nations->Get(0));
    c.cmbNation.SetItemIndex(1);
    EXPECT_EQ(WriteCriteria(read), WriteCriteria(c));
}

// The four fields set first are moved off their defaults and not given a value by the JSON. Each
// must fall back, so a file describes the complete criteria and is not merged into the current
// ones.
TEST_F(CriteriaFileTest, MissingKeysTakeTheirDefaultsAndNullSelectsNothing) {
    criteria().cbGoalkeeper = true;
    criteria().speMaxPace.SetValue(5);
    criteria().cmbBased.SetItemIndex(0);
    criteria().cmbContract.SetItemIndex(2);
    const TSearchCriteria read = Read(
        R"({"speMinAge": 20, "cmbContract": null, "speAbilityMax": 300, "cmbTransferStatus": "Listed For Loan"})");
    EXPECT_EQ(read.speMinAge.Value(), 20);
    EXPECT_EQ(read.speAbilityMax.Value(), 200);  // brought inside the field's bounds
    EXPECT_EQ(read.cmbTransferStatus.ItemIndex(), 1);
    EXPECT_EQ(read.cmbContract.ItemIndex(), -1);
    EXPECT_FALSE(read.cbGoalkeeper);
    EXPECT_EQ(read.speMaxPace.Value(), 20);
    EXPECT_EQ(read.cmbBased.ItemIndex(), -1);
    // Only the selection is cleared; the three nations stay in the list.
    EXPECT_EQ(read.cmbBased.Count(), 3);
}

// Argument stands for a faulty file, key or value type, Item for a well-formed text that no combo
// item has. 3000000000 is whole but exceeds the 32-bit maximum of 2147483647, so it gets the same
// message as 2.5. An empty string is looked up like other texts and does not mean "no selection";
// only null does.
TEST_F(CriteriaFileTest, FaultsNameTheKeyOrTextAndChangeNothing) {
    enum Kind { Argument, Item };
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
        {R"({"cmbNation": "Atlantis"})", Item, R"(No item "Atlantis" in cmbNation.)"},
        {R"({"cmbContract": "free transfer"})", Item, R"(No item "free transfer" in cmbContract.)"},
        {R"({"cmbDivision": ""})", Item, R"(No item "" in cmbDivision.)"},
    };
    // A value off its default makes an unwanted reset visible in the comparison with the earlier
    // state.
    criteria().speMinAge.SetValue(9);
    const QByteArray before = WriteCriteria(criteria());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        TSearchCriteria read = criteria();
        try {
            ReadCriteria(c.json, "criteria.json", read);
            // Records the failure without returning, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ECriteriaArgumentError& e) {
            EXPECT_EQ(c.kind, Argument);
            // Only the start is compared, because the invalid JSON row ends where further detail
            // about the parse error follows.
            EXPECT_TRUE(e.Message().startsWith(c.message)) << e.Message().toStdString();
        } catch (const ECriteriaItemError& e) {
            EXPECT_EQ(c.kind, Item);
            EXPECT_EQ(e.Message(), c.message);
        }
        // Reading is all or nothing: after an error the target must serialize exactly as before.
        EXPECT_EQ(WriteCriteria(read), before);
    }
}

TEST_F(CriteriaFileTest, UnreadableAndUnwritableFilesAreNamed) {
    const QString missing = dir.filePath("missing.json");
    try {
        LoadCriteriaFile(missing, criteria());
        ADD_FAILURE() << "no error";
    } catch (const ECriteriaArgumentError& e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot read the criteria file \"" + missing + "\""))
            << e.Message().toStdString();
    }
    // The parent folders do not exist in the new temporary directory, and saving must report that
    // instead of creating them.
    const QString nowhere = dir.filePath("no/such/folder/out.json");
    try {
        SaveCriteriaFile(nowhere, criteria());
        ADD_FAILURE() << "no error";
    } catch (const ECriteriaArgumentError& e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot write the criteria file \"" + nowhere + "\""))
            << e.Message().toStdString();
    }
}
