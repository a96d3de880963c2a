/*
 * Holds either a value or an error. The general template keeps both in a two-slot variant, the
 * value at index 0 and the error at index 1, while the void form needs only an optional error. A
 * failing function returns an unexpected, which converts to an expected in the error state; the
 * caller tests has_value() and then reads operator* or error(), or calls value(), which throws
 * bad_expected_access on an error. The _GLIBCXX_EXPECTED macro is libstdc++'s own include guard,
 * so a later include of its header adds no second definition.
 */
#pragma once
// Force-included by scripts/fuzz only. clang 14 cannot use libstdc++ 12's std::expected: its
// destructors are picked by constraints (conditionally trivial members) that clang 14 does not
// implement. This stand-in has the part of the interface the program uses; the GCC builds never
// see it.

// Only C++23 has std::expected (and no longer the old std::unexpected()).
#if __cplusplus > 202002L
#define _GLIBCXX_EXPECTED 1

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace std {

template <class E>
class unexpected {
 public:
  // Without the first exclusion, copying a non-const unexpected would pick this template over the
  // copy constructor, being the closer match.
  template <class G = E>
  requires(!is_same_v<remove_cvref_t<G>, unexpected> && !is_same_v<remove_cvref_t<G>, in_place_t> &&
           is_constructible_v<E, G>) constexpr explicit unexpected(G&& error)
      : error_(std::forward<G>(error)) {}
  constexpr const E& error() const& noexcept { return error_; }
  constexpr E& error() & noexcept { return error_; }
  constexpr E&& error() && noexcept { return std::move(error_); }
  template <class G>
  friend constexpr bool operator==(const unexpected& a, const unexpected<G>& b) {
    return a.error() == b.error();
  }

 private:
  E error_;
};
// The constructor template cannot deduce E by itself. With this guide unexpected("x") becomes
// unexpected<const char*>, since the by-value parameter decays the array.
template <class E>
unexpected(E) -> unexpected<E>;

// The explicit default constructor keeps a plain {} argument from turning into this tag.
struct unexpect_t {
  explicit unexpect_t() = default;
};
inline constexpr unexpect_t unexpect{};

template <class E>
class bad_expected_access : public exception {
 public:
  explicit bad_expected_access(E error) : error_(std::move(error)) {}
  const char* what() const noexcept override { return "bad access to std::expected"; }
  const E& error() const& noexcept { return error_; }

 private:
  E error_;
};

namespace expected_detail {
template <class T>
inline constexpr bool isUnexpected = false;
// Matches the bare type only, so callers strip references and const with remove_cvref_t first.
template <class E>
inline constexpr bool isUnexpected<unexpected<E>> = true;
}  // namespace expected_detail

// The state is the variant's index, never the held type, so T and E may be the same type. For that
// reason each access goes by index.
template <class T, class E>
class expected {
 public:
  using value_type = T;
  using error_type = E;
  using unexpected_type = unexpected<E>;

  constexpr expected() requires is_default_constructible_v<T> : held_(in_place_index<0>) {}
  // Implicit only where U converts to T implicitly. The exclusions leave copies, the two tags and
  // unexpected to their own constructors.
  template <class U = T>
  requires(!is_same_v<remove_cvref_t<U>, expected> && !is_same_v<remove_cvref_t<U>, in_place_t> &&
           !is_same_v<remove_cvref_t<U>, unexpect_t> &&
           !expected_detail::isUnexpected<remove_cvref_t<U>> &&
           is_constructible_v<T, U>) constexpr explicit(!is_convertible_v<U, T>) expected(U&& value)
      : held_(in_place_index<0>, std::forward<U>(value)) {}
  // Implicit, so a function can return an unexpected directly; the error may be of another type G
  // that E can be built from.
  template <class G>
  constexpr expected(const unexpected<G>& error) : held_(in_place_index<1>, error.error()) {}
  template <class G>
  constexpr expected(unexpected<G>&& error) : held_(in_place_index<1>, std::move(error).error()) {}
  template <class... A>
  constexpr explicit expected(in_place_t, A&&... a)
      : held_(in_place_index<0>, std::forward<A>(a)...) {}
  template <class... A>
  constexpr explicit expected(unexpect_t, A&&... a)
      : held_(in_place_index<1>, std::forward<A>(a)...) {}

  constexpr bool has_value() const noexcept { return held_.index() == 0; }
  constexpr explicit operator bool() const noexcept { return has_value(); }
  // Unchecked: get_if gives null in the error state, so the caller must have tested has_value()
  // first. The same holds for operator-> and, the other way round, for error().
  constexpr T& operator*() & { return *get_if<0>(&held_); }
  constexpr const T& operator*() const& { return *get_if<0>(&held_); }
  constexpr T&& operator*() && { return std::move(*get_if<0>(&held_)); }
  constexpr T* operator->() { return get_if<0>(&held_); }
  constexpr const T* operator->() const { return get_if<0>(&held_); }
  // The comma runs check() first, so an error throws before the value is touched. In **this the
  // first star gives the expected, the second calls its operator*.
  constexpr T& value() & { return check(), **this; }
  constexpr const T& value() const& { return check(), **this; }
  constexpr T&& value() && { return check(), std::move(**this); }
  constexpr E& error() & { return *get_if<1>(&held_); }
  constexpr const E& error() const& { return *get_if<1>(&held_); }
  constexpr E&& error() && { return std::move(*get_if<1>(&held_)); }
  template <class U>
  constexpr T value_or(U&& other) const& {
    return has_value() ? **this : static_cast<T>(std::forward<U>(other));
  }
  template <class U>
  constexpr T value_or(U&& other) && {
    return has_value() ? std::move(**this) : static_cast<T>(std::forward<U>(other));
  }
  template <class... A>
  constexpr T& emplace(A&&... a) {
    // Works from either state: the variant destroys what it holds, then builds the value, and the
    // index becomes 0.
    return held_.template emplace<0>(std::forward<A>(a)...);
  }
  template <class U, class G>
  friend constexpr bool operator==(const expected& a, const expected<U, G>& b) {
    // Different states are unequal at once; after that both sides hold the same slot, so the
    // unchecked reads below are valid.
    if (a.has_value() != b.has_value()) return false;
    return a.has_value() ? *a == *b : a.error() == b.error();
  }
  template <class U>
  requires(!expected_detail::isUnexpected<U>) friend constexpr bool operator==(const expected& a,
                                                                               const U& value) {
    return a.has_value() && *a == value;
  }
  template <class G>
  friend constexpr bool operator==(const expected& a, const unexpected<G>& error) {
    return !a.has_value() && a.error() == error.error();
  }

 private:
  constexpr void check() const {
    if (!has_value()) throw bad_expected_access<E>(error());
  }
  variant<T, E> held_;
};

// With no value to store, an empty optional means success and a filled one failure.
template <class E>
class expected<void, E> {
 public:
  using value_type = void;
  using error_type = E;
  using unexpected_type = unexpected<E>;

  constexpr expected() noexcept = default;
  template <class G>
  constexpr expected(const unexpected<G>& error) : error_(in_place, error.error()) {}
  template <class G>
  constexpr expected(unexpected<G>&& error) : error_(in_place, std::move(error).error()) {}
  template <class... A>
  constexpr explicit expected(unexpect_t, A&&... a) : error_(in_place, std::forward<A>(a)...) {}
  constexpr explicit expected(in_place_t) noexcept {}

  constexpr bool has_value() const noexcept { return !error_; }
  constexpr explicit operator bool() const noexcept { return has_value(); }
  constexpr void operator*() const noexcept {}
  constexpr void value() const {
    if (error_) throw bad_expected_access<E>(*error_);
  }
  constexpr E& error() & { return *error_; }
  constexpr const E& error() const& { return *error_; }
  constexpr E&& error() && { return std::move(*error_); }
  constexpr void emplace() noexcept { error_.reset(); }
  // Two successes are equal, as two empty optionals are.
  friend constexpr bool operator==(const expected& a, const expected& b) {
    return a.error_ == b.error_;
  }

 private:
  optional<E> error_;
};

}  // namespace std

#endif
