// Feeds arbitrary bytes as "settings.json" through the settings store's loader and reads
// back every kind of value the game asks for: nothing may throw or trip a sanitizer.
#include <cstddef>
#include <cstdint>

#include "platform/Settings.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::Settings settings(PutFuzzFile(plat::kSettingsFileName, data, size));
    for (const char* key :
         {"device_id", "save_xor_key", "web_api_url", "paid_user", "ads_simulated_no_fill"}) {
        settings.Has(key);
        settings.GetString(key, "fallback");
        settings.GetInt(key, 7);
        settings.GetDouble(key, 0.5);
    }
    return 0;
}
