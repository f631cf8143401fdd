#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace mur {

// What went wrong, as one sentence for the manager in UTF-8, as UserPrompt takes it. Returned by
// an operation that failed; it converts to any Result.
struct Failure {
    std::string sentence;
};

inline Failure fail(std::string sentence) {
    return Failure{std::move(sentence)};
}

// The one way an operation that can fail tells its caller how it went: either its value or a
// Failure's sentence. Result<void> carries no value.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.sentence)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Only when not ok().
    const std::string& error() const { return std::get<1>(state_); }

private:
    std::variant<T, std::string> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : error_(std::move(failure.sentence)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }

    // Only when not ok().
    const std::string& error() const { return *error_; }

private:
    std::optional<std::string> error_;
};

}  // namespace mur
