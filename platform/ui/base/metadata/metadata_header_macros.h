#ifndef UI_BASE_METADATA_METADATA_HEADER_MACROS_H_
#define UI_BASE_METADATA_METADATA_HEADER_MACROS_H_

#include "ui/base/metadata/metadata_types.h"

// Inside the root class of a hierarchy (View).
#define METADATA_HEADER_BASE(class_name)                          \
 public:                                                          \
  using kMetadataTag = class_name;                                \
  static ::ui::metadata::ClassMetaData* MetaData();               \
  virtual ::ui::metadata::ClassMetaData* GetClassMetaData();      \
                                                                  \
 private:                                                         \
  static_assert(true)

// Inside a class that registers metadata of its own, naming its parent.
#define METADATA_HEADER(class_name, parent_class_name)            \
 public:                                                          \
  using kMetadataTag = class_name;                                \
  using kAncestorClass = parent_class_name;                       \
  static ::ui::metadata::ClassMetaData* MetaData();               \
  ::ui::metadata::ClassMetaData* GetClassMetaData() override;     \
                                                                  \
 private:                                                         \
  static_assert(true)

#endif  // UI_BASE_METADATA_METADATA_HEADER_MACROS_H_
