// Fixed-size arrays whose index range is part of the type.
//
// The data module keeps its tables with the index ranges the domain uses
// (topics 1..30, items 0..60, interview slots 0..26, ...).  Bounded<T, Lo, Hi>
// stores Hi - Lo + 1 elements and is indexed with the domain index itself, so
// no call site ever shifts an index.  In checked builds (ZV_BOUNDS_CHECK) an
// index outside [Lo, Hi] aborts with a message instead of reading foreign
// memory; release builds compile to a plain array access.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(ZV_BOUNDS_CHECK)
#include <cstdio>
#endif

namespace zv::detail {
[[noreturn]] inline void BoundsViolation(long index, long lo, long hi)
{
#if defined(ZV_BOUNDS_CHECK)
    std::fprintf(stderr, "index %ld outside [%ld, %ld]\n", index, lo, hi);
#else
    (void)index; (void)lo; (void)hi;
#endif
    std::abort();
}
} // namespace zv::detail

template <class T, int Lo, int Hi>
struct Bounded {
    static_assert(Hi >= Lo, "empty index range");
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    std::array<T, Count> items{};

    static constexpr bool InRange(long i) noexcept { return i >= Lo && i <= Hi; }

    constexpr T& operator[](long i) noexcept
    {
#if defined(ZV_BOUNDS_CHECK)
        if (!InRange(i)) zv::detail::BoundsViolation(i, Lo, Hi);
#endif
        return items[static_cast<std::size_t>(i - Lo)];
    }
    constexpr const T& operator[](long i) const noexcept
    {
#if defined(ZV_BOUNDS_CHECK)
        if (!InRange(i)) zv::detail::BoundsViolation(i, Lo, Hi);
#endif
        return items[static_cast<std::size_t>(i - Lo)];
    }

    // Sets every element; for nested arrays pass the innermost value to FillAll.
    void Fill(const T& value) { items.fill(value); }

    T* begin() noexcept { return items.data(); }
    T* end() noexcept { return items.data() + Count; }
    const T* begin() const noexcept { return items.data(); }
    const T* end() const noexcept { return items.data() + Count; }

    friend bool operator==(const Bounded&, const Bounded&) = default;
};

// Sets every innermost element of a (possibly nested) Bounded array.
template <class T, class V>
void FillAll(T& target, const V& value)
{
    if constexpr (requires { target.items; }) {
        for (auto& element : target.items) FillAll(element, value);
    } else {
        target = value;
    }
}
