/*
 * Reads the booster's seconds through RemoteConfig when that singleton exists, and from a
 * default-constructed record otherwise.
 */
#include "match/BoosterRecord.h"

#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {

int32_t MoreTimeBoosterSeconds() {
    if (!RemoteConfig::Exists()) return BoosterNormalConfig{}.MoreTimeBooster;
    const RemoteConfig& remote = RemoteConfig::Instance();
    return RemoteConfig::Read(remote.boosterNormalConfig, remote.boosterNormalConfigDF).MoreTimeBooster;
}

}  // namespace tikkel
