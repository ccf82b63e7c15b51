// The static game-facing services (Time, Random, Input, Debug, Resources, scenes,
// store, audio, host), each reading the current engine.
#include <charconv>

#include "platform/Engine.h"

namespace {
Engine& E() { return Engine::Current(); }
}  // namespace

// ---- Time ----
float Time::deltaTime() { return E().clock().deltaTime; }
float Time::unscaledDeltaTime() { return E().clock().unscaledDeltaTime; }
double Time::time() { return E().clock().time; }
double Time::unscaledTime() { return E().clock().unscaledTime; }
float Time::timeScale() { return E().clock().timeScale; }
void Time::SetTimeScale(float scale) { E().clock().timeScale = scale < 0.0f ? 0.0f : scale; }
long Time::frameCount() { return E().clock().frameCount; }
float Time::playerSpeed() { return E().clock().playerSpeed; }
void Time::SetPlayerSpeed(float speed) {
    if (speed > 0.0f) E().clock().playerSpeed = speed;
}
bool Time::paused() { return E().clock().paused; }
void Time::SetPaused(bool paused) {
    E().clock().paused = paused;
    E().audio().SetHeld(paused);
}

// ---- Random ----
int Random::Range(int lo, int hi) { return E().random().RangeInt(lo, hi); }
float Random::Range(float lo, float hi) { return E().random().RangeFloat(lo, hi); }
float Random::value() { return E().random().RangeFloat(0.0f, 1.0f); }
void Random::InitState(uint64_t seed) { E().random().Seed(seed); }

// ---- Input ----
bool Input::GetKeyDown(KeyCode key) { return E().input().keyDown[static_cast<int>(key)]; }
bool Input::GetKey(KeyCode key) { return E().input().keyHeld[static_cast<int>(key)]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < InputState::kMouseButtons && E().input().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < InputState::kMouseButtons && E().input().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < InputState::kMouseButtons && E().input().mouseUp[b]; }
glm::vec2 Input::mousePosition() { return E().input().mousePosition; }
float Input::GetAxis(std::string_view axis) {
    if (axis == "Mouse X") return E().input().mouseAxes.x;
    if (axis == "Mouse Y") return E().input().mouseAxes.y;
    if (axis == "Mouse ScrollWheel") return E().input().wheel;
    Debug::LogWarning("Input axis '" + std::string(axis) + "' does not exist");
    return 0.0f;
}
int Input::touchCount() { return static_cast<int>(E().input().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& touches = E().input().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<size_t>(index)];
}
bool Input::multiTouchEnabled() { return E().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { E().multiTouch = enabled; }

// ---- Debug ----
void Debug::Log(std::string_view text) { E().log().Write(LogLevel::Info, std::string(text)); }
void Debug::LogWarning(std::string_view text) { E().log().Write(LogLevel::Warning, std::string(text)); }
void Debug::LogError(std::string_view text) { E().log().Write(LogLevel::Error, std::string(text)); }

// ---- Resources and scenes ----
std::optional<std::string> Resources::LoadText(std::string_view path, std::string* problem) {
    return E().resources().LoadText(path, problem);
}
void SceneManager::LoadScene(std::string_view name) { E().RequestScene(name); }
std::string SceneManager::activeSceneName() { return E().activeScene(); }

// ---- Store ----
int PlayerPrefs::GetInt(std::string_view key, int d) { return E().store().GetInt(key, d); }
void PlayerPrefs::SetInt(std::string_view key, int v) { E().store().SetInt(key, v); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) { return E().store().GetString(key, d); }
void PlayerPrefs::SetString(std::string_view key, std::string_view v) { E().store().SetString(key, v); }
float PlayerPrefs::GetFloat(std::string_view key, float d) { return E().store().GetFloat(key, d); }
void PlayerPrefs::SetFloat(std::string_view key, float v) { E().store().SetFloat(key, v); }
bool PlayerPrefs::HasKey(std::string_view key) { return E().store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { E().store().DeleteKey(key); }
void PlayerPrefs::ReportUnusable(std::string_view key, const char* wanted) { E().store().ReportUnusable(key, wanted); }
void PlayerPrefs::DeleteAll() { E().store().DeleteAll(); }
void PlayerPrefs::Save() { E().store().Commit(); }

// ---- Audio ----
std::optional<AudioClip> AudioSystem::FindClip(std::string_view name) { return E().audio().FindClip(name); }
void AudioSystem::PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume) {
    E().audio().Play(PlayRequest{clip.name, position, true, volume}, E().clock().time);
}
void AudioSystem::Play(const PlayRequest& request) { E().audio().Play(request, E().clock().time); }
void AudioSystem::SetPaused(bool paused) { E().audio().SetPaused(paused); }
bool AudioSystem::paused() { return E().audio().paused(); }

// ---- Host ----
bool Host::available() { return E().host() != nullptr; }
void Host::Call(std::string_view method, std::vector<std::string> args) {
    if (HostApplication* host = E().host())
        host->Call(HostRequest{std::string(method), std::move(args), E().clock().time});
}
bool Host::Callback(std::string_view objectName, std::string_view method, std::string_view text) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Debug::LogWarning("Host callback " + std::string(method) + ": no object named '" + std::string(objectName) + "'");
        return false;
    }
    // Host callbacks name methods at run time; the message text outlives the call.
    std::string name(method);
    MessageId id;
    id.hash = MessageId::Hash(name);
    id.name = name.c_str();
    target->SendMessage(id, MessageArg{std::string(text)});
    return true;
}
