#pragma once

#include <QByteArray>
#include <QString>

#include "core/base/errors.h"

namespace varrow {

struct SearchCriteria;

// A criteria file the program cannot take as given: it cannot be read or written, is no JSON object,
// names a control the window does not have, or gives a control a value of the wrong type. The
// message names the file or the key.
class CriteriaArgumentError : public VarrowError {
public:
    using VarrowError::VarrowError;
};

// A criteria file that selects a list item the loaded game does not offer; the message names the text.
class CriteriaItemError : public VarrowError {
public:
    using VarrowError::VarrowError;
};

// The criteria file: one JSON object whose keys are the names of the search window's controls. The
// name edit holds a string, spin edits integers, check boxes booleans, and each list the text of its
// selected item (a nation's Name, a competition's choiceName, the fixed lists' texts as shown) or
// null for none. A key the file leaves out keeps the control's default, as after Reset.
//
// Reading fills the criteria only when the whole file is good; on an error they are left as they
// were. The nation, based and division lists must already hold the loaded game's items.
void loadCriteriaFile(const QString& fileName, SearchCriteria& criteria);
void readCriteria(const QByteArray& json, const QString& sourceName, SearchCriteria& criteria);

// Writes every control's key.
void saveCriteriaFile(const QString& fileName, const SearchCriteria& criteria);
QByteArray writeCriteria(const SearchCriteria& criteria);

}  // namespace varrow
