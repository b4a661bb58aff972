// The toolbar and menu icons: every one the main window refers to is in the resources and draws
// something at both toolbar sizes.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

static void initIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace {

// Pixels an icon actually covers, and whether the image spans most of its box (no icon drawn in a corner).
struct Coverage {
    int opaque = 0;
    QRect bounds;
};

Coverage coverage(const QImage& image) {
    Coverage result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64) {
                ++result.opaque;
                result.bounds |= QRect(x, y, 1, 1);
            }
    return result;
}

TEST(Icons, EveryIconDrawsAtSixteenAndTwentyFourPixels) {
    initIcons();
    for (const char* name : {"load", "exit", "search", "teamsearch", "loadshortlist", "saveshortlist",
                             "export", "options", "about", "compare", "playerinfo"}) {
        SCOPED_TRACE(name);
        const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
        ASSERT_FALSE(icon.isNull());
        for (int size : {16, 24}) {
            SCOPED_TRACE(size);
            const QImage image =
                icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(size, size));
            const Coverage drawn = coverage(image);
            EXPECT_GT(drawn.opaque, size * size / 10);  // strokes, not a speck
            EXPECT_LT(drawn.opaque, size * size / 2);   // lines, not a filled block
            EXPECT_GE(drawn.bounds.width(), size * 2 / 3);
            EXPECT_GE(drawn.bounds.height(), size * 2 / 3);
        }
    }
}

}  // namespace
