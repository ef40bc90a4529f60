#include "app/Features.h"

namespace pellow {

void addFeatures(ScreenRegistry&) {}

}  // namespace pellow
