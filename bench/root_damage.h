#pragma once
// The set-up both timing programs share: a connection to the X server that
// reports damage to the whole screen. Drawing into any window shows as damage
// to the root's area; one event comes when the damaged region stops being
// empty, and subtracting it re-arms.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

struct RootDamage {
    xcb_connection_t* connection;
    xcb_window_t root;
    xcb_damage_damage_t damage;
    int notifyEvent;  // the response type of a damage report
};

// Null, after a line on standard error naming `program`, when the display
// cannot be opened or has no DAMAGE extension.
inline std::optional<RootDamage> watchRootDamage(const char* program)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "%s: cannot open display\n", program);
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "%s: the server has no DAMAGE extension\n", program);
        return std::nullopt;
    }
    // The extension answers only clients that asked for its version first.
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    return RootDamage{c, root, damage, ext->first_event + XCB_DAMAGE_NOTIFY};
}
