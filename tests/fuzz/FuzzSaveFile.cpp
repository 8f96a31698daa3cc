// Feeds arbitrary bytes through the save file's decode and parse path, the way a damaged
// or hand-made "data.dat" reaches the game. Anything but a clean return is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/GameDataJson.h"
#include "game/core/SaveFileCodec.h"

using namespace sproutwar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodedSaveFile decoded = DecodeSaveFile(bytes, kDefaultSaveKey);
    if (decoded.status != SaveFileStatus::Damaged) {
        // Whatever was read must write back into a file that decodes to the same record.
        const DecodedSaveFile again =
            DecodeSaveFile(EncodeSaveFile(decoded.record, kDefaultSaveKey), kDefaultSaveKey);
        if (again.status != SaveFileStatus::Good || !(again.record == decoded.record))
            __builtin_trap();
    }
    ReadOldRecordText(bytes);
    return 0;
}
