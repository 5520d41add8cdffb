#include "UI/march/HeroExpeditionUI.h"
#include "base/core/DataStream.h"

#include <gtest/gtest.h>

#include <cstring>

// The stream carries the callback's address at full width, so a callback in the caller's frame survives the trip
// on a 64-bit build; the values after it stay four bytes each.
TEST(DispatchStream, CarriesTheCallbackAtPointerWidthAndTheFiguresInFourBytes)
{
    std::vector<int> sent;
    HeroExpeditionUI::ShowData data{.dispatch = [&](const std::vector<int>& heroes) { sent = heroes; },
                                    .marchKind = 1,
                                    .distance = 12.5f,
                                    .resourceKind = 3001};
    const Core::DataStream stream = HeroExpeditionUI::writeShowData(data);
    ASSERT_EQ(stream.size(), sizeof(void*) + 3 * 4);
    const void* address = nullptr;
    std::memcpy(&address, stream.data(), sizeof address);
    EXPECT_EQ(address, &data.dispatch);
    float distance = 0;
    std::memcpy(&distance, stream.data() + sizeof(void*) + 4, 4);
    EXPECT_EQ(distance, 12.5f);

    const HeroExpeditionUI::ShowData read = HeroExpeditionUI::readShowData(stream);
    EXPECT_EQ(read.marchKind, 1);
    EXPECT_EQ(read.distance, 12.5f);
    EXPECT_EQ(read.resourceKind, 3001);
    EXPECT_FALSE(read.heroLimit);
    ASSERT_TRUE(read.dispatch);
    data.dispatch = nullptr; // the reader made its own copy
    read.dispatch({7, 9});
    EXPECT_EQ(sent, (std::vector<int>{7, 9}));
}

// The map's tile menus send only the callback, the kind and the distance: the rest keeps the dialog's values, but
// the resource kind of an earlier show never carries over.
TEST(DispatchStream, MissingValuesKeepTheDialogsOwnExceptTheResourceKind)
{
    Core::DataStream shortStream;
    shortStream.WritePointer(static_cast<const HeroExpeditionUI::DispatchCallback*>(nullptr));
    shortStream.Write(int32_t{2}, 4.0f);
    const HeroExpeditionUI::ShowData read =
        HeroExpeditionUI::readShowData(shortStream, {.marchKind = 1, .distance = 9, .resourceKind = 5, .heroLimit = 3});
    EXPECT_FALSE(read.dispatch);
    EXPECT_EQ(read.marchKind, 2);
    EXPECT_EQ(read.distance, 4.0f);
    EXPECT_EQ(read.resourceKind, 0);
    EXPECT_EQ(read.heroLimit, 3);

    const HeroExpeditionUI::ShowData limited =
        HeroExpeditionUI::readShowData(HeroExpeditionUI::writeShowData({.marchKind = 5, .heroLimit = 2}));
    EXPECT_EQ(limited.heroLimit, 2);
    EXPECT_FALSE(limited.dispatch);
}
