#pragma once

#include "forms/form.h"
#include "forms/palette.h"

#include <cstdint>

// Colours and places that both parts of the final test share.
namespace kinds::test_look {
constexpr int kFrameTops[5] = {960, 2280, 3600, 4920, 6240};

// A label on the test page's grey.
inline forms::Label& addLabel(forms::Form& f, const QString& name, const forms::Rect& r,
                              const QString& caption, const forms::FontSpec& font, int index = -1,
                              forms::Control* container = nullptr) {
    auto& l = f.add<forms::Label>(name, r, index, container);
    l.setCaption(caption);
    l.setFont(font);
    l.setBackColor(palette::kMidGrey);
    return l;
}

// The points display ("Punkte:", "Gesamtpunkte:", the task and both counts) from `top` down,
// the title "Abschlusstest" and the white page border; the pair `vPkt` "von" `Pkt` at `pairTop`.
inline void addPointsTitleAndBorder(forms::Form& f, int top, int borderHeight, int pairTop,
                                    const char* titleName = "Label1", int vonIndex = -1,
                                    int titleLeft = 2400) {
    using forms::Align;
    const forms::FontSpec points{"MS Sans Serif", 12};
    const forms::FontSpec pointsBold{"MS Sans Serif", 12, true};
    addLabel(f, "Label3", {7800, top, 1335, 300}, "Punkte:", pointsBold).setForeColor(palette::kOrange);
    addLabel(f, "Label4", {9840, top, 1815, 300}, "Gesamtpunkte:", pointsBold).setForeColor(palette::kOrange);
    addLabel(f, "Label5", {7800, top + 360, 960, 300}, "Aufgabe", points);
    addLabel(f, "Label6", {8760, top + 360, 375, 300}, "1", points);
    addLabel(f, "Label7", {9960, top + 360, 435, 300}, "0", pointsBold).alignment = Align::Right;
    addLabel(f, "Label8", {10440, top + 360, 435, 300}, "von", points);
    addLabel(f, "Label9", {10920, top + 360, 615, 300}, "0", pointsBold);
    addLabel(f, "Label10", {7800, pairTop, 255, 300}, "0", points);
    addLabel(f, "Label11", {8040, pairTop, 435, 300}, "von", points, vonIndex);
    addLabel(f, "Label12", {8520, pairTop, 375, 300}, "0", points);

    auto& title =
        addLabel(f, titleName, {titleLeft, 360, 6615, 495}, "Abschlusstest", {"Arial", 21.75, true});
    title.setForeColor(palette::kOrange);
    title.alignment = Align::Center;
    auto& border = f.add<forms::Shape>("Shape1", {120, 120, 11745, borderHeight});
    border.borderColor = palette::kWhite;
}

} // namespace kinds::test_look
