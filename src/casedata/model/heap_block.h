// Large tables that live on the heap for the whole run.
//
// The reference and statistics tables are tens to hundreds of MB.  They are
// allocated zero-filled (so storage nobody wrote reads 0, and untouched pages
// cost no memory) and never freed.  The block types are aggregates of plain
// doubles, so zeroed storage from calloc already holds valid objects.
#pragma once

#include <cstdlib>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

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
//
// A run that keeps its results in a smaller form of its own can give the
// table back: Release frees the storage (references into it are then no
// longer valid), and the table is allocated zero-filled again when it is
// next used, filled by `fill` first where one is given.  So the results
// take the table's memory only when somebody reads them from the table.
template <class T>
class LazyBlock {
public:
    T& get()
    {
        if (block_ == nullptr) {
            block_ = &AllocateZeroedBlock<T>();
            if (fill_) std::exchange(fill_, nullptr)(*block_);
        }
        return *block_;
    }
    decltype(auto) operator[](long i) { return get()[i]; }
    bool Allocated() const noexcept { return block_ != nullptr; }

    void Release(std::function<void(T&)> fill = nullptr)
    {
        std::free(block_);
        block_ = nullptr;
        fill_ = std::move(fill);
    }
    // Forgets a fill given to Release, so that the next use finds the
    // table zero-filled.
    void DropFill() noexcept { fill_ = nullptr; }
    bool FillPending() const noexcept { return static_cast<bool>(fill_); }

private:
    T* block_ = nullptr;
    std::function<void(T&)> fill_;
};

// Aggregates that hold a whole record derive from this, so that a record is
// never copied by accident (copies go through the explicit copy routines).
struct NonCopyableRecord {
    NonCopyableRecord() = default;
    NonCopyableRecord(const NonCopyableRecord&) = delete;
    NonCopyableRecord& operator=(const NonCopyableRecord&) = delete;
};
