#pragma once

#include "page_list_row.h"
#include "task_page_row.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace shell {
class CourseProgram;
}

namespace kinds {

// What a remark picture says about the answer that shows it.
enum class RemarkKind {
    Right,            // "Richtig!" and the solution
    RightOnCondition, // "andere Lösung" was right if the learner's own result was the solution
    Wrong             // "Falsch!", the reasons and the solution
};

// A remark picture `Image2(r)` over its backdrop `Shape2(r)`.
struct Remark {
    RemarkKind kind;
    int task; // 0-based
    forms::Rect image;
    forms::Rect backdrop;
};

// An option of a task: its caption and the remark it shows.
struct ExerciseOption {
    const char* caption;
    int remark;
    int width = 0; // 0: the usual width, the last option's a little wider
};

// Answers shown as pictures beside option buttons without caption: a click on picture i chooses
// option i. Where the answer locks them, it disables them and shows a cover picture over them;
// otherwise they go on answering (each click shows its option's remark as well).
struct ChoicePictures {
    const char* array;               // "Image3", in the task's frame
    std::vector<forms::Rect> places; // one per option
    bool lockedByAnswer = false;
    const char* cover = nullptr; // "Image11"
    int coverIndex = -1;
    forms::Rect coverPlace{};
    // Without a lock: a click does nothing once the answer has disabled its option.
    bool inertWhileAnswered = false;
};

// A task: its question picture `Image1(t)` and its own option array `Option<t+1>`.
struct ExerciseTask {
    std::vector<ExerciseOption> options;
    forms::Rect question{600, 1200, 9075, 2025};
    std::vector<forms::Rect> optionPlaces{}; // in the frame; empty: one under the other
    std::optional<ChoicePictures> choices{};
    // The answer frame where it has a place of its own, and its backdrop where that does not
    // stand 120 twips around it.
    std::optional<forms::Rect> frame{};
    std::optional<forms::Rect> frameBackdrop{};
};

// The help hint of a course's first exercise page: a label and red arrows to the menus, shown by
// a timer that is never stopped.
struct HelpHint {
    const char* text;
    forms::Rect place;
    std::vector<Stroke> arrows; // `Line1(0)`, `Line1(1)`, ...
    int after = 5000;
};

// The first page's explanation of the buttons: shown at the start with its menu item ticked, then
// `Timer2` hides it and shows the hint how to bring it back, which `Timer3` hides again.
struct TimedExplanation {
    forms::Rect hint; // `Label8`
    int hideAfter = 10000;
    int hintFor = 10000;
};

// One exercise page (`Uebungsseite`). Its window name follows from `page` and its set.
struct ExercisePageRow {
    int page;
    const char* title; // after the course title and " - "; nullptr: the course title alone
    int captionBlanks; // before "Seite n"
    const char* prev;
    const char* next;
    std::vector<ExerciseTask> tasks{};
    std::vector<Remark> remarks{};
    PageListPlace list{};
    std::optional<HelpHint> helpHint{};
    const char* explanationImage = "Image3";
    bool explanationIsBox = false; // a picture box rather than an image
    forms::Rect explanation{7440, 4680, 4230, 2445};
    std::optional<TimedExplanation> timedExplanation{};
    const char* heading = "Umrechnungen"; // `Label1`; nullptr: none
    bool resetsTaskOnActivate = false;    // `AufgNr` := 0 whenever the page is activated
    int clientWidth = 11880;
    int clientHeight = 8460;
    forms::Rect border{120, 120, 11750, 7725};
    forms::Rect quitFrame{8040, 600, 3375, 2775};
    int quitBackdropWidth = 3735;
    std::vector<CaptionOverride> captions{};
    // The answer frames' height; their backdrops stand 120 twips around them.
    int frameHeight = 2895;
};

// How the answer frames of a course look: their caption, and the instruction in them.
struct AnswerFrameLook {
    std::uint32_t captionColor = 0x0000FF00;
    double captionSize = 11.25;
    forms::Rect instruction{360, 360, 1455, 495};
    std::uint32_t instructionColor = 0x0000FF00;
    // The instruction of task t is element 4 - t of `Label5` rather than element t.
    bool instructionsCountDown = false;
};

// The exercise pages of a course.
struct ExercisePageSet {
    const char* windowPrefix; // window of page n: the prefix followed by n
    const PageListChrome* chrome;
    std::vector<ExercisePageRow> rows;
    AnswerFrameLook frameLook{};
    // "... hier weiterarbeiten" stores `AufgNr` as it stands instead of the task on screen.
    bool carryOnStoresAufgNr = false;
    int pageValueOffset = 0; // `Seite` of page n is n plus this

    QString windowName(int page) const { return QString::fromUtf8(windowPrefix) + QString::number(page); }
};

// The remark that option `option` of task `task` shows; -1 where the page has no such option.
int remarkFor(const ExercisePageRow& row, int task, int option);
// Whether answering `task` also makes the restart button usable.
inline bool answerEnablesRestart(int task) {
    return task == 1;
}

} // namespace kinds
