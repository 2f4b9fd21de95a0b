/*
 * Links a class record to its parent's and answers ancestry questions by walking those links.
 */
#include "ui/base/metadata/metadata_types.h"

namespace ui::metadata {

ClassMetaData::ClassMetaData(std::string_view type_name, ClassMetaData* parent_class_meta_data)
    : type_name_(type_name), parent_class_meta_data_(parent_class_meta_data) {}

ClassMetaData::~ClassMetaData() = default;

bool ClassMetaData::IsSameOrSubclassOf(const ClassMetaData* ancestor) const {
  // The walk stops at null before comparing, so a null |ancestor| yields false.
  for (const ClassMetaData* meta = this; meta; meta = meta->parent_class_meta_data()) {
    if (meta == ancestor)
      return true;
  }
  return false;
}

}  // namespace ui::metadata
