#include "module1.h"
#include "pages.h"

namespace electricity {

void appendPages3To18(std::vector<kinds::TaskPageRow>&) {}

} // namespace electricity
