/*
 * Holds the drawn pictures of exercise pages against the rows that describe those pages, and
 * reports each mismatch as a line of text; an empty list means that no mismatch was found. A
 * picture is found by folder, window, control and index, then reduced to lines or rows of text, or
 * used with the boxes of its items. One check compares the remarks with an answer key, one looks
 * at the wording and colour of each remark on its own, and one places the items on a live form.
 * The checks change neither the page set nor the pictures and can run in any order.
 */
#include "exercise_content.h"

#include "forms/controls.h"
#include "forms/form.h"

#include <algorithm>

namespace support::content {

namespace {

// The first arg call fills the three names together and the second puts the index into %4, so
// window "W", control "Image2" and index 3 give "W/Image2_3.svg" below the pictures folder.
Picture pictureOf(const QString& pictures, const QString& window, const QString& control, int index) {
    return readPicture(QString("%1/%2/%3_%4.svg").arg(pictures, window, control).arg(index));
}

// The colour in which the remarks draw their verdict, "Richtig!" and "Falsch!" alike, in bold.
const QString kVerdictRed = "#c00000";

// The text lines of a picture, from the top.
std::vector<Item> textItemsFromTop(const Picture& p) {
    std::vector<Item> items;
    for (const auto& item : p.items)
        if (!item.figure) items.push_back(item);
    // The sort is stable, so pieces with the same top edge keep the order they have in the
    // picture.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.box.top() < b.box.top(); });
    return items;
}

// A line's text as it reads: no-break spaces as blanks.
QString readText(const Item& item) {
    // Works on a copy, since replace changes the string in place. Without it a heading set with a
    // no-break space would not equal the plain text it is compared with.
    return QString(item.text).replace(QChar(0x00A0), ' ');
}

// The text lines of a picture from the top as rows: pieces side by side (a bullet and its text, or
// anything set beside a heading) make one row, read from the left.
std::vector<std::vector<Item>> rowsFromTop(const Picture& p) {
    std::vector<std::vector<Item>> rows;
    for (const auto& item : textItemsFromTop(p)) {
        // A piece joins the current row if its middle lies within the height of that row's first
        // piece. With a first piece from 10 to 24, a middle of 20 joins and one of 30 opens a new
        // row.
        const double middle = item.box.center().y();
        if (!rows.empty() && middle >= rows.back().front().box.top() &&
            middle <= rows.back().front().box.bottom())
            rows.back().push_back(item);
        else
            rows.push_back({item});
    }
    // Sorting from the left has to wait until all rows are built, because the grouping above
    // measures against the front piece, which must still be the topmost one.
    for (auto& row : rows)
        std::stable_sort(row.begin(), row.end(),
                         [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
    return rows;
}

QString rowText(const std::vector<Item>& row) {
    QStringList parts;
    for (const auto& item : row)
        parts << readText(item);
    return parts.join(' ');
}

} // namespace

// Unlike the rows, pieces side by side stay separate entries here, so a heading can be compared
// even if something stands beside it.
QStringList linesFromTop(const Picture& p) {
    QStringList out;
    for (const auto& item : textItemsFromTop(p))
        out << readText(item);
    return out;
}

// Turns twips into pixels at 15 twips each, so 360 becomes 24. Dividing by 15.0 keeps fractions
// for places that are no multiple of 15.
QRectF px(const forms::Rect& r) {
    return QRectF(r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0);
}

// The keys have the form "window/control_index", without the folder and ".svg" that pictureOf
// adds. Task and remark indexes start again at 0 for each page.
QStringList exercisePictureKeys(const kinds::ExercisePageSet& set) {
    QStringList keys;
    for (const auto& row : set.rows) {
        const QString window = set.windowName(row.page);
        for (int t = 0; t < int(row.tasks.size()); ++t) {
            keys << window + QString("/Image1_%1").arg(t);
            if (const auto& choices = row.tasks[t].choices)
                for (int i = 0; i < int(choices->places.size()); ++i)
                    keys << QString("%1/%2_%3").arg(window, QString::fromUtf8(choices->array)).arg(i);
        }
        for (int r = 0; r < int(row.remarks.size()); ++r)
            keys << window + QString("/Image2_%1").arg(r);
    }
    return keys;
}

// The caller's tasks is reset and then counts on across all pages, including tasks without a key.
// It also gives the number each question must show: after a first page with two tasks, the next
// page has to begin with "Aufgabe 3:", though its fault lines say "task 1".
QStringList remarkFaults(const kinds::ExercisePageSet& set, const QString& pictures,
                         std::span<const ExerciseKey> keys, const RemarkRules& rules, int& tasks) {
    QStringList faults;
    tasks = 0;
    for (const auto& row : set.rows) {
        const QString window = set.windowName(row.page);
        for (int t = 0; t < int(row.tasks.size()); ++t) {
            ++tasks;
            const QString where = QString("%1 task %2").arg(window).arg(t + 1);
            const QStringList question = linesFromTop(pictureOf(pictures, window, "Image1", t));
            if (question.isEmpty() || question.first() != QString("Aufgabe %1:").arg(tasks))
                faults << QString("%1: question begins \"%2\"").arg(where, question.value(0));
            const auto key = std::find_if(keys.begin(), keys.end(), [&](const ExerciseKey& k) {
                return k.page == row.page && k.task == t;
            });
            if (key == keys.end()) {
                faults << where + ": no key";
                continue;
            }
            const QString solution = QString::fromUtf8(key->solution);
            const int options = int(row.tasks[t].options.size());
            for (int i = 0; i < options; ++i) {
                // Several options may lead to the same remark, which is then checked once for each
                // of them. The index must be valid for row.remarks, as it is used below without a
                // range check.
                const int r = kinds::remarkFor(row, t, i);
                const QString at = QString("%1 option %2 remark %3").arg(where).arg(i).arg(r);
                const Picture remark = pictureOf(pictures, window, "Image2", r);
                const QStringList text = linesFromTop(remark);
                if (text.isEmpty()) {
                    faults << at + ": no text";
                    continue;
                }
                const bool right = std::find(key->right.begin(), key->right.end(), i) != key->right.end();
                // Matters only if the last option is also right; a wrong last option is still held
                // to "Falsch!".
                const bool other = rules.lastIsOwnResult && i == options - 1;
                const auto wanted = !right  ? kinds::RemarkKind::Wrong
                                    : other ? kinds::RemarkKind::RightOnCondition
                                            : kinds::RemarkKind::Right;
                const bool headingFits = !right  ? text.first() == "Falsch!"
                                         : other ? text.first().startsWith("Wenn du")
                                                 : text.first() == "Richtig!";
                if (!headingFits) faults << QString("%1: begins \"%2\"").arg(at, text.first());
                if (row.remarks[r].kind != wanted) faults << at + ": the row calls it otherwise";
                // Joining the lines with blanks lets a solution that wraps onto a second line
                // still be found.
                const QString joined = text.join(' ');
                // Without the rule for every remark, a wrong option's remark may leave the
                // solution out, but once it has "Lösung:" it must give the keyed one.
                const bool wantsSolution = rules.solutionInEveryRemark || right || joined.contains("Lösung:");
                if (wantsSolution && !joined.contains(solution))
                    faults << QString("%1: no \"%2\" in \"%3\"").arg(at, solution, text.join(" | "));
            }
        }
    }
    return faults;
}

// Goes by the kind that the row gives each remark; whether that kind suits the answer is settled
// by remarkFaults.
QStringList remarkFormFaults(const kinds::ExercisePageSet& set, const QString& pictures) {
    QStringList faults;
    for (const auto& row : set.rows) {
        const QString window = set.windowName(row.page);
        for (int r = 0; r < int(row.remarks.size()); ++r) {
            const QString where = QString("%1 remark %2").arg(window).arg(r);
            // Rows are used so that a piece set beside the verdict becomes part of the first line,
            // which then no longer equals the verdict alone.
            const auto rows = rowsFromTop(pictureOf(pictures, window, "Image2", r));
            if (rows.empty()) {
                faults << where + ": no text";
                continue;
            }
            const QString first = rowText(rows.front());
            const QString last = rowText(rows.back());
            const bool solutionLine = std::any_of(rows.begin(), rows.end(), [](const auto& line) {
                return rowText(line).startsWith(QString::fromUtf8("Lösung:"));
            });
            const kinds::RemarkKind kind = row.remarks[r].kind;
            if (kind == kinds::RemarkKind::RightOnCondition) {
                if (!first.startsWith("Wenn du"))
                    faults << QString("%1: begins \"%2\", not \"Wenn du\"").arg(where, first);
                if (solutionLine) faults << where + QString::fromUtf8(": has a \"Lösung:\" line");
                continue;
            }
            const QString verdict = kind == kinds::RemarkKind::Right ? "Richtig!" : "Falsch!";
            if (first != verdict)
                faults
                    << QString("%1: the first line is \"%2\", not \"%3\" alone").arg(where, first, verdict);
            // Looks at every piece, so a verdict repeated further down must be bold and red too.
            // The compare gives nonzero for a different colour, while "#C00000" passes.
            for (const auto& line : rows)
                for (const Item& item : line)
                    if (item.text == verdict &&
                        (!item.bold || item.fill.compare(kVerdictRed, Qt::CaseInsensitive)))
                        faults << QString("%1: \"%2\" is drawn in %3%4, not bold %5")
                                      .arg(where, verdict, item.fill, item.bold ? " bold" : "", kVerdictRed);
            if (kind == kinds::RemarkKind::Wrong && !last.startsWith(QString::fromUtf8("Lösung:")))
                faults << QString::fromUtf8("%1: the last line is \"%2\", not the \"Lösung:\" line")
                              .arg(where, last);
        }
    }
    return faults;
}

// The form must hold an Image1 and Shape1 for each task, an Image2 and Shape2 for each remark, and
// a Shape1 with index 0 in any case. buttonRowTop is in twips, like the controls' places.
QStringList exerciseLayoutFaults(forms::Form& page, const kinds::ExercisePageRow& row,
                                 const QString& pictures, int buttonRowTop) {
    QStringList faults;
    const QString window = page.name();
    const double buttonRow = buttonRowTop / 15.0;
    for (int t = 0; t < int(row.tasks.size()); ++t) {
        const QRectF image = px(page.ctl<forms::Image>("Image1", t).rect());
        const QRectF options = px(page.ctl<forms::Shape>("Shape1", t).rect());
        for (const auto& item : pictureOf(pictures, window, "Image1", t).items) {
            // Item boxes count from the picture's own corner, so they are moved to the image's
            // place, unscaled, before being compared with other controls.
            const QRectF box = item.box.translated(image.topLeft());
            const QString where = QString("%1 task %2: \"%3\"").arg(window).arg(t + 1).arg(item.text);
            if (!image.contains(box)) faults << where + " outside its place";
            // The frame is widened by kMargin on each side, so an item that merely comes too close
            // counts as well.
            if (box.intersects(options.adjusted(-kMargin, -kMargin, kMargin, kMargin)))
                faults << where + " under the answer frame";
        }
    }
    const QRectF optionFrame = px(page.ctl<forms::Shape>("Shape1", 0).rect());
    for (int r = 0; r < int(row.remarks.size()); ++r) {
        const QRectF image = px(page.ctl<forms::Image>("Image2", r).rect());
        const QRectF back = px(page.ctl<forms::Shape>("Shape2", r).rect());
        const QString where = QString("%1 remark %2").arg(window).arg(r);
        // A backdrop may end exactly at the button row, but touching the answer frame's lower edge
        // already counts as a fault.
        if (back.bottom() > buttonRow) faults << where + ": backdrop reaches the button row";
        if (back.top() <= optionFrame.bottom()) faults << where + ": backdrop reaches the answer frame";
        const Picture p = pictureOf(pictures, window, "Image2", r);
        // The 0.01 px absorbs rounding where a place in twips gives a fraction, such as 1000 / 15.
        if (p.size.width() > image.width() + 0.01 || p.size.height() > image.height() + 0.01)
            faults << where + ": picture larger than its place";
        for (const auto& item : p.items)
            if (!back.adjusted(kMargin, kMargin, -kMargin, -kMargin)
                     .contains(item.box.translated(image.topLeft())))
                faults << QString("%1: \"%2\" not inside the backdrop").arg(where, item.text);
    }
    return faults;
}

} // namespace support::content
