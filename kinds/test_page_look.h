#pragma once

#include "forms/form.h"

#include <cstdint>

// Colours and places that both parts of the final test share.
namespace kinds::test_look {

constexpr std::uint32_t kPageBack = 0x00808080;
constexpr std::uint32_t kOrange = 0x000080FF;
constexpr std::uint32_t kButtonBack = 0x00E0E0E0;
constexpr std::uint32_t kLightYellow = 0x00C0FFFF;
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kLightGreen = 0x0080FF80;
constexpr int kFrameTops[5] = {960, 2280, 3600, 4920, 6240};

// A label on the test page's grey.
inline forms::Label& addLabel(forms::Form& f, const QString& name, const forms::Rect& r,
                              const QString& caption, const forms::FontSpec& font, int index = -1,
                              forms::Control* container = nullptr) {
    auto& l = f.add<forms::Label>(name, r, index, container);
    l.setCaption(caption);
    l.setFont(font);
    l.setBackColor(kPageBack);
    return l;
}

} // namespace kinds::test_look
