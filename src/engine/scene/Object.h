#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Anchor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roles.h"

namespace Tarnvale {

// A named rectangle in the tree. It owns its children, which are drawn over it in order, and its components.
// Its own space has (0, 0) at its top left. A new object fills its parent.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    std::string name;

    Anchor anchor = Anchor::Whole;
    Vec2 pivot{0.5f, 0.5f};  // the point, in fractions of itself, that is placed, scaled and rotated about
    Vec2 position;           // of the pivot, from the anchor
    Vec2 size;               // on top of what the anchor spans
    Vec2 scale{1, 1};
    float rotation = 0;
    float turn = 0;  // degrees about the upright axis, like a card being flipped
    float tilt = 0;  // degrees about the level axis: 180 turns it upside down, as in a mirror

    // These hold for the whole subtree.
    float alpha = 1;
    bool clips = false;        // nothing is drawn or tapped outside this rectangle
    bool takesTaps = true;     // when false, taps pass through
    std::optional<int> layer;  // lifts the subtree onto a sorting layer; higher layers are drawn later

    // Puts the matching corner, edge or middle of this object `offset` from that of its parent; the pivot stays.
    // On an axis where the anchor stretches, `size` is added to the parent's.
    Object& Place(Anchor anchor, Vec2 offset, Vec2 size);
    // At a rectangle measured from the parent's top left.
    Object& Place(Rect rect) { return Place(Anchor::TopLeft, rect.TopLeft(), rect.Size()); }
    // Over the whole parent, less the margins.
    Object& Fill(Edges margins = {});
    // Moves the pivot and leaves the rectangle where it is.
    Object& SetPivot(Vec2 pivot);

    Vec2 Size() const;
    Vec2 SizeWithin(Vec2 parentSize) const { return parentSize * (anchor.max - anchor.min) + size; }
    Affine ToParent(Vec2 parentSize) const;
    Affine ToCanvas() const;
    Rect CanvasRect() const;

    Object& AddChild(std::string name);
    Object* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    // The first object of that name below this one, active or not; throws when there is none.
    Object& Child(std::string_view name) const;
    // Makes it the last child of `parent`, which may be its parent already.
    void SetParent(Object& parent);
    // The same, and moves it so that its pivot stays where it was on the canvas.
    void SetParentKeepingPlace(Object& parent);
    void MoveToFront() { SetParent(*parent); }
    void SetSiblingIndex(std::size_t index);
    // The names from the scene down, joined by "/".
    std::string Path() const;

    // On a live object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        const LinkCollector links;
        T* component = new T(std::forward<Args>(args)...);
        component->sounds = links.SoundsWithin(component, sizeof(T));
        Attach(component, links.Within(component, sizeof(T)));
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const Roles& GetRoles() const { return roles; }

    // Passes over components that are to be destroyed, as do all lookups below.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            auto* match = dynamic_cast<T*>(component.get());
            if (match && !component->IsDoomed()) return match;
        }
        return nullptr;
    }

    // Throws when there is none.
    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    enum class Search { Active, All };

    // On this object and below it, parents first. `Active` leaves out inactive objects and all below them.
    std::vector<Component*> ComponentsBelow(Search search) const;

    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::Active) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsBelow(search)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* FindBelow(Search search = Search::Active) const {
        const auto matches = FindAllBelow<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    // On this object or the nearest one above it.
    template <class T>
    T* FindAbove() const {
        T* component = Find<T>();
        return component || !parent ? component : parent->FindAbove<T>();
    }

    void SetActive(bool active);
    // Its own switch.
    bool IsActive() const { return active; }
    // Active and awake, as is everything above it.
    bool IsLive() const { return live; }

    // A child that gets no calls, nor does anything added to it, until `Wake`.
    Object& AddSleepingChild(std::string name);
    // Logs an error for every `Link` below that is unset, then lets the calls begin.
    void Wake();

    // At the end of this frame.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
    const Lifetime& UntilDestroyed() const { return untilDestroyed; }

    // How many exist in the whole process.
    static int Count();

private:
    friend class World;

    Object(std::string name, Object* parent);

    void Attach(Component* component, std::vector<const Handle*> links);
    void Remove(Component& component);
    void Collect(Search search, std::vector<Component*>& found) const;
    void UpdateLiveness();
    void MarkLiveness(std::vector<Component*>& affected);
    void ReportUnsetLinks() const;
    std::unique_ptr<Object> Detach();
    void TearDown();
    void EndLifetimes();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* parent;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Roles roles;
    Scope life;
    Lifetime untilDestroyed = life.Current();
    bool active = true;
    bool asleep = false;
    bool live;
    bool doomed = false;
};

}  // namespace Tarnvale
