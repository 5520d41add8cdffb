#include "Sandbox/server/KeptFields.h"

#include <gtest/gtest.h>

#include <string>

namespace sandbox {
namespace {

struct OneText {
    std::string text;

    void fields(auto& io) { io(text); }
};

TEST(KeptFields, ATextIsWrittenExactlyWhenItCanBeReadBack)
{
    // A text goes with its two bytes of length, in what one frame's body holds.
    constexpr size_t kLongestText = keptform::kLargestLeaf - sizeof(uint16_t);
    for (const size_t size : {size_t{0}, kLongestText - 1, kLongestText, kLongestText + 1, kLongestText + 2,
                              kLongestText + 4, kLongestText + 7}) {
        OneText written{std::string(size, 'x')};
        StateWriter out;
        written.fields(out);
        EXPECT_EQ(!out.failed(), size <= kLongestText) << size;
        EXPECT_EQ(fitsKeptField(written.text), size <= kLongestText) << size;
        if (out.failed())
            continue;
        OneText read;
        StateReader in(out.bytes());
        read.fields(in);
        EXPECT_FALSE(in.failed()) << size << " bytes were written but do not read back";
        EXPECT_EQ(in.remaining(), 0U) << size;
        EXPECT_EQ(read.text, written.text) << size;
    }
}

} // namespace
} // namespace sandbox
