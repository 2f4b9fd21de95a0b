/*
 * Fills buffers with bytes from getrandom, looping until the whole requested length is written.
 */
#include "base/rand_util.h"

#include <errno.h>
#include <sys/random.h>

#include "base/check.h"

namespace base {

void RandBytes(void* output, size_t output_length) {
  uint8_t* out = static_cast<uint8_t*>(output);
  size_t done = 0;
  while (done < output_length) {
    ssize_t n = getrandom(out + done, output_length - done, 0);
    if (n < 0) {
      CHECK(errno == EINTR) << "getrandom failed";
      continue;
    }
    // getrandom may deliver fewer bytes than asked, so the next call continues after them.
    done += static_cast<size_t>(n);
  }
}

uint64_t RandUint64() {
  uint64_t v;
  RandBytes(&v, sizeof(v));
  return v;
}

}  // namespace base
