/*
 * Loads each form type the program knows, reads the picture key from its images, command buttons
 * and picture boxes, and requires an asset for each key that is not empty. Three common keys are
 * checked directly first.
 */
#include "amvic_harness.h"

#include "forms/pictures.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

// Every picture a window of the electricity program names has its asset; the count is printed so
// that a missing one is named in the failure.
TEST(Pictures, EveryPictureOfTheProgramIsThere) {
    for (const char* key : {"common/arrow_right", "common/exit", "common/close"})
        EXPECT_TRUE(forms::pictures::exists(key)) << key;

    Harness h = support::amvic();
    h.start();
    int total = 0, missing = 0;
    QStringList missingNames;
    for (const QString& name : h.program().formTypes()) {
        forms::Form& f = h.program().form(name);
        h.program().run([&] { f.load(); });
        for (const auto& c : f.controls()) {
            // Starts empty for each control, so other kinds of control are skipped below. A key
            // used by several controls counts once for each.
            QString key;
            if (c->kind() == forms::Control::Kind::Image)
                key = static_cast<forms::Image&>(*c).picture;
            else if (c->kind() == forms::Control::Kind::CommandButton)
                key = static_cast<forms::CommandButton&>(*c).picture;
            else if (c->kind() == forms::Control::Kind::PictureBox)
                key = static_cast<forms::PictureBox&>(*c).picture;
            if (key.isEmpty()) continue;
            ++total;
            if (!forms::pictures::exists(key)) {
                ++missing;
                missingNames << key;
            }
        }
    }
    std::printf("Amvic: %d of %d pictures still missing\n", missing, total);
    // A lower bound that keeps the test from passing when hardly any controls were visited.
    EXPECT_GT(total, 400);
    EXPECT_EQ(missingNames, QStringList());
}

} // namespace
