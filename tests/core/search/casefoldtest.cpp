#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "core/search/textorder.h"

using namespace varrow;

TEST(CaseFolded, FoldsAsQtFolds) {
    const QString cases[] = {
        QString(),
        QStringLiteral(""),
        QStringLiteral("smith, john"),
        QStringLiteral("SMITH, John"),
        QStringLiteral("O'Brien-Jones @[`{ 09"),
        QStringLiteral("Ólafsson"),
        QStringLiteral("Straße"),
        QStringLiteral("ΣΊΣΥΦΟΣ"),
        QStringLiteral("Smith \u0130stanbul"),
        QStringLiteral("ABC\U0001D538"),
        QStringLiteral("Zola") + QChar(0xD800),
    };
    for (const QString& text : cases) {
        EXPECT_EQ(caseFolded(text), text.toCaseFolded()) << text.toStdString();
        EXPECT_EQ(caseFolded(text).isNull(), text.toCaseFolded().isNull());
    }

    // Every ASCII character, and short texts of them with a letter from elsewhere here and there.
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i) {
        QString text;
        for (int length = static_cast<int>(random() % 12); length > 0; --length)
            text += QChar(static_cast<char16_t>(random() % 50 == 0 ? 0xC0 + random() % 64 : random() % 128));
        ASSERT_EQ(caseFolded(text), text.toCaseFolded()) << i;
    }

    // The text given is not changed, even where its storage is shared.
    const QString shared = QStringLiteral("Mixed Case");
    const QString copy = shared;
    EXPECT_EQ(caseFolded(copy), QStringLiteral("mixed case"));
    EXPECT_EQ(shared, QStringLiteral("Mixed Case"));
}
