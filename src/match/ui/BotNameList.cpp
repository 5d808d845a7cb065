/*
 * Removes empty and repeated names, tops the rest up with numbered ones, then shuffles and cuts to
 * `count`.
 */
#include "match/ui/BotNameList.h"

#include <algorithm>

#include "engine/system/Random.h"

namespace tikkel {

std::vector<std::string> DrawBotNames(const std::vector<std::string>& pool, std::size_t count) {
    std::vector<std::string> distinct;
    for (const std::string& name : pool)
        if (!name.empty() && std::find(distinct.begin(), distinct.end(), name) == distinct.end())
            distinct.push_back(name);
    // A pool of "Ann", "", "Ann" with a count of 3 gives Ann, Player 1 and Player 2; a numbered
    // name already in the pool is skipped.
    for (int number = 1; distinct.size() < count; ++number) {
        std::string fallback = "Player " + std::to_string(number);
        if (std::find(distinct.begin(), distinct.end(), fallback) == distinct.end())
            distinct.push_back(std::move(fallback));
    }
    // Drawing without repeats is a shuffle cut to length.
    Shuffle(distinct);
    distinct.resize(count);
    return distinct;
}

}  // namespace tikkel
