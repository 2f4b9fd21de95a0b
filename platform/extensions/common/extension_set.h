/*
 * Holds counted references to extensions in an ordered map, so an extension stays alive at least
 * as long as the set contains it. Iteration wraps the map's iterator and yields the references
 * alone, without the keys.
 */
#ifndef EXTENSIONS_COMMON_EXTENSION_SET_H_
#define EXTENSIONS_COMMON_EXTENSION_SET_H_

#include <map>

#include "base/memory/scoped_refptr.h"
#include "extensions/common/extension.h"
#include "extensions/common/extension_id.h"

namespace extensions {

// Extensions keyed by id; iterates in id order.
class ExtensionSet {
 public:
  using Map = std::map<ExtensionId, scoped_refptr<const Extension>>;

  // Offers what a range-based for loop needs. As with the map itself, inserting leaves iterators
  // valid, while removing an extension invalidates those that stand on it.
  class const_iterator {
   public:
    explicit const_iterator(Map::const_iterator it) : it_(it) {}
    const scoped_refptr<const Extension>& operator*() const { return it_->second; }
    const scoped_refptr<const Extension>* operator->() const { return &it_->second; }
    const_iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return it_ == other.it_; }

   private:
    Map::const_iterator it_;
  };

  ExtensionSet();
  ExtensionSet(const ExtensionSet&) = delete;
  ExtensionSet& operator=(const ExtensionSet&) = delete;
  ~ExtensionSet();

  size_t size() const { return extensions_.size(); }
  bool empty() const { return extensions_.empty(); }
  const_iterator begin() const { return const_iterator(extensions_.begin()); }
  const_iterator end() const { return const_iterator(extensions_.end()); }

  bool Contains(const ExtensionId& id) const { return extensions_.count(id) > 0; }
  // False, changing nothing, when the set already holds that id.
  bool Insert(scoped_refptr<const Extension> extension);
  bool Remove(const ExtensionId& id);
  // Null when no extension has |id|. The pointer is borrowed: a caller that keeps it past a
  // Remove() needs its own reference.
  const Extension* GetByID(const ExtensionId& id) const;

 private:
  Map extensions_;
};

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_EXTENSION_SET_H_
