// The tutorial's steps: the intro pages and their "next" button, the highlight steps
// with the controls they point at, and the steps that run once per installation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidance_scene.h"
#include "progress/PrefKeys.h"
#include "tutorial/Novice.h"

namespace {

// Wires a Novice by hand to four pages, a "next" button and the real highlight mask, so that each
// step can be called without loading the tutorial scene.
class NoviceTest : public ::testing::Test {
protected:
    GuidanceScene scene;
    Novice* novice = nullptr;
    std::vector<GameObject*> pages;
    GameObject* next = nullptr;
    int clicks = 0;

    NoviceTest() {
        novice = &GameObject::Create("Novice").AddComponent<Novice>();
        novice->Mask = scene.mask;
        for (int i = 0; i < 4; ++i) {
            GameObject& page =
                scene.AddImage("Page" + std::to_string(i), scene.hintCanvas, {0.5f, 0.5f}, {0, 60}, {500, 260});
            // The first page alone starts visible, which is the state that the first "next" press
            // turns from.
            page.SetActive(i == 0);
            pages.push_back(&page);
            novice->NoviceImage.emplace_back(&page);
        }
        next = &scene.AddButton("Next", {0.5f, 0.5f}, {0, -150}, {200, 60}, clicks, scene.hintCanvas).gameObject();
        // The button has two listeners, the click counter from AddButton and this one, which turns
        // the page through the same method the tests rely on.
        next->GetComponent<Button>()->onClick.AddListener([this] { novice->NoviceBth(); });
        novice->Btn = next;
        // Ta is a child of the last page, so it can be seen and pressed only while that page is
        // active.
        novice->Ta = &scene.AddButton("ShowMe", {0.5f, 0.5f}, {150, 0}, {120, 50}, clicks, pages[3]);
    }

    GameObject& Hint(const std::string& name) {
        GameObject& hint = scene.AddImage(name, scene.hintCanvas, {0.5f, 0.5f}, {0, 0}, {300, 100});
        // A hint starts hidden, so finding it active later proves that the step under test showed
        // it.
        hint.SetActive(false);
        return hint;
    }
    Image* Highlighted() const { return scene.hole->Target.get(); }
};

TEST_F(NoviceTest, ThreeNextPressesTurnThePagesAndHighlightTa) {
    // The loop variable is at once the number of presses so far, the expected Nun and the index of
    // the one visible page. The mask must stay off until the third press.
    for (int shown = 1; shown <= 3; ++shown) {
        scene.ClickAt(scene.CentreOf(*next));
        EXPECT_EQ(novice->Nun, shown);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pages[i]->activeSelf(), i == shown) << "page " << i;
        EXPECT_EQ(scene.mask->activeSelf(), shown == 3);
    }
    // With the button gone, no fourth click can ask for a page beyond the last one.
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(Highlighted(), novice->Ta.get());
    EXPECT_EQ(scene.filter->_targetImage.get(), novice->Ta.get());
    EXPECT_TRUE(pages[3]->activeSelf()) << "the last page stays: it is the hint for Ta";
}

// The cell place holds its slot, the slot the card, the card its button.
TEST_F(NoviceTest, TheFirstTurretStepHighlightsTheButtonOfTheCardOnTheCell) {
    // The step is given just the cell and has to walk down cell, slot, card to reach the badge, so
    // the nesting built here matters.
    GameObject& cell = scene.AddImage("Cell0", nullptr, {0, 0}, {10, 10}, {60, 60});
    GameObject& slot = scene.AddImage("Slot", &cell, {0.5f, 0.5f}, {0, 0}, {60, 60});
    GameObject& card = scene.AddImage("1", &slot, {0.5f, 0.5f}, {0, 0}, {60, 60});
    Image& badge = scene.AddButton("Btn", {1, 1}, {-2, -2}, {26, 26}, clicks, &card);
    novice->TaImage1 = &cell;
    novice->FirstTaBtnBtn = pages[3];

    novice->FirstTaBtn();
    EXPECT_TRUE(scene.mask->activeSelf());
    EXPECT_EQ(Highlighted(), &badge);
    EXPECT_FALSE(pages[3]->activeSelf());

    // The mask is switched off first so that the call below has to turn it on to be noticed.
    // Moving the card to the root leaves the slot empty while cell and slot stay in place.
    scene.mask->SetActive(false);
    card.transform().SetParent(nullptr);
    novice->FirstTaBtn();
    EXPECT_FALSE(scene.mask->activeSelf()) << "no card on the cell: no mask that would swallow every press";
}

TEST_F(NoviceTest, TheOnceOnlyStepsRunOnce) {
    GameObject& spellHint = Hint("Xinshoumf");
    novice->Xinshoumf = &spellHint;
    novice->MoFa1 = &scene.AddButton("Magic1", {1, 0}, {-20, 20}, {96, 96}, clicks);
    // Pairs a step with the preference that remembers it and the object it makes visible. Both
    // rows share one Novice and one store, so each key is checked to be 0 before its step runs.
    struct Case {
        const char* step;
        prefs::IntKey key;
        void (Novice::*run)();
        GameObject* shown;
    };
    const Case cases[] = {
        {"FirstClose", prefs::Fisrcl, &Novice::FirstClose, &spellHint},
        {"FirstCloseBtn", prefs::FirstCloseBtnint, &Novice::FirstCloseBtn, scene.mask},
    };
    Novice& steps = *novice;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(c.key.Get(), 0);
        (steps.*c.run)();
        EXPECT_TRUE(c.shown->activeSelf());
        EXPECT_EQ(c.key.Get(), 1);
        // Hiding the object again is what makes the second call testable: if the step ran twice,
        // the object would come back.
        c.shown->SetActive(false);
        (steps.*c.run)();
        EXPECT_FALSE(c.shown->activeSelf()) << "a second time does nothing";
    }
}

TEST_F(NoviceTest, TheFirstBoostSchedulesOneAimedSpellHintAndALaterLaunchNone) {
    GameObject& hint = Hint("FirstNewMoFa");
    novice->FirstNewMoFa = &hint;
    // The first call is at 0 s and the second at 4 s. The checks fall at 7.9 s and 8.1 s, so the
    // hint must keep the first call's time and not be put off by the second.
    novice->FirstMoFa();
    scene.Seconds(4.0f);
    novice->FirstMoFa();
    scene.Seconds(3.9f);
    EXPECT_FALSE(hint.activeSelf());
    scene.Seconds(0.2f);
    EXPECT_TRUE(hint.activeSelf()) << "8 s after the first call";
    hint.SetActive(false);
    // A hint scheduled by the second call would appear at 12 s, and this wait runs to 14.1 s.
    scene.Seconds(6.0f);
    EXPECT_FALSE(hint.activeSelf()) << "the second call scheduled nothing";
    EXPECT_EQ(prefs::FirstMoFa.Get(), 1);

    // The next tutorial scene on the same store.
    Destroy(&novice->gameObject());
    // The frame lets the destruction take effect before another Novice is created. The preference
    // stays in the store and is all that links the two.
    scene.Frame();
    Novice& later = GameObject::Create("Novice").AddComponent<Novice>();
    later.FirstNewMoFa = &hint;
    later.FirstMoFa();
    // Nine seconds is longer than the 8 s delay, so a hint scheduled by the later Novice would
    // have appeared.
    scene.Seconds(9.0f);
    EXPECT_FALSE(hint.activeSelf());
}

}  // namespace
