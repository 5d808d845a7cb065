/*
 * Parses benchmark maps and scenarios from text into plain structs. Both readers reset their
 * output once the file is open and fill it as they go, so after a false return it may hold partial
 * data and only the error message is of use. A scenario is read first, since it names its map; the
 * name is then turned into a path next to the scenario, from which the map is loaded.
 */
#include "MovingAiFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tikkel {

bool ReadMovingAiMap(const std::string& path, MovingAiMap& map, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::string word;
    map = {};
    // Header keys may come in any order before the word "map", and unknown words are passed over.
    // A number that does not parse stops the stream, which ends the loop without "map".
    while (in >> word && word != "map") {
        if (word == "height")
            in >> map.height;
        else if (word == "width")
            in >> map.width;
        else if (word == "type")
            in >> word;
    }
    if (word != "map" || map.width <= 0 || map.height <= 0) {
        error = path + ": header needs width, height and 'map'";
        return false;
    }
    map.walkable.reserve(static_cast<size_t>(map.width) * static_cast<size_t>(map.height));
    std::string row;
    // Extraction stopped right after "map", so the rest of that line must be consumed, or it would
    // be taken as row 0 and rejected as short.
    std::getline(in, row);
    for (int y = 0; y < map.height; ++y) {
        // Longer rows are accepted and cut at width, so a trailing carriage return does no harm.
        if (!std::getline(in, row) || static_cast<int>(row.size()) < map.width) {
            error = path + ": map row " + std::to_string(y) + " is missing or short";
            return false;
        }
        for (int x = 0; x < map.width; ++x) {
            const char c = row[static_cast<size_t>(x)];
            // Cells are appended row by row, so x, y ends up at index y * width + x.
            map.walkable.push_back(c == '.' || c == 'G' || c == 'S' ? 1 : 0);
        }
    }
    return true;
}

bool ReadMovingAiScenario(const std::string& path, MovingAiScenario& scenario, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    scenario = {};
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Counted before blank and version lines are skipped, so the number in an error message
        // matches the file.
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos || line.rfind("version", 0) == 0) continue;
        std::istringstream fields(line);
        int bucket = 0, mapWidth = 0, mapHeight = 0;
        MovingAiQuery q;
        std::string mapName;
        if (!(fields >> bucket >> mapName >> mapWidth >> mapHeight >> q.start.x >> q.start.y >> q.goal.x >>
              q.goal.y >> q.optimalLength)) {
            error = path + ":" + std::to_string(lineNumber) + ": expected nine fields";
            return false;
        }
        scenario.mapName = mapName;
        scenario.queries.push_back(q);
    }
    return true;
}

std::string MapPathBeside(const std::string& scenarioPath, const std::string& mapName) {
    // For bench/arena.map.scen and the map name maps/dao/arena.map this gives bench/arena.map: the
    // directories in the name are dropped.
    const std::filesystem::path beside = std::filesystem::path(scenarioPath).parent_path();
    return (beside / std::filesystem::path(mapName).filename()).string();
}

}  // namespace tikkel
