#include "src/app/GameIdentity.h"

namespace {

// Every test program runs as the game does, so TIKKEL_DATA_DIR and TIKKEL_DEVICE_ID keep tests off the
// player's own data folder and identifier.
const bool kNamed = (tikkel::AppIdentity::Set(tikkel::GameIdentity()), true);

}  // namespace
