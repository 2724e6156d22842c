/*
 * Holds Base64 and Gzip against known pairs, the gzip command and broken input, where a refusal is
 * a result that tests false.
 */
#include <gtest/gtest.h>

#include "engine/io/codec/Base64.h"
#include "engine/io/codec/Gzip.h"
#include "support/Shell.h"

namespace korvel {
namespace {

TEST(Base64, SpeaksTheStandardFormAndRefusesAnyOther) {
    // The last pair gives its length, because the text would otherwise end at its zero byte.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xfb\xff\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode("Zm9v\r\nZg==\n"), "foof");
    for (const char* text : {"Zg", "Zg=", "Z===", "=", "==", "Zg==Zg==", "Z=g=", "Zm9*", "Zm9v-",
                             "Zm9v\xff\xff\xff\xff"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Gzip, AgreesWithTheCommand) {
    const std::string text = std::string(50000, 'a') + "the end";
    EXPECT_EQ(Shell("gzip -d", Gzip::Compress(text)), text);
    EXPECT_EQ(Gzip::Decompress(Shell("gzip", text), text.size()), text);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(""), 0), "");
}

TEST(Gzip, RefusesWhatIsDamagedOrUnpacksTooFar) {
    const std::string packed = Gzip::Compress(std::string(50000, 'a'));
    std::string wrongSum = packed;
    // A gzip stream ends in four bytes of checksum and four of length, so the sixth byte from the
    // end lies in the checksum.
    wrongSum[packed.size() - 6] ^= 1;
    // The limit is one byte short of the unpacked length; a limit equal to that length passes in
    // the test above.
    EXPECT_FALSE(Gzip::Decompress(packed, 49999));
    for (const std::string& bytes : {std::string(), wrongSum, packed.substr(0, packed.size() - 1)})
        EXPECT_FALSE(Gzip::Decompress(bytes, 50000));
}

}  // namespace
}  // namespace korvel
