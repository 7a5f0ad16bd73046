#pragma once

#include "chrome_rows.h"
#include "exam_rows.h"
#include "forms/types.h"
#include "page_list_row.h"
#include "shell/params.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace kinds {

// An option shown as a picture beside a button without caption; a click on the picture chooses
// the option, and the protocol calls the option by its own name.
struct PictureOption {
    int option; // 0 to 3 in its task
    ControlRef image;
    forms::Rect place; // in the task's frame
    QString name;      // in the protocol
    const char* role;  // what the picture shows
    int buttonWidth = 255;
};

// A picture inside a task's frame.
struct FramePicture {
    ControlRef image;
    forms::Rect place; // in the frame
    const char* role;
};

// One of the ten tasks: its frame, text and four options, of which one or more are right.
struct TenTask {
    QString frame; // "Aufgabe 1"
    QString text;  // as the label shows it and the protocol writes it, runs of blanks and all
    std::array<QString, 4> options;
    std::vector<int> right;                     // 0 to 3
    forms::Rect textPlace{120, 360, 3735, 855}; // of the task text in its frame
    int optionLeft = 3960;
    int optionWidth = 2295;
    int verdictLeft = 6360;
    std::vector<PictureOption> pictures{};
    std::vector<FramePicture> figures{};
    // Blanks before the option's name on the line under the task's caption and text.
    std::array<int, 4> blanksWithHead{4, 4, 4, 4};

    bool isRight(int k) const {
        for (int r : right)
            if (r == k) return true;
        return false;
    }
};

// The short form of a task with three answers and "andere Lösung" as its fourth option: its frame
// is "Aufgabe n", `right` the index of its one right option.
TenTask otherSolutionTask(int n, const char* text, const char* a, const char* b, const char* c, int right);

// A picture of the page outside the frames: a figure of a task or a picture in the free space.
struct TestPicture {
    ControlRef control;
    forms::Rect place;
    const char* role;
    bool visible = false; // at load
    bool box = false;     // a picture box (a figure on its own background) rather than an image
    std::uint32_t backColor = 0;
};

// What the right answer of one task does besides opening the next task.
struct RightAnswerAction {
    int task; // 0 to 9
    bool enableRestart = false;
    bool hideExplanation = false; // the button explanation and the tick of `mnuSteuer`
    std::vector<ControlRef> hide{};
    std::vector<ControlRef> show{};
};

// How the learner finds the other pages from the test.
enum class PageListKind {
    Tree, // the course's contents tree
    Rows, // the label rows of a page list (`Seitenliste`)
    None
};

// Names and places of a course's test page; the defaults are what most courses' pages share, and a
// course gives what its page has of its own.
struct TenTestLook {
    QString right = QStringLiteral("Richtig"); // verdict words, on the page and in the protocol
    QString wrong = QStringLiteral("Falsch");
    forms::FontSpec optionFont{}; // the options' captions
    int frameLeft = 480;
    int frameWidth = 6975;
    forms::Rect instruction{7680, 5820, 3975, 795};
    QString instructionText =
        forms::spaced(forms::spaced("  Überlege und rechne und klicke dann die", 8, "richtige Lösung an."),
                      39, "Überlege bei falscher Lösung noch einmal.");
    forms::Rect explanation{7500, 5250, 4185, 1935};
    forms::Rect buttonHint{7500, 6720, 4215, 540};
    forms::Rect quitFrame{8160, 480, 3375, 2775};
    forms::Rect quitBackdrop{8040, 360, 3615, 3015};
    forms::Rect tree{360, 840, 6015, 6735};
    forms::Rect treeClose{4560, 7080, 1575, 375};
    forms::Rect treeHint{3240, 6120, 2895, 735};
    // Control names.
    const char* titleLabel = "Label1";
    int titleLeft = 2400;
    const char* quitQuestion = "Label19";
    const char* buttonHintLabel = "Label21";
    int vonIndex = -1; // the "von" between `vPkt` and `Pkt` where it is an array element
    // Menus: "Ansicht" with the explanation, items of the bar that open course windows, the
    // course's window menus, "Arbeitsweise" on top or in "Info", "Wo bin ich?" (unless there is no
    // page list) and "Info".
    const char* viewMenu = "&Ansicht";
    std::vector<WindowItem> windowItems{};
    std::vector<WindowMenu> windowMenus{};
    bool workMenuOnTop = false;
};

// The ten-task final test of a course: tasks 1 to 5 on a first screen, 6 to 10 on a second one
// that follows task 5 after a delay; every option chosen counts, the protocol holds every answer.
struct TenTaskTest {
    QString form;
    QString title; // of the caption, before the blanks and "Seite n"
    int captionBlanks;
    int page;  // in the caption
    int seite; // the page value stored in the start file
    QString prevPage;
    QString closingPage;
    QString gradingPage;
    QString gradeFile;
    GradeTarget grade;
    QString protocolFile;
    QString protocolTitle;
    ProtocolEnding ending{1, QStringLiteral("Punkte von"), QStringLiteral("Punkten")};
    int secondScreenAfter = 2000; // ms after task 5's right answer
    PageListKind pageList = PageListKind::Tree;
    // The rows of a `Rows` list: the course's list under the test page's own control names, and
    // where the list and its marker stand.
    PageListSpec listRows{};
    PageListPlace listPlace{};
    std::vector<TenTask> tasks; // ten
    std::vector<TestPicture> pictures{};
    std::vector<RightAnswerAction> actions{};
    std::vector<ControlRef> secondScreenShows{}; // pictures that come with task 6
    shell::StartFileLines startLines{};
    TenTestLook look{};
};

} // namespace kinds
