/*
 * Sets each part of a StatusBar, the texts, the date and the progress, and reads it back.
 */
#include <gtest/gtest.h>

#include "gui/widgets/statusbar.h"

using namespace varrow;

TEST(StatusBar, ShowsTextsDateAndProgress) {
    StatusBar bar;
    bar.show();
    EXPECT_EQ(bar.status(), QString());
    EXPECT_FALSE(bar.pbVisible());
    EXPECT_EQ(bar.dateText(), QString());

    bar.setStatus(QStringLiteral("Loading Clubs"));
    bar.setPbText(QStringLiteral("12 Players Found"));
    EXPECT_EQ(bar.status(), QStringLiteral("Loading Clubs"));
    EXPECT_EQ(bar.pbText(), QStringLiteral("12 Players Found"));

    // Dates show as day, month and year with leading zeros. An invalid QDate, the last entry,
    // clears the text left by the one before it.
    const struct {
        QDate date;
        const char* text;
    } dates[] = {{QDate(2005, 3, 5), "05.03.2005"}, {QDate(1900, 1, 1), "01.01.1900"}, {QDate(), ""}};
    for (const auto& d : dates) {
        bar.setDate(d.date);
        EXPECT_EQ(bar.dateText(), QString::fromLatin1(d.text));
    }

    // A run that ended at 100 starts again at 0 when the bar shows.
    bar.setPbVisible(true);
    bar.setPosition(100);
    bar.setPbVisible(false);
    bar.setPbVisible(true);
    EXPECT_TRUE(bar.pbVisible());
    EXPECT_EQ(bar.position(), 0);
    // Positions above 100 stop at 100.
    bar.setPosition(250);
    EXPECT_EQ(bar.position(), 100);
}
