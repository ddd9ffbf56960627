#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// What crosses the bridge to an Android class. A method without a result gives the first alternative.
using AndroidValue = std::variant<std::monostate, int, int64_t, float, bool, std::string>;
using AndroidArguments = std::vector<AndroidValue>;

/// Methods that are called by name: those of one Android object, or the static ones of a class.
class AndroidObject {
public:
    using Method = std::function<AndroidValue(const AndroidArguments&)>;

    /// Throws when there is no such method, or when the arguments are not exactly those that it takes.
    AndroidValue Call(const std::string& name, const AndroidArguments& arguments = {}) const;

    /// Gives it a method, whose arguments are the lambda's parameters.
    template <class Lambda>
    void Define(const std::string& name, Lambda lambda) {
        DefineUnchecked(name, Checked(std::function(std::move(lambda))));
    }

    /// Gives it a method that reads its arguments itself.
    void DefineUnchecked(const std::string& name, Method method) { methods[name] = std::move(method); }

private:
    template <class Result, class... Parameters>
    static Method Checked(std::function<Result(Parameters...)> function) {
        return [function](const AndroidArguments& arguments) {
            if (arguments.size() != sizeof...(Parameters))
                throw std::invalid_argument("wrong number of arguments for an Android method");
            return Apply(function, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    template <class Result, class... Parameters, size_t... Index>
    static AndroidValue Apply(const std::function<Result(Parameters...)>& function,
                              const AndroidArguments& arguments, std::index_sequence<Index...>) {
        const auto call = [&] { return function(std::get<std::decay_t<Parameters>>(arguments[Index])...); };
        if constexpr (std::is_void_v<Result>) {
            call();
            return {};
        } else {
            return call();
        }
    }

    std::map<std::string, Method> methods;
};

}  // namespace engine
