/*
 * Checks how InfoGroupBox places captions, values and nested boxes, in exact pixels. The tests
 * start from a box with a small font chosen so that a line takes 13 pixels, add lines or boxes,
 * and compare positions with sums of that step, the 24 pixels an empty box is high and the 2-pixel
 * gaps. Labels and boxes are read back through the box's own accessors, and clear() must bring it
 * back to empty.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include "gui/playerinfo/infogroupbox.h"

using namespace varrow;

namespace {

// The largest font whose lines fit the classic 13-pixel step, so heights can be checked in pixels.
QFont classicFont() {
    // Tries 11 pixels first and goes down, stopping at the first size that fits. If none does, the
    // font stays at 7 pixels.
    QFont font;
    for (int pixels = 11; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= 13) break;
    }
    return font;
}

std::unique_ptr<InfoGroupBox> classicBox() {
    auto box = std::make_unique<InfoGroupBox>(QStringLiteral("Overview"));
    box->setFont(classicFont());
    // Only the width is fixed; the height is the box's own, as the tests check it.
    box->resize(244, box->height());
    return box;
}

}  // namespace

TEST(InfoGroupBox, EqualCaptionsAreWrittenOnce) {
    auto box = classicBox();
    box->addLine("Wages", QStringLiteral("£4,500 per week"));
    box->addLine("Wages", QStringLiteral("£5,000 per week"));
    box->addLine("Expires", "01.07.2008");

    ASSERT_EQ(box->captionLabels().size(), 2u);
    ASSERT_EQ(box->valueLabels().size(), 3u);
    EXPECT_EQ(box->captionLabels()[0]->text(), "Wages");
    EXPECT_EQ(box->captionLabels()[1]->text(), "Expires");
    // The second value sits on its own line under the first, with no caption beside it.
    const auto& values = box->valueLabels();
    EXPECT_EQ(values[1]->y(), values[0]->y() + 13);
    EXPECT_EQ(box->captionLabels()[1]->y(), values[2]->y());
    // Values end 2 pixels inside the scroll area's width.
    const int client = box->scrollArea()->widget()->width();
    for (QLabel* value : values) EXPECT_EQ(value->x() + value->width(), client - 2);

    // A caption repeated after another one is written again.
    box->addLine("Wages", QStringLiteral("£1 per week"));
    EXPECT_EQ(box->captionLabels().size(), 3u);
}

TEST(InfoGroupBox, HeightFollowsTheLinesUpToMaxHeight) {
    // Ten lines need 130 pixels, so without a limit (-1) the box is 154 high. A limit of 100
    // leaves 76 pixels for those 130, so it scrolls; a limit of 500 is never reached and changes
    // nothing.
    struct Case {
        int maxHeight;
        int height;
        bool scrolls;
    } cases[] = {{-1, 13 * 10 + 24, false}, {100, 100, true}, {500, 154, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxHeight);
        auto box = classicBox();
        ASSERT_EQ(box->lineHeight(), 13);
        box->setMaxHeight(c.maxHeight);
        EXPECT_EQ(box->height(), 24);  // empty
        for (int i = 0; i < 10; ++i) box->addLine(QString::number(i), "value");
        EXPECT_EQ(box->height(), c.height);
        EXPECT_EQ(box->scrollArea()->height(), c.height - 24);
        // The scroll bar's range is read after show(), when Qt has delivered the pending resize
        // and layout events.
        box->show();
        EXPECT_EQ(box->scrollArea()->verticalScrollBar()->maximum() > 0, c.scrolls);
        box->clear();
        EXPECT_EQ(box->height(), 24);
        EXPECT_TRUE(box->valueLabels().empty());
    }
}

TEST(InfoGroupBox, HighlightAndNestedBoxes) {
    auto box = classicBox();
    box->addLine("Clauses", "Minimum Fee £500");
    box->addLine("Clauses", "Relegation Fee £400", true);
    EXPECT_EQ(box->valueLabels()[0]->foregroundRole(), QPalette::WindowText);
    EXPECT_EQ(box->valueLabels()[1]->foregroundRole(), QPalette::Link);

    auto outer = classicBox();
    // Created with plain new because the outer box takes them over and deletes them in clear().
    auto* first = new InfoGroupBox("Castor Vale");
    first->setFont(classicFont());
    for (const char* caption : {"Type", "Wages", "Expires"}) first->addLine(caption, "x");
    auto* second = new InfoGroupBox("Harbour Town");
    second->setFont(classicFont());
    second->addLine("Type", "Loan Contract");
    outer->addBox(first);
    outer->addBox(second);
    outer->addLine("After", "the boxes");

    EXPECT_EQ(first->height(), 3 * 13 + 24);
    EXPECT_EQ(second->y(), first->height() + 2);
    // With three lines the first box is 63 high and the second, with one, 37. So the second starts
    // at 65, the line after them at 104, and the outer box is 63 + 37 + 4 + 13 + 24 = 141 high.
    EXPECT_EQ(outer->valueLabels()[0]->y(), first->height() + 2 + second->height() + 2);
    EXPECT_EQ(outer->height(), first->height() + second->height() + 4 + 13 + 24);
    // Nested boxes take the outer box's width and follow it.
    EXPECT_EQ(first->width(), outer->scrollArea()->widget()->width() - 2);
    outer->resize(300, outer->height());
    EXPECT_EQ(second->width(), outer->scrollArea()->widget()->width() - 2);
    EXPECT_EQ(second->valueLabels()[0]->x() + second->valueLabels()[0]->width(),
              second->scrollArea()->widget()->width() - 2);

    // Clear frees the nested boxes.
    QPointer<InfoGroupBox> watch(first);
    // The QPointer turns null when the box is destroyed. No event loop runs in between, so clear()
    // has to delete at once; a deleteLater() would fail here.
    outer->clear();
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(outer->boxes().empty());
}
