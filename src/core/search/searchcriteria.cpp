/*
 * Supplies the item texts of the fixed lists, puts a SearchCriteria back to its defaults and
 * builds control names from attribute names. The position of each text is its meaning, so the
 * order must follow the enums in the header.
 */
#include "core/search/searchcriteria.h"

#include <utility>

namespace varrow {

QStringList contractItems() {
    return {"Free Transfer", "Expired", "Expiring", "Unprotected"};
}

QStringList transferStatusItems() {
    return {"Transfer Listed", "Listed For Loan"};
}

QStringList squadStatusItems() {
    return {"Not Yet Set",
            "Indispensable To The Club",
            "Important First Team Player",
            "Used In A Squad Rotation System",
            "Backup For The First Team",
            "Hot Prospect For The Future",
            "Decent Young Player",
            "Not Needed By The Club"};
}

QStringList contractTypeItems() {
    return {"Part Time Contract", "Full Time Contract", "Trial Contract"};
}

// The record lists have no initializer to refill them, so they are moved into a fresh object.
// Their selection moves along and is cleared afterwards; the fixed lists are rebuilt by their own
// initializers.
void SearchCriteria::reset() {
    SearchCriteria defaults;
    defaults.cmbNation = std::move(cmbNation);
    defaults.cmbBased = std::move(cmbBased);
    defaults.cmbDivision = std::move(cmbDivision);
    defaults.cmbNation.setItemIndex(-1);
    defaults.cmbBased.setItemIndex(-1);
    defaults.cmbDivision.setItemIndex(-1);
    *this = std::move(defaults);
}

namespace {
QString withoutSpaces(const char* name) {
    return QString::fromLatin1(name).remove(QLatin1Char(' '));
}
}  // namespace

QString minControlName(const AttributeCriterion& criterion) {
    return QStringLiteral("speMin") + withoutSpaces(criterion.name);
}

QString maxControlName(const AttributeCriterion& criterion) {
    return QStringLiteral("speMax") + withoutSpaces(criterion.name);
}

}  // namespace varrow
