/*
 * Builds an exercise page from a data row and leads the learner through its tasks, one visible at
 * a time. Choosing an option runs `answer`, which locks the task, shows the remark belonging to
 * the option and enables the button to go on; `nextTask` then clears the page and opens the
 * following task, or the next page after the last one. The visible question picture (`Image1`) is
 * the record of the current task: `findCurrentTask` and `carryOnLines` read the position from it,
 * so whatever switches tasks must switch that picture too.
 */
#include "exercise_page.h"

#include "forms/palette.h"
#include "forms/pictures.h"

using namespace forms;

namespace kinds {

namespace {
constexpr std::uint32_t kDarkRed = 0x00000080;
constexpr std::uint32_t kRemarkBack = palette::kLightCyan;

// `Wrong` leaves the switch and shares the final return, which also catches a value outside the
// enum, so every path yields a text.
const char* remarkRole(RemarkKind k) {
    switch (k) {
    case RemarkKind::Right:
        return "Bemerkung: Richtig!";
    case RemarkKind::RightOnCondition:
        return "Bemerkung: richtig, wenn ...";
    case RemarkKind::Wrong:
        break;
    }
    return "Bemerkung: Falsch!";
}
} // namespace

// The result is an index into the row's remarks, or -1 when task or option is out of range. A
// negative value in the data likewise means no remark for `answer`. The upper end is not checked
// here: the data must name an existing remark, since `answer` uses the index to find controls.
int remarkFor(const ExercisePageRow& row, int task, int option) {
    if (task < 0 || task >= int(row.tasks.size())) return -1;
    const auto& options = row.tasks[task].options;
    if (option < 0 || option >= int(options.size())) return -1;
    return options[option].remark;
}

// The page keeps references to `set` and `row`, and its click and timer handlers read them later,
// so both must outlive it.
ExercisePage::ExercisePage(shell::CourseProgram& program, const ExercisePageSet& set,
                           const ExercisePageRow& row)
    : CoursePage(program, set.windowName(row.page)), p_(program), set_(set), row_(row),
      chrome_(*this, program, noContentsTree()), list_(*this, program, set.chrome->list) {
    quit_.frame = "Frame10";
    quit_.place = row.quitFrame;
    quit_.question = "Label10";
    quit_.backdrop = "Picture10";
    // The backdrop starts 120 outside the frame on the left and at the top: a frame at 8160, 480
    // gets a box at 8040, 360.
    quit_.backdropPlace = {row.quitFrame.left - 120, row.quitFrame.top - 120, row.quitBackdropWidth, 3015};
    quit_.backdropIsBox = true;
}

void ExercisePage::design() {
    QString title = QString::fromUtf8(p_.params().title);
    if (row_.title) title += " - " + QString::fromUtf8(row_.title);
    setDesign(spaced(title, row_.captionBlanks, QString("Seite %1").arg(row_.page)), palette::kLightBlue,
              row_.clientWidth, row_.clientHeight);
    const QString assets = QString::fromUtf8(p_.params().assetFolder) + "/" + name() + "/";

    // Front to back: the quit frame and the page list, their backdrops, the button explanation,
    // the help hint, the buttons, the tasks' frames, the remarks, the question pictures.
    chrome_.addQuitFrame(quit_);
    list_.addFrame(row_.list);
    chrome_.addQuitBackdrop(quit_);
    list_.addBackdrop(row_.list);

    const QString explanationPicture = QString::fromUtf8(p_.params().assetFolder) + "/Steuererklaerung";
    const bool explained = row_.timedExplanation.has_value();
    // An image or a picture box; shown at the start where a timer hides it.
    auto showExplanation = [&](auto& c) {
        c.picture = explanationPicture;
        c.role = "Erklärung der Steuerbuttons";
        c.setVisible(explained);
    };
    if (row_.explanationIsBox) {
        auto& box = add<PictureBox>(row_.explanationImage, row_.explanation);
        box.tabStop = false;
        showExplanation(box);
    } else {
        showExplanation(add<Image>(row_.explanationImage, row_.explanation));
    }
    // `Label8` and the two timers exist only on pages with a timed explanation; on the others the
    // picture starts hidden.
    if (explained) {
        chrome_.addButtonHint("Label8", row_.timedExplanation->hint);
        chrome_.addExplanationTimers({"Timer2", row_.timedExplanation->hideAfter, "Timer3",
                                      row_.timedExplanation->hintFor, row_.explanationImage, "Label8"});
    }
    if (row_.helpHint) addHelpHint();

    // Starts disabled: the learner gets on to the next task only after `answer` has enabled it.
    auto& next = chrome_.addButton(
        {"Command1", {10920, 7200, 735, 375}, 0, nullptr, "common/arrow_right", "nächste Aufgabe", false});
    next.Click = [this] { nextTask(); };
    // The page unloads only if `showForm` returns true; otherwise the learner keeps the page he is
    // on. The back button and the end of `nextTask` follow the same rule.
    chrome_.addButton({"Command4", {10080, 7200, 735, 375}, 1, ">>"}).Click = [this] {
        if (p_.showForm(QString::fromUtf8(row_.next))) unload();
    };
    chrome_.addButton({"Command2", {9240, 7200, 735, 375}, 2, "<<"}).Click = [this] {
        if (p_.showForm(QString::fromUtf8(row_.prev))) unload();
    };
    chrome_.addQuitButton(quit_, {8400, 7200, 735, 375}, 3);
    chrome_
        .addButton(
            {"Command5", {7560, 7200, 735, 375}, 4, nullptr, "common/restart", "Seite wiederholen", false})
        .Click = [this] {
        // Here the page is unloaded before it is shown, the reverse of the other buttons: old and
        // new page have the same name, and unloading last would close the page just opened. The
        // name is fetched while the page is still loaded.
        const QString self = name();
        unload();
        p_.showForm(self);
    };

    for (int t = 0; t < int(row_.tasks.size()); ++t)
        addTask(t);
    addRemarks();
    // Only the first question picture starts visible, matching the first frame and backdrop;
    // `findCurrentTask` relies on this.
    for (int t = 0; t < int(row_.tasks.size()); ++t) {
        auto& q = add<Image>("Image1", row_.tasks[t].question, t);
        q.picture = assets + QString("Image1_%1").arg(t);
        q.role = QString("Aufgabe %1").arg(t + 1);
        q.setVisible(t == 0);
    }

    if (row_.heading) {
        auto& heading = add<Label>("Label1", {600, 600, 2535, 375});
        heading.setCaption(QString::fromUtf8(row_.heading));
        heading.setFont({"Arial", 15.75, true, true});
        heading.setForeColor(palette::kYellow);
        heading.transparent = true;
    }
    auto& border = add<Shape>("Shape6", row_.border);
    border.borderColor = palette::kWhite;

    addListedPageMenus(*this, chrome_, *set_.chrome, list_, row_.explanationImage, explained, {},
                       row_.captions);
}

// Frame, backdrop and question picture of a task share the index t, while its options form an
// array of their own under the name `optionArray(t)`.
void ExercisePage::addTask(int t) {
    const ExerciseTask& task = row_.tasks[t];
    const AnswerFrameLook& look = set_.frameLook;
    const Rect framePlace = task.frame ? *task.frame : Rect{5160, 1800, 2295, row_.frameHeight};
    auto& frame = add<Frame>("Frame1", framePlace, t);
    frame.caption = "Auswahlantworten";
    frame.setBackColor(kDarkRed);
    frame.setForeColor(look.captionColor);
    frame.setFont({"Arial", look.captionSize, true});
    frame.setVisible(t == 0);
    // Some courses number these labels backwards: five tasks then get 4, 3, 2, 1, 0. Counting down
    // from 4 allows five tasks at most, since a sixth would get index -1.
    auto& instruction =
        add<Label>("Label5", look.instruction, look.instructionsCountDown ? 4 - t : t, &frame);
    instruction.setCaption("Klicke die richtige Lösung an.");
    instruction.setForeColor(look.instructionColor);
    instruction.setBackColor(kDarkRed);
    instruction.transparent = true;
    const int count = int(task.options.size());
    for (int i = 0; i < count; ++i) {
        // The last option, "andere Lösung", is wider.
        const int width = task.options[i].width ? task.options[i].width : i == count - 1 ? 1935 : 1695;
        // Places given in the data come first; options beyond that list fall into rows 360 apart,
        // so the third (i = 2) stands at 960 + 720 = 1680. The width worked out above counts only
        // for these rows.
        const Rect place =
            i < int(task.optionPlaces.size()) ? task.optionPlaces[i] : Rect{240, 960 + 360 * i, width, 255};
        auto& o = add<OptionButton>(optionArray(t), place, i, &frame);
        o.caption = QString::fromUtf8(task.options[i].caption);
        o.setBackColor(kDarkRed);
        o.setForeColor(palette::kGreen);
        o.setFont({"Arial", 9.75, true});
        o.tabIndex = 10 + i;
        o.Click = [this, t, i] { answer(t, i); };
    }
    if (const auto& choices = task.choices) {
        if (choices->cover) {
            // The cover is created before the answer pictures and so lies in front of them. It
            // stays hidden until `answer` shows it.
            auto& cover = add<Image>(choices->cover, choices->coverPlace, choices->coverIndex, &frame);
            cover.picture = QString::fromUtf8(p_.params().assetFolder) + "/" + name() + "/" + choices->cover +
                            QString("_%1").arg(choices->coverIndex);
            cover.role = "Abdeckung";
            cover.setVisible(false);
        }
        for (int i = 0; i < int(choices->places.size()); ++i) {
            auto& pic = add<Image>(choices->array, choices->places[i], i, &frame);
            pic.picture = QString::fromUtf8(p_.params().assetFolder) + "/" + name() + "/" + choices->array +
                          QString("_%1").arg(i);
            pic.role = QString("Antwort %1").arg(i + 1);
            const bool inert = choices->inertWhileAnswered;
            // A picture stands in for its option button and sets that button's value. With `inert`
            // it first looks whether the button is still enabled, so a click after the answer
            // changes nothing.
            pic.Click = [this, t, i, inert] {
                auto& option = ctl<OptionButton>(optionArray(t), i);
                if (inert && !option.enabled()) return;
                option.setValue(true);
            };
        }
    }
    // An explicit backdrop wins; otherwise it reaches 120 beyond the frame on each side. The fixed
    // numbers of the last case follow the same rule for the default frame: 5160 - 120 = 5040, 1800
    // - 120 = 1680 and 2295 + 240 = 2535. A change to the default frame has to be made here as
    // well.
    const Rect backPlace = task.frameBackdrop ? *task.frameBackdrop
                           : task.frame       ? Rect{framePlace.left - 120, framePlace.top - 120,
                                               framePlace.width + 240, framePlace.height + 240}
                                              : Rect{5040, 1680, 2535, row_.frameHeight + 240};
    auto& back = add<Shape>("Shape1", backPlace, t);
    back.filled = true;
    back.fillColor = kDarkRed;
    back.borderColor = kDarkRed;
    back.setVisible(t == 0);
}

// Picture and backdrop of a remark share its index r, which is also the number `remarkFor`
// returns. Both start hidden.
void ExercisePage::addRemarks() {
    const QString assets = QString::fromUtf8(p_.params().assetFolder) + "/" + name() + "/";
    for (int r = 0; r < int(row_.remarks.size()); ++r) {
        const Remark& remark = row_.remarks[r];
        const QString picture = assets + QString("Image2_%1").arg(r);
        // A remark picture is as large as its text; the image takes its size, and the backdrop
        // reaches 8 px beyond its right and lower edges.
        Rect image = remark.image;
        Rect backdrop = remark.backdrop;
        // If no size can be had for the picture, the places from the data stay in force.
        if (const QSize size = pictures::naturalSize(picture); !size.isEmpty()) {
            image.width = size.width() * kTwipsPerPixel;
            image.height = size.height() * kTwipsPerPixel;
            // Uses the image's new width, so it has to follow the lines above. In pixels: an image
            // at 10, 100 wide, with a backdrop starting at 2 gives 10 + 100 + 8 - 2 = 116, and the
            // backdrop ends at 118, 8 beyond the image.
            backdrop.width = image.left + image.width + 8 * kTwipsPerPixel - backdrop.left;
            backdrop.height = image.top + image.height + 8 * kTwipsPerPixel - backdrop.top;
        }
        auto& img = add<Image>("Image2", image, r);
        img.picture = picture;
        img.role = QString::fromUtf8(remarkRole(remark.kind));
        img.setVisible(false);
        auto& back = add<Shape>("Shape2", backdrop, r);
        back.filled = true;
        back.fillColor = kRemarkBack;
        back.borderColor = kRemarkBack;
        back.setVisible(false);
    }
}

// Call it only when the row has a help hint, as the optional is read without a test. Label and
// arrows are built hidden, and `Timer1` reveals them after the delay given in the data.
void ExercisePage::addHelpHint() {
    const HelpHint& hint = *row_.helpHint;
    auto& label = add<Label>("Label4", hint.place);
    label.setCaption(QString::fromUtf8(hint.text));
    label.setForeColor(palette::kRed);
    label.setBackColor(palette::kLightGreen);
    label.border = true;
    label.setFont({"Arial", 9.75, true});
    label.setVisible(false);
    for (int i = 0; i < int(hint.arrows.size()); ++i) {
        const Stroke& s = hint.arrows[i];
        auto& line = add<Line>("Line1", {}, i);
        line.x1 = s.x1;
        line.y1 = s.y1;
        line.x2 = s.x2;
        line.y2 = s.y2;
        line.borderColor = palette::kRed;
        line.borderWidth = 3;
        line.setVisible(false);
    }
    auto& timer = add<Timer>("Timer1", {});
    timer.setInterval(hint.after);
    timer.setTimerEnabled(true);
    timer.Tick = [this] {
        const int n = int(row_.helpHint->arrows.size());
        // The loop counts in the program's shared `Zaehler`, which stands at the number of arrows
        // afterwards. `Form_Activate` uses the same variable, so its value must not be relied on
        // between handlers.
        for (p_.vars.Zaehler = 0; p_.vars.Zaehler < n; ++p_.vars.Zaehler) {
            ctl<Line>("Line1", p_.vars.Zaehler).setVisible(true);
            ctl<Label>("Label4").setVisible(true);
        }
    };
}

void ExercisePage::Form_Activate() {
    p_.buildStartPath();
    // The stored page value may differ from the number in the caption by the offset of the course:
    // page 12 with offset 3 is stored as 15.
    p_.vars.Seite = std::int16_t(row_.page + set_.pageValueOffset);
    if (row_.resetsTaskOnActivate) p_.vars.AufgNr = 0;
    auto& z = p_.vars.Zaehler;
    // Covers option indices 0 to 4 in each task. `find` gives null where a task has fewer options,
    // and those are skipped. The shared counter is left at 5.
    for (z = 0; z <= 4; ++z)
        for (int t = 0; t < int(row_.tasks.size()); ++t)
            if (Control* c = find(optionArray(t), z)) static_cast<OptionButton*>(c)->setValue(false);
}

// Locks the options before anything else, so a task takes one answer; `nextTask` does not enable
// them again. The choice is cleared once the remark is showing, which leaves the remark as the
// visible result.
void ExercisePage::answer(int task, int option) {
    const int count = int(row_.tasks[task].options.size());
    for (int i = 0; i < count; ++i)
        ctl<OptionButton>(optionArray(task), i).setEnabled(false);
    // With `lockedByAnswer` the answer pictures are disabled along with the option buttons, and
    // the cover, if the task has one, is laid over them.
    if (const auto& choices = row_.tasks[task].choices; choices && choices->lockedByAnswer) {
        for (int i = 0; i < int(choices->places.size()); ++i)
            ctl<Image>(choices->array, i).setEnabled(false);
        if (choices->cover) ctl<Image>(choices->cover, choices->coverIndex).setVisible(true);
    }
    const int r = remarkFor(row_, task, option);
    if (r >= 0) {
        ctl<Shape>("Shape2", r).setVisible(true);
        ctl<Image>("Image2", r).setVisible(true);
    }
    for (int i = 0; i < count; ++i)
        ctl<OptionButton>(optionArray(task), i).setValue(false);
    auto& next = ctl<CommandButton>("Command1");
    next.setEnabled(true);
    next.setBackColor(palette::kLightGrey);
    setFocus(next);
    if (answerEnablesRestart(task)) {
        auto& restart = ctl<CommandButton>("Command5");
        restart.setEnabled(true);
        restart.setBackColor(palette::kLightGrey);
    }
}

// Switches frame and backdrop only. The question picture is left to the callers, because it marks
// the current task and must change at the right moment.
void ExercisePage::showTask(int t, bool on) {
    ctl<Frame>("Frame1", t).setVisible(on);
    ctl<Shape>("Shape1", t).setVisible(on);
}

// The position has to be read first, while the old question picture is still visible. Then all
// frames, options and remarks are cleared, whichever task was open, before the next one is shown.
void ExercisePage::nextTask() {
    findCurrentTask();
    const int n = int(row_.tasks.size());
    for (int t = 0; t < n; ++t) {
        showTask(t, false);
        for (int i = 0; i < int(row_.tasks[t].options.size()); ++i)
            ctl<OptionButton>(optionArray(t), i).setValue(false);
    }
    for (int r = 0; r < int(row_.remarks.size()); ++r) {
        ctl<Shape>("Shape2", r).setVisible(false);
        ctl<Image>("Image2", r).setVisible(false);
    }
    const int current = p_.vars.AufgNr;
    // With five tasks, current = 3 opens task 4, the last one; current = 4 falls through to the
    // next page.
    if (current < n - 1) {
        showTask(current + 1, true);
        ctl<Image>("Image1", current + 1).setVisible(true);
        ctl<Image>("Image1", current).setVisible(false);
        auto& next = ctl<CommandButton>("Command1");
        // Locked again until the newly opened task is answered.
        next.setEnabled(false);
        next.setBackColor(kButtonFace);
        return;
    }
    if (p_.showForm(QString::fromUtf8(row_.next))) unload();
}

// A single number as in `carryOnLines`, here the index of the first task.
std::vector<long long> ExercisePage::startOverLines() const {
    return {0};
}

// Gives the task to resume at, either `AufgNr` as it stands or the index of the visible question
// picture. Although const, the second way also writes `AbbrAufg` in the shared variables; if no
// picture is visible, the value already there is returned.
std::vector<long long> ExercisePage::carryOnLines() const {
    if (set_.carryOnStoresAufgNr) return {p_.vars.AufgNr};
    for (int t = 0; t < int(row_.tasks.size()); ++t)
        if (const Control* q = findLoaded("Image1", t); q && q->visible()) {
            p_.vars.AbbrAufg = std::int16_t(t);
            break;
        }
    return {p_.vars.AbbrAufg};
}

// Opens the page at task `stelle`, counted from 0. Zero, negative numbers and indices past the
// last task leave the first task open as `design` set it up. The question picture moves along with
// frame and backdrop, so a later `nextTask` goes on from `stelle`.
void ExercisePage::restorePosition(int stelle) {
    if (stelle <= 0 || stelle >= int(row_.tasks.size())) return;
    ctl<Image>("Image1", 0).setVisible(false);
    showTask(0, false);
    ctl<Image>("Image1", stelle).setVisible(true);
    ctl<Frame>("Frame1", stelle).setVisible(true);
    ctl<Shape>("Shape1", stelle).setVisible(true);
}

// Leaves `AufgNr` unchanged when the page is not loaded or no question picture is visible. Should
// several be visible, the highest index wins, as the loop does not stop at the first.
void ExercisePage::findCurrentTask() {
    if (!loaded()) return;
    for (int i = 0; i < int(row_.tasks.size()); ++i)
        if (Control* c = find("Image1", i); c && c->visible()) p_.vars.AufgNr = std::int16_t(i);
}

} // namespace kinds
