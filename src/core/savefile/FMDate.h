#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

namespace varrow {

class TFMFileStream;

// A stored date: day of the year counted from 0, and the year. Day 1 of 1900 means "no date".
class TFMDate {
public:
    uint16_t Day = 0;
    uint16_t Year = 1900;

    void LoadFromStream(TFMFileStream& stream);
    // Day days after 1 January of Year; days beyond the year's end run into the next year.
    QDate AsDateTime() const;
    // The same day number counted from 1 January of the following year.
    QDate OneYearLater() const;
    bool IsUnset() const { return Day == 1 && Year == 1900; }

    // Whole years from one date to another, comparing day numbers (a person's age).
    static int32_t YearsBetween(const TFMDate& from, const TFMDate& to);
};

// "dd.mm.yyyy" whatever the user's locale; empty for a date the calendar cannot hold.
QString FormatDate(const QDate& date);

}  // namespace varrow
