/*
 * Owns the object tree and carries out the steps that change it in bulk. New components wait in
 * one list until StartComponents moves them to the list that UpdateComponents walks. Doomed
 * objects and components wait in two more until DestroyDoomed empties them. A scene load is at
 * first only a request; LoadRequestedScene later swaps scenes under the root and clears the doomed
 * between its stages.
 */
#include "engine/scene/World.h"

#include <utility>

#include "engine/base/Guarded.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"

namespace Tarnvale {

// `root` is declared before `scene` and so exists when the second initializer uses it. The empty
// child lets Scene() be dereferenced before the first load.
World::World() : root(new Object("", nullptr)), scene(root->AddChild("")) {}

World::~World() {
    root->EndLifetimes();
}

World& World::Current() {
    return *Engine::Current().world;
}

void World::LoadScene(std::string name, std::function<void()> between) {
    // A second call before the load replaces the first, its `between` included.
    request = {std::move(name), std::move(between)};
}

void World::PreloadScene(const std::string& name) {
    if (preloaded) preloaded->Destroy();
    preloaded = Templates::BuildAsleep(name, *root);
}

void World::KeepAcrossScenes(Object& object) {
    object.SetParent(*root);
}

void World::StartComponents() {
    // The list is swapped out before each pass, so that a component queued by OnStarted neither
    // upsets the loop nor waits for another call.
    while (!waitingToStart.empty()) {
        for (const Ref<Component>& component : std::exchange(waitingToStart, {})) {
            if (!component || !component->running || component->started || component->object->IsDoomed()) continue;
            // Set before the call, so that a second entry for the same component is skipped.
            component->started = true;
            updating.push_back(component);
            component->Call(&Component::OnStarted);
        }
    }
}

void World::UpdateComponents() {
    // Every started component enters this list; one that wants no updates is dropped here before
    // it ever gets one.
    std::erase_if(updating, [](const Ref<Component>& component) { return !component || !component->wantsUpdates; });
    for (const Ref<Component>& component : updating) {
        if (component->running) component->Call(&Component::OnUpdate);
    }
}

void World::AnnounceFocus(bool hasFocus) {
    for (Component* component : root->ComponentsBelow(Object::Search::Active)) {
        if (component->running) Guarded(typeid(*component), [&] { component->OnFocusChanged(hasFocus); });
    }
}

void World::AnnounceQuit() {
    for (Component* component : root->ComponentsBelow(Object::Search::Active)) {
        if (component->running) component->Call(&Component::OnQuit);
    }
}

void World::DestroyDoomed() {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
        if (component) component->GetObject().Remove(*component);
    }
    // Tearing an object down may doom others, so passes repeat until one adds none.
    while (!doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed, {})) {
            if (object) object->TearDown();
        }
    }
}

void World::LoadRequestedScene() {
    if (!request) return;
    // Taken out before anything runs, so that a LoadScene called from `between` is kept as the
    // next request.
    const SceneRequest next = *std::exchange(request, std::nullopt);
    const bool isPreloaded = preloaded && preloaded->name == next.name;

    // An empty scene stands in meanwhile, and stays if the new one cannot be built.
    std::exchange(scene, root->AddChild(""))->Destroy();
    // With "b" preloaded and "a" requested, "b" is given up here and "a" is built below.
    if (preloaded && !isPreloaded) preloaded->Destroy();
    DestroyDoomed();
    if (next.between) Guarded("a scene load", next.between);
    DestroyDoomed();

    Guarded("a scene load", [&] {
        Object& loaded = isPreloaded ? *std::exchange(preloaded, {}) : Templates::BuildAsleep(next.name, *root);
        std::exchange(scene, loaded)->Destroy();
        loaded.SetSiblingIndex(0);
        // Woken last, when Scene() already answers it and it stands first under the root.
        loaded.Wake();
    });
    DestroyDoomed();
}

}  // namespace Tarnvale
