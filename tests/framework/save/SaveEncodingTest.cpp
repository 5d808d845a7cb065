/*
 * Checks the XOR scrambling and the Base64 form of saved text. ScrambleWithKey changes a string in
 * place with a given key, SimpleEncrypt does the same with the device identifier, and the manager
 * joins scrambling and Base64 to carry text both ways. ScopedDataDir sets the device identifier,
 * so it has to exist before the calls that use it.
 */
#include <gtest/gtest.h>

#include "framework/save/Base64.h"
#include "framework/save/SaveGameManager.h"
#include "framework/save/SimpleEncrypt.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

TEST(SimpleEncryptTest, XorsWithTheRepeatingKeyAndUndoesItself) {
    // The length is given because the text starts with a zero byte, which would end a plain
    // literal. Byte 3 meets the key's first letter again: 0x03 ^ 'a' (0x61) is 0x62, 'b'.
    std::string data("\x00\x01\x02\x03\x04\x05\x06", 7);
    ScrambleWithKey(data, "abc");
    EXPECT_EQ(data, "acabffg");
    // A key of length n repeats every n bytes.
    std::string zeros(9, '\0');
    ScrambleWithKey(zeros, "xyz");
    EXPECT_EQ(zeros, "xyzxyzxyz");
    ScrambleWithKey(data, "abc");
    EXPECT_EQ(data, std::string("\x00\x01\x02\x03\x04\x05\x06", 7));
}

TEST(SimpleEncryptTest, UsesTheDeviceIdentifierAsTheKey) {
    test::ScopedDataDir dir("K3y");
    std::string data = "hello";
    SimpleEncrypt(data);
    std::string expected = "hello";
    ScrambleWithKey(expected, "K3y");
    EXPECT_EQ(data, expected);
}

TEST(Base64Test, EncodesAndDecodesTheStandardAlphabetWithPadding) {
    struct Case {
        std::string bytes, text;
    };
    // One, two and three bytes give two, one and no padding signs. Empty text decodes to an empty
    // result, which is not the same as a failed decode.
    const Case cases[] = {{"", ""},
                          {"M", "TQ=="},
                          {"Ma", "TWE="},
                          {"Man", "TWFu"},
                          {std::string("\xff\xfe\x00", 3), "//4A"},
                          {"any carnal pleas", "YW55IGNhcm5hbCBwbGVhcw=="}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes);
    }
    // In turn: a length that is no multiple of four, three padding signs, padding before the end,
    // a sign outside the alphabet, and padding in front.
    for (const char* bad : {"TQ=", "T===", "TQ==TQ==", "TW*u", "=TWF"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Base64Test, ScrambledTextRoundTripsAndMalformedInputGivesEmptyText) {
    test::ScopedDataDir dir("device-b64");
    test::LogCapture log;
    SaveGameManager& manager = SaveGameManager::I();
    const std::string text = "Tikkel 夜班";
    const std::string encoded = manager.StringToEncryptBase64(text);
    EXPECT_NE(Base64Decode(encoded), text);
    EXPECT_EQ(manager.EncryptBase64ToString(encoded), text);
    EXPECT_EQ(manager.EncryptBase64ToString("not base64!"), "");
    EXPECT_TRUE(log.ContainsText("EncryptBase64ToString"));
}

}  // namespace
}  // namespace tikkel
