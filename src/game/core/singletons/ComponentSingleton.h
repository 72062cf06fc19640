#pragma once

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"

namespace Tarnvale::Hollowmere {

// What `Instance` does when no component of the class exists.
enum class WhenMissing { Create, Throw };

// The base of a manager that exists once. A second one destroys its own object.
// A class that is useless without its template's wiring, as those of the composition root are, says
// `WhenMissing::Throw`.
template <class T, WhenMissing whenMissing = WhenMissing::Create>
class ComponentSingleton : public Component {
public:
    static T& Instance() {
        if (T* found = Find()) return *found;
        if constexpr (whenMissing == WhenMissing::Create) {
            return CreateInstance();
        } else {
            throw std::logic_error("There is no " + TypeName<T>());
        }
    }

    // The instance, or null: never creates one. Cheap when there is one, a search of the whole tree when there is none.
    static T* Find() {
        Ref<T>& instance = Registered();
        if (instance) return instance.Get();

        auto found = World::Current().Root().template FindAllBelow<T>();
        std::erase_if(found, [](const T* each) { return each->GetObject().IsDoomed(); });
        if (found.empty()) return nullptr;
        if (found.size() > 1) Log::Warning("Multiple instances of {} detected in scene.", found[0]->GetObject().name);
        instance = *found[0];
        return found[0];
    }

    void WakeUp() {}

protected:
    // The creation hook of the one instance; a duplicate never gets here.
    virtual void RegisterInstance() {}

    // After `Instance` has had to create the object.
    virtual void OnCreate() {}

    // Whether an object created by `Instance` survives scene loads.
    virtual bool ShouldNotDestroyOnLoad() const { return true; }

    // The destruction hook of the one instance.
    virtual void ReleaseInstance() {}

private:
    struct InstanceSlot {
        Ref<T> instance;
    };

    static Ref<T>& Registered() { return Slot<InstanceSlot>().instance; }

    static T& CreateInstance() {
        World& world = World::Current();
        Object& object = world.Scene().AddChild(TypeName<T>() + " (Singleton)");
        T& instance = object.template Add<T>();
        Registered() = instance;

        ComponentSingleton& base = instance;
        base.OnCreate();
        const bool survives = base.ShouldNotDestroyOnLoad();
        if (survives) world.KeepAcrossScenes(object);
        Log::Warning("Created a {} on demand; it {} scene loads.", TypeName<T>(),
                     survives ? "survives" : "does not survive");
        return instance;
    }

    void OnCreated() final {
        if (Registered() && Registered().Get() != this) return GetObject().Destroy();
        Registered() = static_cast<T&>(*this);
        RegisterInstance();
    }

    void OnDestroyed() final {
        if (Registered().Get() != this) return;
        Registered() = nullptr;
        ReleaseInstance();
    }
};

}  // namespace Tarnvale::Hollowmere
