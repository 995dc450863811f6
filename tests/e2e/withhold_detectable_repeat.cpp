// Preloaded into the program under test (never linked into it): its request for detectable
// auto-repeat changes nothing, so the X server keeps sending held keys as release/press pairs.
// Each request it withholds adds a line to the file named by MORVANE_WITHHELD_LOG.
#include <dlfcn.h>

// The header names a member `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdio>
#include <cstdlib>

extern "C" xcb_xkb_per_client_flags_cookie_t xcb_xkb_per_client_flags(xcb_connection_t* c, xcb_xkb_device_spec_t device,
                                                                      uint32_t, uint32_t, uint32_t ctrlsToChange,
                                                                      uint32_t autoCtrls, uint32_t autoCtrlsValues)
{
    using Real = decltype(&xcb_xkb_per_client_flags);
    const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "xcb_xkb_per_client_flags"));
    if (const char* log = std::getenv("MORVANE_WITHHELD_LOG"))
        if (std::FILE* f = std::fopen(log, "a")) {
            std::fputs("detectable auto-repeat withheld\n", f);
            std::fclose(f);
        }
    return real(c, device, 0, 0, ctrlsToChange, autoCtrls, autoCtrlsValues);
}
