// Reads arbitrary bytes as a criteria file into criteria whose nation, based and division lists hold a
// few items. Every failure must be one of the criteria errors with its message; a file that is read
// must write back as JSON that reads again to the same criteria.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/base/errors.h"
#include "core/search/criteriafile.h"
#include "core/search/searchcriteria.h"

namespace {

varrow::SearchCriteria listedCriteria() {
    varrow::SearchCriteria criteria;
    criteria.cmbNation.assign({{QStringLiteral("Utopia"), nullptr}, {QStringLiteral("Albania"), nullptr}});
    criteria.cmbBased.assign({{QStringLiteral("Utopia"), nullptr}});
    criteria.cmbDivision.assign({{QStringLiteral("Premier"), nullptr}});
    return criteria;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const varrow::SearchCriteria empty = listedCriteria();
    varrow::SearchCriteria criteria = empty;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        varrow::readCriteria(bytes, QStringLiteral("fuzz.json"), criteria);
    } catch (const varrow::VarrowError& e) {
        if (e.message().isEmpty()) std::abort();
        return 0;
    }
    // What was read writes back as a file that reads again to the same JSON.
    const QByteArray written = varrow::writeCriteria(criteria);
    varrow::SearchCriteria again = empty;
    try {
        varrow::readCriteria(written, QStringLiteral("written.json"), again);
    } catch (const varrow::VarrowError&) {
        std::abort();
    }
    if (varrow::writeCriteria(again) != written) std::abort();
    return 0;
}
