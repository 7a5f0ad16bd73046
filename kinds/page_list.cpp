/*
 * Builds the page list, a hidden frame of clickable rows with a marker at the current page, and
 * the menu bar of pages that use it instead of a contents tree. A page creates its PageList, calls
 * addFrame and addBackdrop, and hands the list to addListedPageMenus, whose `mnuWo` entry calls
 * show. A row click checks the target, unloads the page and opens the row's window. Data common to
 * the course stays in the spec, which PageList holds by reference; what differs per page comes in
 * through PageListPlace.
 */
#include "page_list.h"

#include "forms/palette.h"
#include "shell/param_rows.h"

#include <string>

using namespace forms;

namespace kinds {

// Runs one step past `pages` for the final test, so `pages` 0 still gives one row.
std::vector<PageListRow> fivesPageList(int firstIndex, int pages, const char* word, const char* prefix) {
    using std::to_string;
    std::vector<PageListRow> out;
    for (int k = 0; k <= pages; ++k) {
        const std::string page = "Seite " + to_string(k + 1);
        const int last = 5 * k + 5;
        const std::string caption = k < pages ? page + " (" + word + " " + to_string(5 * k + 1) + " - " +
                                                    (last < 10 ? " " : "") + to_string(last) + ")"
                                              : page + " (Abschlusstest)";
        // The rows hold bare pointers while `caption` ends with this pass of the loop, so the
        // texts go through shell::keep to stay valid.
        out.push_back({firstIndex + k, shell::keep(caption), shell::keep(prefix + to_string(k + 1))});
    }
    return out;
}

PageList::PageList(shell::CoursePage& page, shell::CourseProgram& program, const PageListSpec& rows)
    : page_(page), program_(program), spec_(rows) {}

void PageList::addFrame(const PageListPlace& place) {
    auto& frame =
        page_.add<Frame>(spec_.frame, {place.frameLeft, place.frameTop, spec_.frameWidth, spec_.frameHeight});
    frame.caption = "Wo bin ich?";
    frame.setBackColor(palette::kLightOrange);
    frame.setForeColor(0x000000C0);
    frame.setFont({"Arial", 11.25, true});
    frame.setVisible(false);

    auto& close = page_.add<CommandButton>(spec_.close, spec_.closePlace, -1, &frame);
    close.setCaption("Schließen");
    close.setFont({"MS Sans Serif", 9.75});
    close.setBackColor(palette::kLightGrey);
    close.Click = [this] { show(false); };

    // Row 3 in the default layout gives 360 + 240 * 3 + 10 = 1090. An explicit `markerTop` wins,
    // which a row with its own `top` needs.
    const int top =
        place.markerTop >= 0 ? place.markerTop : spec_.firstRowTop + spec_.rowStep * place.markerRow + 10;
    auto& marker = page_.add<Shape>(spec_.marker, {place.markerLeft, top, 255, 195}, -1, &frame);
    marker.type = Shape::Type::Circle;
    marker.filled = true;
    marker.fillColor = palette::kRed;
    marker.borderColor = palette::kRed;

    for (const PageListRow& row : spec_.rowList) {
        // The index sets both the array slot and the position, so an index left out leaves a gap.
        // Index 4 with two lines stands at 360 + 960 = 1320 and is 285 + 240 = 525 high.
        auto& label = page_.add<Label>(
            spec_.rows,
            {spec_.rowLeft, row.top >= 0 ? row.top : spec_.firstRowTop + spec_.rowStep * row.index,
             spec_.rowWidth, spec_.rowHeight + spec_.rowStep * (row.lines - 1)},
            row.index, &frame);
        label.setCaption(QString::fromUtf8(row.caption));
        label.setFont({"Arial", 9.75});
        label.transparent = true;
        const QString target = QString::fromUtf8(row.opens);
        label.Click = [this, target] {
            // A list whose target this program lacks leaves the page where it is.
            if (!program_.hasFormType(target)) return;
            page_.unload();
            program_.showForm(target);
        };
    }

    auto& hint = page_.add<Label>(spec_.hint, spec_.hintPlace, -1, &frame);
    hint.setCaption("(Durch Anklicken einer Zeile kannst du dorthin springen.)");
    hint.setForeColor(0x00008000);
    hint.setFont({"Arial", 8.25});
    hint.transparent = true;
}

// Reaches 120 twips beyond the frame on each side: a frame at 8040, 600 of 3495 by 4095 gets a
// backdrop at 7920, 480 of 3735 by 4335.
void PageList::addBackdrop(const PageListPlace& place) {
    auto& back = page_.add<Shape>(spec_.backdrop, {place.frameLeft - 120, place.frameTop - 120,
                                                   spec_.frameWidth + 240, spec_.frameHeight + 240});
    back.filled = true;
    back.fillColor = palette::kLightOrange;
    back.borderColor = palette::kLightOrange;
    back.setVisible(false);
}

void PageList::show(bool on) {
    page_.ctl<Shape>(spec_.backdrop).setVisible(on);
    page_.ctl<Frame>(spec_.frame).setVisible(on);
}

} // namespace kinds

#include "page_chrome.h"

namespace kinds {

// Static because PageChrome keeps only a reference to its course chrome.
const CourseChrome& noContentsTree() {
    static const CourseChrome none{};
    return none;
}

// The menu's handler keeps `list` by reference, so the list must live as long as the page's menus.
void addListedPageMenus(shell::CoursePage& page, PageChrome& chrome, const PageListChrome& course,
                        PageList& list, const char* image, bool checked,
                        const std::vector<const char*>& disabled,
                        const std::vector<CaptionOverride>& captions) {
    auto captionOf = [&](const char* name, const char* caption) {
        for (const CaptionOverride& c : captions)
            if (QLatin1String(c.menu) == QLatin1String(name)) return QString::fromUtf8(c.caption);
        return QString::fromUtf8(caption);
    };
    auto isDisabled = [&](const char* name) {
        for (const char* d : disabled)
            if (QLatin1String(d) == QLatin1String(name)) return true;
        return false;
    };
    // The cast requires a page that was created with a CourseProgram. The handlers refer to that
    // object and not to this function's local name, so they work after it returns.
    auto& program = static_cast<shell::CourseProgram&>(page.program());
    auto wire = [&](Menu& item, const char* name, const char* window) {
        if (window) {
            const QString target = QString::fromUtf8(window);
            item.Click = [&program, target] { program.showForm(target); };
        }
        if (isDisabled(name)) item.setEnabled(false);
    };

    chrome.addExplanationMenu("&Ansicht", image, checked);
    for (const MenuBarEntry& e : course.windowMenus) {
        Menu& m = page.addMenu(QString::fromUtf8(e.name), captionOf(e.name, e.caption));
        // An entry without items acts as a command itself. One with items ignores its own `window`
        // and is not checked against `disabled`; only its items are.
        if (e.items.empty()) {
            wire(m, e.name, e.window);
            continue;
        }
        for (const WindowItem& w : e.items)
            wire(page.addMenu(QString::fromUtf8(w.name), captionOf(w.name, w.caption), &m), w.name, w.window);
    }
    Menu& where = page.addMenu("mnuWo", "&Wo bin ich?");
    where.Click = [&list] { list.show(true); };

    // The information windows are the shell's own.
    const std::pair<const char*, const char*> info[] = {{"mnuAWeise", "ArbWei"},
                                                        {"mnuAuflösung", "Auflösung"},
                                                        {"mnuVoraus", "Voraus"},
                                                        {"mnuAutor", "Autor"}};
    const char* infoCaptions[] = {"&Arbeitsweise", "&Bildschirmauflösung ändern",
                                  "&Voraussetzungen und Besonderheiten", "A&utor und Version"};
    // `mnuWo` and `mnuInfo` keep fixed captions; overrides reach the window menus and the four
    // information items.
    Menu& infoMenu = page.addMenu("mnuInfo", "&Info");
    for (int i = 0; i < 4; ++i)
        wire(page.addMenu(QString::fromUtf8(info[i].first), captionOf(info[i].first, infoCaptions[i]),
                          &infoMenu),
             info[i].first, info[i].second);
}

} // namespace kinds
