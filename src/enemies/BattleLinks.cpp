#include "enemies/BattleLinks.h"

#include "battle/My.h"
#include "platform/GameObject.h"
#include "sound/Audioman.h"

namespace battle_links {

void HurtCastle(GameObject* castle, float damage) {
    if (!castle) return;
    if (My* my = castle->GetComponent<My>()) my->TakeDamage(damage);
}

void PlaySound(std::string_view name) {
    if (Audioman* audioman = Audioman::Instance()) audioman->OnPlay(name, kSoundDistance);
}

}  // namespace battle_links
