#pragma once

#include "base/core/Dancer.h"
#include "base/core/EventManager.h"

namespace engine {
class Node;
}

namespace Core {

/// Owns every dancer by id, builds them from a table of types, and updates them each frame. Main thread only.
class DancerManager final : public ISubEventChannelDispatcher {
public:
    using Dancers = std::map<DancerID, std::unique_ptr<Dancer>>;
    /// For each type of dancer, the types of its components in order.
    using DancerTypes = std::map<int, std::vector<uint32_t>>;
    using TypeFiller = std::function<void(DancerTypes&)>;
    using ComponentRegistrar = std::function<void(ComponentFactory&)>;

    static DancerManager* singleton();
    /// Deletes the manager, and with it the component creators.
    static void release();

    explicit DancerManager(const TypeFiller& fillTypes = {}, const ComponentRegistrar& registerComponents = {});
    ~DancerManager() override;

    void dancersInfoRegisterFunction(const TypeFiller& fillTypes);
    void componentRegisterFunction(const ComponentRegistrar& registerComponents);

    /// The dancer with this id, made if need be; null for an unknown type or component. The caller goes on with
    /// initializeComponents() and setLoaded().
    Dancer* createDancer(int type, const DancerID& id);
    /// Deactivates the dancer, which is deleted at the end of the next update. With `forget`, its id is free at once.
    void removeDancer(const DancerID& id, bool forget);
    Dancer* doesDancerExist(const DancerID& id) const;
    void update(float dt);
    /// Deactivates and deletes every dancer.
    void clear();

    const Dancers& getAllDancers() const { return m_dancers; }
    /// These append, in id order.
    void getAllDancers(std::vector<Dancer*>& out) const;
    void getAllDancersID(std::vector<DancerID>& out) const;
    void forEatchDancer(const std::function<void(Dancer*)>& visit) const;

    /// The first stays until it is cleared with null or deleted.
    void setSceneDancer(Dancer* dancer);
    Dancer* getSceneDancer() const { return m_sceneDancer; }

    EventChannel* getSubEventChannel(const DancerID& id) override;
    void allSubChannelOnEvent(uint32_t eventId, DataStream* payload) const override;

    /// Where playback puts its effects. Set by the battle scene while it is shown; null at other times.
    engine::Node* effectNode = nullptr;

private:
    void deleteDancers(std::vector<std::unique_ptr<Dancer>> dancers);
    std::vector<std::unique_ptr<Dancer>> takeInactiveDancers();

    static DancerManager* m_pInstance;

    ComponentFactory m_factory;
    DancerTypes m_types;
    Dancers m_dancers;
    std::vector<std::unique_ptr<Dancer>> m_removed;
    Dancer* m_sceneDancer = nullptr;
    mutable int m_walks = 0;
};

} // namespace Core
