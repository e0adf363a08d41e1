#pragma once

#include <type_traits>
#include <utility>

namespace oru {

/// Puts a variable back to its present value at the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}
    /// Gives the variable `value` until then.
    ScopedValue(T& variable, std::type_identity_t<T> value) : ScopedValue(variable) {
        variable = std::move(value);
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(saved_); }

    const T& saved() const { return saved_; }

private:
    T& variable_;
    T saved_;
};

/// Gives a process-wide setting a value until the end of the scope. `Set` answers the value it replaces.
template <class T, T (*Set)(T)>
class [[nodiscard]] ScopedSetting {
public:
    explicit ScopedSetting(T value) : previous_(Set(value)) {}
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;
    ~ScopedSetting() { Set(previous_); }

private:
    T previous_;
};

/// Runs an action at the end of the scope, however it is left.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

}  // namespace oru
