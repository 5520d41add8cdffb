#pragma once

#include <functional>
#include <map>

/// Makes objects by a key, through factories that static initialisers register before main() runs:
///
///     static const bool registered = SSAutoProduct<std::string, ICondition>::Register("start", [] { return new Start;
///     }); std::unique_ptr<ICondition> made(SSAutoProduct<std::string, ICondition>::CreateProduct("start"));
///
/// Keys compare exactly; a second registration under a key replaces the first.
template <class Key, class Product>
class SSAutoProduct {
public:
    using Factory = std::function<Product*()>;

    static std::map<Key, Factory>& GetRegisterMap()
    {
        static std::map<Key, Factory> factories;
        return factories;
    }

    static bool Register(const Key& key, Factory factory)
    {
        GetRegisterMap()[key] = std::move(factory);
        return true;
    }

    /// A new object that the caller owns, or null for a key without a factory.
    static Product* CreateProduct(const Key& key)
    {
        const auto& factories = GetRegisterMap();
        const auto found = factories.find(key);
        return found != factories.end() && found->second ? found->second() : nullptr;
    }
};

/// The same for one shared object per key, which the registry does not own.
template <class Key, class Object>
class SSAutoObject {
public:
    static std::map<Key, Object*>& GetRegisterMap()
    {
        static std::map<Key, Object*> objects;
        return objects;
    }

    static bool Register(const Key& key, Object* object)
    {
        GetRegisterMap()[key] = object;
        return true;
    }

    /// Null for a key without an object.
    static Object* GetObj(const Key& key)
    {
        const auto& objects = GetRegisterMap();
        const auto found = objects.find(key);
        return found != objects.end() ? found->second : nullptr;
    }
};
