/*
 * Defines the visibility states that WebContents stores and reports.
 */
#ifndef CONTENT_PUBLIC_BROWSER_VISIBILITY_H_
#define CONTENT_PUBLIC_BROWSER_VISIBILITY_H_

namespace content {

// Larger values mean more visible.
enum class Visibility { HIDDEN = 0, OCCLUDED = 1, VISIBLE = 2 };

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_VISIBILITY_H_
