/*
 * Picks the text colour for an attribute band from a pair, one for light and one for dark window
 * backgrounds.
 */
#include "gui/playerinfo/bandcolors.h"

#include <QPalette>
#include <array>

namespace varrow {

namespace {

struct BandColors {
    QRgb onLight;
    QRgb onDark;
};

// clang-format off
constexpr std::array<BandColors, 4> Colors{{
    {0xb71c1c, 0xff8a80},  // 1-5
    {0x9a5b00, 0xffcc66},  // 6-10
    {0x2e7d32, 0x8bdc8f},  // 11-15
    {0x1551b0, 0x82b8ff},  // 16-20
}};
// clang-format on

}  // namespace

bool isLightPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() >= 128;
}

QColor bandColor(AttributeBand band, const QPalette& palette) {
    // The band's numeric value is the index, so the table must keep the order of AttributeBand.
    const BandColors& colors = Colors[static_cast<size_t>(band)];
    return QColor::fromRgb(isLightPalette(palette) ? colors.onLight : colors.onDark);
}

}  // namespace varrow
