#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/GameDataSave.h"

namespace tikkel {

// The save record's JSON form: one member per field in declaration order, no white space.
std::string GameDataSaveToJsonText(const GameDataSave& record);
void GameDataSaveToJson(const GameDataSave& record, nlohmann::ordered_json& out);

// What reading a stored record found.
struct GameDataSaveReadReport {
    std::string problem;                    // why the text is no record at all
    std::vector<std::string> wrongMembers;  // present with a type or number their field cannot hold
    size_t membersRead = 0;                 // top-level members taken whole
};

// Reading is tolerant: a missing member, or one of the wrong type, keeps the field's default (the
// report names it) and unknown members are ignored, so records of older and newer builds load. Text
// that is not a JSON object, or nests past the JSON limits, gives a new record and false.
bool GameDataSaveFromJsonText(std::string_view text, GameDataSave& record,
                              GameDataSaveReadReport* report = nullptr);

}  // namespace tikkel
