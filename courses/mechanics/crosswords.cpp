/*
 * Defines three crosswords whose answers run across and whose solution column spells one more word
 * downwards. Left edges are turned into grid columns by column(), row tops come from rowTop(), and
 * layout() supplies the window parts that the three share. Each function builds its specification
 * on the first call and returns a reference that stays valid until the program ends. An answer's
 * start column and its letters together decide what stands in the solution column, so changing one
 * of them alone can break the downward word.
 */
#include "crosswords.h"

namespace mechanics {

namespace {

// The cells of row r (from 1) stand at this top; letters follow each other every 240 twips.
constexpr int rowTop(int r) {
    // Row 1 stands at 2160 and row 15 at 2160 + 285 * 14 = 6150.
    return 2160 + 285 * (r - 1);
}

// The grid column of a cell whose left edge is `left`, in a grid that starts at `x0`.
constexpr int column(int x0, int left) {
    // Counts columns from 0: column(5880, 7080) is 1200 / 240 = 5. The division drops a remainder,
    // so a left edge that is not a multiple of 240 away from x0 would silently land in the column
    // to its left. The edges used here all divide evenly.
    return (left - x0) / 240;
}

// The window's fixed parts lie a little further right than in the first course's crosswords.
constexpr kinds::CrosswordLayout layout(int downClueLeft, int downClueTop) {
    // Only the place of the downward clue varies between the crosswords. The named initialisers
    // must keep the order in which CrosswordLayout declares its members, or the code doesn't
    // compile.
    return {.clientWidth = 11880,
            .frame = {120, 120, 11750, 8075},
            .compareLeft = 9240,
            .closeLeft = 10920,
            .downClueLeft = downClueLeft,
            .downClueTop = downClueTop};
}

} // namespace

// Solution column 5 reads GESCHWINDIGKEIT over the 15 rows. KILOGRAMM starts in column (6120 -
// 5880) / 240 = 1, so its letter at index 4, the G, falls there; the single W of row 6 starts in
// column 5 itself.
const kinds::CrosswordSpec& mech1() {
    // The left edge of the leftmost answer, SEKUNDE in row 9. An answer starting further left
    // would get a negative column.
    constexpr int x0 = 5880;
    // Each answer has to start at or before the solution column and be long enough to reach it,
    // otherwise the downward word has a gap. The number that ends a row is given separately and
    // doesn't follow rowTop(): row 2 has 2460, while rowTop(2) is 2445.
    static const kinds::CrosswordSpec def{
        .form = "Mech1",
        .caption = "Größen und Einheiten der Mechanik 1",
        .x0 = x0,
        .solutionColumn = column(x0, 7080),
        .rows =
            {
                {rowTop(1), column(x0, 6120), "KILOGRAMM", "Einheit für die Masse", "Label1", -1, 2160},
                {rowTop(2), column(x0, 6120), "MASSE", "Physikalische Größe (Formelzeichen: m)", "Label2", -1,
                 2460},
                {rowTop(3), column(x0, 7080), "STUNDE", "Einheit für die Zeit", "Label3", -1, 2745},
                {rowTop(4), column(x0, 6360), "BESCHLEUNIGUNG", "Physikalische Größe (Formelzeichen: a)",
                 "Label4", -1, 3045},
                {rowTop(5), column(x0, 6360), "DICHTE", "Physikalische Größe (Formelzeichen: \"rho\")",
                 "Label5", -1, 3330},
                {rowTop(6), column(x0, 7080), "W", "Formelzeichen für die mechanische Arbeit", "Label6", -1,
                 3600},
                {rowTop(7), column(x0, 6120), "ARBEIT", "Physikalische Größe (Formelzeichen: W)", "Label7",
                 -1, 3915},
                {rowTop(8), column(x0, 7080), "NEWTON", "Einheit für die Kraft", "Label8", -1, 4200},
                {rowTop(9), column(x0, 5880), "SEKUNDE", "Einheit für die Zeit", "Label9", -1, 4485},
                {rowTop(10), column(x0, 6600), "ZEIT", "Physikalische Größe (Formelzeichen: t)", "Label10",
                 -1, 4770},
                {rowTop(11), column(x0, 6360), "LÄNGE", "Physikalische Größe (Formelzeichen: l)", "Label11",
                 -1, 5055},
                {rowTop(12), column(x0, 7080), "KRAFT", "Physikalische Größe (Formelzeichen: F)", "Label12",
                 -1, 5340},
                {rowTop(13), column(x0, 6840), "WEG", "Physikalische Größe (Formelzeichen: s)", "Label13", -1,
                 5625},
                {rowTop(14), column(x0, 6840), "KILOMETER", "Einheit für den Weg", "Label14", -1, 5910},
                {rowTop(15), column(x0, 6120), "LEISTUNG", "Physikalische Größe (Formelzeichen: P)",
                 "Label15", -1, 6195},
            },
        .downClue = "Physikalische Größe",
        .darkCells = {},
        .layout = layout(6240, 1605),
    };
    return def;
}

// Solution column (5400 - 3960) / 240 = 6 reads NEWTONMETER over the 11 rows. LEISTUNG in row 6
// starts in column 0 and gives its letter at index 6, the N.
const kinds::CrosswordSpec& mech2() {
    constexpr int x0 = 3960;
    static const kinds::CrosswordSpec def{
        .form = "Mech2",
        .caption = "Größen und Einheiten der Mechanik 2",
        .x0 = x0,
        .solutionColumn = column(x0, 5400),
        .rows =
            {
                {rowTop(1), column(x0, 5400), "NEWTON", "Einheit für die Kraft", "Label1", -1, 2160},
                {rowTop(2), column(x0, 5160), "WEG", "Physikalische Größe (Einheit: m)", "Label2", 0, 2460},
                {rowTop(3), column(x0, 5400), "WATT", "Einheit für die Leistung", "Label3", -1, 2745},
                {rowTop(4), column(x0, 4200), "ARBEIT", "Physikalische Größe (Einheit: J)", "Label4", -1,
                 3045},
                {rowTop(5), column(x0, 4680), "KILOGRAMM", "Einheit für die Masse", "Label5", -1, 3330},
                {rowTop(6), column(x0, 3960), "LEISTUNG", "Physikalische Größe (Einheit: W)", "Label6", -1,
                 3630},
                {rowTop(7), column(x0, 5400), "MASSE", "Physikalische Größe (Einheit: kg)", "Label7", -1,
                 3915},
                {rowTop(8), column(x0, 5160), "METER", "Einheit für den Weg", "Label8", 0, 4200},
                {rowTop(9), column(x0, 4680), "WATT", "Einheit für die Leistung", "Label9", 0, 4485},
                {rowTop(10), column(x0, 4440), "JOULE", "Einheit für die mechanische Arbeit", "Label10", -1,
                 4770},
                {rowTop(11), column(x0, 5160), "KRAFT", "Physikalische Größe (Einheit: N)", "Label11", 0,
                 5055},
            },
        .downClue = "Einheit für die mechanische Arbeit",
        .darkCells = {},
        .layout = layout(6240, 1605),
    };
    return def;
}

// Solution column (7080 - 5400) / 240 = 7 reads BESCHLEUNIGUNG over the 14 rows. LEISTUNG in row
// 14 starts in column 0 and reaches it only with its last letter, the G at index 7, so a shorter
// answer there would have to start further right.
const kinds::CrosswordSpec& mech3() {
    constexpr int x0 = 5400;
    static const kinds::CrosswordSpec def{
        .form = "Mech3",
        .caption = "Größen und Einheiten der Mechanik 3",
        .x0 = x0,
        .solutionColumn = column(x0, 7080),
        .rows =
            {
                {rowTop(1), column(x0, 6600), "ARBEIT", "Physikalische Größe (Einheit: J, Nm oder Ws)",
                 "Label1", -1, 2160},
                {rowTop(2), column(x0, 6840), "METER", "Einheit für den Weg", "Label2", -1, 2460},
                {rowTop(3), column(x0, 6600), "MASSE", "Physikalische Größe (Einheit: kg)", "Label3", -1,
                 2745},
                {rowTop(4), column(x0, 6600), "DICHTE", "Physikalische Größe (Einheit: g/cm³)", "Label4", -1,
                 3045},
                {rowTop(5), column(x0, 6120), "GESCHWINDIGKEIT", "Physikalische Größe (Einheit: m/s)",
                 "Label5", -1, 3330},
                {rowTop(6), column(x0, 6360), "JOULE", "Einheit für die mechanische Arbeit", "Label6", -1,
                 3600},
                {rowTop(7), column(x0, 5880), "KILOMETER", "Einheit für den Weg", "Label7", -1, 3915},
                {rowTop(8), column(x0, 6600), "STUNDE", "Einheit für die Zeit", "Label8", -1, 4200},
                {rowTop(9), column(x0, 5880), "NEWTONMETER", "Einheit für die mechanische Arbeit", "Label9",
                 -1, 4485},
                {rowTop(10), column(x0, 6600), "ZEIT", "Physikalische Größe (Formelzeichen: t)", "Label10",
                 -1, 4770},
                {rowTop(11), column(x0, 6120), "KILOGRAMM", "Einheit für die Masse", "Label11", -1, 5055},
                {rowTop(12), column(x0, 6360), "SEKUNDE", "Einheit für die Zeit", "Label12", -1, 5340},
                {rowTop(13), column(x0, 5880), "NEWTON", "Einheit für die Kraft", "Label13", -1, 5625},
                {rowTop(14), column(x0, 5400), "LEISTUNG", "Physikalische Größe (Einheit: W)", "Label14", -1,
                 5910},
            },
        .downClue = "Physikalische Größe",
        .darkCells = {},
        .layout = layout(6360, 1575),
    };
    return def;
}

} // namespace mechanics
