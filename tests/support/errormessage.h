#pragma once

#include <QString>

#include "core/base/errors.h"

namespace varrow::test {

// What a failing load, walk or read tells the user: runs call and returns the message of the error it
// raises, or noError when it raises none.
template <class Error = VarrowError, class Call>
QString errorMessage(Call&& call, const QString& noError = QStringLiteral("<no error>")) {
    try {
        call();
    } catch (const Error& e) {
        return e.message();
    }
    return noError;
}

}  // namespace varrow::test
