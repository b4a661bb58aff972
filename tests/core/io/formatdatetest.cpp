#include <gtest/gtest.h>

#include <QDate>

#include "core/io/gamedate.h"

using namespace varrow;

// formatDate writes its digits by hand; it must read exactly as Qt's own "dd.MM.yyyy".
TEST(FormatDate, ReadsAsQtsFormat) {
    const QDate dates[] = {
        QDate(1900, 1, 1), QDate(1900, 1, 2),  QDate(2005, 12, 31), QDate(1980, 4, 10), QDate(999, 7, 4),
        QDate(12, 11, 9),  QDate(10000, 1, 1), QDate(65536, 3, 3),  QDate(-44, 3, 15),
    };
    for (const QDate& date : dates) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(formatDate(date), date.toString(QStringLiteral("dd.MM.yyyy")));
    }
    EXPECT_EQ(formatDate(QDate(1900, 1, 2)), "02.01.1900");
    EXPECT_EQ(formatDate(QDate()), "");
}
