#pragma once

#include <QByteArray>
#include <QString>

#include "core/base/errors.h"

namespace varrow {

struct SearchCriteria;

// A criteria file the program cannot take as given: it cannot be read or written, is larger than
// MaxCriteriaFileSize, is no JSON object, names a control the window does not have or one twice, or
// gives a control a value of the wrong type. The message names the file and the key.
class CriteriaArgumentError : public VarrowError {
public:
    using VarrowError::VarrowError;
};

// A criteria file that selects a list item the loaded game does not offer; the message names the
// list, the text and the file (criteriaItemMessage).
class CriteriaItemError : public VarrowError {
public:
    using VarrowError::VarrowError;
};

// The largest criteria file read; a real one is a few KB.
constexpr qsizetype MaxCriteriaFileSize = 1024 * 1024;

// A list of the search window as messages name it: its control's name, its caption, and whether it
// holds the loaded game's items (nations, competitions) or fixed texts.
struct ListCaption {
    const char* key;
    const char* caption;
    bool gameItems;
};

// The message for a list item that is not there, for the window and the command line alike:
// Nation "Atlantis" is not in this game (criteria file x.json)
QString criteriaItemMessage(const ListCaption& list, const QString& item, const QString& fileName);

// The criteria file: one JSON object whose keys are the names of the search window's controls. The
// name edit holds a string, spin edits integers, check boxes booleans, and each list the text of its
// selected item (a nation's Name, a competition's choiceName, the fixed lists' texts as shown) or
// null for none. A key the file leaves out keeps the control's default, as after Reset.
//
// Reading fills the criteria only when the whole file is good; on an error they are left as they
// were. A file is read up to one byte over the limit, so that a device that never ends is refused. The
// nation, based and division lists must already hold the loaded game's items.
void loadCriteriaFile(const QString& fileName, SearchCriteria& criteria);
void readCriteria(const QByteArray& json, const QString& sourceName, SearchCriteria& criteria);

// Writes every control's key.
void saveCriteriaFile(const QString& fileName, const SearchCriteria& criteria);
QByteArray writeCriteria(const SearchCriteria& criteria);

}  // namespace varrow
