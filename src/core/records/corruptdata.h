#pragma once

#include <QString>
#include <cstdint>

namespace varrow {

// "<Kind> data seems to be corrupt, make sure the saved game can be loaded by FM!" CR LF <label><value>,
// the one message every record raises when its bytes make no sense.
QString corruptDataMessage(const QString& kindWord, const QString& label, int64_t value);
[[noreturn]] void raiseCorruptData(const QString& kindWord, const QString& label, int64_t value);
// The same message for a value that is not a number (a tag of four characters).
QString corruptDataMessage(const QString& kindWord, const QString& label, const QString& value);
[[noreturn]] void raiseCorruptData(const QString& kindWord, const QString& label, const QString& value);

// The unknown record-type message of every table.
[[noreturn]] void raiseUnknownRecordType(const QString& kindWord, uint8_t recordType);

}  // namespace varrow
