/*
 * Looks up two extra-time lengths: RemoteConfig::Read picks between the remote record and its DF
 * twin, and a default-constructed record answers when no RemoteConfig exists, so callers need no
 * check.
 */
#include "match/MoreTimeRecords.h"

#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {

int32_t MoreTimeBoosterSeconds() {
    if (!RemoteConfig::Exists()) return BoosterNormalConfig{}.MoreTimeBooster;
    const RemoteConfig& remote = RemoteConfig::Instance();
    return RemoteConfig::Read(remote.boosterNormalConfig, remote.boosterNormalConfigDF).MoreTimeBooster;
}

int32_t MoreTimeLoseSeconds() {
    if (!RemoteConfig::Exists()) return GameRemote{}.MoreTimeLoseNormal;
    const RemoteConfig& remote = RemoteConfig::Instance();
    return RemoteConfig::Read(remote.gameRemote, remote.gameRemoteDF).MoreTimeLoseNormal;
}

}  // namespace tikkel
