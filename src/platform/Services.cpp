// The static game-facing services (Time, Random, Input, Debug, Resources, scenes,
// store, audio, host), each reading the current engine.
// Each service asked with no engine running is a misuse: loud in Debug builds; in release
// it is logged once and answers with a harmless value (0, false, the default given).
#include <charconv>
#include <cstdio>
#include <type_traits>

#include "platform/Engine.h"

namespace {
std::string NoEngine(const char* service) { return std::string(service) + " used with no engine running"; }

// Runs `use` on the current engine; with none, reports the misuse and gives `fallback`.
// A template per call site, so each service reports once.
template <typename Use, typename Result = std::invoke_result_t<Use, Engine&>>
Result WithEngine(const char* service, Use use, Result fallback = {}) {
    // Result comes from the fallback when one is passed, otherwise from what the lambda returns;
    // then the fallback is an empty value such as 0, false or an empty string. The lambdas here
    // return by value, so callers get copies and not references into the engine.
    Engine* engine = Engine::IfRunning();
    if (!ENGINE_EXPECT(engine, NoEngine, service)) return fallback;
    return use(*engine);
}

template <typename Use>
void DoWithEngine(const char* service, Use use) {
    Engine* engine = Engine::IfRunning();
    if (ENGINE_EXPECT(engine, NoEngine, service)) use(*engine);
}
}  // namespace

// ---- Time ----
float Time::deltaTime() { return WithEngine("Time::deltaTime", [](Engine& e) { return e.clock().deltaTime; }); }
float Time::unscaledDeltaTime() {
    return WithEngine("Time::unscaledDeltaTime", [](Engine& e) { return e.clock().unscaledDeltaTime; });
}
double Time::time() { return WithEngine("Time::time", [](Engine& e) { return e.clock().time; }); }
double Time::unscaledTime() { return WithEngine("Time::unscaledTime", [](Engine& e) { return e.clock().unscaledTime; }); }
// Falls back to 1, normal speed, because 0 would read as stopped time.
float Time::timeScale() { return WithEngine("Time::timeScale", [](Engine& e) { return e.clock().timeScale; }, 1.0f); }
void Time::SetTimeScale(float scale) {
    // A negative scale is held at 0, so -2 stops time and does not run it backwards.
    DoWithEngine("Time::SetTimeScale", [scale](Engine& e) { e.clock().timeScale = scale < 0.0f ? 0.0f : scale; });
}
long Time::frameCount() { return WithEngine("Time::frameCount", [](Engine& e) { return e.clock().frameCount; }); }
float Time::playerSpeed() { return WithEngine("Time::playerSpeed", [](Engine& e) { return e.clock().playerSpeed; }, 1.0f); }
void Time::SetPlayerSpeed(float speed) {
    DoWithEngine("Time::SetPlayerSpeed", [speed](Engine& e) {
        // Zero and negative speeds are ignored and the former speed stays, unlike the time scale,
        // where 0 is accepted.
        if (speed > 0.0f) e.clock().playerSpeed = speed;
    });
}
bool Time::paused() { return WithEngine("Time::paused", [](Engine& e) { return e.clock().paused; }); }
// Sets the clock's flag and holds the audio in one step, so the two agree. The hold is a separate
// call on the audio back end from the one AudioSystem::SetPaused makes.
void Time::SetPaused(bool paused) {
    DoWithEngine("Time::SetPaused", [paused](Engine& e) {
        e.clock().paused = paused;
        e.audio().SetHeld(paused);
    });
}

// ---- Random ----
int Random::Range(int lo, int hi) {
    // The fallback is the low end, which is also what RangeInt gives for an empty range.
    return WithEngine("Random::Range", [=](Engine& e) { return e.random().RangeInt(lo, hi); }, lo);
}
// The argument types choose the overload: Range(0, 1) is the whole-number form and can only give
// 0, while Range(0.0f, 1.0f) gives a real number.
float Random::Range(float lo, float hi) {
    return WithEngine("Random::Range", [=](Engine& e) { return e.random().RangeFloat(lo, hi); }, lo);
}
// Draws from the same generator as both Range forms, so one more call here changes what later
// draws return for the same seed.
float Random::value() { return WithEngine("Random::value", [](Engine& e) { return e.random().RangeFloat(0.0f, 1.0f); }); }
void Random::InitState(uint64_t seed) {
    // Restarts the sequence for all users of the engine's generator, not just for the caller.
    DoWithEngine("Random::InitState", [seed](Engine& e) { e.random().Seed(seed); });
}

// ---- Input ----
namespace {
// The frame's input, for a reader that gives `fallback` with no engine.
template <typename Read, typename Result = std::invoke_result_t<Read, const InputState&>>
Result ReadInput(const char* service, Read read, Result fallback = {}) {
    // Capturing `read` by reference is enough because WithEngine runs the lambda before it
    // returns.
    return WithEngine(service, [&read](Engine& e) { return read(e.input()); }, fallback);
}
// Tested before the engine is asked for, so a button number out of range reads as false and
// reports no misuse even when no engine runs.
bool ValidButton(int b) { return b >= 0 && b < InputState::kMouseButtons; }
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return ReadInput("Input::GetKeyDown", [key](const InputState& in) { return in.keyDown[static_cast<int>(key)]; });
}
bool Input::GetKey(KeyCode key) {
    return ReadInput("Input::GetKey", [key](const InputState& in) { return in.keyHeld[static_cast<int>(key)]; });
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && ReadInput("Input::GetMouseButton", [b](const InputState& in) { return in.mouseHeld[b]; });
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) &&
           ReadInput("Input::GetMouseButtonDown", [b](const InputState& in) { return in.mouseDown[b]; });
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && ReadInput("Input::GetMouseButtonUp", [b](const InputState& in) { return in.mouseUp[b]; });
}
glm::vec2 Input::mousePosition() {
    return ReadInput("Input::mousePosition", [](const InputState& in) { return in.mousePosition; });
}
// Names must match exactly, including case and the space. Any other name gives 0 with a warning,
// whether or not an engine runs.
float Input::GetAxis(std::string_view axis) {
    if (axis == "Mouse X") return ReadInput("Input::GetAxis", [](const InputState& in) { return in.mouseAxes.x; });
    if (axis == "Mouse Y") return ReadInput("Input::GetAxis", [](const InputState& in) { return in.mouseAxes.y; });
    if (axis == "Mouse ScrollWheel") return ReadInput("Input::GetAxis", [](const InputState& in) { return in.wheel; });
    Debug::LogWarning("Input axis '" + std::string(axis) + "' does not exist");
    return 0.0f;
}
int Input::touchCount() {
    return ReadInput("Input::touchCount", [](const InputState& in) { return static_cast<int>(in.touches.size()); });
}
// An index outside the current touches gives a default Touch: with two touches, 0 and 1 are read
// and 2 or -1 is not. The size is cast to int so that a negative index compares as negative.
Touch Input::GetTouch(int index) {
    return ReadInput("Input::GetTouch", [index](const InputState& in) {
        if (index < 0 || index >= static_cast<int>(in.touches.size())) return Touch{};
        return in.touches[static_cast<size_t>(index)];
    });
}
bool Input::multiTouchEnabled() { return WithEngine("Input::multiTouchEnabled", [](Engine& e) { return e.multiTouch; }); }
void Input::SetMultiTouchEnabled(bool enabled) {
    DoWithEngine("Input::SetMultiTouchEnabled", [enabled](Engine& e) { e.multiTouch = enabled; });
}

// ---- Debug ----
namespace {
// A line logged with no engine still reaches standard error.
void WriteLog(LogLevel level, std::string_view text) {
    // Asks for the engine directly and not through DoWithEngine, so logging without one is no
    // misuse. The text is printed with an explicit length because a string_view need not end in a
    // NUL.
    if (Engine* engine = Engine::IfRunning())
        engine->log().Write(level, std::string(text));
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}
}  // namespace
void Debug::Log(std::string_view text) { WriteLog(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { WriteLog(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { WriteLog(LogLevel::Error, text); }

// ---- Resources and scenes ----
std::optional<std::string> Resources::LoadText(std::string_view path, std::string* problem) {
    // With no engine the result is empty and `problem` is left untouched, so a caller that prints
    // it should give it a starting value.
    return WithEngine("Resources::LoadText", [&](Engine& e) { return e.resources().LoadText(path, problem); });
}
void SceneManager::LoadScene(std::string_view name) {
    DoWithEngine("SceneManager::LoadScene", [name](Engine& e) { e.RequestScene(name); });
}
std::string SceneManager::activeSceneName() {
    // The lambda's return type makes this a copy, which stays valid when the scene changes later.
    return WithEngine("SceneManager::activeSceneName", [](Engine& e) { return e.activeScene(); });
}

// ---- Store ----
namespace {
template <typename Use, typename Result = std::invoke_result_t<Use, SettingsStore&>>
Result WithStore(const char* service, Use use, Result fallback = {}) {
    // The store is reached through the engine, so these calls share its check, and the fallback is
    // passed on unchanged to keep the result type the same in both layers.
    return WithEngine(service, [&use](Engine& e) { return use(e.store()); }, fallback);
}
template <typename Use>
void DoWithStore(const char* service, Use use) {
    DoWithEngine(service, [&use](Engine& e) { use(e.store()); });
}
}  // namespace
int PlayerPrefs::GetInt(std::string_view key, int d) {
    // The default serves twice: the store gets it along with the key, and it is the answer when no
    // engine runs. GetString and GetFloat work the same way.
    return WithStore("PlayerPrefs::GetInt", [&](SettingsStore& s) { return s.GetInt(key, d); }, d);
}
void PlayerPrefs::SetInt(std::string_view key, int v) {
    DoWithStore("PlayerPrefs::SetInt", [&](SettingsStore& s) { s.SetInt(key, v); });
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) {
    // The fallback is made a std::string because it sets the result type; passing the view itself
    // would make WithStore return a view instead of a string that owns its text.
    return WithStore("PlayerPrefs::GetString", [&](SettingsStore& s) { return s.GetString(key, d); }, std::string(d));
}
void PlayerPrefs::SetString(std::string_view key, std::string_view v) {
    DoWithStore("PlayerPrefs::SetString", [&](SettingsStore& s) { s.SetString(key, v); });
}
float PlayerPrefs::GetFloat(std::string_view key, float d) {
    return WithStore("PlayerPrefs::GetFloat", [&](SettingsStore& s) { return s.GetFloat(key, d); }, d);
}
void PlayerPrefs::SetFloat(std::string_view key, float v) {
    DoWithStore("PlayerPrefs::SetFloat", [&](SettingsStore& s) { s.SetFloat(key, v); });
}
bool PlayerPrefs::HasKey(std::string_view key) {
    // No fallback is given, so every key reads as absent while no engine runs.
    return WithStore("PlayerPrefs::HasKey", [&](SettingsStore& s) { return s.HasKey(key); });
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    DoWithStore("PlayerPrefs::DeleteKey", [&](SettingsStore& s) { s.DeleteKey(key); });
}
void PlayerPrefs::ReportUnusable(std::string_view key, const char* wanted) {
    DoWithStore("PlayerPrefs::ReportUnusable", [&](SettingsStore& s) { s.ReportUnusable(key, wanted); });
}
void PlayerPrefs::DeleteAll() {
    DoWithStore("PlayerPrefs::DeleteAll", [](SettingsStore& s) { s.DeleteAll(); });
}
void PlayerPrefs::Save() {
    // Of the functions here only this one calls Commit; the setters and deletions just change the
    // store.
    DoWithStore("PlayerPrefs::Save", [](SettingsStore& s) { s.Commit(); });
}

// ---- Audio ----
std::optional<AudioClip> AudioSystem::FindClip(std::string_view name) {
    return WithEngine("AudioSystem::FindClip", [name](Engine& e) { return e.audio().FindClip(name); });
}
void AudioSystem::PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume) {
    DoWithEngine("AudioSystem::PlayClipAtPoint", [&](Engine& e) {
        // The clip is passed on by name, not as an object, and the values fill the request by
        // position, so their order must follow PlayRequest. The start is stamped with the clock
        // that Time::time reads.
        e.audio().Play(PlayRequest{clip.name, position, true, volume}, e.clock().time);
    });
}
void AudioSystem::Play(const PlayRequest& request) {
    DoWithEngine("AudioSystem::Play", [&](Engine& e) { e.audio().Play(request, e.clock().time); });
}
void AudioSystem::SetPaused(bool paused) {
    DoWithEngine("AudioSystem::SetPaused", [paused](Engine& e) { e.audio().SetPaused(paused); });
}
bool AudioSystem::paused() { return WithEngine("AudioSystem::paused", [](Engine& e) { return e.audio().paused(); }); }

// ---- Host ----
bool Host::available() { return WithEngine("Host::available", [](Engine& e) { return e.host() != nullptr; }); }
void Host::Call(std::string_view method, std::vector<std::string> args) {
    DoWithEngine("Host::Call", [&](Engine& e) {
        // Without a host the call is dropped silently; ask Host::available first where that
        // matters. The arguments are moved out only when there is a host to take them, and the
        // request carries the current game time.
        if (HostApplication* host = e.host()) host->Call(HostRequest{std::string(method), std::move(args), e.clock().time});
    });
}
// Returns true once the object is found and the message sent; it does not tell whether anything
// handled the method.
bool Host::Callback(std::string_view objectName, std::string_view method, std::string_view text) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Debug::LogWarning("Host callback " + std::string(method) + ": no object named '" + std::string(objectName) + "'");
        return false;
    }
    // Host callbacks name methods at run time; the message text outlives the call.
    std::string name(method);
    // Hash and name must come from the same string. The id only points into the local `name`, so a
    // handler that wants to keep the method name has to copy it.
    MessageId id;
    id.hash = MessageId::Hash(name);
    id.name = name.c_str();
    target->SendMessage(id, MessageArg{std::string(text)});
    return true;
}
