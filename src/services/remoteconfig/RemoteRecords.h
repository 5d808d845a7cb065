#pragma once

#include <string>
#include <string_view>

#include "services/ads/ApiInfor.h"
#include "services/remoteconfig/records/BoosterNormalConfig.h"
#include "services/remoteconfig/records/DailyRewardConfig.h"
#include "services/remoteconfig/records/DataConfig.h"
#include "services/remoteconfig/records/GamePlayConfig.h"
#include "services/remoteconfig/records/GameRemote.h"
#include "services/remoteconfig/records/IAPConfig.h"
#include "services/remoteconfig/records/ModeRunTopDown.h"
#include "services/remoteconfig/records/SelectModeConfig.h"
#include "services/remoteconfig/records/SkinConfig.h"
#include "services/remoteconfig/records/SpecialOfferConfig.h"
#include "services/remoteconfig/records/SpinConfig.h"

// Every remote record, in the order the records are read; a record's remote key is its type's name.
#define TIKKEL_REMOTE_RECORDS(X)                \
    X(GameRemote, gameRemote)                   \
    X(SpinConfig, spinConfig)                   \
    X(IAPConfig, iAPConfig)                     \
    X(DailyRewardConfig, dailyRewardConfig)     \
    X(SkinConfig, skinConfig)                   \
    X(SpecialOfferConfig, specialOfferConfig)   \
    X(SelectModeConfig, selectModeConfig)       \
    X(DataConfig, dataConfig)                   \
    X(GamePlayConfig, gamePlayConfig)           \
    X(BoosterNormalConfig, boosterNormalConfig) \
    X(ModeRunTopDown, modeRunTopDown)

namespace tikkel {

// Reads a record's JSON text over `record`: members the text names replace the record's, the others
// keep their values. Text that is not a JSON object, or a member of the wrong type, leaves `record`
// untouched, returns false and says why in `error`.
#define TIKKEL_DECLARE_RECORD_JSON(Type, field)                                      \
    bool ParseRemoteRecord(std::string_view text, Type& record, std::string& error); \
    std::string RemoteRecordToJson(const Type& record);
TIKKEL_REMOTE_RECORDS(TIKKEL_DECLARE_RECORD_JSON)
// The ads facade's own record, kept under its own key ("api_infor").
TIKKEL_DECLARE_RECORD_JSON(ApiInfor, apiInfor)
#undef TIKKEL_DECLARE_RECORD_JSON

}  // namespace tikkel
