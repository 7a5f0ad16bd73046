#pragma once

#include "forms/controls.h"
#include "kinds/exercise_page_row.h"
#include "kinds/task_page_row.h"
#include "support/harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <optional>

namespace support {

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
            save(k >= 0 ? QString("_%1_%2").arg(image).arg(k) : QString("_") + image);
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
            show(false);
        }
    }
}

} // namespace support
