/*
 * On the X11 platform, hands the text the program owns in CLIPBOARD and PRIMARY to the running
 * clipboard manager, so the text stays available once the program lets go of it.
 * handClipboardToManager() opens a second X connection, copies the held texts out of Qt, creates
 * an unmapped window, gets a server time from a property change and takes the selections under a
 * server grab. HandOff then asks the manager to save the clipboard. It serves every selection
 * request on that connection (TARGETS, TIMESTAMP, MULTIPLE and INCR transfers) until the manager
 * reports back or the one-second deadline set at the start passes.
 */
#include "platform/ClipboardHandOff.h"

#include <poll.h>
#include <xcb/xcb.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The end waits no longer for the clipboard manager.
constexpr std::chrono::milliseconds kLongestWait{1000};

struct FreeReply {
    // xcb allocates replies and events with malloc, so they are released with free; Owned does
    // this on every return path.
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

struct DisconnectX {
    // Disconnecting also destroys the hand-off window, which gives up any selection it still owns.
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

struct Atoms {
    // Filled in the same order as the names in internAtoms(), which maps them by position.
    xcb_atom_t clipboard, manager, saveTargets, targets, multiple, timestamp, incr, utf8, plainText,
        handOff;
};

Atoms internAtoms(xcb_connection_t* connection) {
    // Every intern request goes out before any reply is awaited, so the ten atoms cost one round
    // trip. only_if_exists is 0, so missing atoms are created, and a failed reply leaves that atom
    // as XCB_ATOM_NONE.
    const std::array names = {"CLIPBOARD",
                              "CLIPBOARD_MANAGER",
                              "SAVE_TARGETS",
                              "TARGETS",
                              "MULTIPLE",
                              "TIMESTAMP",
                              "INCR",
                              "UTF8_STRING",
                              "text/plain;charset=utf-8",
                              "ZEPHYRANE_HAND_OFF"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, names.size()> atoms{};
    for (size_t i = 0; i < names.size(); ++i) {
        Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4],
            atoms[5], atoms[6], atoms[7], atoms[8], atoms[9]};
}

xcb_window_t selectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    Owned<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr));
    // A failed reply reads as no owner.
    return reply ? reply->owner : xcb_window_t(XCB_NONE);
}

// The next event, or none once `deadline` has passed or the connection broke.
Owned<xcb_generic_event_t> nextEvent(xcb_connection_t* connection, Clock::time_point deadline) {
    // Queued events are returned before any wait. The wait rounds the time left up to whole
    // milliseconds, so 0.3 ms left polls for 1 ms rather than spinning with 0; poll's result is
    // not checked, because the loop asks xcb again and rechecks the deadline.
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            return Owned<xcb_generic_event_t>(event);
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(connection))
            return nullptr;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&readable, 1, int(left));
    }
}

xcb_window_t createWindow(xcb_connection_t* connection, int screenNumber) {
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to screen `screenNumber`, but stops at the last screen if the number is larger.
    for (int i = 0; i < screenNumber && screen.rem > 1; ++i)
        xcb_screen_next(&screen);
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // A 1×1 input-only window that is never mapped; it selects property changes so that
    // serverTime() hears its own change.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    return window;
}

// The server's time, as the change of a property of `window` reports it: selections are owned
// from a time, never from "now".
std::optional<xcb_timestamp_t> serverTime(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t property, Clock::time_point deadline) {
    // Appending zero items leaves the property unchanged, but the server still sends a
    // PropertyNotify carrying its time. Other events before it are dropped, since nothing is owned
    // yet.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, property, XCB_ATOM_INTEGER, 32, 0,
                        nullptr);
    xcb_flush(connection);
    while (Owned<xcb_generic_event_t> event = nextEvent(connection, deadline)) {
        const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && changed->window == window &&
            changed->atom == property)
            return changed->time;
    }
    return std::nullopt;
}

// A selection the program owned, now owned by the hand-off's window, with its text.
struct HeldSelection {
    xcb_atom_t selection;
    QByteArray text;  // UTF-8
};

// A text larger than one request, written piece by piece as the requestor takes each.
struct PiecewiseTransfer {
    xcb_window_t requestor;
    xcb_atom_t property;
    xcb_atom_t type;
    QByteArray text;
    // Bytes already written; the transfer ends with one empty piece, written when sent equals the
    // text size.
    qsizetype sent = 0;
};

// Owns the held selections on a connection of its own, asks the clipboard manager to save the
// clipboard and answers the manager's requests (and anyone else's) until it has.
class HandOff {
  public:
    HandOff(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t window,
            xcb_timestamp_t time, std::vector<HeldSelection> held)
        : connection_(connection),
          atoms_(atoms),
          window_(window),
          time_(time),
          held_(std::move(held)),
          // Larger texts go in pieces of this size (the ICCCM INCR transfer).
          largestPiece_(std::min<qsizetype>(
              qsizetype(xcb_get_maximum_request_length(connection)) * 4 - 100, 1 << 18)) {}

    // The manager answers the SAVE_TARGETS conversion with a SelectionNotify on the hand-off
    // window. Until then, or until the deadline, the loop serves requests, drops lost selections
    // and feeds piecewise transfers; any other event is ignored.
    void run(Clock::time_point deadline) {
        // An empty list of targets asks the manager to save every target offered.
        xcb_delete_property(connection_, window_, atoms_.handOff);
        xcb_convert_selection(connection_, window_, atoms_.manager, atoms_.saveTargets,
                              atoms_.handOff, time_);
        xcb_flush(connection_);
        while (Owned<xcb_generic_event_t> event = nextEvent(connection_, deadline)) {
            // The top bit of response_type marks events sent by SendEvent; masking it off lets
            // those match too.
            switch (event->response_type & 0x7f) {
                case XCB_SELECTION_REQUEST:
                    answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event.get()));
                    break;
                case XCB_SELECTION_CLEAR:
                    release(*reinterpret_cast<const xcb_selection_clear_event_t*>(event.get()));
                    break;
                case XCB_PROPERTY_NOTIFY:
                    sendNextPiece(
                        *reinterpret_cast<const xcb_property_notify_event_t*>(event.get()));
                    break;
                case XCB_SELECTION_NOTIFY: {
                    const auto* saved =
                        reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
                    if (saved->requestor == window_ && saved->selection == atoms_.manager)
                        return;
                    break;
                }
                default:
                    break;
            }
        }
    }

  private:
    const QByteArray* heldText(xcb_atom_t selection) const {
        const auto found = std::find_if(held_.begin(), held_.end(), [selection](const auto& h) {
            return h.selection == selection;
        });
        // Null once the selection was released, or if it was never held, which makes answer()
        // refuse the request.
        return found == held_.end() ? nullptr : &found->text;
    }

    void answer(const xcb_selection_request_event_t& request) {
        // A requestor of old names no property: the target then names it.
        const xcb_atom_t property = request.property ? request.property : request.target;
        const QByteArray* text = heldText(request.selection);
        // MULTIPLE is answered pair by pair; any other target is converted on its own. No held
        // text means a refusal.
        const bool converted =
            text && (request.target == atoms_.multiple
                         ? convertEach(request.requestor, property, *text)
                         : convert(request.requestor, request.target, property, *text));
        // The event as the server sends it: 32 bytes.
        union {
            xcb_selection_notify_event_t event;
            char bytes[32];
        } notify{};
        notify.event.response_type = XCB_SELECTION_NOTIFY;
        notify.event.time = request.time;
        notify.event.requestor = request.requestor;
        notify.event.selection = request.selection;
        notify.event.target = request.target;
        // A refused conversion reports XCB_NONE as the property, which tells the requestor it
        // failed.
        notify.event.property = converted ? property : xcb_atom_t(XCB_NONE);
        // With no event mask and no propagation, the event goes only to the client that created
        // the requestor window; the union passes exactly the 32 bytes xcb_send_event reads.
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, notify.bytes);
        xcb_flush(connection_);
    }

    // Writes `text` as `target` into `property` of `requestor`; false for a target not offered.
    bool convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property,
                 const QByteArray& text) {
        if (target == atoms_.targets) {
            // TARGETS lists the five targets this class answers.
            const std::array offered = {atoms_.targets, atoms_.multiple, atoms_.timestamp,
                                        atoms_.utf8, atoms_.plainText};
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property,
                                XCB_ATOM_ATOM, 32, std::uint32_t(offered.size()), offered.data());
            return true;
        }
        if (target == atoms_.timestamp) {
            // TIMESTAMP answers with the time the selections were taken.
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property,
                                XCB_ATOM_INTEGER, 32, 1, &time_);
            return true;
        }
        if (target != atoms_.utf8 && target != atoms_.plainText)
            return false;
        // A text of up to largestPiece_ bytes goes in one property write, as 8-bit data of the
        // requested type.
        if (text.size() <= largestPiece_) {
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, target, 8,
                                std::uint32_t(text.size()), text.constData());
            return true;
        }
        const std::uint32_t size = std::uint32_t(text.size());
        // Otherwise the property gets type INCR and holds the total size; the requestor's deletion
        // of it starts the pieces. A 1,000,000-byte text with 262040-byte pieces goes as three
        // full pieces, then one of 213880 bytes, then the empty piece.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, atoms_.incr,
                            32, 1, &size);
        // Each piece follows the requestor's deletion of the one before.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Sets this connection's event mask on the requestor's window, so its deletions reach
        // sendNextPiece().
        xcb_change_window_attributes(connection_, requestor, XCB_CW_EVENT_MASK, &events);
        transfers_.push_back({requestor, property, target, text});
        return true;
    }

    // A MULTIPLE request: the property lists pairs of target and property; a pair whose target
    // is not offered gets no property.
    bool convertEach(xcb_window_t requestor, xcb_atom_t property, const QByteArray& text) {
        // Reads up to 1 << 16 32-bit units of the pair list, that is 65536 atoms. A missing
        // property, or one not in 32-bit format, refuses the whole request.
        Owned<xcb_get_property_reply_t> pairs(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, requestor, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                                   nullptr));
        if (!pairs || pairs->format != 32)
            return false;
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(pairs.get()));
        std::vector<xcb_atom_t> answered(values, values + pairs->value_len);
        // Walks whole pairs only, so an odd last atom is left as it was; each pair may start its
        // own INCR transfer.
        for (size_t i = 0; i + 1 < answered.size(); i += 2) {
            if (!convert(requestor, answered[i], answered[i + 1], text))
                answered[i + 1] = XCB_NONE;
        }
        // Written back with the original type, with each failed pair's property set to XCB_NONE.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, pairs->type,
                            32, std::uint32_t(answered.size()), answered.data());
        return true;
    }

    void release(const xcb_selection_clear_event_t& cleared) {
        // Only a clear of the hand-off window's own ownership counts. The released text is
        // dropped, so later requests for it are refused, while run() keeps waiting for the
        // manager.
        if (cleared.owner != window_)
            return;
        std::erase_if(held_,
                      [&](const HeldSelection& h) { return h.selection == cleared.selection; });
    }

    void sendNextPiece(const xcb_property_notify_event_t& changed) {
        // Only a deletion means the requestor has taken the previous piece; the write below is a
        // change, not a deletion, so it does not start another piece.
        if (changed.state != XCB_PROPERTY_DELETE)
            return;
        const auto transfer =
            std::find_if(transfers_.begin(), transfers_.end(), [&](const PiecewiseTransfer& t) {
                return t.requestor == changed.window && t.property == changed.atom;
            });
        if (transfer == transfers_.end())
            return;
        // The last piece is empty.
        const qsizetype piece = std::min(largestPiece_, transfer->text.size() - transfer->sent);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, transfer->requestor,
                            transfer->property, transfer->type, 8, std::uint32_t(piece),
                            transfer->text.constData() + transfer->sent);
        xcb_flush(connection_);
        // After the empty write, the transfer is removed; otherwise the offset moves on by the
        // piece just written.
        if (piece == 0)
            transfers_.erase(transfer);
        else
            transfer->sent += piece;
    }

    xcb_connection_t* connection_;
    Atoms atoms_;
    xcb_window_t window_;
    xcb_timestamp_t time_;
    std::vector<HeldSelection> held_;
    qsizetype largestPiece_;
    std::vector<PiecewiseTransfer> transfers_;
};

}  // namespace

void handClipboardToManager() {
    // Only the xcb platform is handled; anywhere else this returns at once, as does every early
    // return below, leaving the clipboard as the program holds it.
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // After the display went away there is nothing to hand over, nor anyone to take it.
    if (!x11 || xcb_connection_has_error(x11->connection()))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Nothing to hand over when Qt owns neither the clipboard nor the primary selection.
    if (!clipboard->ownsClipboard() && !clipboard->ownsSelection())
        return;
    // One deadline, set before connecting, bounds both the wait for a server time and the hand-off
    // itself.
    const Clock::time_point deadline = Clock::now() + kLongestWait;

    // The program's own connection cannot serve the manager: only its event processing, which
    // would run the program's handlers too, answers there.
    int screenNumber = 0;
    // A null display name makes xcb_connect use the DISPLAY environment variable and report the
    // screen number it names.
    std::unique_ptr<xcb_connection_t, DisconnectX> own(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* connection = own.get();
    if (xcb_connection_has_error(connection))
        return;
    const Atoms atoms = internAtoms(connection);
    // Without a clipboard manager, there is no one to save the text.
    if (selectionOwner(connection, atoms.manager) == XCB_NONE)
        return;

    // The program's windows are those whose ids carry its connection's resource base.
    const xcb_setup_t* program = xcb_get_setup(x11->connection());
    const auto ownedByProgram = [&](xcb_atom_t selection) {
        const xcb_window_t owner = selectionOwner(connection, selection);
        // X resource ids are base | (value & mask): with base 0x04000000 and mask 0x001fffff,
        // owner 0x04000123 masks to 0x04000000 and counts as the program's.
        return owner != XCB_NONE &&
               (owner & ~program->resource_id_mask) == program->resource_id_base;
    };
    std::vector<HeldSelection> held;
    const std::pair<QClipboard::Mode, xcb_atom_t> modes[] = {
        {QClipboard::Clipboard, atoms.clipboard}, {QClipboard::Selection, XCB_ATOM_PRIMARY}};
    // CLIPBOARD pairs with QClipboard::Clipboard and PRIMARY with Selection; only text data is
    // held, as UTF-8.
    for (const auto& [mode, selection] : modes) {
        if (!ownedByProgram(selection))
            continue;
        const QMimeData* data = clipboard->mimeData(mode);
        if (data && data->hasText())
            held.push_back({selection, data->text().toUtf8()});
    }
    if (held.empty())
        return;

    const xcb_window_t window = createWindow(connection, screenNumber);
    // Selections are owned from a real server time; if none arrives in time, nothing is taken.
    const std::optional<xcb_timestamp_t> time =
        serverTime(connection, window, atoms.handOff, deadline);
    if (!time)
        return;
    // Taken over only while still the program's: a newer copy of another program stays.
    xcb_grab_server(connection);
    // While the server is grabbed, no other client can change an owner between this check and the
    // takeover.
    std::erase_if(held, [&](const HeldSelection& h) { return !ownedByProgram(h.selection); });
    for (const HeldSelection& h : held)
        xcb_set_selection_owner(connection, window, h.selection, *time);
    xcb_ungrab_server(connection);
    // The server ignores a SetSelectionOwner whose time is older than the selection's last change,
    // so each owner is read back and any selection not taken is dropped.
    std::erase_if(held, [&](const HeldSelection& h) {
        return selectionOwner(connection, h.selection) != window;
    });
    if (held.empty())
        return;
    // The connection closes when `own` goes out of scope after run(), whether the manager answered
    // or the deadline passed.
    HandOff(connection, atoms, window, *time, std::move(held)).run(deadline);
}
