/*
 * A tap handler that throws and never returns to its caller.
 */
#include "game/ui/CrashButtonTest.h"

#include <stdexcept>

namespace sproutwar {

void CrashButtonTest::OnClick() {
    throw std::runtime_error(kMessage);
}

}  // namespace sproutwar
