#pragma once

#include "chrome_rows.h"
#include "forms/form.h"
#include "shell/course_page.h"

#include <functional>
#include <vector>

namespace kinds {

// Where a page keeps its quit frame "Wie möchtest du beenden?" and the backdrop behind it.
struct QuitFrameDesign {
    const char* frame = "Frame1";
    forms::Rect place{8160, 480, 3375, 2775};
    const char* question = "Label10";
    int questionWidth = 2415;
    int firstTabIndex = 20;
    const char* backdrop = "Shape9"; // a filled shape, or a picture box where `backdropIsBox`
    forms::Rect backdropPlace{8040, 360, 3615, 3015};
    bool backdropIsBox = false;
    bool questionWithFrame = false; // the question is hidden and shown together with the frame
};

// A button of the navigation row: a text button in Arial 12 or a picture button.
struct NavButton {
    const char* name;
    forms::Rect place;
    int tabIndex;
    const char* caption = nullptr;
    const char* picture = nullptr;
    const char* role = nullptr; // what the picture shows
    bool enabled = true;
};

// The explanation of the buttons on a course's first page: after `hideAfter` ms the picture
// hides and the hint how to show it again appears for `hintFor` ms.
struct ExplanationTimers {
    const char* hideTimer;
    int hideAfter;
    const char* hintTimer;
    int hintFor;
    const char* image; // the explanation picture
    const char* hint;  // the hint label
};

// The chrome that every page kind composes around its content: the quit frame and its backdrop,
// the navigation row, the contents tree, the menus, the explanation's timers and what every page
// does on activation. Each piece is added where the page's stacking order wants it.
class PageChrome {
  public:
    PageChrome(shell::CoursePage& page, shell::CourseProgram& program, const CourseChrome& course);

    const CourseChrome& course() const { return course_; }

    // The quit frame with its question and three buttons: "... von vorn beginnen" and "... hier
    // weiterarbeiten" store the start file and end the program; "Ich möchte nicht beenden" hides
    // the frame and then runs `afterStay`.
    void addQuitFrame(const QuitFrameDesign& design, std::function<void()> afterStay = {});
    void addQuitBackdrop(const QuitFrameDesign& design);
    void showQuitFrame(const QuitFrameDesign& design, bool show);
    // `Command3`: runs `before`, then shows the quit frame.
    forms::CommandButton& addQuitButton(const QuitFrameDesign& design, const forms::Rect& place, int tabIndex,
                                        std::function<void()> before = {});

    forms::CommandButton& addButton(const NavButton& button);

    // The contents tree: "Schließen" and the hint, the tree itself, their events, their nodes.
    void addTreeCloseAndHint(const forms::Rect& close, const forms::Rect& hint, int closeTab);
    void addTree(const forms::Rect& place, int tabIndex);
    void wireTree();
    void fillTree();

    // "Erklärung Steuerbuttons" under `menuCaption`: shows or hides the explanation picture, and
    // the other way round `inverseImage` where there is one.
    void addExplanationMenu(const char* menuCaption, const char* image, bool checked,
                            const char* inverseImage = nullptr,
                            const char* itemCaption = "&Erklärung Steuerbuttons");
    // Menus whose items open windows over the page; items named in `disabled` are greyed.
    void addWindowMenus(const std::vector<WindowMenu>& menus, const std::vector<const char*>& disabled = {});
    void addWhereAmIMenu(const char* caption = "&Wo bin ich?");
    void addInfoMenu(const std::vector<const char*>& disabled = {});

    void addExplanationTimers(const ExplanationTimers& timers);
    // The hint "Erklärung der Buttons ein- und ausschalten: ...", hidden.
    forms::Label& addButtonHint(const char* name, const forms::Rect& place);

    // On activation: the start file's path, and `Seite` and `Kapitel` where given (not negative);
    // in a course whose tree marks pages, `SeitenIndex` (page − 2) in place of `Kapitel`.
    void activate(int seite, int kapitel);

  private:
    shell::CoursePage& page_;
    shell::CourseProgram& program_;
    const CourseChrome& course_;
};

} // namespace kinds
