/*
 * Runs the shared grading with the grade settings of this course's final test.
 */
#include "exam_procedures.h"

#include "exam_content.h"
#include "kinds/exam.h"

namespace heat {

void Zensieren(shell::CourseProgram& program) {
    kinds::zensieren(program, finalTest().grade);
}

} // namespace heat
