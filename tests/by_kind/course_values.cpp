/*
 * Checks tables of expected control values against running course programs. expectCourseValues()
 * takes the rows in order, starts a program when its name first appears, opens the named window if
 * it is not loaded yet and compares one property, chosen by the type held in the row's Value.
 * Places and colours are turned into text on both sides, so a mismatch prints readable values.
 * CourseValueRows serves tables whose control names are put together at run time.
 */
#include "course_values.h"

#include "courses/circuits/fimbob.h"
#include "courses/conduction/sorvi.h"
#include "courses/electricity/amvic.h"
#include "courses/friction/lantur.h"
#include "courses/heat/gorvel.h"
#include "courses/mechanics/durel.h"
#include "courses/ohm/pelda.h"
#include "courses/resistance/nurbo.h"
#include "courses/units1/wexal1b.h"
#include "courses/units2/wexal2b.h"
#include "courses/units3/wexal3b.h"
#include "forms/controls.h"
#include "support/harness.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace support {

namespace {

ProgramFactory factoryOf(const QString& program) {
    static const std::map<QString, ProgramFactory> factories{
        {"Amvic", electricity::makeAmvic}, {"Durel", mechanics::makeDurel},  {"FimboB", circuits::makeFimboB},
        {"Sorvi", conduction::makeSorvi},  {"Lantur", friction::makeLantur}, {"Gorvel", heat::makeGorvel},
        {"Pelda", ohm::makePelda},         {"Nurbo", resistance::makeNurbo}, {"Wexal1B", units1::makeWexal1B},
        {"Wexal2B", units2::makeWexal2B},  {"Wexal3B", units3::makeWexal3B}};
    const auto it = factories.find(program);
    // An unknown name gives an empty factory, which the caller can test like a bool.
    return it == factories.end() ? ProgramFactory{} : it->second;
}

std::string placeText(const forms::Rect& r) {
    return QString("%1, %2, %3 x %4").arg(r.left).arg(r.top).arg(r.width).arg(r.height).toStdString();
}

std::string cornerText(int left, int top) {
    return QString("%1, %2").arg(left).arg(top).toStdString();
}

std::string colourText(std::uint32_t bgr) {
    // Pads to eight hex digits, so 0xC0FFC0 becomes "&H00C0FFC0&".
    return QString("&H%1&").arg(bgr, 8, 16, QChar('0')).toUpper().toStdString();
}

std::uint32_t backOf(forms::Control& c) {
    // A shape shows its colour as a fill, so Back rows for shapes are compared with fillColor.
    if (const auto* shape = dynamic_cast<const forms::Shape*>(&c)) return shape->fillColor;
    return c.backColor();
}

} // namespace

void CourseValueRows::add(const char* program, const QString& control, Value value) {
    // The row points into the stored string, and a deque does not move its elements on push_back,
    // so earlier pointers stay valid as rows are added. The program name is not copied and must
    // outlive the rows.
    names_.push_back(control.toStdString());
    values_.push_back(CourseValue{program, names_.back().c_str(), std::move(value)});
}

void expectCourseValues(std::span<const CourseValue> values) {
    // Keeps each program running until the function returns, so rows of different programs may be
    // mixed without a restart.
    std::map<QString, std::unique_ptr<Harness>> running;
    for (const CourseValue& v : values) {
        const QString program = QString::fromUtf8(v.program);
        const QString control = QString::fromUtf8(v.control);
        SCOPED_TRACE((program + " " + control).toStdString());
        auto& h = running[program];
        if (!h) {
            const ProgramFactory factory = factoryOf(program);
            // A fatal assertion returns from the whole function, so the rows after an unknown
            // program are not checked. The failures further down let the loop go on.
            ASSERT_TRUE(factory) << "no such program";
            h = std::make_unique<Harness>(factory);
            h->start();
        }
        // The window is the part before the first dot: "Wexal4.Label5(0)" gives "Wexal4".
        const QString window = control.section('.', 0, 0);
        if (!h->isLoaded(window)) h->program().run([&] { h->program().showForm(window); });
        if (!h->isLoaded(window)) {
            ADD_FAILURE() << "the program has no window " << window.toStdString();
            continue;
        }
        try {
            if (const auto* place = std::get_if<forms::Rect>(&v.value)) {
                EXPECT_EQ(placeText(h->control(control).rect()), placeText(*place));
            } else if (const auto* corner = std::get_if<QPoint>(&v.value)) {
                // A QPoint row compares left and top only; a different width or height goes
                // unnoticed.
                const forms::Rect r = h->control(control).rect();
                EXPECT_EQ(cornerText(r.left, r.top), cornerText(corner->x(), corner->y()));
            } else if (const auto* back = std::get_if<Back>(&v.value)) {
                EXPECT_EQ(colourText(backOf(h->control(control))), colourText(back->bgr));
            } else if (const auto* fore = std::get_if<Fore>(&v.value)) {
                EXPECT_EQ(colourText(h->control(control).foreColor()), colourText(fore->bgr));
            } else {
                // Takes whatever the branches above leave, which today is QString. A new
                // alternative in Value needs its own branch, or std::get throws and the row is
                // reported as a failure.
                EXPECT_EQ(h->caption(control).toStdString(), std::get<QString>(v.value).toStdString());
            }
        } catch (const std::exception& e) {
            // An exception while a control is read counts as a failure of this row, and the next
            // row is still checked.
            ADD_FAILURE() << e.what();
        }
    }
}

// For example, "A", 2, "B", 1, "C" gives "A  B C".
QString spacedTwice(const char* head, int blanks1, const char* middle, int blanks2, const char* tail) {
    return QString::fromUtf8(head) + QString(blanks1, ' ') + QString::fromUtf8(middle) +
           QString(blanks2, ' ') + QString::fromUtf8(tail);
}

} // namespace support
