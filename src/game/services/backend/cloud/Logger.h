#pragma once

#include <fmt/core.h>

#include "engine/scene/Component.h"

namespace Tarnvale::Tools::CloudWrapper {

// The cloud wrapper's log switch.
class Logger : public Component {
public:
    // The one created last; empty while there is none.
    static Ref<Logger> Instance();

    template <class... Args>
    static void PrintLog(fmt::format_string<Args...> pattern, Args&&... args) {
        if (Instance() && Instance()->isLogEnabled) Write(fmt::vformat(pattern, fmt::make_format_args(args...)));
    }

    bool isLogEnabled = false;

protected:
    void OnCreated() override;

private:
    static void Write(std::string_view message);
};

}  // namespace Tarnvale::Tools::CloudWrapper
