#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "PrivateXServer.h"
#include "corpus/SurahCatalogue.h"
#include "data/Settings.h"
#include "database/SqliteDatabase.h"
#include "platform/SingleInstanceLock.h"
#include "presentation/InterfaceLanguage.h"
#include "presentation/Translators.h"

using namespace Qt::StringLiterals;

namespace {

// A private copy of the runtime folder with the data files as built (without the sound, so
// tests stay silent), a private runtime folder for the instance lock and a private settings
// store.
class Installation {
  public:
    Installation() {
        const QDir program = QFileInfo(QStringLiteral(ZEPHYRANE_EXECUTABLE)).absoluteDir();
        copyFiles(program, [](const QString& relative) {
            return !relative.startsWith("Data/"_L1) && relative != "Wave.Wav"_L1;
        });
        copyFiles(QDir(QStringLiteral(ZEPHYRANE_FACTORY_DIR)),
                  [](const QString& relative) { return relative.startsWith("Data/"_L1); });
    }

    bool isValid() const {
        return folder_.isValid() && runtime_.isValid() && config_.isValid() && copied_;
    }
    QString corpusFile() const { return folder_.filePath(u"Data/6.HTA"_s); }
    QString dataFile(const QString& name) const { return folder_.filePath(u"Data/"_s + name); }
    QString runtimeFolder() const { return runtime_.path(); }
    QString filePath(const QString& relative) const { return folder_.filePath(relative); }
    QString settingsStoreFile() const {
        return config_.filePath(u"Vediv 3Azez/Vediv 3Azez.conf"_s);
    }

    QString configFolder() const { return config_.path(); }
    QString program() const { return folder_.filePath(u"zephyrane"_s); }

    // What the program starts with: offscreen, or on the X display `display`.
    QProcessEnvironment environment(const QString& display) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, display.isEmpty() ? u"offscreen"_s : u"xcb"_s);
        environment.insert(u"DISPLAY"_s, display);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime_.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, config_.path());
        return environment;
    }
    void start(QProcess& process, const QString& display = {}) const {
        process.setProcessEnvironment(environment(display));
        process.setWorkingDirectory(folder_.path());
        process.start(program(), {});
    }

  private:
    template <typename Wanted>
    void copyFiles(const QDir& source, Wanted wanted) {
        QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString relative = source.relativeFilePath(from);
            if (!wanted(relative))
                continue;
            QDir().mkpath(QFileInfo(folder_.filePath(relative)).path());
            copied_ = QFile::copy(from, folder_.filePath(relative)) && copied_;
        }
    }

    QTemporaryDir folder_;
    QTemporaryDir runtime_;
    QTemporaryDir config_;
    bool copied_ = true;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The same noise on every run, so a failure can be repeated.
QByteArray randomBytes(qsizetype size) {
    QRandomGenerator generator(8);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

bool runSql(const QString& path, const QString& sql) {
    QString why;
    std::unique_ptr<SqliteDatabase> db =
        SqliteDatabase::open(path, SqliteDatabase::Mode::ReadWrite, &why);
    return db && db->execute(sql);
}

// The settings row made to start in the interface language `name` (as the language field takes
// it), with no search word.
bool storeLanguage(const QString& path, QStringView name) {
    QString why;
    std::unique_ptr<SqliteDatabase> db =
        SqliteDatabase::open(path, SqliteDatabase::Mode::ReadWrite, &why);
    if (!db)
        return false;
    SqliteStatement update = db->prepare(u"UPDATE Lang SET Lang = ?1, Kalima = ''");
    update.bindText(1, name);
    return update.isValid() && !update.step() && !update.failed();
}

// Rows of table Lang; -1 when they cannot be counted.
qint64 settingsRowCount(const QString& path) {
    QString why;
    std::unique_ptr<SqliteDatabase> db =
        SqliteDatabase::open(path, SqliteDatabase::Mode::ReadOnly, &why);
    if (!db)
        return -1;
    SqliteStatement count = db->prepare(u"SELECT count(*) FROM Lang");
    return count.isValid() && count.step() ? count.columnInt64(0) : -1;
}

// The corpus without its last verse line.
QByteArray withoutLastVerse(const QByteArray& corpus) {
    QList<QByteArray> lines = corpus.split('\n');
    return lines.mid(0, 6235).join('\n') + '\n';
}

// The corpus with the given 1-based line cut after its fifth field.
QByteArray withFiveFields(const QByteArray& corpus, int line) {
    const QByteArray delimiter = corpus.startsWith("\xEF\xBB\xBF")
                                     ? QByteArray("\xE2\x80\x8D\xE2\x80\x8D")
                                     : QByteArray("\x9E\x9E");
    QList<QByteArray> lines = corpus.split('\n');
    QByteArray& cut = lines[line - 1];
    qsizetype at = -delimiter.size();
    for (int field = 0; field < 5; ++field)
        at = cut.indexOf(delimiter, at + delimiter.size());
    cut = cut.first(at) + '\r';
    return lines.join('\n');
}

// One change of a window's opacity as the X server saw it: when the server made it, and the
// alpha the window had when the watcher asked right after.
struct OpacityChange {
    xcb_timestamp_t serverTime;
    int alpha;
};

// A client of the X server that records every change of the opacity of every top-level
// window from the moment the window is created.
class OpacityWatcher {
  public:
    explicit OpacityWatcher(const QString& display)
        : connection_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        if (xcb_connection_has_error(connection_))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_WINDOW_OPACITY";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        if (reply)
            opacity_ = reply->atom;
        std::free(reply);
    }
    ~OpacityWatcher() { xcb_disconnect(connection_); }
    OpacityWatcher(const OpacityWatcher&) = delete;
    OpacityWatcher& operator=(const OpacityWatcher&) = delete;

    bool isValid() const { return !xcb_connection_has_error(connection_) && opacity_ != 0; }

    // Records until `done` holds for a window's changes; false when the server goes away or
    // nothing happens for half a minute.
    bool watchUntil(const std::function<bool(const std::vector<OpacityChange>&)>& done) {
        for (;;) {
            pollfd connection{xcb_get_file_descriptor(connection_), POLLIN, 0};
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (!event) {
                if (xcb_connection_has_error(connection_) || poll(&connection, 1, 30000) <= 0)
                    return false;
                continue;
            }
            const std::optional<xcb_window_t> changed = take(event);
            std::free(event);
            if (changed && done(changes_[*changed]))
                return true;
        }
    }

    const std::map<xcb_window_t, std::vector<OpacityChange>>& changes() const { return changes_; }

  private:
    // Follows a new window; returns the window whose opacity `event` reports changed.
    std::optional<xcb_window_t> take(const xcb_generic_event_t* event) {
        switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
                const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(connection_, created->window, XCB_CW_EVENT_MASK,
                                             &mask);
                xcb_flush(connection_);
                return std::nullopt;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (property->atom != opacity_ || property->state != XCB_PROPERTY_NEW_VALUE)
                    return std::nullopt;
                changes_[property->window].push_back({property->time, alpha(property->window)});
                return property->window;
            }
            default:
                return std::nullopt;
        }
    }

    int alpha(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, opacity_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        int value = -1;
        if (reply && xcb_get_property_value_length(reply) == 4) {
            std::uint32_t opacity = 0;
            std::memcpy(&opacity, xcb_get_property_value(reply), 4);
            value = int(qRound64(double(opacity) * 255 / 0xffffffffu));
        }
        std::free(reply);
        return value;
    }

    xcb_connection_t* connection_;
    xcb_atom_t opacity_ = 0;
    std::map<xcb_window_t, std::vector<OpacityChange>> changes_;
};

// The most changes of `fade` that the server made in one and the same millisecond.
qsizetype mostInOneMillisecond(const std::vector<OpacityChange>& fade) {
    std::map<xcb_timestamp_t, qsizetype> perMillisecond;
    qsizetype most = 0;
    for (const OpacityChange& change : fade)
        most = std::max(most, ++perMillisecond[change.serverTime]);
    return most;
}

QString storedSearchWord(const QString& path) {
    QString why;
    std::unique_ptr<SqliteDatabase> db =
        SqliteDatabase::open(path, SqliteDatabase::Mode::ReadOnly, &why);
    if (!db)
        return u"(unreadable)"_s;
    SqliteStatement word = db->prepare(u"SELECT Kalima FROM Lang");
    return word.isValid() && word.step() ? word.columnText(0) : u"(no row)"_s;
}

// A client of the X server standing in for the desktop: it finds the program's windows, gives
// them the keyboard and types, asks to close, and keeps the clipboard as a clipboard manager
// does from the start.
class Desktop {
  public:
    explicit Desktop(const QString& display)
        : connection_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Tells when the program's windows go.
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        xcb_set_selection_owner(connection_, window_, atom("CLIPBOARD_MANAGER"), XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }
    ~Desktop() { xcb_disconnect(connection_); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool isValid() const { return !xcb_connection_has_error(connection_); }
    xcb_connection_t* connection() const { return connection_; }

    // A shown top-level window titled `title` at least `width` wide; 0 when there is none. A
    // window manager's frame holds the window one level down.
    xcb_window_t shownWindow(const QByteArray& title, int width = 0, xcb_window_t under = 0) {
        const xcb_window_t parent = under ? under : root_;
        Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr));
        const xcb_window_t* children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
        for (int i = 0; tree && i < xcb_query_tree_children_length(tree.get()); ++i) {
            Owned<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
            Owned<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
                connection_, xcb_get_geometry(connection_, children[i]), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry)
                continue;
            if (geometry->width >= width && property(children[i], atom("_NET_WM_NAME")) == title)
                return children[i];
            if (!under) {
                if (const xcb_window_t framed = shownWindow(title, width, children[i]))
                    return framed;
            }
        }
        return 0;
    }

    void focus(xcb_window_t window) {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    // Presses and releases the key of `keysym` in `window`, with `modifiers` held down.
    void press(xcb_window_t window, xcb_keysym_t keysym, std::uint16_t modifiers = 0) {
        for (const int type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            union {
                xcb_key_press_event_t key;
                char bytes[32];
            } event{};
            event.key.response_type = std::uint8_t(type);
            event.key.detail = keycode(keysym);
            event.key.root = root_;
            event.key.event = window;
            event.key.state = modifiers;
            event.key.same_screen = 1;
            xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_KEY_PRESS, event.bytes);
        }
        xcb_flush(connection_);
    }
    void type(xcb_window_t window, const QByteArray& latinLetters) {
        for (const char letter : latinLetters)
            press(window, xcb_keysym_t(letter));
    }

    // Puts each of `keysyms` on a key that has none, for letters the keyboard lacks (before the
    // program reads the keyboard); false when too few keys are free.
    bool addKeys(const std::vector<xcb_keysym_t>& keysyms) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Owned<xcb_get_keyboard_mapping_reply_t> map = keyboardMap();
        if (!map)
            return false;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        const int perKey = map->keysyms_per_keycode;
        auto wanted = keysyms.begin();
        for (int key = 0; key < count && wanted != keysyms.end(); ++key) {
            if (std::any_of(symbols + key * perKey, symbols + (key + 1) * perKey,
                            [](xcb_keysym_t symbol) { return symbol != 0; }))
                continue;
            std::vector<xcb_keysym_t> given(std::size_t(perKey), 0);
            given[0] = *wanted++;
            xcb_change_keyboard_mapping(connection_, 1, xcb_keycode_t(setup->min_keycode + key),
                                        std::uint8_t(perKey), given.data());
        }
        // A reply comes after the changes are made.
        Owned<xcb_get_input_focus_reply_t>(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return wanted == keysyms.end();
    }

    void requestClose(xcb_window_t window) {
        union {
            xcb_client_message_event_t message;
            char bytes[32];
        } request{};
        request.message.response_type = XCB_CLIENT_MESSAGE;
        request.message.format = 32;
        request.message.window = window;
        request.message.type = atom("WM_PROTOCOLS");
        request.message.data.data32[0] = atom("WM_DELETE_WINDOW");
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, request.bytes);
        xcb_flush(connection_);
    }

    // The clipboard's text, as its owner gives it; empty when it gives none.
    QByteArray clipboardText() {
        const xcb_atom_t kept = atom("KEPT");
        xcb_convert_selection(connection_, window_, atom("CLIPBOARD"), atom("UTF8_STRING"), kept,
                              XCB_CURRENT_TIME);
        xcb_flush(connection_);
        while (Owned<xcb_generic_event_t> event = nextEvent()) {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            return notify->property == XCB_NONE ? QByteArray() : property(window_, kept);
        }
        return {};
    }

    // As a clipboard manager: waits for the request to save the clipboard, takes its text and
    // confirms; empty when `program` goes away first.
    QByteArray keepClipboard(xcb_window_t program) {
        while (Owned<xcb_generic_event_t> event = nextEvent()) {
            const std::uint8_t type = event->response_type & 0x7f;
            const auto* gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get());
            if (type == XCB_DESTROY_NOTIFY && gone->window == program)
                return {};
            const auto* request =
                reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
            if (type != XCB_SELECTION_REQUEST || request->target != atom("SAVE_TARGETS"))
                continue;
            const QByteArray text = clipboardText();
            union {
                xcb_selection_notify_event_t notify;
                char bytes[32];
            } saved{};
            saved.notify.response_type = XCB_SELECTION_NOTIFY;
            saved.notify.requestor = request->requestor;
            saved.notify.selection = request->selection;
            saved.notify.target = request->target;
            saved.notify.property = request->property;
            xcb_send_event(connection_, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                           saved.bytes);
            xcb_flush(connection_);
            return text;
        }
        return {};
    }

  private:
    struct FreeReply {
        void operator()(void* reply) const { std::free(reply); }
    };
    template <typename Reply>
    using Owned = std::unique_ptr<Reply, FreeReply>;

    xcb_atom_t atom(const char* name) {
        Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name) {
        Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
            nullptr));
        if (!reply)
            return {};
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                xcb_get_property_value_length(reply.get())};
    }

    // The keysyms of every key, from the lowest keycode.
    Owned<xcb_get_keyboard_mapping_reply_t> keyboardMap() {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        return Owned<xcb_get_keyboard_mapping_reply_t>(xcb_get_keyboard_mapping_reply(
            connection_,
            xcb_get_keyboard_mapping(connection_, setup->min_keycode,
                                     std::uint8_t(setup->max_keycode - setup->min_keycode + 1)),
            nullptr));
    }

    xcb_keycode_t keycode(xcb_keysym_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Owned<xcb_get_keyboard_mapping_reply_t> map = keyboardMap();
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        const int perKey = map->keysyms_per_keycode;
        for (int i = 0; i < count * perKey; ++i) {
            if (symbols[i] == keysym)
                return xcb_keycode_t(setup->min_keycode + i / perKey);
        }
        return 0;
    }

    // The next event; none after half a minute without one.
    Owned<xcb_generic_event_t> nextEvent() {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
                return Owned<xcb_generic_event_t>(event);
            pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
            if (xcb_connection_has_error(connection_) || poll(&readable, 1, 30000) <= 0)
                return nullptr;
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
};
// The screen reader Orca on a session bus of its own, as a desktop starts it, with a window
// manager and the program: it writes what it says to a log. Everything it started is one
// process group, ended with it; Orca, on a terminal of its own, ends as the terminal goes.
class ScreenReader {
  public:
    ScreenReader(const Installation& installation, const QString& display) {
        // Speech goes to speech-dispatcher's module that makes no sound.
        const QDir config(installation.configFolder());
        config.mkpath(u"speech-dispatcher"_s);
        QFile speechd(config.filePath(u"speech-dispatcher/speechd.conf"_s));
        // Its audio goes to ALSA's null device: without one the module fails to start.
        valid_ = home_.isValid() && speechd.open(QIODevice::WriteOnly) &&
                 speechd.write(
                     "AddModule \"dummy\" \"sd_dummy\" \"\"\nDefaultModule dummy\n"
                     "AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n") > 0;
        speechd.close();
        QProcessEnvironment environment = installation.environment(display);
        environment.insert(u"HOME"_s, home_.path());
        environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        session_.setProcessEnvironment(environment);
        session_.setWorkingDirectory(QFileInfo(installation.program()).path());
        session_.setChildProcessModifier([] { setpgid(0, 0); });
        // Speech-dispatcher listens before Orca starts, and the program once Orca listens,
        // which it says. A helper that ends before it is ready is started once more.
        session_.start(
            u"dbus-run-session"_s,
            {u"--"_s, u"sh"_s, u"-c"_s,
             u"openbox >/dev/null 2>&1 &\n"
             "/usr/libexec/at-spi-bus-launcher --launch-immediately &\n"
             "socket=\"$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock\"\n"
             "for try in 1 2; do\n"
             "  speech-dispatcher -s -t 0 >>\"$0.speechd\" 2>&1 &\n"
             "  until [ -S \"$socket\" ] || ! kill -0 $! 2>/dev/null; do sleep 0.1; done\n"
             "  [ -S \"$socket\" ] && break\n"
             "done\n"
             "for try in 1 2; do\n"
             // On a terminal Orca writes each line as it comes.
             "  script -qfec 'orca --replace --debug-file /dev/tty' \"$0\" "
             ">/dev/null 2>&1 &\n"
             "  until grep -qs \"SPEECH OUTPUT: 'Screen reader on\" \"$0\" ||\n"
             "        ! kill -0 $! 2>/dev/null; do\n"
             "    sleep 0.1\n"
             "  done\n"
             "  grep -qs \"SPEECH OUTPUT: 'Screen reader on\" \"$0\" && break\n"
             "done\n"
             "exec \"$1\""_s,
             log(), installation.program()});
        group_ = pid_t(session_.processId());
    }
    ~ScreenReader() {
        if (group_ <= 0)
            return;
        ::kill(-group_, SIGTERM);
        session_.waitForFinished(10000);
        ::kill(-group_, SIGKILL);
        session_.waitForFinished(10000);
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    bool isValid() const { return valid_; }
    QString log() const { return home_.filePath(u"orca.debug"_s); }

    // What Orca has said so far, an utterance a line.
    QStringList said() const {
        QFile file(log());
        QStringList lines;
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        static const QRegularExpression speech(u"SPEECH OUTPUT: '(.*?)'(?:\\{| |$)"_s);
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QRegularExpressionMatch said = speech.match(QString::fromUtf8(line));
            if (said.hasMatch())
                lines.append(said.captured(1));
        }
        return lines;
    }
    // The end of Orca's log and speech-dispatcher's output, for a failure's message.
    QString logTail() const {
        QString tail;
        for (const QString& path : {log(), log() + u".speechd"_s}) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                tail +=
                    u"\n--- "_s + path + u":\n"_s + QString::fromUtf8(file.readAll().right(4000));
        }
        return tail;
    }
    // The first utterance matching `pattern` after the last one waited for (or from utterance
    // `from`), once said; none when it is not said in time. A busy machine slows Orca most.
    QRegularExpressionMatch waitFor(const QRegularExpression& pattern, qsizetype from = -1) {
        const QDeadlineTimer giveUp(120000);
        do {
            const QStringList lines = said();
            for (qsizetype i = from < 0 ? next_ : from; i < lines.size(); ++i) {
                if (QRegularExpressionMatch found = pattern.match(lines[i]); found.hasMatch()) {
                    next_ = std::max(next_, i + 1);
                    return found;
                }
            }
            QTest::qWait(100);
        } while (!giveUp.hasExpired());
        return {};
    }

    // Whether `text` is said, as waitFor.
    bool waits(const QString& text) {
        return waitFor(QRegularExpression(QRegularExpression::escape(text))).hasMatch();
    }

  private:
    QTemporaryDir home_;
    QProcess session_;
    pid_t group_ = 0;     // the session's process group, led by it
    qsizetype next_ = 0;  // the utterance after the last one waited for
    bool valid_ = false;
};

// `text` as a pattern, with `%1`, `%2`… standing for the patterns `fills` give.
QRegularExpression patternOf(const QString& text, const QStringList& fills) {
    static const QRegularExpression placeholder(u"%([1-9])"_s);
    QString pattern;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& found : placeholder.globalMatch(text)) {
        pattern += QRegularExpression::escape(text.mid(from, found.capturedStart() - from)) +
                   fills.value(found.captured(1).toInt() - 1);
        from = found.capturedEnd();
    }
    return QRegularExpression(pattern + QRegularExpression::escape(text.mid(from)));
}

}  // namespace

class TestStartupProcess : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void secondInstanceEndsAtOnceWithTheMessage() {
        Installation installation;
        QVERIFY(installation.isValid());
        qputenv("XDG_RUNTIME_DIR", installation.runtimeFolder().toLocal8Bit());
        const QString lockFile = SingleInstanceLock::defaultPath();
        QCOMPARE(QFileInfo(lockFile).absolutePath(), installation.runtimeFolder());

        QProcess first;
        installation.start(first);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile), 15000);

        QProcess second;
        installation.start(second);
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardError(),
                 u"\u200F  The Vire Vozov is Startted .....!!!!! \n"_s.toUtf8());
        QCOMPARE(first.state(), QProcess::Running);

        // A killed instance leaves its lock file behind; it must not block the next start.
        first.kill();
        QVERIFY(first.waitForFinished(15000));
        QVERIFY(QFile::exists(lockFile));
        SingleInstanceLock next(lockFile);
        QVERIFY(next.tryLock());
    }

    // On a real display every step of the two fades reaches the X server on its own tick.
    void splashFadesStepByStepOnTheDisplay() {
        PrivateXServer server;
        QVERIFY2(!server.display().isEmpty(), "Xvfb starts");
        OpacityWatcher watcher(server.display());
        QVERIFY(watcher.isValid());
        Installation installation;
        QVERIFY(installation.isValid());
        QProcess program;
        installation.start(program, server.display());

        // Done once a window has come down to alpha 0 after it was fully opaque.
        const bool faded = watcher.watchUntil([](const std::vector<OpacityChange>& changes) {
            const auto opaque = std::find_if(changes.begin(), changes.end(),
                                             [](const OpacityChange& c) { return c.alpha == 255; });
            return opaque != changes.end() && changes.back().alpha == 0;
        });
        program.kill();
        program.waitForFinished();
        QVERIFY2(faded, "the splash fades in and out");

        const auto splash = std::find_if(
            watcher.changes().begin(), watcher.changes().end(), [](const auto& window) {
                return !window.second.empty() && window.second.back().alpha == 0;
            });
        std::vector<OpacityChange> changes = splash->second;
        // The window may be created transparent while the watcher already follows it.
        if (changes.size() == 31)
            changes.erase(changes.begin());
        QString seen;
        for (const OpacityChange& change : changes)
            seen += u"%1@%2 "_s.arg(change.alpha).arg(change.serverTime);
        QVERIFY2(changes.size() == 30, qPrintable(seen));
        const std::vector<OpacityChange> in(changes.begin(), changes.begin() + 15);
        const std::vector<OpacityChange> out(changes.begin() + 15, changes.end());
        // Each answer is the alpha of that step or of a later one.
        const auto alphaOf = [](const OpacityChange& change) { return change.alpha; };
        QVERIFY2(std::ranges::is_sorted(in, std::less{}, alphaOf), qPrintable(seen));
        QVERIFY2(std::ranges::is_sorted(out, std::greater{}, alphaOf), qPrintable(seen));
        // The corpus loads while the splash is opaque, long enough to be asked.
        QVERIFY2(in.back().alpha == 255 && out.back().alpha == 0, qPrintable(seen));
        // Steps held back in the connection reach the server together, in one millisecond.
        QVERIFY2(mostInOneMillisecond(in) <= 5, qPrintable(seen));
        QVERIFY2(mostInOneMillisecond(out) <= 5, qPrintable(seen));
    }

    // However the program is asked to end, it stores the search word typed and the surah
    // chosen a moment before, and hands its copy to the clipboard manager (not when the
    // display itself went away).
    void endKeepsWhatTheUserMade_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("clipboardKept");
        QTest::newRow("close request") << u"close"_s << true;
        QTest::newRow("SIGTERM") << u"SIGTERM"_s << true;
        QTest::newRow("SIGHUP") << u"SIGHUP"_s << true;
        QTest::newRow("SIGINT") << u"SIGINT"_s << true;
        QTest::newRow("display connection closed") << u"disconnect"_s << false;
    }
    void endKeepsWhatTheUserMade() {
        QFETCH(QString, how);
        QFETCH(bool, clipboardKept);
        PrivateXServer server;
        QVERIFY2(!server.display().isEmpty(), "Xvfb starts");
        Desktop desktop(server.display());
        QVERIFY(desktop.isValid());
        Installation installation;
        QVERIFY(installation.isValid());
        QProcess program;
        installation.start(program, server.display());
        // The splash has the same title, and is far narrower.
        xcb_window_t main = 0;
        QTRY_VERIFY_WITH_TIMEOUT((main = desktop.shownWindow("Zephyrane", 600)) != 0, 60000);

        const std::uint16_t control = XCB_MOD_MASK_CONTROL;
        desktop.focus(main);
        desktop.press(main, 'g', control);
        xcb_window_t goTo = 0;
        QTRY_VERIFY_WITH_TIMEOUT((goTo = desktop.shownWindow("Go to Verse…")) != 0, 30000);
        desktop.focus(goTo);
        desktop.type(goTo, "2");
        desktop.press(goTo, 0xff0d);  // Return: the second surah is chosen
        // The main window takes keys again once the modal one has gone.
        QTRY_VERIFY_WITH_TIMEOUT(desktop.shownWindow("Go to Verse…") == 0, 30000);
        desktop.focus(main);
        desktop.press(main, 'c', control | XCB_MOD_MASK_SHIFT);  // the verse copied
        desktop.press(main, 'f', control);
        desktop.type(main, "zephyr");
        // The program answers only once it has taken the keys before.
        QByteArray copied;
        const QDeadlineTimer giveUp(60000);
        while (copied.isEmpty() && !giveUp.hasExpired())
            copied = desktop.clipboardText();
        QVERIFY(!copied.isEmpty());

        if (how == u"close")
            desktop.requestClose(main);
        else if (how == u"disconnect")
            xcb_kill_client(desktop.connection(), main);
        else
            ::kill(pid_t(program.processId()), how == u"SIGTERM"  ? SIGTERM
                                               : how == u"SIGHUP" ? SIGHUP
                                                                  : SIGINT);
        xcb_flush(desktop.connection());
        const QByteArray kept = desktop.keepClipboard(main);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(kept, clipboardKept ? copied : QByteArray());
        QCOMPARE(storedSearchWord(installation.dataFile(u"Quran.MDB"_s)), u"zephyr"_s);
        const QSettings store(installation.settingsStoreFile(), QSettings::IniFormat);
        QCOMPARE(store.value(u"Settings/Quran1"_s).toString(), u"1"_s);
    }

    // A reader who cannot see the window hears from Orca, in the interface language, what the
    // keys did: the number of matches as the count line appears, the verse and place reached at
    // every step through them in the search box, and that a verse was copied and a bookmark
    // set, while the focus stays in the box.
    void aScreenReaderSaysWhatTheKeysDid_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("language");
        QTest::newRow("English") << settings::kEnglishName.toString() << int(UiLanguage::English);
        QTest::newRow("Arabic") << settings::kArabicName.toString() << int(UiLanguage::Arabic);
    }
    void aScreenReaderSaysWhatTheKeysDid() {
        QFETCH(QString, stored);
        QFETCH(int, language);
        const auto interface = UiLanguage(language);
        Installation installation;
        QVERIFY(installation.isValid());
        QVERIFY(storeLanguage(installation.dataFile(u"Quran.MDB"_s), stored));
        // The texts as the program says them.
        useTranslationsOf(interface);
        const auto english = qScopeGuard([] { useTranslationsOf(UiLanguage::English); });
        PrivateXServer server;
        QVERIFY2(!server.display().isEmpty(), "Xvfb starts");
        Desktop desktop(server.display());
        QVERIFY(desktop.isValid());
        // Maryam, typed on keys of Arabic letters.
        const std::vector<xcb_keysym_t> maryam = {0x5e5, 0x5d1, 0x5ea, 0x5e5};
        QVERIFY(desktop.addKeys({0x5e5, 0x5d1, 0x5ea}));
        ScreenReader reader(installation, server.display());
        QVERIFY(reader.isValid());
        xcb_window_t main = 0;
        QTRY_VERIFY_WITH_TIMEOUT((main = desktop.shownWindow("Zephyrane", 600)) != 0, 120000);
        // Kept whole until the message is printed.
        const auto heard = [&] {
            return (reader.said().join(u" | "_s) + reader.logTail()).toLocal8Bit();
        };
        // Keys go to the window once Orca has named it.
        QVERIFY2(reader.waits(u"Zephyrane"_s), heard());
        desktop.focus(main);
        desktop.press(main, 'f', XCB_MOD_MASK_CONTROL);
        // Orca has caught up with the program's start once it says where the keys go.
        QVERIFY2(reader.waits(QCoreApplication::translate("Quran1", "Search word")), heard());
        for (const xcb_keysym_t letter : maryam)
            desktop.press(main, letter);
        // The steps go through the matches of the word typed once their count is said (the
        // stored word's count at start, none, may come after the box is named).
        QVERIFY2(reader.waitFor(QRegularExpression(u"notification [^ ]*[1-9]"_s)).hasMatch(),
                 heard());
        // Each step says the verse reached and its place among the matches.
        QStringList surahs;
        for (const Surah& surah : SurahCatalogue::instance().rows())
            surahs.append(QRegularExpression::escape(surahName(surah, interface)));
        const QString verse = u"((?:"_s + surahs.join(u'|') + u") [0-9]+)"_s;
        QString reached;
        int matches = 0;
        for (const int step : {2, 3}) {
            desktop.press(main, 0xff54);  // Down
            const QRegularExpressionMatch said =
                reader.waitFor(patternOf(QCoreApplication::translate("Quran1", "%1, %2 of %3"),
                                         {verse, QString::number(step), u"([0-9]+)"_s}));
            QVERIFY2(said.hasMatch(), heard());
            QVERIFY2(said.captured(1) != reached, heard());
            reached = said.captured(1);
            matches = said.captured(2).toInt();
        }
        QVERIFY2(matches >= 3, heard());
        // The count was said as its line appeared, before or after the steps.
        const QString count = QCoreApplication::translate("Quran1", "%n matches", nullptr, matches);
        QVERIFY2(reader
                     .waitFor(QRegularExpression(u"(?:^| )"_s + QRegularExpression::escape(count) +
                                                 u"(?:\\.|$)"_s),
                              0)
                     .hasMatch(),
                 heard());
        desktop.press(main, 'c', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT);
        QVERIFY2(reader
                     .waitFor(patternOf(QCoreApplication::translate("Quran1", "%1 copied"),
                                        {QRegularExpression::escape(reached)}))
                     .hasMatch(),
                 heard());
        desktop.press(main, 'd', XCB_MOD_MASK_CONTROL);
        QVERIFY2(reader.waits(QCoreApplication::translate("VerseNotesMenu", "Bookmark added")),
                 heard());

        // The menu bar names each menu the keys reach; the next lies to the left in a
        // right-to-left language.
        const auto menu = [](const char* caption) {
            return QCoreApplication::translate("Quran1", caption)
                .remove(u'<')
                .remove(u'>')
                .simplified();
        };
        desktop.press(main, 0xffc7);  // F10
        QVERIFY2(reader.waits(menu("    <<  File >>   ")), heard());
        desktop.press(main, interface == UiLanguage::English ? 0xff53 : 0xff51);
        QVERIFY2(reader.waits(menu("<<Language>>")), heard());
        desktop.press(main, 0xff1b);  // Escape, twice: out of the menu bar
        desktop.press(main, 0xff1b);

        // Go to Verse names its fields, and leaves the keys where Down reads the next verse.
        desktop.press(main, 'g', XCB_MOD_MASK_CONTROL);
        const QByteArray goToTitle =
            QCoreApplication::translate("GoToVerseDialog", "Go to Verse…").toUtf8();
        xcb_window_t goTo = 0;
        QTRY_VERIFY_WITH_TIMEOUT((goTo = desktop.shownWindow(goToTitle)) != 0, 30000);
        desktop.focus(goTo);
        desktop.type(goTo, "2");
        desktop.press(goTo, 0xff09);  // Tab
        QVERIFY2(reader.waits(QCoreApplication::translate("GoToVerseDialog", "Verse:")), heard());
        desktop.type(goTo, "255");
        desktop.press(goTo, 0xff0d);  // Return
        QTRY_VERIFY_WITH_TIMEOUT(desktop.shownWindow(goToTitle) == 0, 30000);
        // The grid's row names the surah in Arabic, the notification in the interface language.
        const Surah& baqarah = SurahCatalogue::instance().rows()[1];
        const auto baqarahVerse = [&](const char* number) {
            return QRegularExpression(u"(?:"_s + QRegularExpression::escape(baqarah.arabicName) +
                                      u"|"_s +
                                      QRegularExpression::escape(surahName(baqarah, interface)) +
                                      u") "_s + QLatin1StringView(number) + u"\\b"_s);
        };
        QVERIFY2(reader.waitFor(baqarahVerse("255")).hasMatch(), heard());
        desktop.focus(main);
        desktop.press(main, 0xff54);  // Down
        QVERIFY2(reader.waitFor(baqarahVerse("256")).hasMatch(), heard());

        // Back in the search box, its word selected is read whole.
        desktop.press(main, 'f', XCB_MOD_MASK_CONTROL);
        QVERIFY2(reader.waits(u"مريم selected"_s), heard());
    }

    // Only a live instance's lock refuses the start; a lock file that names no process, or a
    // lock that cannot be made at all, does not.
    void lockNoInstanceHoldsLetsTheProgramStart_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("lock file of garbage") << false;
        QTest::newRow("lock path is a folder") << true;
    }
    void lockNoInstanceHoldsLetsTheProgramStart() {
        QFETCH(bool, folder);
        Installation installation;
        QVERIFY(installation.isValid());
        const QString lockFile = installation.runtimeFolder() + u"/zephyrane.lock"_s;
        if (folder)
            QVERIFY(QDir().mkpath(lockFile));
        else
            QVERIFY(writeAll(lockFile, "\x01\x02 cut short by a full disk"));

        QProcess process;
        installation.start(process);
        const bool ended = process.waitForFinished(4000);
        process.kill();
        process.waitForFinished();
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(!ended, qPrintable(u"exit code %1: %2"_s.arg(process.exitCode()).arg(errors)));
        QVERIFY2(!errors.contains(u"Startted"_s), qPrintable(errors));
        if (folder)
            QVERIFY2(errors.contains(lockFile), qPrintable(errors));
    }

    void badCorpusEndsTheProgramNamingFileAndLine_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("where");
        QTest::newRow("missing") << u"missing"_s << QString();
        QTest::newRow("empty") << u"empty"_s << u", line 1:"_s;
        QTest::newRow("6235 lines") << u"short"_s << u", line 6236:"_s;
        QTest::newRow("five fields") << u"five fields"_s << u", line 100:"_s;
        QTest::newRow("random bytes") << u"random"_s << u", line "_s;
    }
    void badCorpusEndsTheProgramNamingFileAndLine() {
        QFETCH(QString, fault);
        QFETCH(QString, where);
        Installation installation;
        QVERIFY(installation.isValid());
        const QString corpus = installation.corpusFile();
        const QString named = QFileInfo(corpus).canonicalFilePath() + where;
        const QByteArray bytes = readAll(corpus);
        QCOMPARE(bytes.count('\n'), qsizetype(6236));
        if (fault == "missing"_L1)
            QVERIFY(QFile::remove(corpus));
        if (fault == "empty"_L1)
            QVERIFY(writeAll(corpus, QByteArray()));
        if (fault == "random"_L1)
            QVERIFY(writeAll(corpus, randomBytes(1 << 16)));
        if (fault == "short"_L1)
            QVERIFY(writeAll(corpus, withoutLastVerse(bytes)));
        if (fault == "five fields"_L1)
            QVERIFY(writeAll(corpus, withFiveFields(bytes, 100)));

        QProcess process;
        installation.start(process);
        QVERIFY(process.waitForFinished(15000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(errors.contains(named), qPrintable(errors));
    }

    // A database that cannot serve ends the program at the hand-over, naming the file and,
    // where the fault is plain, saying what it is.
    void badDatabaseEndsTheProgramNamingTheFile_data() {
        QTest::addColumn<QString>("file");
        // "-" removes the file, "sql" runs `sql`, "folder" puts a folder in its place, "verses"
        // a copy of the verse database
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("says");
        const QByteArray sql("sql");
        QTest::newRow("verses missing")
            << u"Quran.MDB"_s << QByteArray("-") << QString() << u"does not exist"_s;
        QTest::newRow("search missing")
            << u"AWAR.MDB"_s << QByteArray("-") << QString() << u"does not exist"_s;
        QTest::newRow("verses empty")
            << u"Quran.MDB"_s << QByteArray() << QString() << u"the file is empty"_s;
        QTest::newRow("search empty")
            << u"AWAR.MDB"_s << QByteArray() << QString() << u"the file is empty"_s;
        QTest::newRow("verses folder")
            << u"Quran.MDB"_s << QByteArray("folder") << QString() << u"a folder"_s;
        QTest::newRow("search is the verse database")
            << u"AWAR.MDB"_s << QByteArray("verses") << QString() << u"no table named Arabic"_s;
        QTest::newRow("verses random")
            << u"Quran.MDB"_s << randomBytes(8192) << QString() << QString();
        QTest::newRow("search random")
            << u"AWAR.MDB"_s << QByteArray(8192, '\x5a') << QString() << QString();
        QTest::newRow("verses table renamed")
            << u"Quran.MDB"_s << sql << u"ALTER TABLE Data RENAME TO Verses"_s << QString();
        QTest::newRow("search field renamed")
            << u"AWAR.MDB"_s << sql << u"ALTER TABLE Data RENAME COLUMN Mum1 TO Other"_s
            << u"Mum1"_s;
        QTest::newRow("settings table dropped")
            << u"Quran.MDB"_s << sql << u"DROP TABLE Lang"_s << QString();
        QTest::newRow("settings field renamed")
            << u"Quran.MDB"_s << sql << u"ALTER TABLE Lang RENAME COLUMN AiaNo TO Size"_s
            << QString();
        // The last pages of each file hold a table: settings Lang, the search table's index.
        QTest::newRow("verses cut short")
            << u"Quran.MDB"_s << QByteArray("cut") << QString() << QString();
        QTest::newRow("search cut short")
            << u"AWAR.MDB"_s << QByteArray("cut") << QString() << QString();
    }
    void badDatabaseEndsTheProgramNamingTheFile() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, sql);
        QFETCH(QString, says);
        Installation installation;
        QVERIFY(installation.isValid());
        const QString path = installation.dataFile(file);
        if (content == "-") {
            QVERIFY(QFile::remove(path));
        } else if (content == "cut") {
            QVERIFY(QFile::resize(path, QFileInfo(path).size() - 256));
        } else if (content == "folder") {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkpath(path));
        } else if (content == "verses") {
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::copy(installation.dataFile(u"Quran.MDB"_s), path));
        } else if (!sql.isEmpty()) {
            QVERIFY(runSql(path, sql));
        } else {
            QVERIFY(writeAll(path, content));
        }

        QProcess process;
        installation.start(process);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(errors.contains(u"Data/"_s + file), qPrintable(errors));
        QVERIFY2(errors.contains(says), qPrintable(errors));
    }

    // With no font that writes Arabic (fontconfig given the Latin fonts alone), the program says
    // so at start, naming the packages that bring one.
    void aStartWithoutArabicFontSaysSo() {
        Installation installation;
        QVERIFY(installation.isValid());
        QTemporaryDir fonts;
        const QString config = fonts.filePath(u"fonts.conf"_s);
        QVERIFY(writeAll(config,
                         u"<?xml version=\"1.0\"?><fontconfig>"
                         "<dir>/usr/share/fonts/truetype/liberation2</dir>"
                         "<cachedir>%1</cachedir></fontconfig>"_s.arg(fonts.path())
                             .toUtf8()));
        qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
        QProcess process;
        installation.start(process);
        qunsetenv("FONTCONFIG_FILE");
        QByteArray errors;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         errors += process.readAllStandardError();
                         return errors.contains("fonts-noto-core");
                     },
                     60000),
                 errors.constData());
        QVERIFY(errors.contains("fonts-hosny-amiri"));
        process.kill();
        process.waitForFinished();
    }

    // Faults the program rides over: it starts and keeps running, and the settings row is
    // there afterwards.
    void startsAndKeepsRunning_data() {
        QTest::addColumn<QString>("file");  // relative to the runtime folder
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sql");
        QTest::newRow("no sound") << QString() << QByteArray() << QString();
        QTest::newRow("sound not audio")
            << u"Wave.Wav"_s << QByteArray("RIFF not a sound at all") << QString();
        QTest::newRow("sound random bytes") << u"Wave.Wav"_s << randomBytes(4096) << QString();
        // A named pipe no one writes to would hold up an open for good.
        QTest::newRow("sound is a named pipe") << u"Wave.Wav"_s << QByteArray("fifo") << QString();
        QTest::newRow("settings row missing")
            << u"Data/Quran.MDB"_s << QByteArray() << u"DELETE FROM Lang"_s;
        QTest::newRow("two settings rows")
            << u"Data/Quran.MDB"_s << QByteArray() << u"INSERT INTO Lang SELECT * FROM Lang"_s;
    }
    void startsAndKeepsRunning() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, sql);
        Installation installation;
        QVERIFY(installation.isValid());
        const QString settings = installation.dataFile(u"Quran.MDB"_s);
        if (content == "fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(installation.filePath(file)).constData(), 0600), 0);
            // The row the hand-over adds shows the start got past the sound.
            QVERIFY(runSql(settings, u"DELETE FROM Lang"_s));
        } else if (!sql.isEmpty()) {
            QVERIFY(runSql(installation.filePath(file), sql));
        } else if (!file.isEmpty()) {
            QVERIFY(writeAll(installation.filePath(file), content));
        }
        const qint64 rowsBefore = settingsRowCount(settings);

        QProcess process;
        installation.start(process);
        // Past the splash and the hand-over, the program keeps running.
        QVERIFY2(
            !process.waitForFinished(4000),
            qPrintable(u"ended with %1 %2: "_s.arg(process.exitStatus()).arg(process.exitCode()) +
                       QString::fromLocal8Bit(process.readAllStandardError())));
        process.kill();
        process.waitForFinished();
        QVERIFY2(!process.readAllStandardError().contains("Data/"), "no start-up failure");
        QCOMPARE(settingsRowCount(settings), std::max<qint64>(rowsBefore, 1));
    }
};

QTEST_MAIN(TestStartupProcess)
#include "test_startup_process.moc"
