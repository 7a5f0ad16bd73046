#pragma once

#include "support/harness.h"

namespace support {

// A small made-up course on the weather with two question pages, `Frage1` and `Frage2`, before
// the closing page. `Reference` has the options of the kind's reference pages (the invalid-entry
// remark, the wrong-answer sign, points reset by the control centre, a laws submenu); `Later`
// those of the later courses (an invalid entry only empties the box, no sign, points reset by
// page 1's Load, the focus moved to the buttons when the quit frame or the page list closes, the
// laws as one command, another layout); `NoLaws` is `Later` without laws.
enum class QuestionVariant { Reference, Later, NoLaws };
Harness tulmoQuestions(QuestionVariant variant);

} // namespace support
