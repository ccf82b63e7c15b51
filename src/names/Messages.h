// Every named message of the game, grouped by the object that receives it. A component
// registers its handlers with ON_NAMED_MESSAGE(messages::<receiver>, Class, Method), which
// does not compile unless the name is here and spells the method's name; senders use the
// same constants. Names keep the game's own spellings: the turret sends a projectile
// "SetTA" and the shop sends a card "SetTa", two different messages.
//
// The constants are character arrays, so they pass where a message name is taken (a
// `const char*`) and where a text is compared (a `std::string_view`).
#pragma once
#include <array>
#include <string_view>

namespace messages {

// An enemy (EnemyBase and its kinds): hurt, tinted, slowed, scaled for its level, and
// the berserker's attack boost and its end.
namespace enemy {
inline constexpr char TakeDamage[] = "TakeDamage";
inline constexpr char SetColor[] = "SetColor";
inline constexpr char SpeedAlter[] = "SpeedAlter";
inline constexpr char RestoreSpeed[] = "RestoreSpeed";
inline constexpr char SetProperty[] = "SetProperty";
inline constexpr char HurtText[] = "HurtText";
inline constexpr char AttAlter[] = "AttAlter";
inline constexpr char RestoreAtt[] = "RestoreAtt";
}  // namespace enemy

// An enemy's look, told which pose it shows. Sent to an enemy that may have no look.
namespace enemy_look {
inline constexpr char LookShown[] = "LookShown";
}  // namespace enemy_look

// The projectile an enemy fires: its target, its damage, its end.
namespace enemy_projectile {
inline constexpr char SetTarget[] = "SetTarget";
inline constexpr char SetHarm[] = "SetHarm";
inline constexpr char DisBull[] = "DisBull";
}  // namespace enemy_projectile

// The damage number over an object, and the coin or energy pickup of a kill.
namespace damage_number {
inline constexpr char HurtText[] = "HurtText";
}  // namespace damage_number
namespace pickup {
inline constexpr char MoveCoin[] = "MoveCoin";
}  // namespace pickup

// The castle, hurt by enemies.
namespace castle {
inline constexpr char TakeDamage[] = "TakeDamage";
}  // namespace castle

// A turret: its id, its upgrade, its sale.
namespace turret {
inline constexpr char SetName[] = "SetName";
inline constexpr char Upgrades[] = "Upgrades";
inline constexpr char Sell[] = "Sell";
}  // namespace turret

// A turret's projectile (and its look): the enemy aimed at, then the turret that fired
// ("SetTA", capital A); the lifetime limit and the delayed end.
namespace projectile {
inline constexpr char SetTarget[] = "SetTarget";
inline constexpr char SetTA[] = "SetTA";
inline constexpr char CeilingTime2[] = "CeilingTime2";
inline constexpr char DisBull[] = "DisBull";
}  // namespace projectile

// A turret card in the shop bar: the turret it stands for ("SetTa", small a), and the
// swap of two cards' places.
namespace card {
inline constexpr char SetTa[] = "SetTa";
inline constexpr char Swopfalse[] = "Swopfalse";
inline constexpr char Swoptrue[] = "Swoptrue";
}  // namespace card

// Sound: a one-shot copy told its clip, the sound toggle, the music player.
namespace sound {
inline constexpr char OnPlay[] = "OnPlay";
inline constexpr char SoundOnOff[] = "SoundOnOff";
inline constexpr char PlayMusic[] = "PlayMusic";
}  // namespace sound

// The interface manager's buttons, and a message line shown again while it shows.
namespace ui {
inline constexpr char OverBtn[] = "OverBtn";
inline constexpr char AdMagicBtn[] = "AdMagicBtn";
}  // namespace ui
namespace notice {
inline constexpr char MessageShown[] = "MessageShown";
}  // namespace notice

// The spell tip line, and the boss banner that hides itself.
namespace spell_tips {
inline constexpr char ShowMagicTips[] = "ShowMagicTips";
inline constexpr char Close[] = "Close";
}  // namespace spell_tips
namespace boss_banner {
inline constexpr char Close[] = "Close";
}  // namespace boss_banner

// The tutorial: its end, the aimed-spell hint, a guidance step closing itself.
namespace tutorial {
inline constexpr char Finish[] = "Finish";
inline constexpr char ShowNewMofa[] = "ShowNewMofa";
inline constexpr char Close[] = "Close";
}  // namespace tutorial

// The battle's win panel, the spawner's twentieth kind, the loading screen's waits.
namespace game_win {
inline constexpr char Btn[] = "Btn";
inline constexpr char Call[] = "Call";
}  // namespace game_win
namespace spawner {
inline constexpr char CreateEmemy20[] = "CreateEmemy20";
}  // namespace spawner
namespace loading {
inline constexpr char Loda[] = "Loda";
inline constexpr char LodaGreenHands[] = "LodaGreenHands";
}  // namespace loading

// The advertising bridges: the objects "IosData" and "UIData" (the host application
// calls them back by these names too) and the interstitial button.
namespace ios_data {
inline constexpr char Call[] = "Call";
inline constexpr char IsOneTrue[] = "IsOneTrue";
inline constexpr char ShowVideo[] = "ShowVideo";
inline constexpr char ShowInsAD[] = "ShowInsAD";
inline constexpr char ShowFullVideo[] = "ShowFullVideo";
}  // namespace ios_data
namespace ui_data {
inline constexpr char ShowAd[] = "ShowAd";
inline constexpr char ShowAdXX[] = "ShowAdXX";
inline constexpr char ShowAdZS[] = "ShowAdZS";
inline constexpr char ZorvaStar[] = "ZorvaStar";
inline constexpr char QuitGame[] = "QuitGame";
inline constexpr char SwitchPay[] = "SwitchPay";
}  // namespace ui_data
namespace ad_button {
inline constexpr char BtnShowInsAd[] = "BtnShowInsAd";
}  // namespace ad_button

// The requests the bridges make of the host application (not messages to objects).
namespace host {
inline constexpr char ShowVideo[] = "ShowVideo";
inline constexpr char ShowInsAD[] = "ShowInsAD";
inline constexpr char TableScreenAd[] = "TableScreenAd";
inline constexpr char MirtStar[] = "MirtStar";
inline constexpr char QuitGame[] = "QuitGame";
}  // namespace host

// Every name a component may register a handler under (each receiver's names above; a
// name two receivers share appears once).
inline constexpr std::array<std::string_view, 47> kHandled = {
    enemy::TakeDamage,      enemy::SetColor,        enemy::SpeedAlter,     enemy::RestoreSpeed,
    enemy::SetProperty,     enemy::HurtText,        enemy::AttAlter,       enemy::RestoreAtt,
    enemy_look::LookShown,  enemy_projectile::SetHarm, pickup::MoveCoin,   turret::SetName,
    turret::Upgrades,       turret::Sell,           projectile::SetTarget, projectile::SetTA,
    projectile::CeilingTime2, projectile::DisBull,  card::SetTa,           card::Swopfalse,
    card::Swoptrue,         sound::OnPlay,          sound::SoundOnOff,     sound::PlayMusic,
    ui::OverBtn,            ui::AdMagicBtn,         notice::MessageShown,  spell_tips::ShowMagicTips,
    spell_tips::Close,      tutorial::Finish,       tutorial::ShowNewMofa, game_win::Btn,
    game_win::Call,         spawner::CreateEmemy20, loading::Loda,         loading::LodaGreenHands,
    ios_data::IsOneTrue,    ios_data::ShowVideo,    ios_data::ShowInsAD,   ios_data::ShowFullVideo,
    ui_data::ShowAd,        ui_data::ShowAdXX,      ui_data::ShowAdZS,     ui_data::ZorvaStar,
    ui_data::QuitGame,      ui_data::SwitchPay,     ad_button::BtnShowInsAd,
};

// Whether `name` is one a handler may be registered under.
constexpr bool IsHandled(std::string_view name) {
    for (std::string_view handled : kHandled)
        if (handled == name) return true;
    return false;
}

}  // namespace messages
