/*
 * Builds the corrupt-data text and throws it as FileCorruptError; numbers become decimal text
 * first, so both value kinds share one wording.
 */
#include "core/records/corruptdata.h"

#include "core/base/errors.h"

namespace varrow {

QString corruptDataMessage(const QString& kindWord, const QString& label, int64_t value) {
    return corruptDataMessage(kindWord, label, QString::number(value));
}

QString corruptDataMessage(const QString& kindWord, const QString& label, const QString& value) {
    return kindWord +
           QStringLiteral(" data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n") +
           label + value;
}

// Thrown while a record loads, the error is caught in DatabaseTable::loadFromStream and rethrown
// as a LoadError with the record's number and file position.
void raiseCorruptData(const QString& kindWord, const QString& label, int64_t value) {
    throw FileCorruptError(corruptDataMessage(kindWord, label, value));
}

void raiseCorruptData(const QString& kindWord, const QString& label, const QString& value) {
    throw FileCorruptError(corruptDataMessage(kindWord, label, value));
}

void raiseUnknownRecordType(const QString& kindWord, uint8_t recordType) {
    // The type widens to int64_t, so 7 prints as "7".
    raiseCorruptData(kindWord, QStringLiteral("Record Type: "), recordType);
}

}  // namespace varrow
