/*
 * Keeps the tree of objects, in which a parent owns its children and components. Switching, waking
 * or moving an object ends in `UpdateLiveness`, which marks the subtree and then calls the
 * components it affected. Destruction has two stages: `Destroy` only marks the object and queues
 * it with the world, while `TearDown` switches it off, calls the last hooks, ends the lifetimes
 * and takes it out of its parent.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/LinkNames.h"
#include "engine/scene/World.h"

namespace Tarnvale {
namespace {

int objectCount = 0;

// Depth first: with children A and X, where A holds another X, the one inside A is found.
Object* FindNamed(const Object& root, std::string_view name) {
    for (const auto& child : root.Children()) {
        if (child->name == name) return child.get();
        if (Object* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent(parent), live(!parent || parent->live) {
    ++objectCount;
}

Object::~Object() {
    --objectCount;
}

int Object::Count() {
    return objectCount;
}

Object& Object::AddChild(std::string name) {
    return *children.emplace_back(new Object(std::move(name), this));
}

Object& Object::AddSleepingChild(std::string name) {
    Object& child = AddChild(std::move(name));
    // Set directly, without `UpdateLiveness`: the new child has no components yet that would have
    // to hear of it.
    child.asleep = true;
    child.live = false;
    return child;
}

Object& Object::Child(std::string_view name) const {
    Object* found = FindNamed(*this, name);
    if (!found) throw std::logic_error(fmt::format("{} has no object named {}", Path(), name));
    return *found;
}

void Object::SetParent(Object& parent) {
    // `Detach` runs before the insertion, so naming the present parent just moves the object to
    // the end.
    parent.children.push_back(Detach());
    this->parent = &parent;
    UpdateLiveness();
}

void Object::SetParentKeepingPlace(Object& newParent) {
    const Vec2 own = Size();
    // Taken before the move, while the old parents still decide where the pivot lies.
    const Vec2 pivotOnCanvas = ToCanvas()(pivot * own);
    SetParent(newParent);
    const Vec2 wanted = newParent.ToCanvas().Inverse()(pivotOnCanvas);
    // The size is asked for again, since a stretching anchor may give another one under the new
    // parent. A change of `position` shifts the pivot by the same amount: if it lands at (30, 20)
    // and (50, 20) is wanted, `position` gains (20, 0).
    position += wanted - ToParent(newParent.Size())(pivot * Size());
}

void Object::SetSiblingIndex(std::size_t index) {
    auto self = Detach();
    auto& siblings = parent->children;
    // The index counts the siblings without this object, and one past the end means last. Moving A
    // to 1 in A, B, C leaves B, C and then gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

// Needs a parent. The caller becomes the owner, and dropping the result deletes the subtree.
// `parent` is left as it was, which `SetSiblingIndex` relies on.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent->children;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& each) { return each.get() == this; });
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::string Object::Path() const {
    // The root's name is left out below it: Lamp in Scene in the root gives "Scene/Lamp".
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

// Takes ownership of the component. Its object, links and roles are set before `Create`, so that
// whatever runs from there finds them in place.
void Object::Attach(Component* component, std::vector<const Handle*> links) {
    components.emplace_back(component);
    component->object = this;
    component->links = std::move(links);
    component->TakeRole(roles);
    component->Create();
    component->FollowObject();
}

void Object::Remove(Component& component) {
    component.TearDown();
    // `roles` holds plain pointers, so the component must leave them before it is deleted.
    component.LeaveRole(roles);
    std::erase_if(components, [&](const auto& each) { return each.get() == &component; });
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

std::vector<Component*> Object::ComponentsBelow(Search search) const {
    std::vector<Component*> found;
    Collect(search, found);
    return found;
}

// The starting object's own switch is not tested: even `Search::Active` yields the components of
// an inactive object that is asked directly.
void Object::Collect(Search search, std::vector<Component*>& found) const {
    for (const auto& component : components) {
        if (!component->IsDoomed()) found.push_back(component.get());
    }
    for (const auto& child : children) {
        if (search == Search::All || (child->active && !child->asleep)) child->Collect(search, found);
    }
}

void Object::SetActive(bool active) {
    if (this->active == active) return;
    this->active = active;
    UpdateLiveness();
}

void Object::Wake() {
    // A template inside another one is checked with that one, which may still set its links.
    const Object* above = parent;
    while (above && !above->asleep) above = above->parent;
    if (!above) ReportUnsetLinks();

    asleep = false;
    // Below a parent that is not live this changes nothing yet; the walk that makes the parent
    // live reaches this object too.
    UpdateLiveness();
}

void Object::ReportUnsetLinks() const {
    for (const Component* component : ComponentsBelow(Search::All)) {
        for (std::size_t i = 0; i < component->links.size(); ++i) {
            if (*component->links[i]) continue;
            const std::string type = TypeName(typeid(*component));
            Log::Error("{} of {} is not set on {}", LinkNames::Describe(type, i, component->links.size()), type,
                       component->object->Path());
        }
    }
}

// The whole subtree is marked before any hook runs, so that a hook finds the tree as it will be. A hook may switch
// objects again: each step looks at the state of that moment.
void Object::UpdateLiveness() {
    std::vector<Component*> affected;
    MarkLiveness(affected);
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->FollowObject();
}

void Object::MarkLiveness(std::vector<Component*>& affected) {
    const bool shouldLive = active && !asleep && (!parent || parent->live);
    // The walk can stop here, because liveness further down depends on nothing above but this
    // object's `live`.
    if (shouldLive == live) return;
    live = shouldLive;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->MarkLiveness(affected);
}

void Object::Destroy() {
    // Keeps the object from being queued twice.
    if (doomed) return;
    doomed = true;
    World::Current().doomed.emplace_back(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

// Handles into the subtree stay good until its last hook has run.
void Object::TearDown() {
    SetActive(false);
    for (Component* component : ComponentsBelow(Search::All)) {
        if (component->created) component->Call(&Component::OnDestroyed);
    }
    EndLifetimes();
    // The returned pointer is dropped at once, which deletes this object and all below it, so no
    // member may be touched afterwards.
    Detach();
}

// Ends the lifetimes of the whole subtree before any of it is deleted, so that no handle still
// tests true while its target's neighbours are being freed.
void Object::EndLifetimes() {
    life.End();
    for (const auto& component : components) {
        component->untilDisabled.End();
        component->life.End();
    }
    for (const auto& child : children) child->EndLifetimes();
}

}  // namespace Tarnvale
