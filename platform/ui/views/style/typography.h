#ifndef UI_VIEWS_STYLE_TYPOGRAPHY_H_
#define UI_VIEWS_STYLE_TYPOGRAPHY_H_

namespace views::style {

// Where a text appears; it picks the font and default colour.
enum TextContext {
  VIEWS_TEXT_CONTEXT_START = 0,
  CONTEXT_BADGE = VIEWS_TEXT_CONTEXT_START,
  CONTEXT_BUBBLE_FOOTER,
  CONTEXT_BUTTON,
  CONTEXT_BUTTON_MD,
  CONTEXT_DIALOG_TITLE,
  CONTEXT_DIALOG_BODY_TEXT,
  CONTEXT_LABEL,
  VIEWS_TEXT_CONTEXT_END,
};

}  // namespace views::style

#endif  // UI_VIEWS_STYLE_TYPOGRAPHY_H_
