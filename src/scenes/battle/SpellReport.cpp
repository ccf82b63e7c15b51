/*
 * Turns the state of the four spell singletons and the turrets' damage factor into JSON text for
 * the engine's report. AddSpellReport registers two functions rather than their results, and each
 * looks up its instances when called, so a call reflects what is present at that moment. Entry
 * builds one spell's object from the fields the spells share plus optional extras.
 */
#include "scenes/battle/SpellReport.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameManager.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "spells/Magic1.h"
#include "spells/Magic2.h"
#include "spells/Magic3.h"
#include "spells/Magic4.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Seconds to the hundredth: a countdown read from a report needs no more.
std::string Seconds(float value) { return JsonNumber(std::round(static_cast<double>(value) * 100.0) / 100.0); }

// m_CD_Left is read only while CD_Trigger is set, so a ready spell reports 0 whatever that field
// still holds.
Fields SpellFields(const SpellButton& spell) {
    return {
        {"level", JsonNumber(spell.Level())},
        {"cooling", spell.CD_Trigger ? "true" : "false"},
        {"cooldown_left", Seconds(spell.CD_Trigger ? spell.m_CD_Left : 0.0f)},
        {"cost", JsonNumber(spell.Expend)},
    };
}

std::string Entry(const SpellButton* spell, Fields extra = {}) {
    if (!spell) return "null";
    Fields fields = SpellFields(*spell);
    fields.insert(fields.end(), extra.begin(), extra.end());
    return JsonObject(fields);
}

std::string Spells() {
    Magic1* boost = Magic1::_Instance.get();
    Magic2* heal = Magic2::_Instance.get();
    Magic3* meteor = Magic3::_Instance.get();
    Magic4* frost = Magic4::_Instance.get();
    // The whole field is null only when all four are missing; otherwise Entry writes null for an
    // absent one.
    if (!boost && !heal && !meteor && !frost) return "null";
    return JsonObject({
        {"Magic1", Entry(boost, boost ? Fields{{"Multiplying", JsonNumber(boost->Multiplying)}} : Fields{})},
        {"Magic2", Entry(heal)},
        {"Magic3", Entry(meteor)},
        {"Magic4", Entry(frost)},
    });
}

std::string DamageMultiplier() {
    GameManager* bootstrap = GameManager::_Instance.get();
    return bootstrap ? JsonNumber(bootstrap->DamageMultipler) : "null";
}

}  // namespace

void AddSpellReport(Engine& engine) {
    engine.AddReportField("spells", Spells);
    engine.AddReportField("damage_multiplier", DamageMultiplier);
}
