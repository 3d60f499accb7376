// The service's TextTranslator over the two engines, and the store they
// share.
//
// The dictionary store is loaded once and never changed while engines read
// it; a reload builds a new store and publishes it, and each engine thread
// moves to it between two requests. A request in flight keeps the store it
// started with alive through its shared pointer.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/service/service.h"
#include "core/store/dictionary_store.h"

namespace zelmor::en_tr {
class FullEnTrEngine;
}
namespace zelmor::tr_en {
class TrEnEngine;
}

namespace zelmor::service {

using StorePtr = std::shared_ptr<const store::DictionaryStore>;

/// The current store, swapped whole by a reload. Thread-safe.
class StoreSlot {
public:
    explicit StoreSlot(StorePtr store) : store_(std::move(store)) {}
    StorePtr Get() const {
        std::lock_guard lock(mutex_);
        return store_;
    }
    void Set(StorePtr store) {
        std::lock_guard lock(mutex_);
        store_ = std::move(store);
    }

private:
    mutable std::mutex mutex_;
    StorePtr store_;
};

/// Both engines over one store. Not thread-safe: one per engine thread.
class EngineTranslator : public TextTranslator {
public:
    explicit EngineTranslator(StorePtr store);
    ~EngineTranslator() override;

    /// UTF-8 in and out. Lines stay lines: "A.\nB." is translated as two
    /// lines and answered as two. A character code page 1254 cannot hold
    /// becomes "?".
    std::string Translate(std::string_view from, std::string_view to, std::string_view utf8) override;
    const StorePtr& Store() const { return store_; }

private:
    StorePtr store_;
    std::unique_ptr<en_tr::FullEnTrEngine> en_tr_;
    std::unique_ptr<tr_en::TrEnEngine> tr_en_;
};

}  // namespace zelmor::service
