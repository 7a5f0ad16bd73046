/*
 * Builds the quit question inside a page, as a hidden frame holding a label and three stacked
 * buttons. Showing the frame is left to the caller, which gets it back by reference. The first two
 * buttons pass the page's name to the program, while the third runs the caller's `stay`.
 */
#include "quit_frame.h"

using namespace forms;

namespace kinds {

Frame& addQuitFrame(Form& page, shell::CourseProgram& program, const QuitFrameDesign& design,
                    std::function<void()> stay) {
    constexpr std::uint32_t kLightYellow = 0x00C0FFFF;
    auto& frame = page.add<Frame>(design.frame, design.place);
    frame.caption = "Wie möchtest du beenden?";
    frame.setBackColor(kLightYellow);
    frame.setForeColor(0x00FF0000);
    frame.setFont({"Arial", 12, true});
    frame.setVisible(false);
    auto& question = page.add<Label>(design.question, {240, 360, design.questionWidth, 495}, -1, &frame);
    question.setCaption("Ich möchte beim nächsten Programmstart ...");
    question.setBackColor(kLightYellow);
    question.setFont({"Arial", 9});
    const char* captions[3] = {"... von vorn beginnen", "... hier weiterarbeiten",
                               "Ich möchte nicht beenden"};
    for (int i = 0; i < 3; ++i) {
        auto& b = page.add<CommandButton>(QString("Command%1").arg(10 + i), {480, 960 + 600 * i, 2295, 375},
                                          -1, &frame);
        b.setCaption(captions[i]);
        b.setBackColor(0x00E0E0E0);
        b.setFont({"Arial", 9});
        b.tabIndex = design.firstTabIndex + i;
    }
    // The click handlers keep plain pointers, so page and program must outlive them; the page's
    // name is read at the click, not here.
    Form* pg = &page;
    shell::CourseProgram* pr = &program;
    page.ctl<CommandButton>("Command10").Click = [pg, pr] { pr->quitStartOver(pg->name()); };
    page.ctl<CommandButton>("Command11").Click = [pg, pr] { pr->quitCarryOn(pg->name()); };
    page.ctl<CommandButton>("Command12").Click = std::move(stay);
    return frame;
}

} // namespace kinds
