// Remote records come from outside the game: any bytes, as a record text or as a whole service
// answer, must leave the records either untouched or validly replaced, and never crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/remoteconfig/RemoteRecords.h"
#include "services/remoteconfig/RemoteValues.h"

namespace tikkel {
namespace {

template <class Record>
void ParseAndCheck(const std::string& text) {
    Record record{};
    const std::string before = RemoteRecordToJson(record);
    std::string error;
    if (ParseRemoteRecord(text, record, error)) {
        // What was accepted must read back as itself.
        Record again{};
        if (!ParseRemoteRecord(RemoteRecordToJson(record), again, error) ||
            RemoteRecordToJson(again) != RemoteRecordToJson(record))
            std::abort();
    } else if (RemoteRecordToJson(record) != before || error.empty()) {
        std::abort();
    }
}

}  // namespace
}  // namespace tikkel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tikkel;
    const std::string text(reinterpret_cast<const char*>(data), size);
#define TIKKEL_FUZZ_RECORD(Type, field) ParseAndCheck<Type>(text);
    TIKKEL_REMOTE_RECORDS(TIKKEL_FUZZ_RECORD)
    RemoteValues values;
    std::string error;
    if (ParseRemoteValues(text, values, error))
        for (const auto& [key, value] : values) ParseAndCheck<GameRemote>(value);
    return 0;
}
