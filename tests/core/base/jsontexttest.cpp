#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <initializer_list>

#include "core/base/jsontext.h"

using namespace varrow;

namespace {

// A text of these UTF-16 units, paired or not.
QString units(std::initializer_list<char16_t> list) {
    return QString(reinterpret_cast<const QChar*>(list.begin()), static_cast<qsizetype>(list.size()));
}

constexpr char16_t High = 0xD83D, Low = 0xDE00, Replacement = 0xFFFD;

}  // namespace

TEST(JsonTextTest, UnpairedSurrogatesBecomeReplacementCharacters) {
    struct Case {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("Pelé"), QStringLiteral("Pelé")},
        {units({High, Low}), units({High, Low})},
        {units({u'a', High, u'b'}), units({u'a', Replacement, u'b'})},
        {units({Low, High}), units({Replacement, Replacement})},
        {units({High, High, Low}), units({Replacement, High, Low})},
        {units({High, Low, Low}), units({High, Low, Replacement})},
        {units({u'x', High}), units({u'x', Replacement})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(withPairedSurrogates(c.text), c.expected);
        // The literal is strict JSON: no surrogate escape, and it reads back as the replaced text.
        const QByteArray literal = jsonString(c.text);
        EXPECT_FALSE(literal.contains("\\u"));
        EXPECT_EQ(QJsonDocument::fromJson('[' + literal + ']').array().at(0).toString(), c.expected);
    }
    EXPECT_EQ(jsonString(QStringLiteral("a\"b\\c\n")), QByteArray(R"("a\"b\\c\n")"));
}
