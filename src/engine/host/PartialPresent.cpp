/*
 * Offers partial copying only once the window proves to be on X, both GLX functions are found and
 * the screen lists the extension; any failure gives null, so the caller needs another way to
 * present. The object keeps the display, drawable and function found then, and refers to the
 * window, which must outlive it.
 */
#include "engine/host/PartialPresent.h"

#include <SDL_syswm.h>

#include <string_view>

#include "engine/draw/Sdl.h"

namespace Tarnvale {
namespace {

constexpr std::string_view Extension = "GLX_MESA_copy_sub_buffer";

bool HasExtension(const char* extensions) {
    if (!extensions) return false;
    for (std::string_view rest = extensions; !rest.empty();) {
        const std::size_t end = rest.find(' ');
        // Whole names are compared, since a longer name may begin with this one.
        if (rest.substr(0, end) == Extension) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

std::unique_ptr<PartialPresent> PartialPresent::For(SDL_Window& window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version to know the layout of the struct, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    auto* query = GlFunction<const char*(Display*, int)>("glXQueryExtensionsString");
    auto* copy = GlFunction<CopySubBuffer>("glXCopySubBufferMESA");
    if (!query || !copy || !HasExtension(query(display, DefaultScreen(display)))) return nullptr;
    return std::unique_ptr<PartialPresent>(new PartialPresent(window, display, info.info.x11.window, copy));
#else
    return nullptr;
#endif
}

// OpenGL counts rows from the bottom.
void PartialPresent::Copy(std::span<const PixelRect> areas) const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(&window, &width, &height);
    if (auto* finish = GlFunction<void()>("glFlush")) finish();
    for (const auto& [x, y, areaWidth, areaHeight] : areas) {
        // In a drawable 960 high, an area at y 100 and 50 high starts at 960 - 100 - 50 = 810 from
        // the bottom.
        copy(display, drawable, x, height - y - areaHeight, areaWidth, areaHeight);
    }
}

}  // namespace Tarnvale
