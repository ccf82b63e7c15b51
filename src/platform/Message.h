// Named messages: interned names, the small argument variant, and per-class
// handler tables. SendMessage/BroadcastMessage on GameObject dispatch through these.
#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Ref.h"

class Component;
class GameObject;

// A message name, interned as a 64-bit FNV-1a hash so dispatch compares integers.
struct MessageId {
    uint64_t hash = 0;
    const char* name = "";  // kept for log lines; valid for literals and interned texts

    constexpr MessageId() = default;
    constexpr MessageId(const char* text) : hash(Hash(text)), name(text) {}
    constexpr bool operator==(const MessageId& other) const { return hash == other.hash; }

    static constexpr uint64_t Hash(std::string_view text) {
        uint64_t h = 14695981039346656037ull;
        for (char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h;
    }
};

// Whether a message must find a handler. A required one that finds none is logged (see
// Engine::reportUnheardMessages); a send to objects that may or may not listen says so.
enum class Receiver { Required, Optional };

// A clip of the audio interface: a name and a length in seconds.
struct AudioClip {
    std::string name;
    float length = 0.0f;
    bool operator==(const AudioClip&) const = default;
};

// The argument of a named message.
using MessageArg = std::variant<std::monostate, int, float, double, std::string, ObjectRef, AudioClip>;

// Real to whole number conversion of the message layer: round half away from zero.
inline int RoundToInt(double value) { return static_cast<int>(std::lround(value)); }

namespace message_detail {

// Converts a message argument to a handler's parameter type; false if it cannot.
template <typename P>
bool Convert(const MessageArg& arg, P& out) {
    using T = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<T, int>) {
        if (auto v = std::get_if<int>(&arg)) { out = *v; return true; }
        if (auto v = std::get_if<float>(&arg)) { out = RoundToInt(*v); return true; }
        if (auto v = std::get_if<double>(&arg)) { out = RoundToInt(*v); return true; }
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (auto v = std::get_if<int>(&arg)) { out = static_cast<T>(*v); return true; }
        if (auto v = std::get_if<float>(&arg)) { out = static_cast<T>(*v); return true; }
        if (auto v = std::get_if<double>(&arg)) { out = static_cast<T>(*v); return true; }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto v = std::get_if<int>(&arg)) { out = *v != 0; return true; }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto v = std::get_if<std::string>(&arg)) { out = *v; return true; }
    } else if constexpr (std::is_same_v<T, ObjectRef>) {
        if (auto v = std::get_if<ObjectRef>(&arg)) { out = *v; return true; }
    } else if constexpr (std::is_same_v<T, AudioClip>) {
        if (auto v = std::get_if<AudioClip>(&arg)) { out = *v; return true; }
    } else {
        static_assert(sizeof(T) == 0, "unsupported message parameter type");
    }
    return false;
}

void ReportBadArgument(const char* message, const Component& receiver);

// The name of a handler registered from a named constant (ON_NAMED_MESSAGE): stops the
// build unless the constant spells the method's name, the name the handler is found by.
consteval const char* SameName(std::string_view constant, std::string_view method) {
    if (constant != method) throw "a handler's name constant must spell its method's name";
    return constant.data();
}

template <typename M>
struct MemberTraits;
template <typename C, typename R>
struct MemberTraits<R (C::*)()> {
    using Class = C;
    static constexpr bool hasParam = false;
    using Param = void;
};
template <typename C, typename R, typename P>
struct MemberTraits<R (C::*)(P)> {
    using Class = C;
    static constexpr bool hasParam = true;
    using Param = std::remove_cvref_t<P>;
};

}  // namespace message_detail

// One entry of a class's handler table: a name and a thunk that converts the
// argument and calls the member function.
struct MessageHandler {
    using Thunk = void (*)(Component&, const MessageArg&, const char* name);
    MessageId id;
    Thunk call = nullptr;

    template <auto Method>
    static constexpr MessageHandler Of(const char* name) {
        using Traits = message_detail::MemberTraits<decltype(Method)>;
        using C = typename Traits::Class;
        return MessageHandler{MessageId(name), [](Component& c, const MessageArg& arg, const char* n) {
            auto& self = static_cast<C&>(c);
            if constexpr (Traits::hasParam) {
                typename Traits::Param value{};
                if (!message_detail::Convert(arg, value)) {
                    message_detail::ReportBadArgument(n, c);
                    return;
                }
                (self.*Method)(value);
            } else {
                (void)arg;
                (void)n;
                (self.*Method)();
            }
        }};
    }
};

// The handlers of one component class. Lookup is a short linear scan: classes
// register a handful of handlers, and integer compares beat hashing here.
class MessageTable {
public:
    MessageTable() = default;
    MessageTable(std::initializer_list<MessageHandler> handlers) : handlers_(handlers) {}
    // A table that extends a base class's table (derived entries win).
    MessageTable(const MessageTable& base, std::initializer_list<MessageHandler> handlers)
        : handlers_(handlers) {
        for (const auto& h : base.handlers_)
            if (!Find(h.id)) handlers_.push_back(h);
    }

    const MessageHandler* Find(MessageId id) const {
        for (const auto& h : handlers_)
            if (h.id.hash == id.hash) return &h;
        return nullptr;
    }
    const std::vector<MessageHandler>& handlers() const { return handlers_; }

private:
    std::vector<MessageHandler> handlers_;
};

// Declares a component class's handler table, e.g.
//   MESSAGE_HANDLERS(ON_MESSAGE(Enemy, TakeDamage), ON_MESSAGE(Enemy, SetColor))
#define ON_MESSAGE(Class, Method) MessageHandler::Of<&Class::Method>(#Method)
// The same, the name taken from `Names::Method`, a constant of a list of message names:
// a handler whose name is not on the list, or is spelt otherwise there, does not compile.
#define ON_NAMED_MESSAGE(Names, Class, Method) \
    MessageHandler::Of<&Class::Method>(message_detail::SameName(Names::Method, #Method))
#define MESSAGE_HANDLERS(...)                                        \
    static const MessageTable& StaticMessageTable() {                \
        static const MessageTable table{__VA_ARGS__};                \
        return table;                                                \
    }                                                                \
    const MessageTable& messageTable() const override { return StaticMessageTable(); }
// The same for a class whose base class also handles messages.
#define MESSAGE_HANDLERS_EXTEND(Base, ...)                                       \
    static const MessageTable& StaticMessageTable() {                            \
        static const MessageTable table{Base::StaticMessageTable(), {__VA_ARGS__}}; \
        return table;                                                            \
    }                                                                            \
    const MessageTable& messageTable() const override { return StaticMessageTable(); }
