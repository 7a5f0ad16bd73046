#include "courses/electricity/amvic.h"
#include "forms/pictures.h"
#include "support/course_checks.h"
#include "support/shell_window_checks.h"

LP_COURSE_CHECKS(Amvic, electricity::makeAmvic)
LP_SHELL_WINDOW_CHECKS(Amvic, electricity::makeAmvic)

namespace {

// Beyond the generic checks: the shared button pictures are there, and the program names the
// pictures of all its pages, not a handful.
TEST(AmvicPictures, TheButtonPicturesAndEveryPageHaveTheirPictures) {
    for (const char* key : {"common/arrow_right", "common/exit", "common/close"})
        EXPECT_TRUE(forms::pictures::exists(key)) << key;
    EXPECT_GT(support::pictureCount(electricity::makeAmvic).total, 400);
}

} // namespace
