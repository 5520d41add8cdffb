#pragma once

#include "app/reload/GameReloadManager.h"
#include "base/CallbackOwner.h"
#include "base/LateManagers.h"
#include "base/RunSingletons.h"

#include <type_traits>
#include <typeinfo>
#include <utility>

/// The base of a feature's manager `T`: one instance, created on first use and kept for the whole run (tests end it:
/// `runSingletons`). If `T` is also an IGameReloaded it is told of every soft restart.
template <class T>
class Manager : public CallbackOwner {
public:
    static T* singleton()
    {
        if (!s_instance) {
            // Published before init(), because managers that need each other ask for each other there.
            s_instance = new T;
            runSingletons::add(&forget);
            lateManagers::made(typeid(T).name());
            if constexpr (std::is_base_of_v<IGameReloaded, T>)
                GameReloadManager::getInstance()->Register(s_instance);
            static_cast<Manager*>(s_instance)->init();
        }
        return s_instance;
    }
    static T* getInstance() { return singleton(); }
    /// Null until the first use, for a caller that must not make the manager.
    static T* ifMade() { return s_instance; }

    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

protected:
    Manager() = default;
    virtual ~Manager() = default;

    /// Registers the message handlers. Other managers are reached from here on, never from a constructor.
    virtual void init() {}

private:
    /// What it registered ends with it: it is the owner of its registrations.
    static void forget() { delete std::exchange(s_instance, nullptr); }

    static inline T* s_instance = nullptr;
};
