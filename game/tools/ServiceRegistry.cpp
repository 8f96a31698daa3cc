#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

ServiceRegistry& ServiceRegistry::Current() {
    static ServiceRegistry registry;
    return registry;
}

}  // namespace sproutwar
