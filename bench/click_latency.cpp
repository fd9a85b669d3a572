// The time from a real click on a Draw button to the curve's pixels on the
// screen, measured from outside the program through the X server: for each
// round it clears the drawing, waits until the picture is blank, sends the
// click with XTest and polls a few pixels of the curve with XGetImage until
// they all show it. bench/click_latency.sh runs it on an X server of its own.
//
//   korvesta_click_latency WINDOW PLACES [ROUNDS] [BUTTON...]
//
// WINDOW is the program's window (its X id, decimal or 0x hex), PLACES what
// control_places prints for it; ROUNDS is 50 unless told, and the buttons are
// the four families' Draw buttons unless told. Prints one line per button: the
// median, the 90th percentile, the least and the most in milliseconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The controls' rectangles in the client area, by name.
std::map<std::string, Rect> readPlaces(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the places " + path);
    std::map<std::string, Rect> places;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        Rect r;
        if (fields >> name >> r.left >> r.top >> r.width >> r.height) places[name] = r;
    }
    return places;
}

struct Point {
    int x = 0, y = 0;
};

class Screen {
public:
    explicit Screen(Window window) : m_display(XOpenDisplay(nullptr)), m_window(window) {
        if (m_display == nullptr) throw std::runtime_error("no X display");
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(m_display, &event, &error, &major, &minor))
            throw std::runtime_error("the X server has no XTest");
    }
    ~Screen() { XCloseDisplay(m_display); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The client area's size, and where it lies on the screen.
    Rect clientArea() {
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_display, m_window, &attributes);
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }

    // The pixels of a rectangle of the client area, row by row.
    std::vector<unsigned long> pixels(const Rect& r) {
        XImage* image = XGetImage(m_display, m_window, r.left, r.top, r.width, r.height, AllPlanes, ZPixmap);
        if (image == nullptr) throw std::runtime_error("XGetImage failed");
        std::vector<unsigned long> out;
        out.reserve(static_cast<std::size_t>(r.width) * r.height);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) out.push_back(XGetPixel(image, x, y));
        XDestroyImage(image);
        return out;
    }
    unsigned long pixel(Point p) { return pixels({p.x, p.y, 1, 1}).front(); }

    // Moves the pointer onto the point of the client area and waits until the
    // server has done it.
    void moveTo(Point p) {
        const Rect area = clientArea();
        XTestFakeMotionEvent(m_display, -1, area.left + p.x, area.top + p.y, CurrentTime);
        XSync(m_display, False);
    }
    // Presses and releases the left button where the pointer is, and hands both
    // to the server.
    void click() {
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
    }

private:
    Display* m_display;
    Window m_window;
};

Point centre(const Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// Polls until the pixels show the expected values (or, with differ, all differ
// from them), at most the timeout; returns whether they did.
bool waitFor(Screen& screen, const std::vector<Point>& points, const std::vector<unsigned long>& values, bool differ,
             Clock::duration timeout) {
    const auto end = Clock::now() + timeout;
    do {
        bool all = true;
        for (std::size_t i = 0; i < points.size() && all; ++i) all = (screen.pixel(points[i]) != values[i]) == differ;
        if (all) return true;
    } while (Clock::now() < end);
    return false;
}

// Waits until the rectangle has not changed for the quiet time, at most the timeout.
std::vector<unsigned long> settled(Screen& screen, const Rect& r, Clock::duration quiet, Clock::duration timeout) {
    const auto end = Clock::now() + timeout;
    std::vector<unsigned long> last = screen.pixels(r);
    auto still = Clock::now();
    while (Clock::now() < end) {
        std::this_thread::sleep_for(20ms);
        std::vector<unsigned long> now = screen.pixels(r);
        if (now != last) {
            last = std::move(now);
            still = Clock::now();
        } else if (Clock::now() - still >= quiet) {
            return last;
        }
    }
    std::fprintf(stderr, "korvesta_click_latency: the drawing area did not settle, taking it as it is\n");
    return last;
}

struct Figures {
    double median, p90, least, most;
};

Figures figuresOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto rank = [&](double q) {  // the nearest rank
        const auto i = static_cast<std::size_t>(q * static_cast<double>(times.size()) + 0.999999);
        return times[std::clamp<std::size_t>(i, 1, times.size()) - 1];
    };
    const std::size_t n = times.size();
    const double median = n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return {median, rank(0.9), times.front(), times.back()};
}

// A few pixels of the curve: of the steady pixels of the free drawing area,
// those that the Draw changes, taken at even steps from left to right.
std::vector<Point> curvePixels(const Rect& free, const std::vector<unsigned long>& blank,
                               const std::vector<unsigned long>& drawn, const std::vector<bool>& steady,
                               std::size_t count) {
    std::vector<Point> changed;
    for (int x = 0; x < free.width; ++x)
        for (int y = 0; y < free.height; ++y) {
            const std::size_t i = static_cast<std::size_t>(y) * free.width + x;
            if (steady[i] && blank[i] != drawn[i]) changed.push_back({free.left + x, free.top + y});
        }
    std::vector<Point> chosen;
    for (std::size_t k = 0; k < count && !changed.empty(); ++k)
        chosen.push_back(changed[(changed.size() - 1) * (2 * k + 1) / (2 * count)]);
    return chosen;
}

int run(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvesta_click_latency WINDOW PLACES [ROUNDS] [BUTTON...]\n");
        return 2;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const std::map<std::string, Rect> places = readPlaces(argv[2]);
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 50;
    std::vector<std::string> buttons(argv + std::min(argc, 4), argv + argc);
    if (buttons.empty()) buttons = {"Command1", "Command5", "Command2", "Command9"};
    const auto place = [&](const std::string& name) {
        const auto found = places.find(name);
        if (found == places.end()) throw std::runtime_error("the window has no control " + name);
        return found->second;
    };

    Screen screen(window);
    const Rect area = screen.clientArea();
    const Rect panel = place("Picture1");
    const int freeLeft = panel.left + panel.width;
    const Rect free{freeLeft, 0, area.width - freeLeft, area.height};
    const Point clear = centre(place("Command7"));
    std::printf("client area %dx%d, free drawing area %dx%d, %d rounds\n", area.width, area.height, free.width,
                free.height, rounds);

    const auto clearDrawing = [&] {
        screen.moveTo(clear);
        screen.click();
    };
    for (const std::string& button : buttons) {
        const Point draw = centre(place(button));
        // What the Draw changes in the free area, twice over: the pixels that
        // show the curve both times and are blank again after each clear, so
        // that none lies under the notice that a Draw leaves for some seconds.
        std::vector<unsigned long> blank[2], drawn[2];
        for (int pass = 0; pass < 2; ++pass) {
            clearDrawing();
            blank[pass] = settled(screen, free, 300ms, 10s);
            screen.moveTo(draw);
            screen.click();
            drawn[pass] = settled(screen, free, 300ms, 10s);
        }
        std::vector<bool> steady(blank[0].size());
        for (std::size_t i = 0; i < steady.size(); ++i)
            steady[i] = blank[0][i] == blank[1][i] && drawn[0][i] == drawn[1][i];
        const std::vector<Point> points = curvePixels(free, blank[0], drawn[0], steady, 5);
        if (points.empty()) throw std::runtime_error(button + " changes nothing in the drawing area");
        std::vector<unsigned long> blankValues, drawnValues;
        for (const Point p : points) {
            const std::size_t i = static_cast<std::size_t>(p.y - free.top) * free.width + (p.x - free.left);
            blankValues.push_back(blank[0][i]);
            drawnValues.push_back(drawn[0][i]);
        }

        // How long one look at the pixels takes: the resolution of the times.
        const auto pollStart = Clock::now();
        constexpr int polls = 200;
        for (int i = 0; i < polls; ++i)
            for (const Point p : points) screen.pixel(p);
        const double pollTime = std::chrono::duration<double, std::micro>(Clock::now() - pollStart).count() / polls;

        std::vector<double> times;
        for (int round = 0; round < rounds; ++round) {
            clearDrawing();
            if (!waitFor(screen, points, blankValues, false, 10s))
                throw std::runtime_error("the drawing did not clear before " + button);
            // The pointer rests on the button before the click, so that no
            // repaint of the buttons under it falls in the time.
            std::this_thread::sleep_for(30ms);
            screen.moveTo(draw);
            std::this_thread::sleep_for(50ms);
            const auto start = Clock::now();
            screen.click();
            if (!waitFor(screen, points, drawnValues, false, 10s))
                throw std::runtime_error("the curve of " + button + " did not show");
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        const Figures f = figuresOf(times);
        std::printf("%-9s median %6.2f ms  p90 %6.2f ms  least %6.2f ms  most %6.2f ms  (%zu pixels, %.0f us a look)\n",
                    button.c_str(), f.median, f.p90, f.least, f.most, points.size(), pollTime);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvesta_click_latency: %s\n", error.what());
        return 1;
    }
}
