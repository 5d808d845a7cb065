#pragma once

namespace tikkel {

// The night match's part of scripted runs: a "match" section in state dumps (the night, the level, the
// side, the counters and the outcome) and a "match" condition for "until", met when every field it
// names has that value ({"until": {"match": {"isWin": true}}}).
class MatchAutomation {
public:
    static void Register();
};

}  // namespace tikkel
