#pragma once

#include "content_checks.h"
#include "kinds/exercise_page_row.h"

#include <span>

namespace forms {
class Form;
}

// Checks of exercise pages' pictures against their keys and their page's controls.
namespace support::content {

// The text lines of a picture from the top, no-break spaces read as blanks.
QStringList linesFromTop(const Picture& p);

// A place in twips as pixels.
QRectF px(const forms::Rect& r);

// The pictures of every exercise page of a set, as "<Window>/<Control>_<index>": each task's
// question and choice pictures and each remark.
QStringList exercisePictureKeys(const kinds::ExercisePageSet& set);

// One task's key: the options that are right and a text of its solution.
struct ExerciseKey {
    int page;
    int task; // 0-based on its page
    std::vector<int> right;
    const char* solution;
};

struct RemarkRules {
    // The last option is "andere Lösung": where it is right, its remark begins "Wenn du".
    bool lastIsOwnResult = true;
    // Every remark of a task gives the solution; otherwise only the right ones and a wrong one
    // with a "Lösung:" line.
    bool solutionInEveryRemark = true;
};

// Faults of the remarks of every exercise page against the keys: a remark begins "Richtig!"
// exactly for the right options, "Falsch!" for the others, its kind in the row says the same, and
// it gives the solution; the question pictures count the tasks from "Aufgabe 1:" on. `pictures`
// is the course's picture folder (":/assets/units2"); `tasks` gets the number of tasks seen.
QStringList remarkFaults(const kinds::ExercisePageSet& set, const QString& pictures,
                         std::span<const ExerciseKey> keys, const RemarkRules& rules, int& tasks);

// Faults of the form of every remark picture of the pages, by the kind its row gives it: a
// "Richtig!" or "Falsch!" remark shows its verdict alone on its first line, bold and in the
// verdicts' red #c00000; a "Falsch!" remark ends with the line that begins "Lösung:"; a remark
// that calls the learner's own result right begins "Wenn du" and has no "Lösung:" line.
QStringList remarkFormFaults(const kinds::ExercisePageSet& set, const QString& pictures);

// Faults of one loaded exercise page's layout: a line of a question picture outside its place or
// under the answer frame beside it, a remark picture larger than its place, a remark line nearer
// than kMargin to its backdrop's edge, a backdrop reaching the button row or the first answer frame.
QStringList exerciseLayoutFaults(forms::Form& page, const kinds::ExercisePageRow& row,
                                 const QString& pictures, int buttonRowTop);

} // namespace support::content
