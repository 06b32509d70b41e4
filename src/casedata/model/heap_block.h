// Large tables that live on the heap for the whole run.
//
// The reference and statistics tables are tens to hundreds of MB.  They are
// allocated zero-filled (so storage nobody wrote reads 0, and untouched pages
// cost no memory) and never freed.  The block types are aggregates of plain
// doubles, so zeroed storage from calloc already holds valid objects.
#pragma once

#include <cstdlib>
#include <new>
#include <type_traits>

template <class T>
T& AllocateZeroedBlock()
{
    static_assert(std::is_aggregate_v<T> && std::is_trivially_destructible_v<T>,
                  "only plain aggregate tables may be allocated zero-filled");
    void* storage = std::calloc(1, sizeof(T));
    if (storage == nullptr) throw std::bad_alloc();
    return *static_cast<T*>(storage);
}

// A table allocated when it is first used.  Indexing works as on the table
// itself: StatMeans[g][k].
template <class T>
class LazyBlock {
public:
    T& get()
    {
        if (block_ == nullptr) block_ = &AllocateZeroedBlock<T>();
        return *block_;
    }
    decltype(auto) operator[](long i) { return get()[i]; }
    bool Allocated() const noexcept { return block_ != nullptr; }

private:
    T* block_ = nullptr;
};

// Aggregates that hold a whole record derive from this, so that a record is
// never copied by accident (copies go through the explicit copy routines).
struct NonCopyableRecord {
    NonCopyableRecord() = default;
    NonCopyableRecord(const NonCopyableRecord&) = delete;
    NonCopyableRecord& operator=(const NonCopyableRecord&) = delete;
};
