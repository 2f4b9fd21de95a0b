// Copyright The Vorn Authors.

#include "chrome/browser/external_protocol/external_protocol_handler.h"

#include <string_view>

#include "base/strings/string_util.h"

// static
ExternalProtocolHandler::BlockState ExternalProtocolHandler::GetBlockState(
    const std::string& scheme,
    Profile* profile) {
  static constexpr std::string_view kDenied[] = {
      "afp",  "data",     "disk",  "disks",    "file",     "hcp",
      "ie.http", "javascript", "ms-help", "nntp", "res", "shell",
      "vbscript", "view-source", "vnd.ms.radio",
  };
  static constexpr std::string_view kAllowed[] = {"mailto", "news", "snews"};
  // Lowering the case first makes the comparison ignore case: "MailTo" becomes "mailto", is absent
  // from the denied list, matches the allowed one and gives DONT_BLOCK.
  const std::string lower = base::ToLowerASCII(scheme);
  // The comparison takes the whole name, so "mailto:" with its colon would end as UNKNOWN.
  for (std::string_view denied : kDenied) {
    if (lower == denied)
      return BLOCK;
  }
  for (std::string_view allowed : kAllowed) {
    if (lower == allowed)
      return DONT_BLOCK;
  }
  return UNKNOWN;
}
