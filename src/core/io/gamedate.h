#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace varrow {

class FileStream;

// A stored date: day of the year counted from 0, and the year. Day 1 of 1900 means "no date".
class GameDate {
public:
    uint16_t day = 0;
    uint16_t year = 1900;

    void loadFromStream(FileStream& stream);
    // Day days after 1 January of Year; days beyond the year's end run into the next year.
    QDate asDateTime() const;
    // The same day number counted from 1 January of the following year.
    QDate oneYearLater() const;
    bool isUnset() const { return day == 1 && year == 1900; }

    // Whole years from one date to another, comparing day numbers (a person's age).
    static int32_t yearsBetween(const GameDate& from, const GameDate& to);
};

// "dd.mm.yyyy" whatever the user's locale; empty for a date the calendar cannot hold.
QString formatDate(const QDate& date);

}  // namespace varrow
