#include "base/location.h"

namespace base {

std::string Location::ToString() const {
  // Building a std::string from a null pointer is undefined.
  if (!function_name_)
    return "pc:unknown";
  return std::string(function_name_) + "@" + file_name_ + ":" +
         std::to_string(line_number_);
}

}  // namespace base
