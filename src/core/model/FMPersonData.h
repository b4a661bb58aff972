/*
 * Keeps a person's attributes as signed bytes in one array, with an enum to index it and a table
 * that gives each entry its name. Record order, enumerator values and array positions must agree,
 * because the bytes are read straight into the array. The container accepts record type 0 alone.
 */
#pragma once

#include <array>
#include <cstdint>

#include "database/FMDatabaseEntity.h"
#include "model/FMPlainTable.h"

namespace varrow {

// The eight personal attributes in the order the record stores them.
enum class TFMPersonAttribute : uint8_t {
    // Counting starts at 0 and follows the stored bytes, so a value moved or inserted here changes
    // which byte each name reads.
    Adaptability,
    Ambition,
    Loyality,
    Pressure,
    Professionalism,
    Sportsmanship,
    Temperament,
    Controversy,
};
constexpr int PersonAttributeCount = 8;

struct TFMPersonAttributeInfo {
    TFMPersonAttribute Attribute;
    const char* Name;
};

// clang-format off
inline constexpr std::array<TFMPersonAttributeInfo, PersonAttributeCount> PersonAttributes{{
    {TFMPersonAttribute::Adaptability,    "Adaptability"},
    {TFMPersonAttribute::Ambition,        "Ambition"},
    {TFMPersonAttribute::Loyality,        "Loyality"},
    {TFMPersonAttribute::Pressure,        "Pressure"},
    {TFMPersonAttribute::Professionalism, "Professionalism"},
    {TFMPersonAttribute::Sportsmanship,   "Sportsmanship"},
    {TFMPersonAttribute::Temperament,     "Temperament"},
    {TFMPersonAttribute::Controversy,     "Controversy"},
}};
// clang-format on
static_assert([] {
    // Row i has to describe enumerator i; two swapped rows stop the build.
    for (size_t i = 0; i < PersonAttributes.size(); ++i)
        if (static_cast<size_t>(PersonAttributes[i].Attribute) != i) return false;
    return true;
}());

// A person's personal attributes, on the 1 to 20 scale as stored.
class TFMPersonData : public TFMDatabaseEntity {
public:
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;

    int8_t Attribute(TFMPersonAttribute attribute) const { return Values[static_cast<size_t>(attribute)]; }

    std::array<int8_t, PersonAttributeCount> Values{};
};

class TFMPersonDataContainer : public TFMPlainTable<TFMPersonData> {
public:
    TFMPersonDataContainer() : TFMPlainTable("Person Data", "TFMPersonDataContainer") {}
};

}  // namespace varrow
