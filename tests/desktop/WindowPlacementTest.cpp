// Where the window opens and how it is remembered: the largest 16:9 window on displays of
// every shape, a saved place that no longer fits, the placement file; then, under a
// virtual 1024x768 screen without a window manager, the window a run opens, the place a
// run remembers, fullscreen and back, and the game standing still under an advert.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>

#include "../app/GameProcess.h"
#include "VirtualDisplay.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/gl/PngFile.h"

namespace fs = std::filesystem;

// Found by argument lookup, so failures print the rectangles.
std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    // Size first, then position: 1024x576+0+96.
    return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}
std::ostream& operator<<(std::ostream& out, const WindowPlacement& p) {
    return out << p.rect << (p.fullscreen ? " fullscreen" : "");
}

namespace {

constexpr ScreenRect kSmallScreen{0, 0, 1024, 768};
constexpr FrameBorders kNoFrame{};
// Top 20, bottom 5 and one pixel at each side, as the title bar case below works out.
constexpr FrameBorders kTitleBar{20, 1, 5, 1};

TEST(WindowPlacement, LargestWideWindowFitsEveryDisplayShapeFrameIncluded) {
    struct Case {
        ScreenRect usable;
        FrameBorders borders;
        ScreenRect expected;
    } cases[] = {
        {kSmallScreen, kNoFrame, {0, 96, 1024, 576}},
        {{0, 0, 1280, 720}, kNoFrame, {0, 0, 1280, 720}},
        {{0, 0, 2340, 1080}, kNoFrame, {210, 0, 1920, 1080}},   // a wide phone shape: bound by height
        {{0, 0, 1080, 2340}, kNoFrame, {0, 866, 1080, 607}},    // portrait
        {{0, 40, 1920, 1040}, kTitleBar, {58, 60, 1804, 1015}},  // a panel above, a title bar
        {{1920, 0, 1366, 768}, kNoFrame, {1920, 0, 1365, 768}},  // a second display to the right
    };
    for (const Case& c : cases) {
        // The tighter side decides, fractions are dropped, and the rest is split evenly. On
        // 1080x2340 the height is 1080 * 9 / 16 = 607 and y is (2340 - 607) / 2 = 866. With the
        // title bar, 1040 - 25 leaves a height of 1015, hence a width of 1804, and x is 1 + (1918
        // - 1804) / 2 = 58.
        ScreenRect got = LargestWideWindow(c.usable, c.borders);
        EXPECT_EQ(got, c.expected) << "on " << c.usable;
        EXPECT_LE(got.y + got.height + c.borders.bottom, c.usable.y + c.usable.height) << "hangs off " << c.usable;
        EXPECT_LE(got.x + got.width + c.borders.right, c.usable.x + c.usable.width) << "hangs off " << c.usable;
    }
}

TEST(WindowPlacement, SavedPlaceIsKeptWhileItFitsAndGivenUpWhenItCannot) {
    // The second display continues to the right of the first, covering x from 1024 to 2944.
    const std::vector<ScreenRect> displays{kSmallScreen, {1024, 0, 1920, 1080}};
    const WindowPlacement fresh{{0, 96, 1024, 576}, false};
    struct Case {
        const char* what;
        std::optional<WindowPlacement> saved;
        WindowPlacement expected;
    } cases[] = {
        {"nothing saved", std::nullopt, fresh},
        {"fits", WindowPlacement{{50, 60, 800, 450}, true}, {{50, 60, 800, 450}, true}},
        {"on the second display", WindowPlacement{{1200, 100, 1600, 900}, false}, {{1200, 100, 1600, 900}, false}},
        {"hangs off the right edge", WindowPlacement{{500, 60, 800, 450}, false}, {{224, 60, 800, 450}, false}},
        {"its display is gone", WindowPlacement{{3200, 100, 800, 450}, false}, fresh},
        {"larger than its display", WindowPlacement{{0, 0, 1100, 700}, false}, fresh},
        {"below the smallest window", WindowPlacement{{10, 10, 300, 200}, false}, fresh},
    };
    // A place that only hangs over an edge is shifted and keeps its size: 500 + 800 passes 1024,
    // so x becomes 1024 - 800 = 224. One that starts at 3200 lies on no display, and one 1100 wide
    // cannot fit the screen it starts on, so both fall back to the fresh placement. The fullscreen
    // flag is kept along with a place that fits.
    for (const Case& c : cases) EXPECT_EQ(ChoosePlacement(c.saved, displays, kNoFrame), c.expected) << c.what;
    // With a frame, a window that filled the screen inside no longer fits with it.
    EXPECT_EQ(ChoosePlacement(WindowPlacement{{0, 96, 1024, 576}, false}, {kSmallScreen}, kTitleBar).rect,
              LargestWideWindow(kSmallScreen, kTitleBar));
}

TEST(WindowPlacement, FileTextRoundTripsAndAnythingElseReadsAsNothing) {
    // The negative x matters: a window may start left of the main display's origin, and the sign
    // has to survive the file.
    WindowPlacement placement{{-5, 40, 1600, 900}, true};
    EXPECT_EQ(ParsePlacement(FormatPlacement(placement)), placement);
    // A text without a fullscreen entry is still complete and means a plain window.
    EXPECT_EQ(ParsePlacement("x 1\ny 2\nwidth 640\nheight 360\n"), (WindowPlacement{{1, 2, 640, 360}, false}));
    // Each text spoils one thing: nothing at all, a missing height, a word for a number, text
    // after a number, a zero width, a key without its value. None may yield a half-filled
    // placement.
    for (const char* bad : {"", "x 1\ny 2\nwidth 640\n", "x 1\ny 2\nwidth 640\nheight tall\n",
                            "x 1\ny 2\nwidth 640\nheight 360 px\n", "x 1\ny 2\nwidth 0\nheight 360\n",
                            "x 1\ny 2\nwidth 640\nheight\n"})
        EXPECT_EQ(ParsePlacement(bad), std::nullopt) << bad;
}

// The screen is 4:3 on purpose: the widest 16:9 window on it is 1024x576 at y 96, so the window
// and the full screen differ in height and cannot be mistaken for each other.
class SmallScreen : public OnVirtualDisplay<::testing::Test, 1024, 768> {
protected:
    std::string Path(const std::string& name) const { return folder_.File(name); }
    // Runs the game on this screen; its report.
    std::string Run(const std::string& args) {
        // Both files are overwritten by the next run in the same test, so the report is returned
        // as text.
        std::string report = Path("report.json"), out = Path("out.txt");
        EXPECT_EQ(RunGame(args + " --report '" + report + "'", out), 0) << Slurp(out);
        return Slurp(report);
    }

    // googletest builds a new fixture object for each test, so no test finds settings or a
    // placement left by another, though they share the display.
    ProcessTempDir folder_{"placement"};
};

TEST_F(SmallScreen, OpensAtTheLargestWideWindowAndTheScreenshotHasItsSize) {
    std::string png = Path("shot.png");
    std::string report = Run("--memory-store --scene Game --seconds 0.5 --screenshot '" + png + "'");
    EXPECT_EQ(ReportNumber(report, "window_width"), 1024) << report;
    EXPECT_EQ(ReportNumber(report, "window_height"), 576) << report;
    RgbaImage image;
    std::string error;
    // Must stop the test on failure, since the size checks below need a decoded image.
    ASSERT_TRUE(ReadPng(png, image, error)) << error;
    EXPECT_EQ(image.width, 1024);
    EXPECT_EQ(image.height, 576);
    EXPECT_FALSE(fs::exists(Path("settings.db.window")));
}

TEST_F(SmallScreen, RemembersWhereTheWindowWasBesideTheSettings) {
    std::string store = Path("settings.db"), remembered = store + ".window";
    // RunGame gives back the exit code, so the game has ended and written its placement by the
    // time the file is read.
    Run("--store '" + store + "' --seconds 0.5");
    EXPECT_EQ(LoadPlacement(remembered), (WindowPlacement{{0, 96, 1024, 576}, false})) << Slurp(remembered);

    // The temporary stream closes at the end of the statement, which puts the text on disk before
    // the game starts. The place differs from the default in every number, so a run that ignored
    // the file would show.
    std::ofstream(remembered) << FormatPlacement({{40, 30, 800, 450}, false});
    std::string report = Run("--store '" + store + "' --seconds 0.5");
    EXPECT_EQ(ReportNumber(report, "window_width"), 800) << report;
    EXPECT_EQ(ReportNumber(report, "window_height"), 450) << report;
    EXPECT_EQ(LoadPlacement(remembered), (WindowPlacement{{40, 30, 800, 450}, false})) << Slurp(remembered);

    std::ofstream(remembered) << "width wide\n";
    report = Run("--store '" + store + "' --seconds 0.5");
    EXPECT_EQ(ReportNumber(report, "window_width"), 1024) << "a spoilt file opens the window as on a first run";
}

// Lets the X server and SDL catch up with a change of the window.
void SettleEvents() {
    // Twenty rounds of 5 ms give about a tenth of a second. Pumping lets SDL update its own window
    // state; the queued events themselves are then dropped.
    for (int i = 0; i < 20; ++i) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Delay(5);
    }
}

// Where the X server has the window, whatever SDL believes.
ScreenRect OnTheServer(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before SDL_GetWindowWMInfo is called.
    SDL_VERSION(&info.version);
    // The empty rectangle returned here matches no expected place, so a failed lookup fails the
    // comparison.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    int x = 0, y = 0;
    ::Window child;
    // The position in the attributes is relative to the parent window, so the window's own corner
    // is translated to root coordinates instead. The call needs somewhere to put the child, which
    // is not used.
    XTranslateCoordinates(display, info.info.x11.window, attributes.root, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

TEST_F(SmallScreen, FullscreenWithoutAWindowManagerFillsTheScreenAndComesBackToTheWindow) {
    // This window opens in the test process itself and finds the virtual screen through the
    // DISPLAY the fixture's suite set.
    DesktopWindow window(WindowSettings{.vsync = false});
    SettleEvents();
    const WindowPlacement before = window.placement();
    EXPECT_EQ(before, (WindowPlacement{{0, 96, 1024, 576}, false}));
    EXPECT_EQ(OnTheServer(window.handle()), before.rect);
    window.ToggleFullscreen();
    SettleEvents();
    EXPECT_EQ(OnTheServer(window.handle()), (ScreenRect{0, 0, 1024, 768}));
    // The drawable has to follow the window, or the picture would cover only part of the screen.
    EXPECT_EQ(window.drawableSize(), glm::ivec2(1024, 768));
    EXPECT_EQ(window.placement(), (WindowPlacement{before.rect, true})) << "fullscreen remembers the window";
    window.ToggleFullscreen();
    SettleEvents();
    // Asks the server as well as the window object, since the remembered rectangle alone would not
    // show that the real window went back.
    EXPECT_EQ(OnTheServer(window.handle()), before.rect);
    EXPECT_EQ(window.placement(), before);
}

TEST_F(SmallScreen, TheGameStandsStillWhileTheHostsAdvertShows) {
    std::string script = Path("video.txt");
    // The click comes one second in, so with three seconds of video about one second of play
    // remains after it: 1 + 1 = 2 game seconds.
    std::ofstream(script) << "at 1 click /Canvasui/AdMagicBtn\n";
    std::string report = Run("--memory-store --scene Game --seconds 5 --screenshot '" + Path("shot.png") +
                             "' --script '" + script + "'");
    // Five seconds of frames, three of them under the rewarded video.
    EXPECT_NEAR(ReportNumber(report, "game_seconds"), 2.0, 0.05) << report;
    // Time has to be running at normal speed again by the report; a pause left over from the
    // advert would fail here.
    EXPECT_EQ(ReportNumber(report, "time_scale"), 1) << report;
}

}  // namespace
