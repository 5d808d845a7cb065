// The committed sound bank: every name the game plays is there, and every file is a clip we can play.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/system/FileSystem.h"

namespace tikkel {
namespace {

// Looked up as keys of "sounds" in the manifest, so spelling and case must match exactly. The
// check goes by this list, so a bank entry that is not named here goes unnoticed.
const char* const kEffects[] = {
    // Menus, mini-tasks and rewards.
    "button", "ButtonClick", "CompleteTask", "ClickMiniTaskBtn", "SliderCardFail", "SliderCardComplete",
    "Lose", "Victory", "Wee", "Pop", "NeatCollect", "ClickRemember", "ShowRemember", "SwitchLevelButton",
    "CollectCoin", "CollectItem", "CollectedItem", "YeahMarbles", "SuccessMarbles", "Success", "WarningTime",
    "Upload", "UnlockAchievement", "Achievement", "TurnOnCamera", "RewardSuccess", "Remove", "PlayerLaugh",
    "OpenMinitaskCabinet", "MusicPlayer", "FillWater", "FearBoss", "DoorClose", "WifiProgress",
    "CollectDiamond", "PopCollect", "SpinTick",
    // The memory piano's keys.
    "piano0", "piano1", "piano2", "piano3", "piano4", "piano5", "piano6", "piano7",
    // Characters, monsters and world objects of the nights.
    "CharacterTalk", "CharacterFootStep", "Helpme", "DoorOpen", "OpenCabinet", "CloseCabinet", "DummyChase",
    "DummyBye", "DummyAppear", "MachineHit",
    // The run.
    "ShieldActive", "SwordFast", "Slide", "RunScream", "JumpParkure", "Jump", "HitObstacle", "Flame",
    "BodyHitExpressions", "AngryBoss", "MonsterFootStep_L", "MonsterFootStep_R", "LaserBeam"};

// Copies the bytes because the offset may not be aligned for a direct read. The result is in the
// host's byte order, which must be little-endian to match WAV and Ogg. The caller makes sure that
// four bytes are there.
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
uint16_t U16(const std::string& b, size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// Empty when the bytes are a 16-bit mono PCM WAV at 22050 or 44100 Hz; else what is wrong.
std::string WavProblem(const std::string& b) {
    // 44 bytes is the smallest usual header: 12 for RIFF/WAVE, 24 for the format chunk and 8 for
    // the data chunk's name and size.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return "not RIFF/WAVE";
    // The stored size leaves out the first 8 bytes: a file of 1044 bytes must say 1036.
    if (U32(b, 4) + 8 != b.size()) return "RIFF size does not match the file";
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = U32(b, at + 4);
        if (at + 8 + size > b.size()) return "chunk runs past the end";
        if (b.compare(at, 4, "fmt ") == 0) {
            // Offsets count from the chunk's name, so its contents begin at 8: format tag (1 is
            // PCM), then channel count, with the bits per sample at 22.
            if (U16(b, at + 8) != 1 || U16(b, at + 10) != 1 || U16(b, at + 22) != 16)
                return "not 16-bit mono PCM";
            const uint32_t rate = U32(b, at + 12);
            if (rate != 22050 && rate != 44100) return "rate " + std::to_string(rate);
            format = true;
        } else if (b.compare(at, 4, "data") == 0) {
            if (!format) return "data before fmt";
            // A 16-bit mono sample takes two bytes, so an odd size would cut the last one in half.
            return size > 0 && size % 2 == 0 ? "" : "empty or odd data";
        }
        // Chunks start on even offsets, so an odd one has a padding byte its size does not count:
        // size 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return "no data chunk";
}

// Seconds of a mono Vorbis stream (the last page's sample position over the rate); 0 when not one.
double OggSeconds(const std::string& b) {
    if (b.size() < 64 || b.compare(0, 4, "OggS") != 0) return 0.0;
    // An Ogg page header has 27 fixed bytes, the last of which counts the segment table entries
    // that follow; one entry puts the first packet at 28. The cast keeps counts above 127 from
    // turning negative.
    const size_t header = 27 + static_cast<unsigned char>(b[26]);
    // The channel count follows the 7-byte signature and a 4-byte version; the sample rate comes
    // right after it.
    if (b.compare(header, 7, "\x01vorbis") != 0 || b[header + 11] != 1) return 0.0;
    const uint32_t rate = U32(b, header + 12);
    const size_t last = b.rfind("OggS");
    uint64_t samples = 0;
    // The sample position sits 6 bytes into the page. On the last page it is the length of the
    // stream: 1323000 samples at 44100 Hz are 30 seconds.
    std::memcpy(&samples, b.data() + last + 6, 8);
    return rate ? static_cast<double>(samples) / rate : 0.0;
}

class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto text = FileSystem::ReadAsset("audio/sounds.json");
        // A fatal failure in SetUp keeps the test body from running on an unloaded manifest.
        ASSERT_TRUE(text) << "assets/audio/sounds.json is missing";
        manifest = nlohmann::json::parse(*text);
    }
    static std::string Bytes(const std::string& clip) {
        return FileSystem::ReadAsset("audio/" + clip).value_or("");
    }
    nlohmann::json manifest;
};

TEST_F(SoundBankTest, EveryNameTheGamePlaysHasClipsThatArePlayableWavFiles) {
    const auto& sounds = manifest.at("sounds");
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sounds.contains(name));
        // An empty clip list would pass the loop below unchecked.
        ASSERT_FALSE(sounds[name].empty());
        for (const auto& clip : sounds[name])
            EXPECT_EQ(WavProblem(Bytes(clip.get<std::string>())), "") << clip;
    }
}

TEST_F(SoundBankTest, TheNightMusicIsALoopOfHalfAMinuteOrMoreAndTheBankStaysSmall) {
    const std::string music = Bytes(manifest.at("music").at("BGGameplay").get<std::string>());
    EXPECT_GE(OggSeconds(music), 30.0);

    uintmax_t total = 0;
    // Counts the manifest and the music along with the effects, in subfolders too.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(FileSystem::AssetsDirectory() / "audio"))
        if (entry.is_regular_file()) total += entry.file_size();
    // 5u << 20 is 5242880 bytes, or 5 MiB.
    EXPECT_LT(total, 5u << 20) << "bytes in assets/audio";
}

}  // namespace
}  // namespace tikkel
