/*
 * Lends out instances of templates and takes them back by switching them off. The pool holds weak
 * handles by template name; an inactive instance counts as free, and a new one is built when there
 * is none.
 */
#include "engine/scene/ObjectPool.h"

#include <map>

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"

namespace Tarnvale::ObjectPool {
namespace {

// Every instance that was ever taken; the inactive ones are free.
struct Pool {
    std::map<std::string, std::vector<Ref<Object>>> instances;
};

}  // namespace

Object& Take(const std::string& templateName, Object& parent) {
    auto& instances = Slot<Pool>().instances[templateName];
    // Dropping dead handles first lets the loop below follow each one without a throw.
    std::erase_if(instances, [](const Ref<Object>& instance) { return !instance || instance->IsDoomed(); });
    for (const Ref<Object>& instance : instances) {
        Object& object = *instance;
        if (object.IsActive()) continue;
        // Moved while still inactive, so that its components wake in the new place.
        object.SetParent(parent);
        object.SetActive(true);
        return object;
    }
    Object& object = Templates::Create(templateName, parent);
    instances.emplace_back(object);
    object.SetActive(true);
    return object;
}

void HandBack(Object& object) {
    object.SetActive(false);
}

}  // namespace Tarnvale::ObjectPool
