#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "data/save/GameDataSave.h"

namespace tikkel {

// The save record's JSON form: one member per field in declaration order, no white space.
std::string GameDataSaveToJsonText(const GameDataSave& record);
void GameDataSaveToJson(const GameDataSave& record, nlohmann::ordered_json& out);

// Reading is tolerant: a missing member, or one of the wrong type, keeps the field's default and
// unknown members are ignored, so records of older and newer builds load. Text that is not a JSON
// object gives a new record and false.
bool GameDataSaveFromJsonText(std::string_view text, GameDataSave& record);

}  // namespace tikkel
