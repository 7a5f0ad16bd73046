/*
 * Gives the drawing colours as compile-time integers, with red in the lowest byte and blue in the
 * third. Qt's QRgb has them the other way round, so the two bytes must be swapped before a value
 * is used as one.
 */
#pragma once

#include <cstdint>

// The colours the windows are drawn in, as &H00BBGGRR values, named once for every window.
namespace palette {

constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kMagenta = 0x00FF00FF;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr std::uint32_t kPurple = 0x00C000C0;
// Read from the right: red 0xFF is 255, green 0x80 is 128 and blue is 0. Taken unswapped as a
// QRgb, the same number would be a bright blue.
constexpr std::uint32_t kOrange = 0x000080FF;
constexpr std::uint32_t kBrown = 0x00004080;
constexpr std::uint32_t kDarkBrown = 0x00003F7F;
constexpr std::uint32_t kDarkBlue = 0x00800000;
constexpr std::uint32_t kLightBlue = 0x00FF8080;
constexpr std::uint32_t kPaleBlue = 0x00FFC0C0;
constexpr std::uint32_t kLightCyan = 0x00FFFFC0;
constexpr std::uint32_t kPaleCyan = 0x00FFFF80;
constexpr std::uint32_t kLightGreen = 0x00C0FFC0;
constexpr std::uint32_t kPaleGreen = 0x0080FF80;
constexpr std::uint32_t kLightYellow = 0x00C0FFFF;
constexpr std::uint32_t kPaleYellow = 0x0080FFFF;
constexpr std::uint32_t kLightOrange = 0x00C0E0FF;
constexpr std::uint32_t kLightGrey = 0x00E0E0E0;
constexpr std::uint32_t kGrey = 0x00C0C0C0;
constexpr std::uint32_t kMidGrey = 0x00808080;
constexpr std::uint32_t kDarkGrey = 0x00404040;
constexpr std::uint32_t kTeal = 0x00808000;

} // namespace palette
