// Copyright The Vorn Authors.
// The JSON reader on arbitrary bytes, as preference files and the companion
// extension's JSON string preferences reach it, and the writer on whatever it
// accepts.

#include <stddef.h>
#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/check.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<base::Value> value = base::JSONReader::Read(text, base::JSON_PARSE_RFC, 200);
  if (!value)
    return 0;

  // Whatever the reader accepts the writer can write, and reading that back
  // gives the same value: preference files go through this loop on every
  // start.
  std::optional<std::string> written = base::WriteJson(*value, 200);
  CHECK(written);
  std::optional<base::Value> reread = base::JSONReader::Read(*written, base::JSON_PARSE_RFC, 200);
  CHECK(reread);
  CHECK(*reread == *value);
  base::WriteJsonWithOptions(*value, base::JSONWriter::OPTIONS_PRETTY_PRINT, 200);
  return 0;
}
