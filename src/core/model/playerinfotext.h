#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace varrow {

class Person;
class Nation;
class Contract;
class FullContract;

// One caption/value line of the player window's overview or of a contract box.
struct InfoLine {
    QString caption;
    QString value;
    bool highlighted = false;

    bool operator==(const InfoLine&) const = default;
};

// How an attribute on the 1 to 20 scale reads at a glance: 1-5, 6-10, 11-15, 16-20.
enum class AttributeBand { Poor, Fair, Good, Excellent };
AttributeBand attributeBand(int value);
// The band of a value read the right way round: 18 in a reversed attribute is Poor.
AttributeBand attributeBand(int value, bool reversed);

// "Either", "Left", "Left Only", "Right" or "Right Only" from the two foot attributes.
QString preferredFootText(int8_t leftFoot, int8_t rightFoot);

// " (2 caps/1 goal)": empty without caps, goals only together with caps.
QString capsText(uint8_t caps, uint8_t goals);

// A nation's nationality text when it has one, otherwise its name; empty without a nation.
QString nationalityText(const Nation* nation);

// Window caption: "Aldo 'Lolo' Vantes (Harbour Town Reserves)".
QString playerCaption(const Person& person);

// First header line: "7. Lolo (Harbour Town Reserves)".
QString nameClubLine(const Person& person);

// Second header line: "Attacking Midfielder (Centre), Portuguese (12 caps/1 goal), Age 24".
QString positionAgeLine(const Person& person, const QString& positionText, int32_t age);

// "On loan from <parent club>" while the player's current team holds him on loan; else empty.
QString loanLine(const Person& person);

// "Contract is not protected" for a club contract of a player under 17 or without an end; else empty.
QString protectionLine(const Person& person, int32_t age);

// The "Availability" lines from the club contract's transfer status (nullptr: no club contract).
std::vector<InfoLine> availabilityLines(const FullContract* clubContract);

// "Youth Contract", "Full Time Contract", "Part Time Month To Month Contract", "Loan Contract" ...
QString contractTypeText(const Contract& contract, int32_t age);

// Money as the player window shows it: "£1,250,000" and "£4,500 per week", in the user's locale.
QString formatPounds(int64_t amount);
QString formatWeeklyWage(int64_t amount);

// A scout-rating percentage: two decimals with the user's decimal separator, then " %".
QString formatPercent(double rating);

}  // namespace varrow
