#pragma once

namespace tikkel {

// Remote key "GamePlayConfig": no members yet, kept so the key is served like the others.
struct GamePlayConfig {};

}  // namespace tikkel
