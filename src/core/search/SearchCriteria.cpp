/*
 * Supplies the texts of the fixed lists, puts a TSearchCriteria back to its defaults and builds an
 * attribute's two control names from its display name.
 */
#include "search/SearchCriteria.h"

#include <utility>

namespace varrow {

QStringList ContractItems() {
    return {"Free Transfer", "Expired", "Expiring", "Unprotected"};
}

QStringList TransferStatusItems() {
    return {"Transfer Listed", "Listed For Loan"};
}

QStringList SquadStatusItems() {
    // The position is the status, so "Hot Prospect For The Future" is 5.
    return {"Not Yet Set",
            "Indispensable To The Club",
            "Important First Team Player",
            "Used In A Squad Rotation System",
            "Backup For The First Team",
            "Hot Prospect For The Future",
            "Decent Young Player",
            "Not Needed By The Club"};
}

QStringList ContractTypeItems() {
    return {"Part Time Contract", "Full Time Contract", "Trial Contract"};
}

// Starts from a fresh object, so a new field resets through its own initialiser; a further record
// list must be moved here to keep its items.
void TSearchCriteria::Reset() {
    TSearchCriteria defaults;
    defaults.cmbNation = std::move(cmbNation);
    defaults.cmbBased = std::move(cmbBased);
    defaults.cmbDivision = std::move(cmbDivision);
    // The boxes were moved whole, so their selection is cleared separately.
    defaults.cmbNation.SetItemIndex(-1);
    defaults.cmbBased.SetItemIndex(-1);
    defaults.cmbDivision.SetItemIndex(-1);
    *this = std::move(defaults);
}

namespace {
QString WithoutSpaces(const char* name) {
    return QString::fromLatin1(name).remove(QLatin1Char(' '));
}
}  // namespace

QString MinControlName(const TAttributeCriterion& criterion) {
    return QStringLiteral("speMin") + WithoutSpaces(criterion.Name);
}

QString MaxControlName(const TAttributeCriterion& criterion) {
    return QStringLiteral("speMax") + WithoutSpaces(criterion.Name);
}

}  // namespace varrow
