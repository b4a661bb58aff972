#include "savefile/FMDate.h"

#include "savefile/FMFileStream.h"

namespace varrow {

namespace {
QDate DayOfYear(int year, uint16_t day) {
    // The calendar has no year 0; such a date cannot be shown and stays invalid.
    const QDate first(year, 1, 1);
    return first.isValid() ? first.addDays(day) : QDate();
}
}  // namespace

void TFMDate::LoadFromStream(TFMFileStream& stream) {
    Day = stream.ReadU16();
    Year = stream.ReadU16();
}

QDate TFMDate::AsDateTime() const { return DayOfYear(Year, Day); }

QDate TFMDate::OneYearLater() const { return DayOfYear(Year + 1, Day); }

int32_t TFMDate::YearsBetween(const TFMDate& from, const TFMDate& to) {
    int32_t years = int32_t{to.Year} - int32_t{from.Year};
    if (to.Day < from.Day) --years;
    return years;
}

QString FormatDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

}  // namespace varrow
