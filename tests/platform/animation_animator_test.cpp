// The animator: state changes by bool parameters, fall-back to the default state,
// normalised time, playback speed, time scale 0, unknown parameters, the name hash of
// the playing state and the limits of a controller.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/animation/Animator.h"

namespace {

// Drives an animator in frames of 0.1 s and checks which state plays and how far it has got.
// SetBool only records a request, which the next frame evaluates; that frame enters the new state
// at time 0, and the frames after it add to the time. Expected times are therefore the frames
// after the switch, times 0.1 s and the speed, divided by the clip's length. The helpers supply a
// controller with four states and an object that plays it, and each test builds its Engine before
// using them.
constexpr float kDt = 0.1f;

// One frame at normal speed is 0.2 of Walk, 0.1 of Idle, 0.125 of Attack1 and 0.05 of Die.
// Changing a length here changes the normalised times expected in the tests that use this
// controller.
std::shared_ptr<const AnimatorController> EnemyController() {
    return AnimatorController::Make({{"Walk", 0.5f, true}, {"Idle", 1.0f, true}, {"Attack1", 0.8f, false}, {"Die", 2.0f, false}},
                                    "Idle");
}

Animator& MakeAnimator() {
    GameObject& enemy = GameObject::Create("enemy");
    auto& animator = enemy.AddComponent<Animator>();
    animator.SetController(EnemyController());
    return animator;
}

void RunFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(kDt);
}

TEST(Animator, BoolsSwitchStatesAndClearingTheCurrentOneFallsBackToTheDefault) {
    Engine engine;
    Animator& animator = MakeAnimator();
    EXPECT_EQ(animator.currentClipName(), "Idle");

    animator.SetBool("Walk", true);
    EXPECT_EQ(animator.currentClipName(), "Idle") << "changes at the next evaluation";
    RunFrames(engine, 1);
    EXPECT_EQ(animator.currentClipName(), "Walk");
    // The frame that switches does not also advance the new state, so one more frame would be
    // needed to reach 0.2.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);

    // The enemy's way of switching: clear the playing clip's bool, set the new one.
    animator.SetBool("Walk", false);
    animator.SetBool("Attack1", true);
    RunFrames(engine, 1);
    EXPECT_EQ(animator.currentClipName(), "Attack1");
    // Four frames are 0.4 s of a 0.8 s clip, hence 0.5. The ten frames after them would bring it
    // to 1.4 / 0.8 = 1.75 if the clip did not stop at its end.
    RunFrames(engine, 4);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
    RunFrames(engine, 10);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.0f) << "a clip that does not loop stops at 1";

    animator.SetBool("Attack1", false);
    RunFrames(engine, 1);
    EXPECT_EQ(animator.currentClipName(), "Idle");
    EXPECT_FALSE(animator.GetBool("Attack1"));
}

TEST(Animator, RequestingThePlayingStateAgainDoesNotRestartIt) {
    Engine engine;
    Animator& animator = MakeAnimator();
    animator.SetBool("Walk", true);
    RunFrames(engine, 1);
    // The clear and the set both fall between two evaluations, so no frame finds the bool cleared
    // and the state is not left. Six frames of 0.1 s over a 0.5 s clip give 1.2; a restart in each
    // frame would leave 0.
    for (int i = 0; i < 6; ++i) {  // as an enemy does every frame while walking
        animator.SetBool("Walk", false);
        animator.SetBool("Walk", true);
        RunFrames(engine, 1);
    }
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.2f, 1e-5f) << "looping clips grow past 1";
}

TEST(Animator, SpeedScalesPlaybackAndTimeScaleZeroHoldsIt) {
    Engine engine;
    Animator& animator = MakeAnimator();
    animator.SetBool("Die", true);
    // This frame only enters Die at 0, so the doubled speed applies to all of the time counted
    // below.
    RunFrames(engine, 1);
    animator.SetSpeed(2.0f);
    RunFrames(engine, 3);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-5f);  // 0.6 s of a 2 s clip

    Time::SetTimeScale(0.0f);
    RunFrames(engine, 5);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-5f);
    Time::SetTimeScale(1.0f);
    // One frame at speed 2 adds 0.2 s, or 0.1 of the clip: the five frames held at scale 0 are not
    // made up afterwards.
    RunFrames(engine, 1);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-5f);
}

TEST(Animator, UnknownParameterIsAWarningAndChangesNothing) {
    Engine engine;
    engine.log().SetEcho(false);
    Animator& animator = MakeAnimator();
    animator.SetBool("Walk", true);
    RunFrames(engine, 2);
    // The second frame has moved Walk to 0.2, so a restart would be visible. No frame runs before
    // the time is read again, which leaves SetBool as the only thing that could have changed it.
    float before = animator.GetCurrentAnimatorStateInfo().normalizedTime;

    animator.SetBool("Run", true);
    EXPECT_FALSE(animator.GetBool("Run"));
    ASSERT_FALSE(engine.log().lines().empty());
    EXPECT_EQ(engine.log().lines().back().level, LogLevel::Warning);
    EXPECT_NE(engine.log().lines().back().text.find("\"Run\""), std::string::npos);
    EXPECT_EQ(animator.currentClipName(), "Walk");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, before);
}

TEST(Animator, ThePlayingStateIsToldByItsNameHashWhateverTheController) {
    Engine engine;
    Animator& animator = MakeAnimator();
    auto hash = [&] { return animator.GetCurrentAnimatorStateInfo().shortNameHash; };
    EXPECT_EQ(hash(), Animator::StringToHash("Idle"));
    animator.SetBool("Attack1", true);
    RunFrames(engine, 1);
    EXPECT_EQ(hash(), Animator::StringToHash("Attack1"));
    // Play changes the state at once, without the frame that a bool needs.
    animator.Play("Die");
    EXPECT_EQ(hash(), Animator::StringToHash("Die"));

    // The same names at other places, and another default state.
    animator.SetController(AnimatorController::Make({{"Die", 1.0f, false}, {"Attack1", 1.0f, false}}, "Attack1"));
    // Attack1 and Die stood third and fourth in the first controller and stand second and first
    // here, so a hash that depended on position would differ. Setting a controller also enters its
    // default state without a frame.
    EXPECT_EQ(hash(), Animator::StringToHash("Attack1"));
    animator.SetBool("Die", true);
    RunFrames(engine, 1);
    EXPECT_EQ(hash(), Animator::StringToHash("Die"));
    EXPECT_EQ(animator.currentClipName(), "Die");

    animator.SetController(nullptr);
    EXPECT_EQ(hash(), 0);
    EXPECT_EQ(animator.currentClipName(), "");
}

// The bools of all states share one word: each keeps its own value, up to the last state.
TEST(Animator, EveryStateOfTheLargestControllerKeepsItsOwnBool) {
    Engine engine;
    std::vector<AnimatorState> states;
    for (size_t i = 0; i < AnimatorController::kMostStates; ++i) states.push_back({"S" + std::to_string(i), 1.0f, true});
    Animator& animator = MakeAnimator();
    animator.SetController(AnimatorController::Make(states, "S0"));
    // The names sit on both sides of the 32-bit boundary and at the last place, where a shift done
    // in too narrow a type would make two states share a bit. S32 is cleared again to show that
    // its neighbours S31 and S33 are untouched.
    for (const char* name : {"S1", "S31", "S32", "S63"}) animator.SetBool(name, true);
    animator.SetBool("S32", false);
    RunFrames(engine, 1);
    EXPECT_EQ(animator.currentClipName(), "S63") << "the latest set";
    for (const auto& [name, set] : std::vector<std::pair<const char*, bool>>{
             {"S0", false}, {"S1", true}, {"S2", false}, {"S31", true}, {"S32", false}, {"S33", false}, {"S63", true}})
        EXPECT_EQ(animator.GetBool(name), set) << name;
    // S1 and S31 are still set at this point, yet the default S0 plays: clearing the playing
    // state's bool does not fall back to another state whose bool is set.
    animator.SetBool("S63", false);
    RunFrames(engine, 1);
    EXPECT_EQ(animator.currentClipName(), "S0") << "its bool cleared, the state gives way to the default";

    states.push_back({"S64", 1.0f, true});
    EXPECT_THROW(AnimatorController::Make(states, "S0"), std::invalid_argument) << "one state too many";
}

TEST(Animator, DifferentStatesWithOneNameHashAreRefused) {
    // Confirms first that the two names really collide; otherwise the refusal checked next could
    // have some other cause.
    ASSERT_EQ(AnimatorController::NameHash("costarring"), AnimatorController::NameHash("liquid"));
    EXPECT_THROW(AnimatorController::Make({{"costarring", 1.0f, false}, {"liquid", 1.0f, false}}, ""),
                 std::invalid_argument);
    const auto twice = AnimatorController::Make({{"Idle", 1.0f, true}, {"Idle", 2.0f, false}}, "Idle");
    EXPECT_EQ(twice->Find("Idle"), 0) << "a name given twice is still allowed: the first one counts";
}

}  // namespace

// Only animators that are active and enabled advance, whichever way they stopped or came
// back (object hidden, component disabled, a parent hidden, created hidden), and those
// destroyed leave the others playing on.
TEST(Animator, OnlyActiveEnabledAnimatorsAdvanceAndRemovedOnesLeaveTheRestPlaying) {
    Engine engine;
    std::vector<Animator*> animators;
    for (int i = 0; i < 6; ++i) {
        animators.push_back(&MakeAnimator());
        animators.back()->SetBool("Walk", true);
    }
    GameObject& holder = GameObject::Create("holder");
    animators[2]->transform().SetParent(&holder.transform());
    GameObject& bornHidden = GameObject::Create("hidden");
    bornHidden.SetActive(false);
    Animator& late = bornHidden.AddComponent<Animator>();
    late.SetController(EnemyController());
    RunFrames(engine, 1);  // all five playing now walk from 0

    // Stops three animators in three ways, by their own object, by the component and by the
    // parent, while each stands at 0 in Walk.
    animators[0]->gameObject().SetActive(false);
    animators[1]->SetEnabled(false);
    holder.SetActive(false);
    // The vector holds plain pointers that do not notice a destroyed object, so entry 3 must not
    // be read from here on, nor entry 4 once it is destroyed below.
    Destroy(&animators[3]->gameObject());
    RunFrames(engine, 2);
    auto time = [](const Animator& a) { return a.GetCurrentAnimatorStateInfo().normalizedTime; };
    EXPECT_FLOAT_EQ(time(*animators[0]), 0.0f) << "hidden object";
    EXPECT_FLOAT_EQ(time(*animators[1]), 0.0f) << "disabled";
    EXPECT_FLOAT_EQ(time(*animators[2]), 0.0f) << "hidden parent";
    EXPECT_NEAR(time(*animators[4]), 0.4f, 1e-5f);
    EXPECT_NEAR(time(*animators[5]), 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(time(late), 0.0f) << "created hidden";

    animators[0]->gameObject().SetActive(true);
    animators[1]->SetEnabled(true);
    holder.SetActive(true);
    bornHidden.SetActive(true);
    Destroy(&animators[4]->gameObject());
    RunFrames(engine, 1);
    // The stopped animators resume from the 0 they held: one frame gives 0.1 / 0.5 = 0.2. Making
    // up the missed frames would give 0.6, and entering Walk anew would give 0.
    for (int i : {0, 1, 2}) EXPECT_NEAR(time(*animators[i]), 0.2f, 1e-5f) << i;
    EXPECT_NEAR(time(*animators[5]), 0.6f, 1e-5f);
    // This one has been in its default state since its controller was set, so its first active
    // frame already counts and needs no switching frame before it.
    EXPECT_NEAR(time(late), 0.1f, 1e-5f) << "Idle, 1 s";
}
