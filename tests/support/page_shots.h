#pragma once

#include "forms/controls.h"
#include "forms/types.h"
#include "kinds/crossword_row.h"
#include "kinds/exam_rows.h"
#include "kinds/exam_ten_row.h"
#include "kinds/exercise_page_row.h"
#include "kinds/info_page_row.h"
#include "kinds/matching_row.h"
#include "kinds/task_page_row.h"
#include "support/harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <optional>

namespace support {

// Not a check: saves the window as it is shown now, as "<folder>/<Window><suffix>.png".
inline void saveShot(Harness& h, const QString& window, const QString& folder, const QString& suffix = {}) {
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    h.program().form(window).window()->grab().save(QString("%1/%2%3.png").arg(folder, window, suffix));
}

// Not a check: opens each window of the running program, saves it and unloads it again.
inline void saveWindowShots(Harness& h, const QStringList& windows, const QString& folder) {
    for (const QString& window : windows) {
        forms::Form& form = h.program().form(window);
        h.program().run([&] { form.show(); });
        saveShot(h, window, folder);
        h.program().run([&] { form.unload(); });
    }
}

// Not a check: saves the shown window with its button explanation switched on through the menu, as a
// learner may do over any tip, solution or remark, as "<path>.png", and puts the menu back as it was.
inline void saveExplainedShot(Harness& h, forms::Form& page, const QString& path) {
    const forms::Menu* item = page.menu("mnuSteuer");
    if (!item || !item->enabled()) return;
    const QString menu = page.name() + ".mnuSteuer";
    const bool wasOn = item->checked();
    if (wasOn) h.menu(menu);
    h.menu(menu);
    QCoreApplication::processEvents();
    page.window()->grab().save(path + ".png");
    h.menu(menu);
    if (wasOn) h.menu(menu);
}

// Not a check: saves every info page of the set as it opens, and with its button explanation on.
inline void saveInfoPageShots(Harness& h, const kinds::InfoPageSet& pages, const QString& folder) {
    for (const auto& row : pages.rows) {
        const QString window = pages.windowName(row.page);
        forms::Form& form = h.program().form(window);
        h.program().run([&] { form.show(); });
        saveShot(h, window, folder);
        saveExplainedShot(h, form, QString("%1/%2_explained").arg(folder, window));
        h.program().run([&] { form.unload(); });
    }
}

// Not a check: saves a picture of every task page as it opens and with each of its overlays shown,
// as "<folder>/<Window>[_<Image>[_<k>]].png", for looking at the pages.
inline void saveTaskPageShots(Harness& h, const kinds::TaskPageSet& pages, const QString& folder) {
    QDir().mkpath(folder);
    for (const auto& row : pages.rows) {
        const QString window = pages.windowName(row.page);
        forms::Form& page = h.program().form(window);
        h.program().run([&] { page.show(); });
        auto save = [&](const QString& name) {
            QCoreApplication::processEvents();
            page.window()->grab().save(QString("%1/%2%3.png").arg(folder, window, name));
        };
        save("");
        auto shot = [&](const std::optional<kinds::Overlay>& o, const char* image, const char* shape, int k,
                        const char* also = nullptr) {
            if (!o || !page.find(image, k)) return;
            auto show = [&](bool on) {
                h.program().run([&] {
                    page.ctl<forms::Shape>(shape, k).setVisible(on);
                    page.ctl<forms::Image>(image, k).setVisible(on);
                    if (also) page.ctl<forms::Image>(also).setVisible(on);
                    if (o->alsoReveals >= 0) {
                        page.ctl<forms::Shape>(shape, o->alsoReveals).setVisible(on);
                        page.ctl<forms::Image>(image, o->alsoReveals).setVisible(on);
                    }
                });
            };
            show(true);
            const QString name = k >= 0 ? QString("_%1_%2").arg(image).arg(k) : QString("_") + image;
            save(name);
            saveExplainedShot(h, page, QString("%1/%2%3_explained").arg(folder, window, name));
            show(false);
        };
        for (int k = 0; k < 3; ++k) {
            shot(row.solutions[k], "Image2", "Shape2", k);
            shot(row.tips[k], "Image3", "Shape3", k);
            const bool second = row.secondWorked && row.secondWorked->sub == k;
            shot(row.worked[k], "Image4", "Shape4", k, second ? row.secondWorked->name : nullptr);
        }
        shot(row.laws, "Image5", "Shape5", -1);
        shot(row.table, "Image6", "Shape6", -1);
        // Through the menus as a learner calls them up: the contents tree over the page, and on the
        // first page each worked calculation while the button explanation is on.
        h.menu(window + ".mnuWo");
        save("_tree");
        h.click(window + ".Command9");
        if (row.firstPage)
            for (int k = 0; k < 3; ++k) {
                const forms::Menu* item = page.menu(QString("mnuVor") + QChar('a' + k));
                if (!row.worked[k] || !item || !item->enabled()) continue;
                h.menu(window + "." + item->name());
                save(QString("_explained_Image4_%1").arg(k));
                h.click(window + ".Command4");
            }
        h.program().run([&] { page.unload(); });
    }
}

// Not a check: saves a picture of a shown exercise page at each of its tasks, as
// "<folder>/<Window>_task<n>.png", and with each remark of the task, as "..._remark<r>.png".
inline void saveExerciseTaskShots(Harness& h, forms::Form& page, const kinds::ExercisePageRow& row,
                                  const QString& folder) {
    auto save = [&](const QString& name) {
        QCoreApplication::processEvents();
        page.window()->grab().save(QString("%1/%2_%3.png").arg(folder, page.name(), name));
    };
    for (int t = 0; t < int(row.tasks.size()); ++t) {
        h.program().run([&] {
            for (int k = 0; k < int(row.tasks.size()); ++k) {
                page.ctl<forms::Image>("Image1", k).setVisible(k == t);
                page.ctl<forms::Frame>("Frame1", k).setVisible(k == t);
                page.ctl<forms::Shape>("Shape1", k).setVisible(k == t);
            }
        });
        save(QString("task%1").arg(t + 1));
        for (int r = 0; r < int(row.remarks.size()); ++r) {
            if (row.remarks[r].task != t) continue;
            auto show = [&](bool on) {
                h.program().run([&] {
                    page.ctl<forms::Shape>("Shape2", r).setVisible(on);
                    page.ctl<forms::Image>("Image2", r).setVisible(on);
                });
            };
            show(true);
            save(QString("task%1_remark%2").arg(t + 1).arg(r));
            saveExplainedShot(
                h, page,
                QString("%1/%2_task%3_remark%4_explained").arg(folder, page.name()).arg(t + 1).arg(r));
            show(false);
        }
    }
}

// Not a check: saves a crossword window as it opens ("_open"), half filled with one wrong letter
// and compared ("_checked"), and filled right and compared ("_solved").
inline void saveCrosswordShots(Harness& h, const kinds::CrosswordSpec& crossword, const QString& folder) {
    const QString window = QString::fromUtf8(crossword.form);
    const QString solution = crossword.solution().toLower();
    auto cell = [&](int i) { return QString("%1.Text1(%2)").arg(window).arg(i); };
    auto open = [&] { h.program().run([&] { h.program().form(window).show(); }); };
    auto close = [&] { h.program().run([&] { h.program().form(window).unload(); }); };
    open();
    saveShot(h, window, folder, "_open");
    h.keys(cell(0), solution.left(solution.size() / 2));
    h.keys(cell(1), solution[1] == QChar('q') ? "x" : "q");
    h.click(window + ".Command1");
    saveShot(h, window, folder, "_checked");
    close();
    open();
    h.keys(cell(0), solution);
    h.click(window + ".Command1");
    saveShot(h, window, folder, "_solved");
    close();
}

// Not a check: saves a matching window as it opens ("_open"), with the notice of a word that is
// not due ("_notice"), half filled ("_half") and filled ("_full"). The words are clicked over and
// over until every blank holds its word: a word not yet due only shows the notice.
inline void saveMatchingShots(Harness& h, const kinds::MatchingSpec& matching, const QString& folder) {
    const QString window = QString::fromUtf8(matching.form);
    forms::Form& form = h.program().form(window);
    h.program().run([&] { form.show(); });
    saveShot(h, window, folder, "_open");
    auto tile = [&](const kinds::MatchingWord& w) {
        return QString("%1.Label1(%2)").arg(window).arg(w.tile);
    };
    auto filled = [&] {
        int n = 0;
        for (int b = 0; b < int(matching.blanks.size()); ++b)
            n += h.text(QString("%1.Text1(%2)").arg(window).arg(b)).trimmed().isEmpty() ? 0 : 1;
        return n;
    };
    for (const auto& w : matching.words)
        if (w.blank != 0 && h.visible(tile(w))) {
            h.click(tile(w));
            break;
        }
    saveShot(h, window, folder, "_notice");
    const int blanks = int(matching.blanks.size());
    bool halfSaved = false;
    for (int round = 0; round <= int(matching.words.size()) && filled() < blanks; ++round)
        for (const auto& w : matching.words) {
            if (!h.visible(tile(w)) || !h.enabled(tile(w))) continue;
            h.click(tile(w));
            if (!halfSaved && filled() >= blanks / 2) {
                saveShot(h, window, folder, "_half");
                halfSaved = true;
            }
            if (filled() == blanks) break;
        }
    saveShot(h, window, folder, "_full");
    h.program().run([&] { form.unload(); });
}

// Not a check: walks the ten-task final test of the running program and saves it as it opens
// ("_open"), with a wrong answer's verdict ("_wrong"), after the first five tasks ("_first5"), on
// its second screen ("_second"), after all ten ("_last5"), the grading page its grade button
// opens, and the test graded ("_graded"). Every task is answered wrong once, then right.
inline void saveTenTaskTestShots(Harness& h, const kinds::TenTaskTest& test, const QString& folder) {
    const QString window = test.form;
    h.program().run([&] { h.program().form(window).show(); });
    saveShot(h, window, folder, "_open");
    auto option = [&](int task, int k) { return QString("%1.Option1(%2)").arg(window).arg(4 * task + k); };
    for (int t = 0; t < int(test.tasks.size()); ++t) {
        const kinds::TenTask& task = test.tasks[t];
        for (int k = 0; k < 4; ++k)
            if (!task.isRight(k) && !task.options[k].isEmpty()) {
                h.click(option(t, k));
                break;
            }
        if (t == 0) saveShot(h, window, folder, "_wrong");
        // Each task with the figures that come with it.
        if (t > 0) saveShot(h, window, folder, QString("_task%1").arg(t + 1));
        h.click(option(t, task.right.front()));
        if (t == 4) {
            saveShot(h, window, folder, "_first5");
            h.advance(test.secondScreenAfter + 100);
            saveShot(h, window, folder, "_second");
        }
    }
    saveShot(h, window, folder, "_last5");
    h.answer(forms::MsgResult::Yes);
    h.click(window + ".Command5");
    if (h.activeForm() == test.gradingPage) {
        saveShot(h, test.gradingPage, folder, "_from_test");
        h.click(test.gradingPage + ".Command1");
    }
    saveShot(h, window, folder, "_graded");
}

// Not a check: walks the two-part final test of the running program and saves the first part as
// it opens ("_open"), with a wrong answer checked ("_wrong") and all answered ("_done"), the second
// part as it opens ("_open"), with a wrong choice ("_wrong"), at the task with the diagram
// ("_diagram"), answered ("_done") and graded ("_graded").
inline void saveTwoPartTestShots(Harness& h, const kinds::FinalTestContent& test, const QString& folder) {
    const QString typed = test.typedForm;
    const QString choice = test.choiceForm;
    h.program().run([&] { h.program().form(typed).show(); });
    saveShot(h, typed, folder, "_open");
    // A task is checked once: the first is answered wrong, the others right.
    for (int k = 0; k < int(test.typedTasks.size()); ++k) {
        h.type(QString("%1.Text1(%2)").arg(typed).arg(k), k == 0 ? "0" : test.typedTasks[k].accepted.front());
        h.click(typed + ".Command6");
        if (k == 0) saveShot(h, typed, folder, "_wrong");
    }
    saveShot(h, typed, folder, "_done");
    h.advance(2100);
    if (h.activeForm() != choice) h.program().run([&] { h.program().form(choice).show(); });
    saveShot(h, choice, folder, "_open");
    for (int t = 0; t < int(test.choiceTasks.size()); ++t) {
        const int first = test.firstOption + 4 * t;
        const int right = test.choiceTasks[t].right;
        if (t == 0) {
            h.click(QString("%1.Option1(%2)").arg(choice).arg(first + (right + 1) % 4));
            saveShot(h, choice, folder, "_wrong");
        }
        h.click(QString("%1.Option1(%2)").arg(choice).arg(first + right));
        if (t + 1 == test.diagramTask) saveShot(h, choice, folder, "_diagram");
    }
    saveShot(h, choice, folder, "_done");
    h.answer(forms::MsgResult::No);
    h.click(choice + ".Command5");
    saveShot(h, choice, folder, "_graded");
}

} // namespace support
