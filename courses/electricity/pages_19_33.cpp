#include "module1.h"
#include "pages.h"

namespace electricity {

void appendPages19To33(std::vector<kinds::TaskPageRow>&) {}

} // namespace electricity
