#include "sorvi_harness.h"
#include "support/course_checks.h"

#include <gtest/gtest.h>

namespace {

// The pictures come with the course's content; until then the checks that need no picture.
TEST(SorviCourseChecks, PageChainIsClosed) {
    support::expectNoFaults(support::pageChainFaults(conduction::makeSorvi));
}

TEST(SorviCourseChecks, EveryOpenedWindowExists) {
    support::expectNoFaults(support::missingWindowFaults(conduction::makeSorvi));
}

TEST(SorviCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(conduction::makeSorvi));
}

} // namespace
