// SDL events into the engine's input, without a window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/desktop/SdlInput.h"

namespace {

// Makes SDL events by hand, passes them through the mapper and checks the engine input that comes
// out. The helpers fill in only the fields a test needs and leave the rest zero. Each test plays
// frames the way a main loop would: the start of a frame clears edges, movement and finished
// touches, then the events of that frame arrive. The mapper also remembers things across frames,
// such as the last pointer position and which finger has which id, so the order of calls matters.
SDL_Event Key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

// Coordinates are window pixels with y growing downwards, as SDL gives them; the mapper turns them
// over.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels, again with y growing
// downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // Has to run before the events of a frame. Called after them, it would wipe the edges they had
    // just set.
    void NextFrame() { mapper.BeginFrame(engine.input()); }
    void Send(const SDL_Event& e) { mapper.Handle(e, engine); }
    const InputState& input() { return engine.input(); }

    // The size is fixed because the expected positions depend on it: with a height of 720, y 20
    // from the top becomes 719 - 20 = 699 from the bottom.
    Engine engine{EngineSettings{.screenWidth = 1280, .screenHeight = 720}};
    SdlInput mapper;
};

TEST_F(SdlInputTest, KeysGoDownForOneFrameAndStayHeldUntilReleased) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    for (Case c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_7, KeyCode::Alpha7},
                   Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_F12, KeyCode::F12},
                   Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_KP_ENTER, KeyCode::Return}}) {
        NextFrame();
        Send(Key(SDL_KEYDOWN, c.sym));
        EXPECT_TRUE(input().keyDown[static_cast<int>(c.key)]) << KeyCodeName(c.key);
        NextFrame();
        // The event's own repeat flag stays zero, so it looks like a fresh press; only the key's
        // held state tells that it is not.
        Send(Key(SDL_KEYDOWN, c.sym));  // key repeat: no new down edge
        EXPECT_FALSE(input().keyDown[static_cast<int>(c.key)]) << KeyCodeName(c.key);
        EXPECT_TRUE(input().keyHeld[static_cast<int>(c.key)]) << KeyCodeName(c.key);
        // The release takes effect at once, without waiting for the next frame.
        Send(Key(SDL_KEYUP, c.sym));
        EXPECT_FALSE(input().keyHeld[static_cast<int>(c.key)]) << KeyCodeName(c.key);
    }
}

TEST_F(SdlInputTest, MouseButtonsUseTheGameNumberingAndABottomLeftOrigin) {
    NextFrame();
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 20));
    // SDL numbers the right button 3 and the middle one 2; the game's input has left 0, right 1
    // and middle 2.
    EXPECT_TRUE(input().mouseDown[1]);
    EXPECT_TRUE(input().mouseHeld[1]);
    EXPECT_FALSE(input().mouseHeld[0]);
    EXPECT_EQ(input().mousePosition, glm::vec2(100.0f, 699.0f));
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 100, 20));
    EXPECT_TRUE(input().mouseHeld[2]);
    NextFrame();
    Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 20));
    EXPECT_TRUE(input().mouseUp[1]);
    EXPECT_FALSE(input().mouseHeld[1]);
    EXPECT_FALSE(input().mouseDown[1]);
}

TEST_F(SdlInputTest, MouseAxesGatherTheFramesMovementAndReset) {
    NextFrame();
    // Gives the mapper a position to measure from. The next frame then clears whatever movement
    // this first event caused.
    Send(MouseMotion(100, 100));
    NextFrame();
    Send(MouseMotion(110, 100));
    // The relative fields of the events are zero, so the movement comes from the positions: 100 to
    // 110 to 130 across, and 100 to 80 in y, which counts as up.
    Send(MouseMotion(130, 80));  // right 30, up 20 pixels in all
    EXPECT_NEAR(input().mouseAxes.x, 30 * SdlInput::kMouseAxisPerPixel, 1e-5);
    EXPECT_NEAR(input().mouseAxes.y, 20 * SdlInput::kMouseAxisPerPixel, 1e-5);
    EXPECT_EQ(input().mousePosition, glm::vec2(130.0f, 639.0f));
    NextFrame();
    EXPECT_EQ(input().mouseAxes, glm::vec2(0.0f));
}

TEST_F(SdlInputTest, WheelNotchesFollowTheDeviceDirection) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Only the precise field is set and the whole-notch one stays zero, so the mapper must read
    // the precise one. The direction is zero too, which SDL defines as normal.
    e.wheel.preciseY = 2.0f;
    NextFrame();
    Send(e);
    EXPECT_NEAR(input().wheel, 2 * SdlInput::kWheelPerNotch, 1e-6);
    // Flipped means the system has already reversed the sign, so the mapper turns it back.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    NextFrame();
    Send(e);
    EXPECT_NEAR(input().wheel, -2 * SdlInput::kWheelPerNotch, 1e-6);
}

TEST_F(SdlInputTest, FingerGoesThroughBeganMovedStationaryEnded) {
    NextFrame();
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    ASSERT_EQ(input().touches.size(), 1u);
    EXPECT_EQ(input().touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(input().touches[0].fingerId, 0);
    // Fractions scale to the last pixel, not to the size: 0.5 * 1279 = 639.5 across and 0.5 * 719
    // = 359.5 up.
    EXPECT_EQ(input().touches[0].position, glm::vec2(639.5f, 359.5f));
    NextFrame();
    EXPECT_EQ(input().touches[0].phase, TouchPhase::Stationary);
    Send(Finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f));
    EXPECT_EQ(input().touches[0].phase, TouchPhase::Moved);
    // A quarter of the width further on: 0.25 * 1279 = 319.75.
    EXPECT_EQ(input().touches[0].deltaPosition, glm::vec2(319.75f, 0.0f));
    NextFrame();
    EXPECT_EQ(input().touches[0].deltaPosition, glm::vec2(0.0f));
    // The ended touch stays in the list for the rest of this frame, so the game can see it, and
    // goes at the start of the next.
    Send(Finger(SDL_FINGERUP, 77, 0.75f, 0.5f));
    EXPECT_EQ(input().touches[0].phase, TouchPhase::Ended);
    NextFrame();
    EXPECT_TRUE(input().touches.empty());
}

TEST_F(SdlInputTest, AQuickTapIsSeenBeginningBeforeItEnds) {
    NextFrame();
    Send(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    // Both events fall in one frame. The end is held back until the next frame, otherwise code
    // that reads the input once a frame would miss the beginning.
    Send(Finger(SDL_FINGERUP, 5, 0.1f, 0.1f));
    ASSERT_EQ(input().touches.size(), 1u);
    EXPECT_EQ(input().touches[0].phase, TouchPhase::Began);
    NextFrame();
    ASSERT_EQ(input().touches.size(), 1u);
    EXPECT_EQ(input().touches[0].phase, TouchPhase::Ended);
    NextFrame();
    EXPECT_TRUE(input().touches.empty());
}

TEST_F(SdlInputTest, FingerIdsAreSmallAndReusedAndUnknownFingersIgnored) {
    NextFrame();
    Send(Finger(SDL_FINGERDOWN, 1000, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERDOWN, 2000, 0.2f, 0.2f));
    NextFrame();
    // Finger 1000 had id 0. Once its ended touch is dropped, finger 2000 moves up to index 0 but
    // keeps id 1, so the place in the list says nothing about the id.
    Send(Finger(SDL_FINGERUP, 1000, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERMOTION, 3000, 0.3f, 0.3f));  // never came down
    NextFrame();
    Send(Finger(SDL_FINGERDOWN, 4000, 0.4f, 0.4f));
    ASSERT_EQ(input().touches.size(), 2u);
    EXPECT_EQ(input().touches[0].fingerId, 1);
    EXPECT_EQ(input().touches[1].fingerId, 0);  // the freed id comes back
    EXPECT_EQ(input().touches[1].phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, WindowResizeChangesTheScreenSizeAndThePointerOrigin) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 800;
    e.window.data2 = 600;
    Send(e);
    EXPECT_EQ(engine.screenWidth(), 800);
    EXPECT_EQ(engine.screenHeight(), 600);
    NextFrame();
    Send(MouseMotion(10, 0));
    EXPECT_EQ(input().mousePosition, glm::vec2(10.0f, 599.0f));
    Send(Finger(SDL_FINGERDOWN, 1, 1.0f, 1.0f));
    // The bottom right corner, 1.0 in both fractions, becomes the last column, 799, and y 0, so a
    // touch on the edge stays inside the screen.
    EXPECT_EQ(input().touches[0].position, glm::vec2(799.0f, 0.0f));
}

}  // namespace
