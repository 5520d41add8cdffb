/*
 * Checks the byte stream, the observed properties and the life of dancers, which are objects
 * assembled from components according to their type. The dancer tests give every dancer a probe
 * component that writes to a shared log on each event, update and destruction, so one string shows
 * who was reached and in what order. Component makers and type lists must be registered before a
 * dancer is created, which the fixture's constructor does.
 */
#include "base/core/DancerManager.h"
#include "base/core/DataStream.h"
#include "base/core/PropertyNames.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;

TEST(DataStream, GivesEveryValueAtLeastFourBytes)
{
    int target = 0;
    // The initial capacity of 6 is less than what is written, so the stream has to grow on the
    // way.
    DataStream stream(6);
    stream.Write(uint8_t{1}, uint8_t{2}, std::string("hello"), int64_t{-3}).WritePointer(&target);
    EXPECT_EQ(stream.size(), 4 + 4 + (4 + 5 + 4) + 8 + sizeof(int*));
    EXPECT_EQ(stream.data()[4], 2);

    const DataStream copy = stream;
    EXPECT_EQ(copy.Next<int>(), 0) << "a copy starts at the end of its data";
    copy.Seek(4);
    EXPECT_EQ(copy.Next<uint8_t>(), 2);
    EXPECT_EQ(copy.Next<std::string>(), "hello");
    EXPECT_EQ(copy.Next<int64_t>(), -3);
    EXPECT_EQ(copy.ReadPointer<int>(), &target);
    EXPECT_FALSE(copy.Read(target));

    stream.Seek(4);
    EXPECT_EQ(stream.Write(9).size(), 8U) << "a write after a seek back cuts the data there";
    EXPECT_FALSE(stream.Seek(stream.capacity() + 1));
}

TEST(Property, ReportsRealChangesOnly)
{
    PropertyContainer container;
    Property<int>* const count = container.addProperty("count", 0);
    std::string changes;
    // Both values are packed into one number: 0 to 2 gives "2" and 2 to 3 gives "23", together
    // "223". The set(0) above them changes nothing and adds nothing.
    count->addCallback([&](int before, int after) { changes += std::to_string(before * 10 + after); });
    count->set(0);
    EXPECT_FALSE(count->isDirty());

    PropertyContainer other;
    other.addProperty("count", 2);
    container.copyPropertyValue(other);
    count->set(3);
    EXPECT_EQ(changes, "223");
    EXPECT_TRUE(count->isDirty());
    // Adding a name that exists returns the property already there and leaves its value at 3, as
    // the clone below confirms.
    EXPECT_EQ(container.addProperty("count", 9), count);
    EXPECT_EQ(container.getProperty<float>("count"), nullptr);

    // Dirty when it is removed: the update must not touch it.
    container.addProperty<std::string>("gone", "x");
    container.removeProperty("gone");
    container.updateProperty();
    EXPECT_FALSE(count->isDirty());
    EXPECT_EQ(count->clone()->valueToString(), "3");
}

constexpr int kFighter = 3;
constexpr int kUnbuildable = 4;
constexpr uint32_t kProbeComponent = 1;
constexpr uint32_t kPing = 77;

struct Dancers : testing::Test {
    struct Probe : Component {
        Probe(Dancer* owner, Dancers& fixture) : Component(owner, kProbeComponent), test(fixture)
        {
            owner->addProperty(PropertyName::kDancerType, 0);
            owner->registerEvent(kPing, [this](DataStream* payload) { note(payload->Next<char>()); });
        }
        // Reads the owner's ID, so a dancer must still be usable while its components are
        // destroyed.
        ~Probe() override { note('~'); }
        void update(float) override
        {
            // The function is taken out before it runs, so the first probe to be updated runs it
            // and later ones find it empty.
            if (test.duringUpdate)
                std::exchange(test.duringUpdate, nullptr)();
            note('u');
        }
        void note(char what) { test.log += what + std::to_string(getOwner()->getID().id); }

        Dancers& test;
    };

    Dancers()
    {
        manager.dancersInfoRegisterFunction([](DancerManager::DancerTypes& types) {
            // No maker is registered for component 99, so a dancer of the second type fails after
            // its probe has been built.
            types = {{kFighter, {kProbeComponent}}, {kUnbuildable, {kProbeComponent, 99}}};
        });
        ComponentFactory::registerComponent(kProbeComponent,
                                            [this](Dancer* owner) { return std::make_unique<Probe>(owner, *this); });
        // Created out of order on purpose: the logs expected below run by ID, not by creation.
        for (const int id : {2, 1, 3})
            manager.createDancer(kFighter, {5, id, 0});
    }
    // The manager goes while log still exists, because the probes destroyed with it write there.
    ~Dancers() override { DancerManager::release(); }

    std::string ping(const DancerID& to)
    {
        DataStream payload;
        EventManager::singleton()->sendEvent(to, kPing, &payload.Write('p'));
        return std::exchange(log, {});
    }

    DancerManager& manager = *DancerManager::singleton();
    std::function<void()> duringUpdate;
    std::string log;
};

TEST_F(Dancers, AreBuiltFromTheirTypeOrNotAtAll)
{
    // The ID is taken, so the existing dancer is returned and the type asked for is ignored.
    Dancer* const existing = manager.createDancer(kUnbuildable, {5, 1, 0});
    existing->setLoaded(true);
    EXPECT_EQ(existing->getType(), kFighter);
    EXPECT_EQ(manager.createDancer(kUnbuildable, {5, 9, 0}), nullptr);
    EXPECT_EQ(manager.getAllDancers().size(), 3U);
    // The probe of the half-built dancer 9 was destroyed again.
    EXPECT_EQ(log, "~9");
}

TEST_F(Dancers, EventsReachChannelsFirstAndActiveDancersOnly)
{
    EventChannel channel;
    channel.registerEvent(kPing, [&](DataStream* payload) { log += payload->Next<char>(); });
    EXPECT_TRUE(EventManager::singleton()->addNamedChannel(kFirstChannelID, &channel));
    EXPECT_FALSE(EventManager::singleton()->addNamedChannel(kFirstChannelID, nullptr));
    // With false the dancer is put out of action but kept: events pass it by, though it can still
    // be found.
    manager.removeDancer({5, 2, 0}, false);

    // The channel writes "p", then dancers 1 and 3 follow. Each receiver reads the same 'p', so
    // the payload has to start afresh for each.
    EXPECT_EQ(ping(kBroadcastID), "pp1p3");
    EXPECT_EQ(ping(kFirstChannelID), "p");
    EXPECT_EQ(ping({5, 3, 0}), "p3");
    EXPECT_EQ(ping({5, 2, 0}), "");
    EXPECT_NE(manager.doesDancerExist({5, 2, 0}), nullptr);
    // The channel goes with the test: the event manager lives on for the tests after it.
    EXPECT_TRUE(EventManager::singleton()->removeNamedChannel(kFirstChannelID));
}

TEST_F(Dancers, RemovedDuringAnUpdateDieAtItsEnd)
{
    manager.setSceneDancer(manager.doesDancerExist({5, 1, 0}));
    duringUpdate = [&] {
        manager.removeDancer({5, 1, 0}, true);
        manager.removeDancer({5, 2, 0}, false);
    };
    manager.update(0);
    // Dancer 1 finishes the update in which it was removed, dancer 2 is no longer updated, and
    // both are destroyed after dancer 3 has had its turn.
    EXPECT_EQ(std::exchange(log, {}), "u1u3~2~1");
    EXPECT_EQ(manager.getSceneDancer(), nullptr);

    duringUpdate = [&] { manager.clear(); };
    manager.update(0);
    EXPECT_EQ(log, "u3~3");
}

} // namespace
