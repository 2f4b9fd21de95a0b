#ifndef UI_GFX_NATIVE_WIDGET_TYPES_H_
#define UI_GFX_NATIVE_WIDGET_TYPES_H_

namespace gfx {

// The stand-in has no window system: a native view is an opaque handle that
// each widget owns and that names it to other widgets (a popup's parent).
struct NativeViewHandle;
using NativeView = NativeViewHandle*;
using NativeWindow = NativeViewHandle*;

}  // namespace gfx

#endif  // UI_GFX_NATIVE_WIDGET_TYPES_H_
