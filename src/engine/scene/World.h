#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace Tarnvale {

// The tree of all objects: the loaded scene, and after it the objects that survive scene loads.
// A scene is a template like any other; loading it replaces the scene before it.
class World {
public:
    World();
    ~World();

    static World& Current();

    Object& Root() const { return *root; }
    // Its name is the scene's; empty before the first load.
    Object& Scene() const { return *scene; }

    // At the end of this frame: destroys the scene, runs `between` and destroys what that doomed, then builds the new
    // one.
    void LoadScene(std::string name, std::function<void()> between = {});
    // Builds a scene now and holds it asleep, so that its `LoadScene` has only to wake it.
    void PreloadScene(const std::string& name);

    void KeepAcrossScenes(Object& object);

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    struct SceneRequest {
        std::string name;
        std::function<void()> between;
    };

    void StartComponents();
    void UpdateComponents();
    void AnnounceFocus(bool hasFocus);
    void AnnounceQuit();
    void DestroyDoomed();
    void LoadRequestedScene();

    std::unique_ptr<Object> root;
    Ref<Object> scene;
    Ref<Object> preloaded;
    std::optional<SceneRequest> request;
    std::vector<Ref<Component>> waitingToStart;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<Object>> doomed;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace Tarnvale
