#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

/// What a named message carries: nothing, a text, or any other value.
class Argument {
public:
    Argument() = default;
    Argument(const char* text) : value(std::string(text)) {}

    template <class Value>
    Argument(Value value) : value(std::move(value)) {}

    /// Throws `std::bad_any_cast` when the sender and the receiver disagree about the type.
    template <class Value>
    const Value& As() const {
        return std::any_cast<const Value&>(value);
    }

private:
    std::any value;
};

/// One name that a component answers to.
struct Receiver {
    std::string_view name;
    std::function<void(Component&, const Argument&)> run;
};

/// The named messages that a component of type T answers to. A component lists them in a public
///
///     static void Receivers(engine::ReceiverTable<CountDown>& on) { on("Init", &CountDown::Init); }
///
/// A derived component without a table of its own has its base's.
template <class T>
class ReceiverTable {
public:
    explicit ReceiverTable(std::vector<Receiver>& receivers) : receivers(receivers) {}

    /// A method without parameters ignores the message's argument.
    template <class Result, class Owner>
    void operator()(std::string_view name, Result (Owner::*method)()) {
        Add({name, [method](Component& self, const Argument&) { (static_cast<T&>(self).*method)(); }});
    }

    template <class Result, class Owner, class Parameter>
    void operator()(std::string_view name, Result (Owner::*method)(Parameter)) {
        Add({name, [method](Component& self, const Argument& argument) {
                 (static_cast<T&>(self).*method)(argument.As<std::decay_t<Parameter>>());
             }});
    }

    /// Adds the receivers of a base class. One of T's own goes before the base's of the same name.
    template <class Base>
    void Inherit() {
        std::vector<Receiver> inherited;
        ReceiverTable<Base> table(inherited);
        Base::Receivers(table);
        receivers.insert(receivers.end(), inherited.begin(), inherited.end());
    }

private:
    void Add(Receiver receiver) { receivers.insert(receivers.begin(), std::move(receiver)); }

    std::vector<Receiver>& receivers;
};

}  // namespace engine
