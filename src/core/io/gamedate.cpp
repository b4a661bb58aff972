#include "core/io/gamedate.h"

#include <charconv>
#include <cstdint>

#include "core/io/filestream.h"

namespace varrow {

namespace {
QDate dayOfYear(int year, uint16_t day) {
    // The calendar has no year 0; such a date cannot be shown and stays invalid.
    const QDate first(year, 1, 1);
    return first.isValid() ? first.addDays(day) : QDate();
}
}  // namespace

void GameDate::loadFromStream(FileStream& stream) {
    day = stream.readU16();
    year = stream.readU16();
}

QDate GameDate::asDateTime() const {
    return dayOfYear(year, day);
}

QDate GameDate::oneYearLater() const {
    return dayOfYear(year + 1, day);
}

int32_t GameDate::yearsBetween(const GameDate& from, const GameDate& to) {
    int32_t years = int32_t{to.year} - int32_t{from.year};
    if (to.day < from.day) --years;
    return years;
}

QString formatDate(const QDate& date) {
    // Written digit by digit: QDate::toString parses its format on every call, and an export of
    // every player formats hundreds of thousands of dates.
    if (!date.isValid()) return QString();
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    char text[24];
    char* p = text;
    const auto twoDigits = [&p](int value) {
        *p++ = static_cast<char>('0' + value / 10);
        *p++ = static_cast<char>('0' + value % 10);
    };
    twoDigits(day);
    *p++ = '.';
    twoDigits(month);
    *p++ = '.';
    if (year < 0) *p++ = '-';
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, year < 0 ? -int64_t{year} : year).ptr;
    for (auto length = end - digits; length < 4; ++length) *p++ = '0';
    for (const char* d = digits; d != end; ++d) *p++ = *d;
    return QString::fromLatin1(text, p - text);
}

}  // namespace varrow
