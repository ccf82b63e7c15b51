#include "autoplay/AutoPlayer.h"

#include <iterator>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace autoplay {

namespace {

// Seconds between two looks at the screen once a move is over: a player's reaction.
constexpr double kThinkSeconds = 0.25;
// Frames a move goes on after its last command, so that a click's release and the
// interface's answer to it are in before the next look.
constexpr int kSettleFrames = 2;
// A game-over clock unchanged this long has stopped.
constexpr double kStoppedClockSeconds = 2.0;
// Game time that has not moved this long, with no panel to blame, has stopped for good.
constexpr double kStandstillSeconds = 10.0;

}  // namespace

// A move being played: its script, fed to a player of its own from the move's start.
struct AutoPlayer::Playing {
    ScenarioScript script;
    ScriptPlayer player{script};
    double start = 0.0;
    double lastCommand = 0.0;
    int settled = 0;

    Playing(const Move& move, double now)
        : script(ScenarioScript::Parse(move.script, "autoplay: " + move.what)), start(now) {
        if (!script.commands().empty()) lastCommand = script.commands().back().time;
    }
};

AutoPlayer::AutoPlayer(const AutoPlayOptions& options)
    : options_(options), shopper_(options.seed), log_(options.log) {}

AutoPlayer::~AutoPlayer() = default;

bool AutoPlayer::Play(Engine& engine, double seconds, std::string& error) {
    log_.Watch(engine, shopper_.spending(), caster_.casts());
    if (playing_) return Continue(engine, seconds, error);
    if (seconds + 1e-9 < nextThink_) return true;
    nextThink_ = seconds + kThinkSeconds;
    Sight sight = Look(engine);
    if (StandsStill(engine, sight, seconds)) return true;
    std::optional<Move> move = Decide(sight, seconds);
    if (!move) return true;
    playing_ = std::make_unique<Playing>(*move, seconds);
    return Continue(engine, seconds, error);
}

bool AutoPlayer::Continue(Engine& engine, double seconds, std::string& error) {
    double since = seconds - playing_->start;
    if (!playing_->player.Play(engine, since, error)) return false;
    if (since + 1e-9 >= playing_->lastCommand && ++playing_->settled > kSettleFrames) {
        playing_.reset();
        nextThink_ = seconds + kThinkSeconds;
    }
    return true;
}

// No panel stops the game's time, yet it does not move: nothing the player can press
// starts it again, so the run ends with an error rather than standing still to its end.
bool AutoPlayer::StandsStill(Engine& engine, const Sight& sight, double seconds) {
    double gameTime = engine.clock().time;
    if (gameTime != lastGameTime_ || sight.winShown || sight.scene != "Game") {
        lastGameTime_ = gameTime;
        movedAt_ = seconds;
        return false;
    }
    if (seconds - movedAt_ < kStandstillSeconds) return false;
    engine.log().Write(LogLevel::Error, "autoplay: the battle at level " + std::to_string(sight.level.value_or(0)) +
                                            " stands still (time scale 0) with no panel open; the run ends");
    stoodStill_ = true;
    return true;
}

bool AutoPlayer::Done() const {
    if (stoodStill_) return true;
    return options_.untilLevel && log_.highestHeld() && *log_.highestHeld() >= *options_.untilLevel;
}

std::optional<Move> AutoPlayer::Decide(const Sight& sight, double seconds) {
    if (sight.overShown) return WaitForRestart(sight, seconds);
    overClock_.reset();
    // The tutorial is played step by step until its way into the game shows.
    if (sight.scene == "GreenHand" && sight.tutorialStartShown) return Click(paths::kTutorialStart, "start the game");
    if (sight.scene == "GreenHand") return PlayTutorial(sight);
    if (sight.scene != "Game") return std::nullopt;
    // Also after the castle fell: the win panel stops the game's time, and with it the
    // way to the game-over panel.
    if (sight.winShown)
        return sight.winVideoTicked ? Click(paths::kWinTick, "untick the video") : Click(paths::kWinClaim, "claim the reward");
    if (sight.castleHp <= 0.0) return std::nullopt;
    if (sight.messageShown) return Click(paths::kMessage, "close the message");
    if (!sight.AnyPanelShown())
        if (std::optional<Move> cast = caster_.Next(sight)) return cast;
    return shopper_.Next(sight);
}

namespace {

// How a tutorial step is on offer: its page shows (the mask may be up), its hint card's
// button shows with the mask down, or the mask is up over the step's battle control.
enum class Offer { Page, Hint, Highlight };

struct TutorialStep {
    std::string path;
    Offer offer;
};

// The intro's last page, and the kind of the tutorial's first card.
constexpr int kLastIntroPage = 3;
constexpr int kFirstCardKind = 1;

const std::vector<TutorialStep>& TutorialSteps() {
    namespace tutorial = widgets::tutorial;
    static const std::vector<TutorialStep> steps = {
        {std::string(tutorial::kNextPath), Offer::Page},
        {std::string(tutorial::kNextPath), Offer::Page},
        {std::string(tutorial::kNextPath), Offer::Page},
        {tutorial::ShowMePath(kLastIntroPage), Offer::Page},
        {paths::CardBadge(0, kFirstCardKind), Offer::Highlight},
        {std::string(widgets::reinforce::kHintButtonPath), Offer::Hint},
        {std::string(widgets::reinforce::kClosePath), Offer::Highlight},
        {std::string(tutorial::kCloseHintButtonPath), Offer::Hint},
        {std::string(tutorial::kSpellHintButtonPath), Offer::Hint},
        {paths::Spell(0), Offer::Highlight},
        {std::string(tutorial::kAimedSpellHintButtonPath), Offer::Hint},
        {paths::Spell(3), Offer::Highlight},
    };
    return steps;
}
// The frost's last step is an aim; where no enemy shows, at the castle's gate.
constexpr size_t kFrostStep = 11;
constexpr glm::vec2 kBeforeTheCastle{600.0f, 380.0f};

bool ShownNow(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    return object && object->activeInHierarchy();
}

bool Offered(const TutorialStep& step) {
    bool mask = ShownNow(widgets::tutorial::kMaskPath);
    if (step.offer == Offer::Highlight) return mask;
    return ShownNow(step.path) && (step.offer == Offer::Page || !mask);
}

glm::vec2 FrostAim(const Sight& sight) {
    for (const EnemySight& enemy : sight.enemies)
        if (enemy.onScreen) return enemy.screen;
    return kBeforeTheCastle;
}

}  // namespace

std::optional<Move> AutoPlayer::PlayTutorial(const Sight& sight) {
    const std::vector<TutorialStep>& steps = TutorialSteps();
    if (tutorialSteps_ >= steps.size()) return std::nullopt;
    const TutorialStep& step = steps[tutorialSteps_];
    if (!Offered(step)) return std::nullopt;
    ++tutorialSteps_;
    if (tutorialSteps_ - 1 == kFrostStep) return Aim(step.path, FrostAim(sight), "tutorial: the frost");
    return Click(step.path, "tutorial: " + step.path);
}

std::optional<Move> AutoPlayer::WaitForRestart(const Sight& sight, double seconds) {
    if (overClock_ != sight.overClock) {
        overClock_ = sight.overClock;
        overClockSince_ = seconds;
    }
    if (seconds - overClockSince_ < kStoppedClockSeconds) return std::nullopt;
    overClock_.reset();
    return Click(paths::kRestart, "restart: the countdown stands still");
}

}  // namespace autoplay
