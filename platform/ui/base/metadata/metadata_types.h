#ifndef UI_BASE_METADATA_METADATA_TYPES_H_
#define UI_BASE_METADATA_METADATA_TYPES_H_

#include <string>
#include <string_view>

namespace ui::metadata {

// The registered name of a class and a link to its parent class's metadata.
class ClassMetaData {
 public:
  ClassMetaData(std::string_view type_name, ClassMetaData* parent_class_meta_data);
  ClassMetaData(const ClassMetaData&) = delete;
  ClassMetaData& operator=(const ClassMetaData&) = delete;
  ~ClassMetaData();

  const std::string& type_name() const { return type_name_; }
  ClassMetaData* parent_class_meta_data() const { return parent_class_meta_data_; }
  // True for this class and every class derived from |ancestor|.
  bool IsSameOrSubclassOf(const ClassMetaData* ancestor) const;

 private:
  const std::string type_name_;
  ClassMetaData* const parent_class_meta_data_;
};

}  // namespace ui::metadata

#endif  // UI_BASE_METADATA_METADATA_TYPES_H_
