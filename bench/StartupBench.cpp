// Start-up of a program against one or more floors, on a running X server
// ($DISPLAY): the time from exec to the map of the program's window with the
// given name, the time from exec to its first paint (the first drawing into
// the window once it is mapped), and the program's resident memory one
// second after the map. The programs are started in turn, one round after
// another, each round starting with the next program (warm-ups first, not
// counted), each closed through its window's close request and expected to
// end with status 0. The first floor runs twice in each round, as two
// programs, so that its ratio to itself shows how far the ratios move when
// nothing differs. Prints each round, then the medians, and for each floor
// the ratios of the program to it, the ratio of the medians and the median
// of the ratios of the runs of a round, each beside the same ratio of the
// first floor to its second copy.
//
//   startup_bench [--runs N] [--warmups N] [--name TITLE] PROGRAM FLOOR...
//
// The programs run on the X11 platform whatever QT_QPA_PLATFORM says. The
// window is seen through the root window's substructure events, so no
// window manager may be running: one would reparent the window first. The
// drawing is seen through the DAMAGE extension on the root window, which
// reports what is drawn into any window on it.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kMapTimeout = 30s;
constexpr auto kSettle = 1s;
constexpr auto kExitTimeout = 10s;

struct Sample {
    double milliseconds = 0;       // exec to map
    double paintMilliseconds = 0;  // exec to first paint
    double rssMiB = 0;
    double anonMiB = 0;
    double fileMiB = 0;
};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

class XServer {
public:
    XServer() {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            throw Failure("cannot connect to the X server at DISPLAY=" + Env("DISPLAY"));
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i) {
            xcb_screen_next(&screens);
        }
        m_root = screens.data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_netWmName = Atom("_NET_WM_NAME");
        m_netWmPid = Atom("_NET_WM_PID");
        m_wmProtocols = Atom("WM_PROTOCOLS");
        m_wmDeleteWindow = Atom("WM_DELETE_WINDOW");
        WatchDrawing();
        xcb_flush(m_connection);
    }
    ~XServer() { xcb_disconnect(m_connection); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Drops the events of earlier runs.
    void Drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            std::free(event);
        }
    }

    struct Mapped {
        xcb_window_t window;
        Clock::time_point when;  // when the event was read, before any question about it
    };

    // The first map of a top-level window with this name that belongs to the
    // process, or nothing by the deadline.
    std::optional<Mapped> WaitForMap(const std::string& name, pid_t pid,
                                     Clock::time_point deadline) {
        std::optional<Mapped> mapped;
        WaitFor(deadline, [&](xcb_generic_event_t* event, Clock::time_point when) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
                return false;
            }
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            if (Name(window) == name && Pid(window).value_or(pid) == pid) {
                mapped = Mapped{window, when};
            }
            return mapped.has_value();
        });
        return mapped;
    }

    // When something is first drawn into the mapped window, or nothing by
    // the deadline. The window keeps no background of its own (Qt's do
    // not), so its map draws nothing: the first drawing is the program's.
    std::optional<Clock::time_point> WaitForPaint(xcb_window_t window, Clock::time_point deadline) {
        const auto cookie = xcb_get_geometry(m_connection, window);
        ReplyPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, cookie, nullptr), &std::free);
        if (!geometry) {
            return std::nullopt;
        }
        std::optional<Clock::time_point> painted;
        WaitFor(deadline, [&](xcb_generic_event_t* event, Clock::time_point when) {
            if ((event->response_type & 0x7f) != m_damageEvent) {
                return false;
            }
            const xcb_rectangle_t area = reinterpret_cast<xcb_damage_notify_event_t*>(event)->area;
            if (area.x < geometry->x + geometry->width && geometry->x < area.x + area.width &&
                area.y < geometry->y + geometry->height && geometry->y < area.y + area.height) {
                painted = when;
            }
            return painted.has_value();
        });
        return painted;
    }

    // What the close box would send.
    void RequestClose(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_wmProtocols;
        message.data.data32[0] = m_wmDeleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

private:
    // Reads events until the handler takes one (it is given each with the
    // time it was read) or the deadline passes.
    template <class Handler>
    void WaitFor(Clock::time_point deadline, Handler take) {
        const int fd = xcb_get_file_descriptor(m_connection);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const Clock::time_point when = Clock::now();
                const bool taken = take(event, when);
                std::free(event);
                if (taken) {
                    return;
                }
            }
            if (xcb_connection_has_error(m_connection)) {
                throw Failure("lost the connection to the X server");
            }
            pollfd wait{fd, POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            ::poll(&wait, 1, static_cast<int>(std::max<long>(left.count(), 0)) + 1);
        }
    }

    // One event for each rectangle drawn anywhere on the screen.
    void WatchDrawing() {
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (damage == nullptr || !damage->present) {
            throw Failure("the X server has no DAMAGE extension");
        }
        ReplyPtr<xcb_damage_query_version_reply_t> version(
            xcb_damage_query_version_reply(
                m_connection,
                xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION,
                                         XCB_DAMAGE_MINOR_VERSION),
                nullptr),
            &std::free);
        if (!version) {
            throw Failure("the X server's DAMAGE extension does not answer");
        }
        m_damageEvent = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), m_root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }

    static std::string Env(const char* name) {
        const char* value = std::getenv(name);
        return value ? value : "";
    }

    xcb_atom_t Atom(const char* name) {
        const auto cookie =
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    ReplyPtr<xcb_get_property_reply_t> Property(xcb_window_t window, xcb_atom_t property) {
        const auto cookie =
            xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        return {xcb_get_property_reply(m_connection, cookie, nullptr), &std::free};
    }

    std::string Name(xcb_window_t window) {
        for (const xcb_atom_t property : {m_netWmName, xcb_atom_t{XCB_ATOM_WM_NAME}}) {
            const auto reply = Property(window, property);
            if (reply && reply->format == 8 && xcb_get_property_value_length(reply.get()) > 0) {
                return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
            }
        }
        return {};
    }

    std::optional<pid_t> Pid(xcb_window_t window) {
        const auto reply = Property(window, m_netWmPid);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4) {
            return static_cast<pid_t>(
                *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
        }
        return std::nullopt;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = 0;
    xcb_atom_t m_netWmPid = 0;
    xcb_atom_t m_wmProtocols = 0;
    xcb_atom_t m_wmDeleteWindow = 0;
    std::uint8_t m_damageEvent = 0;
};

// The environment without QT_QPA_PLATFORM: the programs go to the X server.
std::vector<char*> ChildEnvironment() {
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) {
            environment.push_back(*entry);
        }
    }
    environment.push_back(nullptr);
    return environment;
}

// Sizes from /proc/PID/status, in MiB.
Sample Memory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    Sample sample;
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        double kib = 0;
        fields >> key >> kib;
        if (key == "VmRSS:") {
            sample.rssMiB = kib / 1024;
        } else if (key == "RssAnon:") {
            sample.anonMiB = kib / 1024;
        } else if (key == "RssFile:") {
            sample.fileMiB = kib / 1024;
        }
    }
    if (sample.rssMiB == 0) {
        throw Failure("no memory figures for process " + std::to_string(pid));
    }
    return sample;
}

// Waits for the child's end; its exit status, or nothing at the deadline.
std::optional<int> WaitForExit(pid_t pid, Clock::time_point deadline) {
    while (true) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (done < 0 || Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(5ms);
    }
}

void Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

Sample RunOnce(XServer& server, const std::string& program, const std::string& name) {
    server.Drain();
    std::vector<char*> environment = ChildEnvironment();
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (const int error =
            ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environment.data());
        error != 0) {
        throw Failure("cannot start " + program + ": " + std::strerror(error));
    }
    const auto mapped = server.WaitForMap(name, pid, start + kMapTimeout);
    if (!mapped) {
        Kill(pid);
        throw Failure(program + ": no window named \"" + name + "\" was mapped within " +
                      std::to_string(kMapTimeout.count()) + " s");
    }
    const auto painted = server.WaitForPaint(mapped->window, start + kMapTimeout);
    if (!painted) {
        Kill(pid);
        throw Failure(program + ": nothing was drawn into its window within " +
                      std::to_string(kMapTimeout.count()) + " s");
    }
    Sample sample;
    sample.milliseconds = std::chrono::duration<double, std::milli>(mapped->when - start).count();
    sample.paintMilliseconds = std::chrono::duration<double, std::milli>(*painted - start).count();
    std::this_thread::sleep_until(mapped->when + kSettle);
    const Sample memory = Memory(pid);
    sample.rssMiB = memory.rssMiB;
    sample.anonMiB = memory.anonMiB;
    sample.fileMiB = memory.fileMiB;

    server.RequestClose(mapped->window);
    const std::optional<int> status = WaitForExit(pid, Clock::now() + kExitTimeout);
    if (!status) {
        Kill(pid);
        throw Failure(program + " did not end within " + std::to_string(kExitTimeout.count()) +
                      " s of its window's close request");
    }
    if (*status != 0) {
        throw Failure(program + " ended with status " + std::to_string(*status));
    }
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Field>
std::vector<double> Column(const std::vector<Sample>& samples, Field field) {
    std::vector<double> values;
    for (const Sample& sample : samples) {
        values.push_back(sample.*field);
    }
    return values;
}

template <class Field>
std::vector<double> PairRatios(const std::vector<Sample>& a, const std::vector<Sample>& b,
                               Field field) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ratios.push_back(a[i].*field / b[i].*field);
    }
    return ratios;
}

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name a program is printed under; the first floor's second copy, run
// last in each round, is told apart from the first.
std::string Label(const std::vector<std::string>& programs, std::size_t p) {
    const std::string name = BaseName(programs[p]);
    return p + 1 == programs.size() ? name + " again" : name;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: startup_bench [--runs N] [--warmups N] [--name TITLE] PROGRAM FLOOR...\n");
    return 2;
}

// The ratio of the medians and the median of the pair ratios of one field,
// the program's runs over the floor's.
struct Ratios {
    double ofMedians;
    double pairMedian;
};

template <class Field>
Ratios RatiosOf(const std::vector<Sample>& ours, const std::vector<Sample>& floors, Field field) {
    return {Median(Column(ours, field)) / Median(Column(floors, field)),
            Median(PairRatios(ours, floors, field))};
}

// The medians of each program's runs, then the ratios of the first program
// to each floor, each beside the same ratio of the first floor to its second
// copy (the last of the programs): what the ratios read when nothing differs.
void PrintSummary(const std::vector<std::string>& programs,
                  const std::vector<std::vector<Sample>>& samples, int runs, int warmups) {
    std::printf("\nmedians of %d runs each, after %d warm-ups each, alternated\n", runs, warmups);
    std::printf("%-32s %10s %10s %10s %10s %10s\n", "", "map ms", "paint ms", "RSS MiB", "anon MiB",
                "file MiB");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const std::vector<Sample>& runsOf = samples[p];
        std::printf("%-32s %10.1f %10.1f %10.2f %10.2f %10.2f\n", Label(programs, p).c_str(),
                    Median(Column(runsOf, &Sample::milliseconds)),
                    Median(Column(runsOf, &Sample::paintMilliseconds)),
                    Median(Column(runsOf, &Sample::rssMiB)),
                    Median(Column(runsOf, &Sample::anonMiB)),
                    Median(Column(runsOf, &Sample::fileMiB)));
    }
    const std::vector<Sample>& ours = samples[0];
    const std::vector<Sample>& firstFloor = samples[1];
    const std::vector<Sample>& again = samples.back();
    constexpr double Sample::*kFields[] = {&Sample::milliseconds, &Sample::paintMilliseconds,
                                           &Sample::rssMiB};
    for (std::size_t p = 1; p + 1 < programs.size(); ++p) {
        std::printf("\n%s against %s [%s against itself]\n", Label(programs, 0).c_str(),
                    Label(programs, p).c_str(), Label(programs, 1).c_str());
        std::printf("%-32s %18s %18s %18s\n", "", "map", "paint", "RSS");
        for (const bool pairs : {false, true}) {
            std::printf("%-32s", pairs ? "median of the pair ratios" : "ratio of the medians");
            for (const auto field : kFields) {
                const Ratios ratio = RatiosOf(ours, samples[p], field);
                const Ratios noise = RatiosOf(firstFloor, again, field);
                std::printf(" %7.3fx [%6.3fx]", pairs ? ratio.pairMedian : ratio.ofMedians,
                            pairs ? noise.pairMedian : noise.ofMedians);
            }
            std::printf("\n");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    int warmups = 2;
    std::string name = "Orvelin";
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--runs" || argument == "--warmups" || argument == "--name") &&
            i + 1 < argc) {
            const std::string value = argv[++i];
            if (argument == "--name") {
                name = value;
            } else {
                (argument == "--runs" ? runs : warmups) = std::atoi(value.c_str());
            }
        } else if (!argument.empty() && argument[0] != '-') {
            programs.push_back(argument);
        } else {
            return Usage();
        }
    }
    if (programs.size() < 2 || runs < 1 || warmups < 0) {
        return Usage();
    }
    // The first floor once more, as a program of its own, for the noise.
    programs.push_back(programs[1]);

    try {
        XServer server;
        for (int i = 0; i < warmups; ++i) {
            for (const std::string& program : programs) {
                RunOnce(server, program, name);
            }
        }
        std::vector<std::vector<Sample>> samples(programs.size());
        std::printf("%-4s", "run");
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::printf(" %24s", (Label(programs, p) + " map/paint ms, MiB").c_str());
        }
        std::printf("\n");
        for (int i = 0; i < runs; ++i) {
            // Each round starts with the next program, so that none always
            // runs just after the same one (a cold cache, a busy server).
            const std::size_t first = static_cast<std::size_t>(i) % programs.size();
            for (std::size_t k = 0; k < programs.size(); ++k) {
                const std::size_t p = (first + k) % programs.size();
                samples[p].push_back(RunOnce(server, programs[p], name));
            }
            std::printf("%-4d", i + 1);
            for (const std::vector<Sample>& runsOf : samples) {
                std::printf("       %6.1f %6.1f %5.1f", runsOf.back().milliseconds,
                            runsOf.back().paintMilliseconds, runsOf.back().rssMiB);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
        PrintSummary(programs, samples, runs, warmups);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "startup_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
