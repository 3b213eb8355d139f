#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

#include "platform/foundation/Errors.h"

namespace Windows::inline Foundation {

// A hash table keyed by String or TypeIdentity that keeps its entries in the order of their addition. Every operation
// raises InvalidArgumentError for a null key, and one that fails changes nothing.
template <typename Key, typename Value>
class Dictionary {
 public:
  using EntryList = std::list<std::pair<Key, Value>>;

  Dictionary() = default;
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;
  ~Dictionary() = default;

  const EntryList& Entries() const { return _entries; }

  // Null for a key that is not present.
  const Value* Find(const Key& key) const {
    const auto found = _index.find(NotNull(key));
    return found != _index.end() ? &found->second->second : nullptr;
  }

  // Raises InvalidArgumentError for a key that is already present.
  void Add(const Key& key, Value value) {
    // Built apart and spliced in last, which cannot fail.
    EntryList entry;
    entry.emplace_back(key, std::move(value));
    if (!_index.emplace(NotNull(key), entry.begin()).second) {
      throw InvalidArgumentError(u"The key is already present", u"key");
    }
    _entries.splice(_entries.end(), entry);
  }

  void Remove(const Key& key) {
    if (const auto node = _index.extract(NotNull(key))) {
      _entries.erase(node.mapped());
    }
  }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const { return key.Hash(); }
  };

  static const Key& NotNull(const Key& key) {
    if (key.IsNull()) {
      throw InvalidArgumentError(u"The key is null", u"key");
    }
    return key;
  }

  EntryList _entries;
  std::unordered_map<Key, typename EntryList::iterator, KeyHash> _index;
};

}  // namespace Windows::inline Foundation
