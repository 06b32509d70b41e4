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
#include <cstring>
#include <string>
#include <type_traits>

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

namespace zv::detail {
// Checked builds count the writes of the fill and clear routines, so that a
// caller can tell whether a clearing found anything to clear.
#if defined(ZV_BOUNDS_CHECK)
inline thread_local std::size_t fillWrites = 0;
inline void NoteFillWrite() noexcept { ++fillWrites; }
inline std::size_t FillWriteCount() noexcept { return fillWrites; }
#else
inline void NoteFillWrite() noexcept {}
inline std::size_t FillWriteCount() noexcept { return 0; }
#endif

// The innermost element type of a nested Bounded array.
template <class T>
struct InnermostOf {
    using type = T;
};
template <class T, int Lo, int Hi>
struct InnermostOf<Bounded<T, Lo, Hi>> {
    using type = typename InnermostOf<T>::type;
};

// Sets `size` bytes of numbers of `width` bytes each to the value, writing
// only the blocks that differ from it.  The first kChunk bytes are compared
// with a pattern of the value; every later chunk is compared with the first,
// which then holds the value.
inline void FillNumberBytes(unsigned char* data, std::size_t size, const void* value, std::size_t width)
{
    constexpr std::size_t kBlock = 256;    // a multiple of every number width
    constexpr std::size_t kChunk = 4096;   // a multiple of the block
    alignas(64) unsigned char pattern[kBlock];
    for (std::size_t k = 0; k < kBlock; k += width) std::memcpy(pattern + k, value, width);
    const std::size_t first = size < kChunk ? size : kChunk;
    for (std::size_t at = 0; at < first; at += kBlock) {
        const std::size_t n = first - at < kBlock ? first - at : kBlock;
        if (std::memcmp(data + at, pattern, n) != 0) {
            std::memcpy(data + at, pattern, n);
            NoteFillWrite();
        }
    }
    for (std::size_t at = first; at < size; at += kChunk) {
        const std::size_t n = size - at < kChunk ? size - at : kChunk;
        if (std::memcmp(data + at, data, n) != 0) {
            std::memcpy(data + at, data, n);
            NoteFillWrite();
        }
    }
}

template <class T, class E>
void FillNumbers(T& target, E wanted)
{
    if constexpr (requires { target.items; }) {
        for (auto& element : target.items) FillNumbers(element, wanted);
    } else if (std::memcmp(&target, &wanted, sizeof(E)) != 0) {
        target = wanted;
        NoteFillWrite();
    }
}

template <class T>
void ClearTexts(T& target)
{
    if constexpr (requires { target.items; }) {
        for (auto& element : target.items) ClearTexts(element);
    } else if (!target.empty()) {
        target.clear();
        NoteFillWrite();
    }
}

template <class T>
void FillTexts(T& target, const std::string& wanted)
{
    if constexpr (requires { target.items; }) {
        for (auto& element : target.items) FillTexts(element, wanted);
    } else if (target != wanted) {
        target = wanted;
        NoteFillWrite();
    }
}

template <class T, class V>
void FillOthers(T& target, const V& value)
{
    if constexpr (requires { target.items; }) {
        for (auto& element : target.items) FillOthers(element, value);
    } else if constexpr (requires { target == value; }) {
        if (!(target == value)) {
            target = value;
            NoteFillWrite();
        }
    } else {
        target = value;
        NoteFillWrite();
    }
}

// Sets every innermost element of `count` entries that lie next to each
// other, writing only what differs.
template <class T, class V>
void FillEntries(T* first, std::size_t count, const V& value)
{
    using Element = typename InnermostOf<T>::type;
    if constexpr (std::is_arithmetic_v<Element>) {
        // Nested arrays of numbers lie in one block of memory.
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(Element) == 0);
        const auto wanted = static_cast<Element>(value);
        const std::size_t bytes = sizeof(T) * count;
        if (bytes > 256) {
            FillNumberBytes(reinterpret_cast<unsigned char*>(first), bytes, &wanted, sizeof(Element));
        } else {
            for (std::size_t k = 0; k < count; ++k) FillNumbers(first[k], wanted);
        }
    } else if constexpr (std::is_same_v<Element, std::string>) {
        // A copy, since the value may be one of the texts being set.
        const std::string wanted(value);
        for (std::size_t k = 0; k < count; ++k) {
            if (wanted.empty()) ClearTexts(first[k]);
            else FillTexts(first[k], wanted);
        }
    } else {
        for (std::size_t k = 0; k < count; ++k) FillOthers(first[k], value);
    }
}
} // namespace zv::detail

// Sets every innermost element of a (possibly nested) Bounded array.
//
// Only what differs is written: a table of numbers is compared block by
// block and a block filled only when it differs from the value, a text is
// set only when it is not the value already.  The clearing routines sweep
// tables of several hundred kB on every file read, and most of them are
// clear already; reading them leaves the memory clean instead of writing
// every cache line back.
template <class T, class V>
void FillAll(T& target, const V& value)
{
    zv::detail::FillEntries(&target, 1, value);
}

// FillAll on the entries from..to of a Bounded array (clipped to its index
// range).
template <class T, int Lo, int Hi, class V>
void FillRange(Bounded<T, Lo, Hi>& target, int from, int to, const V& value)
{
    if (from < Lo) from = Lo;
    if (to > Hi) to = Hi;
    if (from <= to) zv::detail::FillEntries(&target[from], static_cast<std::size_t>(to - from + 1), value);
}
