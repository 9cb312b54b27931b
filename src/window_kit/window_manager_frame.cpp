#include "window_kit/window_manager_frame.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace kst {

namespace {

// How long a window manager may take to answer (a busy one takes some tens of milliseconds); one
// that leaves that many questions in a row unanswered is not asked again.
constexpr auto kAnswerWithin = std::chrono::milliseconds(250);
constexpr int kUnansweredAtMost = 3;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

// A connection of its own to the display: the toolkit's connection and its events stay
// untouched. Opened when the first window is placed, kept for the program's life.
class FrameAsker {
  public:
    FrameAsker() {
        int screenNumber = 0;
        c_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c_)) return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem) return;
        root_ = it.data->root;
        const char* const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                     "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
        xcb_intern_atom_cookie_t cookies[4];
        for (int i = 0; i < 4; ++i)
            cookies[i] = xcb_intern_atom(c_, 0, uint16_t(std::strlen(names[i])), names[i]);
        xcb_atom_t* atoms[] = {&wmCheck_, &supported_, &request_, &extents_};
        for (int i = 0; i < 4; ++i)
            if (auto r = reply(xcb_intern_atom_reply(c_, cookies[i], nullptr))) *atoms[i] = r->atom;
    }
    ~FrameAsker() {
        if (c_) xcb_disconnect(c_);
    }

    std::optional<QMargins> frameOf(xcb_window_t window) {
        if (!root_ || !extents_ || xcb_connection_has_error(c_)) return std::nullopt;
        waitForToolkit();
        if (!windowManagerRuns()) return QMargins();
        if (isViewable(window)) return extentsOf(window);
        if (unanswered_ >= kUnansweredAtMost || !supports(request_)) return std::nullopt;
        return askFor(window);
    }

    std::optional<QPoint> insideOf(xcb_window_t window) {
        if (!root_ || xcb_connection_has_error(c_)) return std::nullopt;
        auto r = reply(xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr));
        if (!r) return std::nullopt;
        return QPoint(r->dst_x, r->dst_y);
    }

  private:
    // The toolkit may not have sent the window's creation and its properties yet: a round trip
    // on its connection, and the server has them before it hears of the window from here.
    static void waitForToolkit() {
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (xcb_connection_t* toolkit = x11 ? x11->connection() : nullptr)
            std::free(xcb_get_input_focus_reply(toolkit, xcb_get_input_focus(toolkit), nullptr));
    }

    std::vector<uint32_t> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                    uint32_t longest) {
        auto r = reply(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, property, type, 0, longest), nullptr));
        std::vector<uint32_t> values;
        if (r && r->type == type && r->format == 32) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
            values.assign(v, v + xcb_get_property_value_length(r.get()) / 4);
        }
        return values;
    }

    // A window manager names a window of its own on the root, and that window names itself: a
    // name left behind by one that has ended names a window that is gone.
    bool windowManagerRuns() {
        const std::vector<uint32_t> check = cardinals(root_, wmCheck_, XCB_ATOM_WINDOW, 1);
        if (check.empty()) return false;
        const std::vector<uint32_t> self = cardinals(check[0], wmCheck_, XCB_ATOM_WINDOW, 1);
        return !self.empty() && self[0] == check[0];
    }

    bool supports(xcb_atom_t what) {
        for (uint32_t atom : cardinals(root_, supported_, XCB_ATOM_ATOM, 4096))
            if (atom == what) return true;
        return false;
    }

    bool isViewable(xcb_window_t window) {
        auto r = reply(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr));
        return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    std::optional<QMargins> extentsOf(xcb_window_t window) {
        const std::vector<uint32_t> v = cardinals(window, extents_, XCB_ATOM_CARDINAL, 4);
        if (v.size() != 4) return std::nullopt;
        return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }

    // Asks the window manager to set the frame it would give the window on the window, and waits
    // for it to do so.
    std::optional<QMargins> askFor(xcb_window_t window) {
        const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &propertyChanges);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = request_;
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(c_);
        const bool answered = waitForExtents(window);
        const uint32_t none = 0;
        xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &none);
        xcb_flush(c_);
        unanswered_ = answered ? 0 : unanswered_ + 1;
        return answered ? extentsOf(window) : std::nullopt;
    }

    bool waitForExtents(xcb_window_t window) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point until = Clock::now() + kAnswerWithin;
        for (;;) {
            while (auto event = reply(xcb_poll_for_event(c_))) {
                const auto* changed =
                    reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
                if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                    changed->window == window && changed->atom == extents_)
                    return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(c_)) return false;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&fd, 1, int(left.count()));
        }
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t wmCheck_ = 0, supported_ = 0, request_ = 0, extents_ = 0;
    // The questions the window manager left unanswered, in a row.
    int unanswered_ = 0;
};

} // namespace

namespace {

FrameAsker& asker() {
    static FrameAsker one;
    return one;
}

} // namespace

std::optional<QMargins> fnAskWindowManagerFrame(unsigned long window) {
    return asker().frameOf(xcb_window_t(window));
}

std::optional<QPoint> fnWindowInsideOnScreen(unsigned long window) {
    return asker().insideOf(xcb_window_t(window));
}

} // namespace kst
