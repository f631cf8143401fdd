#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace mur {

// What kind of failure it was, for a caller that acts on it; the sentence is only ever shown.
enum class FailureKind {
    Other,       // a refused input or anything no caller tells apart
    Missing,     // nothing has that name
    NotRegular,  // a folder, pipe or device where a file is wanted
    NoAccess,    // the system may not look at, open or change it (permissions, sharing)
    Exists,      // the name of a new file is taken
    TooShort,    // the file ends before what is to be read
    TooLarge,    // the file is larger than anything that is read whole
    Io,          // any other failure of the system to look, read, write, flush or list
    NotLasting,  // the file was replaced, but the change may not survive a power cut
};

// What went wrong: its kind, and one sentence for the manager in UTF-8, as UserPrompt takes it.
// Returned by an operation that failed; it converts to any Result.
struct Failure {
    FailureKind kind = FailureKind::Other;
    std::string sentence;
};

inline Failure fail(std::string sentence) {
    return Failure{FailureKind::Other, std::move(sentence)};
}

inline Failure fail(FailureKind kind, std::string sentence) {
    return Failure{kind, std::move(sentence)};
}

// The one way an operation that can fail tells its caller how it went: either its value or a
// Failure. Result<void> carries no value.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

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
    const Failure& failure() const { return std::get<1>(state_); }
    const std::string& error() const { return failure().sentence; }
    FailureKind kind() const { return failure().kind; }

private:
    std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }

    // Only when not ok().
    const Failure& failure() const { return *failure_; }
    const std::string& error() const { return failure_->sentence; }
    FailureKind kind() const { return failure_->kind; }

private:
    std::optional<Failure> failure_;
};

}  // namespace mur
