#ifndef UI_BASE_PAGE_TRANSITION_TYPES_H_
#define UI_BASE_PAGE_TRANSITION_TYPES_H_

namespace ui {

// How the user came to a page: the core type in the low byte, qualifiers
// in the high bits.
enum PageTransition {
  PAGE_TRANSITION_FIRST = 0,
  // A link in a page.
  PAGE_TRANSITION_LINK = PAGE_TRANSITION_FIRST,
  // An address typed into the omnibox.
  PAGE_TRANSITION_TYPED = 1,
  // A page the browser's own interface offered (a bookmark, an app).
  PAGE_TRANSITION_AUTO_BOOKMARK = 2,
  PAGE_TRANSITION_AUTO_SUBFRAME = 3,
  PAGE_TRANSITION_MANUAL_SUBFRAME = 4,
  PAGE_TRANSITION_GENERATED = 5,
  PAGE_TRANSITION_AUTO_TOPLEVEL = 6,
  PAGE_TRANSITION_FORM_SUBMIT = 7,
  PAGE_TRANSITION_RELOAD = 8,
  PAGE_TRANSITION_KEYWORD = 9,
  PAGE_TRANSITION_KEYWORD_GENERATED = 10,
  PAGE_TRANSITION_LAST_CORE = PAGE_TRANSITION_KEYWORD_GENERATED,
  PAGE_TRANSITION_CORE_MASK = 0xFF,

  PAGE_TRANSITION_FROM_ADDRESS_BAR = 0x02000000,
  PAGE_TRANSITION_QUALIFIER_MASK = static_cast<int>(0xFFFFFF00),
};

inline PageTransition PageTransitionStripQualifier(PageTransition type) {
  return static_cast<PageTransition>(type & PAGE_TRANSITION_CORE_MASK);
}

inline bool PageTransitionCoreTypeIs(PageTransition lhs, PageTransition rhs) {
  return PageTransitionStripQualifier(lhs) == PageTransitionStripQualifier(rhs);
}

}  // namespace ui

#endif  // UI_BASE_PAGE_TRANSITION_TYPES_H_
