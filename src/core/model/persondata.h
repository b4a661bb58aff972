/*
 * Holds eight signed one-byte attributes per person in an array indexed by the enum, so the enum's
 * order is also the order of the bytes in the stream. The table of names follows the same order,
 * which the static_assert checks while compiling. Reordering the enum would therefore change what
 * each stored byte means.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/model/plaintable.h"
#include "core/records/databaserecord.h"

namespace varrow {

// The eight personal attributes in the order the record stores them.
enum class PersonAttribute : uint8_t {
    Adaptability,
    Ambition,
    Loyality,
    Pressure,
    Professionalism,
    Sportsmanship,
    Temperament,
    Controversy,
};
// Also the number of bytes read for each record, so changing it shifts everything read after them.
constexpr int PersonAttributeCount = 8;

struct PersonAttributeInfo {
    PersonAttribute attribute;
    const char* name;
};

// clang-format off
inline constexpr std::array<PersonAttributeInfo, PersonAttributeCount> PersonAttributes{{
    {PersonAttribute::Adaptability,    "Adaptability"},
    {PersonAttribute::Ambition,        "Ambition"},
    {PersonAttribute::Loyality,        "Loyality"},
    {PersonAttribute::Pressure,        "Pressure"},
    {PersonAttribute::Professionalism, "Professionalism"},
    {PersonAttribute::Sportsmanship,   "Sportsmanship"},
    {PersonAttribute::Temperament,     "Temperament"},
    {PersonAttribute::Controversy,     "Controversy"},
}};
// clang-format on
static_assert([] {
    // Entry i must carry enum value i, so that a position finds the right name.
    for (size_t i = 0; i < PersonAttributes.size(); ++i)
        if (static_cast<size_t>(PersonAttributes[i].attribute) != i) return false;
    return true;
}());

// A person's personal attributes, on the 1 to 20 scale as stored.
class PersonData : public DatabaseRecord {
public:
    static constexpr bool releasedWithArena = true;

    void loadFromStream(FileStream& stream, int16_t version) override;

    int8_t attribute(PersonAttribute attribute) const { return values[static_cast<size_t>(attribute)]; }

    std::array<int8_t, PersonAttributeCount> values{};
};

class PersonDataContainer : public PlainTable<PersonData> {
public:
    PersonDataContainer() : PlainTable("Person Data", "TFMPersonDataContainer") {}
};

}  // namespace varrow
