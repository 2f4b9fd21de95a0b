// Copyright The Vorn Authors.

#ifndef CONTENT_PUBLIC_COMMON_URL_UTILS_H_
#define CONTENT_PUBLIC_COMMON_URL_UTILS_H_

class GURL;

namespace content {

// Whether the renderer acts on |url| itself instead of loading it: a
// javascript URL or one of the chrome crash, kill, hang and memory pages.
bool IsRendererDebugURL(const GURL& url);

}  // namespace content

#endif  // CONTENT_PUBLIC_COMMON_URL_UTILS_H_
