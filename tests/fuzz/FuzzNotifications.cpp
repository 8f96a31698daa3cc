// Feeds arbitrary bytes as "notifications.json" through the local-notification store's
// loader. Whatever it keeps must be in range: ids and importance are clamped on the way in.
#include <cstddef>
#include <cstdint>

#include "platform/LocalNotifications.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PutFuzzFile(plat::LocalNotifications::kFileName, data, size);
    plat::LocalNotifications store(FuzzFolder());
    for (const auto* list : {&store.Scheduled(), &store.Displayed()})
        for (const plat::LocalNotification& n : *list)
            if (n.id < 0 || n.id > (1 << 30)) __builtin_trap();
    for (const plat::NotificationChannel& channel : store.Channels())
        if (channel.importance < -1000 || channel.importance > 1000) __builtin_trap();
    return 0;
}
