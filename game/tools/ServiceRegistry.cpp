#include "game/tools/ServiceRegistry.h"

ServiceRegistry& ServiceRegistry::Current() {
    static ServiceRegistry registry;
    return registry;
}
