#pragma once

namespace Tarnvale::Hollowmere {

// Something that a rebuild of the kingdom puts back to its beginning.
class IRebuildable {
public:
    virtual void Rebuild() = 0;

protected:
    ~IRebuildable() = default;
};

}  // namespace Tarnvale::Hollowmere
