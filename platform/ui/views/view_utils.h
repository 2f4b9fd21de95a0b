#ifndef UI_VIEWS_VIEW_UTILS_H_
#define UI_VIEWS_VIEW_UTILS_H_

#include "ui/base/metadata/metadata_types.h"
#include "ui/views/view.h"

namespace views {

// Whether |view| is a V or of a class derived from V, by the view's class
// metadata and its chain of parent classes.
template <typename V>
bool IsViewClass(const View* view) {
  if (!view)
    return false;
  const ui::metadata::ClassMetaData* meta = const_cast<View*>(view)->GetClassMetaData();
  return meta && meta->IsSameOrSubclassOf(V::MetaData());
}

template <typename V>
V* AsViewClass(View* view) {
  return IsViewClass<V>(view) ? static_cast<V*>(view) : nullptr;
}

}  // namespace views

#endif  // UI_VIEWS_VIEW_UTILS_H_
