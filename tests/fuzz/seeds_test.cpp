#include <gtest/gtest.h>

#include "fuzz/formats.h"

namespace oru::test {
namespace {

// A seed that is refused would leave the fuzzer at the door.
TEST(FuzzerSeeds, AreAcceptedWholeAndSurviveBeingCutShort) {
    for (const FileFormat& file : fileFormats()) {
        for (int number = 0; const std::string& seed : file.seeds()) {
            SCOPED_TRACE(testing::Message() << file.name << " seed " << number++);
            EXPECT_TRUE(file.read(seed));
            file.read(seed.substr(0, seed.size() / 2));
        }
    }
}

}  // namespace
}  // namespace oru::test
