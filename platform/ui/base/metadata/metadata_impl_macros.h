/*
 * Generates the two metadata functions that a class declares through its header macro. MetaData()
 * builds one static record on its first call, and evaluating the parent argument runs the parent's
 * MetaData() first, so the chain forms from the root down. The virtual GetClassMetaData() lets a
 * caller holding a base pointer reach the record of the most derived class that uses the macros.
 */
#ifndef UI_BASE_METADATA_METADATA_IMPL_MACROS_H_
#define UI_BASE_METADATA_METADATA_IMPL_MACROS_H_

#include "base/no_destructor.h"
#include "ui/base/metadata/metadata_types.h"

// In the source file of a class with METADATA_HEADER: registers the class
// name with the parent class's metadata.
#define BEGIN_METADATA(class_name)                                              \
  ::ui::metadata::ClassMetaData* class_name::MetaData() {                       \
    static ::base::NoDestructor<::ui::metadata::ClassMetaData> meta_data(       \
        #class_name, class_name::kAncestorClass::MetaData());                   \
    return meta_data.get();                                                     \
  }                                                                             \
  ::ui::metadata::ClassMetaData* class_name::GetClassMetaData() { return MetaData(); }

// For the root class, which has no kAncestorClass; the null parent ends the chain that
// IsSameOrSubclassOf walks.
#define BEGIN_METADATA_BASE(class_name)                                         \
  ::ui::metadata::ClassMetaData* class_name::MetaData() {                       \
    static ::base::NoDestructor<::ui::metadata::ClassMetaData> meta_data(       \
        #class_name, nullptr);                                                  \
    return meta_data.get();                                                     \
  }                                                                             \
  ::ui::metadata::ClassMetaData* class_name::GetClassMetaData() { return MetaData(); }

#define END_METADATA

#endif  // UI_BASE_METADATA_METADATA_IMPL_MACROS_H_
