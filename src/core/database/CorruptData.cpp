/*
 * Composes the message for damaged data and throws it as EFileCorruptError. Numeric values are
 * turned into text first, and the raising functions do not return.
 */
#include "database/CorruptData.h"

#include "savefile/LoadErrors.h"

namespace varrow {

QString CorruptDataMessage(const QString& kindWord, const QString& label, int64_t value) {
    return CorruptDataMessage(kindWord, label, QString::number(value));
}

// The value follows the label directly, so the label brings its own separator, as "Record Type: "
// does.
QString CorruptDataMessage(const QString& kindWord, const QString& label, const QString& value) {
    return kindWord +
           QStringLiteral(" data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n") +
           label + value;
}

void RaiseCorruptData(const QString& kindWord, const QString& label, int64_t value) {
    throw EFileCorruptError(CorruptDataMessage(kindWord, label, value));
}

void RaiseCorruptData(const QString& kindWord, const QString& label, const QString& value) {
    throw EFileCorruptError(CorruptDataMessage(kindWord, label, value));
}

// The byte widens to a 64-bit integer, so 65 is shown as "65", not as a letter.
void RaiseUnknownRecordType(const QString& kindWord, uint8_t recordType) {
    RaiseCorruptData(kindWord, QStringLiteral("Record Type: "), recordType);
}

}  // namespace varrow
