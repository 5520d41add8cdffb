/*
 * Keeps the dancers in a map by id and runs their life from creation to deletion. Removal has two
 * steps: a dancer is first made inactive, then taken out of the map and destroyed once no walk is
 * running. Dancers that must wait are held in m_removed, which update() empties after its own
 * walk. The singleton also serves as the event manager's default dispatcher, through which events
 * reach active dancers.
 */
#include "base/core/DancerManager.h"

#include "base/core/ForEachSafely.h"
#include "base/core/PropertyNames.h"

namespace Core {

DancerManager* DancerManager::m_pInstance = nullptr;

DancerManager* DancerManager::singleton()
{
    if (m_pInstance == nullptr) {
        m_pInstance = new DancerManager;
        EventManager::singleton()->setDefaultChannelDispatcher(m_pInstance);
    }
    return m_pInstance;
}

void DancerManager::release()
{
    if (m_pInstance == nullptr)
        return;
    m_pInstance->clear();
    delete m_pInstance;
    // Cleared only after the deletion, so a dying component that calls singleton() still gets this
    // manager and does not create a second one.
    m_pInstance = nullptr;
    ComponentFactory::clearAll();
}

// Either function may be empty, as for the singleton. Until a type table is filled in,
// createDancer() can make nothing new.
DancerManager::DancerManager(const TypeFiller& fillTypes, const ComponentRegistrar& registerComponents)
{
    dancersInfoRegisterFunction(fillTypes);
    componentRegisterFunction(registerComponents);
}

DancerManager::~DancerManager()
{
    // Only the dispatcher in place clears its place: a manager of its own, as a test makes, was never in it.
    if (EventManager::singleton()->defaultChannelDispatcher() == this)
        EventManager::singleton()->setDefaultChannelDispatcher(nullptr);
}

void DancerManager::dancersInfoRegisterFunction(const TypeFiller& fillTypes)
{
    if (fillTypes)
        fillTypes(m_types);
}

void DancerManager::componentRegisterFunction(const ComponentRegistrar& registerComponents)
{
    if (registerComponents)
        registerComponents(m_factory);
}

Dancer* DancerManager::createDancer(int type, const DancerID& id)
{
    // An existing dancer is returned whatever its type; `type` is not compared.
    if (Dancer* const existing = doesDancerExist(id))
        return existing;
    const auto componentTypes = m_types.find(type);
    if (componentTypes == m_types.end())
        return nullptr;

    // Stays out of the map until every component is made, so a failure leaves no half-built dancer
    // behind.
    auto made = std::make_unique<Dancer>(m_factory, id);
    for (const uint32_t componentType : componentTypes->second) {
        if (made->addComponent(componentType) == nullptr)
            return nullptr;
    }
    Dancer* const dancer = m_dancers.emplace(id, std::move(made)).first->second.get();
    if (Property<int>* const typeProperty = dancer->getProperty<int>(PropertyName::kDancerType))
        typeProperty->set(type);
    return dancer;
}

void DancerManager::removeDancer(const DancerID& id, bool forget)
{
    Dancer* const dancer = doesDancerExist(id);
    if (dancer == nullptr)
        return;
    dancer->setActive(false);
    // Looked up again because a component told of the deactivation may have removed the dancer
    // itself. Extracting an id that is gone would give an empty node, which has no mapped value to
    // move.
    if (forget && doesDancerExist(id) == dancer)
        m_removed.push_back(std::move(m_dancers.extract(id).mapped()));
}

Dancer* DancerManager::doesDancerExist(const DancerID& id) const
{
    const auto found = m_dancers.find(id);
    return found != m_dancers.end() ? found->second.get() : nullptr;
}

void DancerManager::update(float dt)
{
    forEatchDancer([dt](Dancer* dancer) {
        if (dancer->isActive())
            dancer->update(dt);
    });
    deleteDancers(takeInactiveDancers());
    // The member is emptied first, because destructors may remove further dancers and append to
    // it. Those wait for the next update.
    deleteDancers(std::exchange(m_removed, {}));
}

void DancerManager::clear()
{
    forEatchDancer([](Dancer* dancer) { dancer->setActive(false); });
    deleteDancers(takeInactiveDancers());
}

std::vector<std::unique_ptr<Dancer>> DancerManager::takeInactiveDancers()
{
    // Collected before any is destroyed, since a component's destructor may call back into the
    // manager and change the map during this loop.
    std::vector<std::unique_ptr<Dancer>> inactive;
    for (auto entry = m_dancers.begin(); entry != m_dancers.end();) {
        if (entry->second->isActive()) {
            ++entry;
        } else {
            inactive.push_back(std::move(entry->second));
            entry = m_dancers.erase(entry);
        }
    }
    return inactive;
}

void DancerManager::deleteDancers(std::vector<std::unique_ptr<Dancer>> dancers)
{
    for (std::unique_ptr<Dancer>& dancer : dancers) {
        if (dancer.get() == m_sceneDancer)
            m_sceneDancer = nullptr;
        // During a walk one of them may be running; they wait for the end of the update.
        if (m_walks > 0)
            m_removed.push_back(std::move(dancer));
        // Does nothing for a dancer that was just moved to m_removed.
        dancer.reset();
    }
}

void DancerManager::getAllDancers(std::vector<Dancer*>& out) const
{
    forEatchDancer([&](Dancer* dancer) { out.push_back(dancer); });
}

void DancerManager::getAllDancersID(std::vector<DancerID>& out) const
{
    forEatchDancer([&](const Dancer* dancer) { out.push_back(dancer->getID()); });
}

void DancerManager::forEatchDancer(const std::function<void(Dancer*)>& visit) const
{
    // A count and not a flag, because a visit may start another walk; deletion stays deferred
    // until the outermost one ends.
    ++m_walks;
    forEachSafely(m_dancers, [&](const auto& dancer) { visit(dancer.get()); });
    --m_walks;
}

void DancerManager::setSceneDancer(Dancer* dancer)
{
    // Setting A and then B keeps A; setting A, null and then B gives B.
    if (dancer == nullptr || m_sceneDancer == nullptr)
        m_sceneDancer = dancer;
}

EventChannel* DancerManager::getSubEventChannel(const DancerID& id)
{
    Dancer* const dancer = doesDancerExist(id);
    // A deactivated dancer stays in the map until the end of the update, but can no longer be
    // addressed by events.
    return dancer != nullptr && dancer->isActive() ? dancer : nullptr;
}

void DancerManager::allSubChannelOnEvent(uint32_t eventId, DataStream* payload) const
{
    forEatchDancer([&](const Dancer* dancer) {
        if (dancer->isActive())
            dancer->onEvent(eventId, payload);
    });
}

} // namespace Core
