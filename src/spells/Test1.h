// The prototype spell's button: a fixed 5-second cooldown shown by its overlay (first
// child) and countdown (text in the second child). Press and release go to Test. It
// keeps three cooldown groups, of which only group 0 counts down and is shown.
#pragma once
#include <array>

#include "common/SceneInstance.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Image;
class Text;

class Test1 : public Component {
public:
    static inline SceneInstance<Test1> _Instance;
    static constexpr int kGroups = 3;
    static constexpr float m_CD_0 = 5.0f;
    std::array<float, kGroups> m_CD_Left{};
    std::array<bool, kGroups> CD_Trigger{};
    std::array<Ref<Image>, kGroups> m_Masks;
    std::array<Ref<Text>, kGroups> m_Texts;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Starts the cooldown of group `groupindex` unless it runs; `index` is not used. A
    // group outside 0..2 is ignored.
    void SpellCast(int index, int groupindex);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    void CountDown();
};
