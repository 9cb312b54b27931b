// Watches the top-level windows of an X display from a connection of its own, as a player's eye
// would: every few milliseconds, where each mapped window's frame and inside stand. Used by the
// window placement check (run_window_check), which drives the program and reads the log.
//
//   x_window_watch watch LOG          polls until killed; a line per window mapped, moved or gone
//   x_window_watch wait REGEX [MS]    waits until a window of that title is mapped (exit 1: not)
//   x_window_watch gone REGEX [MS]    waits until no window of that title is mapped
//   x_window_watch focus REGEX [MS]   waits until the window with the keyboard focus has a title
//                                     of that pattern (exit 1: not; prints the title it has)
//   x_window_watch wm [MS]            waits until a window manager runs (exit 1: none)
//   x_window_watch check LOG RULES    checks a log against the rules (see checkLog)
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

struct TopLevel {
    xcb_window_t client = 0;
    Rect frame, inside;
    std::string type, title;
};

constexpr auto kPollEvery = std::chrono::milliseconds(3);

class Display {
  public:
    Display() {
        int screenNumber = 0;
        c_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c_)) {
            std::fprintf(stderr, "x_window_watch: cannot open the display\n");
            std::exit(2);
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        root_ = it.data->root;
        wmState_ = atom("WM_STATE");
        wmClass_ = XCB_ATOM_WM_CLASS;
        netName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
        workArea_ = atom("_NET_WORKAREA");
        windowType_ = atom("_NET_WM_WINDOW_TYPE");
        screenRect_ = {0, 0, it.data->width_in_pixels, it.data->height_in_pixels};
    }
    ~Display() { xcb_disconnect(c_); }

    // The area the window manager leaves to windows; the whole screen without one.
    Rect workArea() {
        const std::vector<uint32_t> v = cardinals(root_, workArea_);
        if (v.size() >= 4) return {int(v[0]), int(v[1]), int(v[2]), int(v[3])};
        return screenRect_;
    }

    // Every mapped top-level window, in stacking order, bottom first.
    std::vector<TopLevel> topLevels() {
        std::vector<TopLevel> out;
        const std::vector<xcb_window_t> tops = children(root_);
        std::erase_if(clients_, [&](const auto& known) {
            return std::find(tops.begin(), tops.end(), known.first) == tops.end();
        });
        for (xcb_window_t child : tops) {
            bool managedByItself = false;
            if (!viewable(child, managedByItself)) continue;
            const xcb_window_t client = clientOf(child, managedByItself);
            if (!client) continue;
            TopLevel t;
            t.client = client;
            auto frame = geometry(child);
            const auto frameAt = placeOnRoot(child);
            if (frame && frameAt) frame->x = frameAt->x, frame->y = frameAt->y;
            const auto inside = geometry(client);
            const auto at = placeOnRoot(client);
            if (!frame || !inside || !at) continue;
            // A window the window manager framed while it was being looked at is looked at again
            // at the next poll.
            if (parentOf(child) != root_) continue;
            t.frame = *frame;
            t.inside = {at->x, at->y, inside->w, inside->h};
            t.title = title(client);
            t.type = type(client);
            out.push_back(t);
        }
        return out;
    }

    // The top-level window that holds the keyboard focus (0: none of them).
    xcb_window_t focusedClient() {
        xcb_get_input_focus_reply_t* r =
            xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        if (!r) return 0;
        xcb_window_t w = r->focus;
        std::free(r);
        if (w == XCB_NONE || w == XCB_INPUT_FOCUS_POINTER_ROOT || w == root_) return 0;
        // Up to the root's child, then the client inside it.
        for (;;) {
            xcb_query_tree_reply_t* t = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
            if (!t) return 0;
            const xcb_window_t parent = t->parent;
            std::free(t);
            if (parent == root_ || parent == XCB_NONE) break;
            if (hasProperty(w, wmState_)) return w;
            w = parent;
        }
        return clientOf(w);
    }

    // A window manager names a window of its own on the root, which names itself.
    bool windowManagerRuns() {
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        const std::vector<uint32_t> named = values(root_, check, XCB_ATOM_WINDOW);
        if (named.empty()) return false;
        const std::vector<uint32_t> self = values(named[0], check, XCB_ATOM_WINDOW);
        return !self.empty() && self[0] == named[0];
    }

    // The kind of window the application says it is (NORMAL, DIALOG, UTILITY, SPLASH...).
    std::string type(xcb_window_t w) {
        const std::vector<uint32_t> types = values(w, windowType_, XCB_ATOM_ATOM);
        if (types.empty()) return "NORMAL";
        auto known = typeNames_.find(types[0]);
        if (known != typeNames_.end()) return known->second;
        std::string name;
        if (xcb_get_atom_name_reply_t* r =
                xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, types[0]), nullptr)) {
            name.assign(xcb_get_atom_name_name(r), size_t(xcb_get_atom_name_name_length(r)));
            std::free(r);
        }
        const std::string prefix = "_NET_WM_WINDOW_TYPE_";
        if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
        return typeNames_[types[0]] = name;
    }

    std::string title(xcb_window_t w) {
        std::string name = text(w, netName_, utf8_);
        return name.empty() ? text(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
    }

  private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        std::free(r);
        return a;
    }

    std::vector<xcb_window_t> children(xcb_window_t w) {
        std::vector<xcb_window_t> out;
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
        if (!r) return out;
        const xcb_window_t* kids = xcb_query_tree_children(r);
        out.assign(kids, kids + xcb_query_tree_children_length(r));
        std::free(r);
        return out;
    }

    xcb_window_t parentOf(xcb_window_t w) {
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
        const xcb_window_t parent = r ? r->parent : XCB_NONE;
        std::free(r);
        return parent;
    }

    // Mapped and shown; `managedByItself` tells whether the window manager leaves it alone (a
    // menu, or the frame of a window manager that frames that way).
    bool viewable(xcb_window_t w, bool& managedByItself) {
        xcb_get_window_attributes_reply_t* r =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const bool yes = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        managedByItself = r && r->override_redirect;
        std::free(r);
        return yes;
    }

    bool hasProperty(xcb_window_t w, xcb_atom_t property) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, property, XCB_ATOM_ANY, 0, 0), nullptr);
        const bool yes = r && r->type != XCB_NONE;
        std::free(r);
        return yes;
    }

    // The application's window in a window manager's frame (the one with WM_STATE), or, with no
    // window manager, the window itself when an application named it. A frame keeps its window
    // while it lives: what was found is kept.
    xcb_window_t clientOf(xcb_window_t top, bool managedByItself = false) {
        auto known = clients_.find(top);
        if (known != clients_.end()) return known->second;
        return clients_[top] = findClient(top, managedByItself);
    }
    xcb_window_t findClient(xcb_window_t top, bool managedByItself) {
        if (hasProperty(top, wmState_)) return top;
        std::vector<xcb_window_t> level = children(top);
        for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
            std::vector<xcb_window_t> next;
            for (xcb_window_t w : level) {
                if (hasProperty(w, wmState_)) return w;
                for (xcb_window_t k : children(w))
                    next.push_back(k);
            }
            level = std::move(next);
        }
        return !managedByItself && hasProperty(top, wmClass_) ? top : 0;
    }

    std::optional<Rect> geometry(xcb_window_t w) {
        xcb_get_geometry_reply_t* r = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        if (!r) return std::nullopt;
        const Rect rect{r->x, r->y, r->width + 2 * r->border_width,
                        r->height + 2 * r->border_width};
        std::free(r);
        return rect;
    }

    std::optional<Rect> placeOnRoot(xcb_window_t w) {
        xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr);
        if (!r) return std::nullopt;
        const Rect rect{r->dst_x, r->dst_y, 0, 0};
        std::free(r);
        return rect;
    }

    std::string text(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, 256), nullptr);
        std::string s;
        if (r && r->type == type)
            s.assign(static_cast<const char*>(xcb_get_property_value(r)),
                     size_t(xcb_get_property_value_length(r)));
        std::free(r);
        return s;
    }

    std::vector<uint32_t> cardinals(xcb_window_t w, xcb_atom_t property) {
        return values(w, property, XCB_ATOM_CARDINAL);
    }
    std::vector<uint32_t> values(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, 64), nullptr);
        std::vector<uint32_t> v;
        if (r && r->type == type && r->format == 32) {
            const auto* p = static_cast<const uint32_t*>(xcb_get_property_value(r));
            v.assign(p, p + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return v;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t wmState_ = 0, wmClass_ = 0, netName_ = 0, utf8_ = 0, workArea_ = 0, windowType_ = 0;
    std::map<uint32_t, std::string> typeNames_;
    std::map<xcb_window_t, xcb_window_t> clients_;
    Rect screenRect_;
};

std::string rectText(const Rect& r) {
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " +
           std::to_string(r.h);
}

volatile std::sig_atomic_t stopWatching = 0;

int watch(const char* logPath) {
    std::signal(SIGTERM, [](int) { stopWatching = 1; });
    std::signal(SIGINT, [](int) { stopWatching = 1; });
    FILE* log = std::fopen(logPath, "w");
    if (!log) return 2;
    Display display;
    const auto start = std::chrono::steady_clock::now();
    const auto now = [&] {
        return long(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count());
    };
    std::fprintf(log, "%ld workarea %s\n", now(), rectText(display.workArea()).c_str());
    std::map<xcb_window_t, TopLevel> shown;
    while (!stopWatching) {
        std::map<xcb_window_t, TopLevel> seen;
        for (const TopLevel& t : display.topLevels())
            seen[t.client] = t;
        const long ms = now();
        for (const auto& [id, t] : seen) {
            auto before = shown.find(id);
            const char* what = before == shown.end() ? "map" : nullptr;
            if (!what && (before->second.frame != t.frame || before->second.inside != t.inside))
                what = "move";
            if (!what && before->second.title != t.title) what = "title";
            if (what)
                std::fprintf(log, "%ld %s %u %s %s %s %s\n", ms, what, id,
                             rectText(t.frame).c_str(), rectText(t.inside).c_str(), t.type.c_str(),
                             t.title.c_str());
        }
        for (const auto& [id, t] : shown)
            if (!seen.count(id)) std::fprintf(log, "%ld unmap %u %s\n", ms, id, t.title.c_str());
        std::fflush(log);
        shown = std::move(seen);
        std::this_thread::sleep_for(kPollEvery);
    }
    std::fclose(log);
    return 0;
}

// Asks `done` until it says yes, at least once and for up to `ms` milliseconds (default
// `otherwise`) after the display answered.
template <typename Done> int waitUntil(const char* ms, int otherwise, Done done) {
    Display display;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(ms ? std::atoi(ms) : otherwise);
    do {
        if (done(display)) return 0;
        std::this_thread::sleep_for(kPollEvery);
    } while (std::chrono::steady_clock::now() < until);
    return 1;
}

// Waits until a window of that title is mapped (or, `gone`, until none is).
int waitFor(const char* pattern, const char* ms, bool gone) {
    const std::regex title(pattern);
    return waitUntil(ms, 10000, [&](Display& display) {
        bool found = false;
        for (const TopLevel& t : display.topLevels())
            found = found || std::regex_search(t.title, title);
        return found != gone;
    });
}

int waitForFocus(const char* pattern, const char* ms) {
    const std::regex wanted(pattern);
    std::string title;
    const int failed = waitUntil(ms, 3000, [&](Display& display) {
        const xcb_window_t w = display.focusedClient();
        title = w ? display.title(w) : std::string();
        return std::regex_search(title, wanted);
    });
    if (failed) std::printf("the focus is on \"%s\"\n", title.c_str());
    return failed;
}

int waitForWindowManager(const char* ms) {
    return waitUntil(ms, 10000, [](Display& display) { return display.windowManagerRuns(); });
}

// One showing of a window: from its mapping to its unmapping.
struct Opening {
    xcb_window_t id = 0;
    std::string type, title;
    long mappedAt = 0;
    std::vector<std::pair<long, Rect>> frames;
    Rect inside;
    Rect main; // the main window's frame as the window opened
};

struct Rule {
    std::regex title;
    std::string where; // screen, main, free
    std::string type;  // the window's kind, or any
    std::string text;
};

// Checks every opening of a window the rules name: mapped once at its final place and size and
// never moved afterwards, whole on the work area, and, for "screen" and "main", its frame centred
// on the work area or on the main window's frame within the tolerance; for "free" (a window that
// places itself), at the same place every time over the same main window. RULES: a line
// "mainwindow REGEX" names the main window, "tolerance N" gives the tolerance in pixels, and
// lines "screen|main|free [TYPE] REGEX" say how the windows of those titles (and of that kind,
// when it is given: DIALOG, NORMAL, UTILITY...) are placed.
// Prints every opening and every fault; exit 1 when there is one, or when a rule saw no opening.
int checkLog(const char* logPath, const char* rulesPath) {
    std::ifstream rulesFile(rulesPath);
    std::vector<Rule> rules;
    std::regex mainTitle("^$");
    int tolerance = 1;
    for (std::string line; std::getline(rulesFile, line);) {
        std::istringstream in(line);
        std::string kind, rest;
        in >> kind;
        std::getline(in >> std::ws, rest);
        if (kind == "mainwindow")
            mainTitle = std::regex(rest);
        else if (kind == "tolerance")
            tolerance = std::stoi(rest);
        else if (!kind.empty() && kind[0] != '#') {
            // An upper-case word before the title names the window's kind.
            std::string type;
            const size_t blank = rest.find(' ');
            if (blank != std::string::npos && std::isupper(static_cast<unsigned char>(rest[0])) &&
                rest.substr(0, blank).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") ==
                    std::string::npos) {
                type = rest.substr(0, blank);
                rest = rest.substr(blank + 1);
            }
            rules.push_back(
                {std::regex(rest), kind, type, (type.empty() ? "" : type + " ") + rest});
        }
    }
    std::ifstream log(logPath);
    Rect area;
    Rect main;
    std::map<xcb_window_t, Opening> open;
    std::vector<Opening> done;
    for (std::string line; std::getline(log, line);) {
        std::istringstream in(line);
        long ms = 0;
        std::string what;
        in >> ms >> what;
        if (what == "workarea") {
            in >> area.x >> area.y >> area.w >> area.h;
            continue;
        }
        xcb_window_t id = 0;
        in >> id;
        if (what == "unmap") {
            auto it = open.find(id);
            if (it != open.end()) {
                done.push_back(it->second);
                open.erase(it);
            }
            continue;
        }
        Rect frame, inside;
        in >> frame.x >> frame.y >> frame.w >> frame.h >> inside.x >> inside.y >> inside.w >>
            inside.h;
        std::string type, title;
        in >> type;
        std::getline(in >> std::ws, title);
        if (std::regex_search(title, mainTitle)) main = frame;
        if (what == "map")
            open[id] = {id, type, title, ms, {{ms, frame}}, inside, main};
        else if (what == "move" && open.count(id))
            open[id].frames.push_back({ms, frame});
        // A window being destroyed loses its name before it leaves the screen.
        else if (what == "title" && open.count(id) && !title.empty())
            open[id].title = title;
    }
    for (auto& [id, o] : open)
        done.push_back(o);
    std::sort(done.begin(), done.end(),
              [](const Opening& a, const Opening& b) { return a.mappedAt < b.mappedAt; });

    int faults = 0;
    std::map<std::string, int> seen;
    // Where each window that places itself first opened over a main window standing there.
    std::map<std::string, Rect> firstPlace;
    for (const Opening& o : done) {
        const Rule* rule = nullptr;
        for (const Rule& r : rules)
            if (!rule && (r.type.empty() || r.type == o.type) &&
                std::regex_search(o.title, r.title))
                rule = &r;
        if (!rule) continue;
        ++seen[rule->text];
        const Rect& f = o.frames.back().second;
        std::string fault;
        if (o.frames.size() > 1) {
            fault += " moved after it was mapped:";
            for (const auto& [ms, r] : o.frames)
                fault += " [" + std::to_string(ms - o.mappedAt) + " ms: " + rectText(r) + "]";
        }
        if (f.x < area.x || f.y < area.y || f.x + f.w > area.x + area.w ||
            f.y + f.h > area.y + area.h)
            fault += " not whole on the work area " + rectText(area);
        if (rule->where == "screen" || rule->where == "main") {
            const Rect& around = rule->where == "screen" ? area : o.main;
            // Twice the centres, so that odd sizes compare exactly.
            const int dx = (2 * f.x + f.w) - (2 * around.x + around.w);
            const int dy = (2 * f.y + f.h) - (2 * around.y + around.h);
            if (std::abs(dx) > 2 * tolerance || std::abs(dy) > 2 * tolerance)
                fault += " off the centre of the " + rule->where + " (" + rectText(around) +
                         ") by " + std::to_string(dx / 2) + "," + std::to_string(dy / 2);
        } else {
            // Shown again, it opens where it stood.
            const auto [first, isFirst] = firstPlace.emplace(rule->text + rectText(o.main), f);
            if (!isFirst && !(first->second == f))
                fault += " opened away from its place " + rectText(first->second);
        }
        std::printf("%s at %s%s\n", o.title.c_str(), rectText(f).c_str(),
                    fault.empty() ? "" : (": FAULT" + fault).c_str());
        if (!fault.empty()) ++faults;
    }
    for (const Rule& r : rules)
        if (!seen.count(r.text)) {
            std::printf("no opening of %s\n", r.text.c_str());
            ++faults;
        }
    std::printf("%d faults in %zu openings\n", faults, done.size());
    return faults ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "watch" && argc > 2) return watch(argv[2]);
    if ((mode == "wait" || mode == "gone") && argc > 2)
        return waitFor(argv[2], argc > 3 ? argv[3] : nullptr, mode == "gone");
    if (mode == "focus" && argc > 2) return waitForFocus(argv[2], argc > 3 ? argv[3] : nullptr);
    if (mode == "wm") return waitForWindowManager(argc > 2 ? argv[2] : nullptr);
    if (mode == "check" && argc > 3) return checkLog(argv[2], argv[3]);
    std::fprintf(stderr, "usage: x_window_watch watch LOG | wait REGEX [MS] | gone REGEX [MS] | "
                         "focus REGEX [MS] | wm [MS] | check LOG RULES\n");
    return 2;
}
