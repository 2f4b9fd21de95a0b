#include "components/crx_file/id_util.h"

#include <string>

#include <gtest/gtest.h>

#include "base/base64.h"

namespace crx_file {
namespace id_util {
namespace {

// Hex digits of a digest written in the id alphabet, for known digests.
std::string HexToIdAlphabet(const std::string& hex) {
  std::string id;
  for (char c : hex)
    id.push_back(static_cast<char>('a' + (c <= '9' ? c - '0' : c - 'a' + 10)));
  return id;
}

TEST(IdUtilTest, IdIsTheFirstHalfOfTheSha256InLettersAToP) {
  // SHA-256 test vectors (FIPS 180-2), first 16 bytes.
  EXPECT_EQ(HexToIdAlphabet("ba7816bf8f01cfea414140de5dae2223"), GenerateId("abc"));
  EXPECT_EQ(HexToIdAlphabet("e3b0c44298fc1c149afbf4c8996fb924"), GenerateId(""));
}

TEST(IdUtilTest, TheBuildsTestKeyHasItsOwnId) {
  // The default key of the bundled placeholder manifest; its id was worked
  // out with an independent SHA-256.
  std::string key_bytes;
  ASSERT_TRUE(base::Base64Decode(
      "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAo42upVF9FUd6Vk4dqSq01Gtd/FUKyanC6IK2+eQ6KuGl/"
      "NruEAC24yCevInaleluoiLetg3sZkh3zfP/y3Je5DOOrksZu1o5T1zK85Nwi4QH1LkfXOzH8oUbqCvhPp2hvnlCiWTo"
      "0jjma754stT5hNU3Bamk6bB38zotwlL7xwpJAc/TFLUct5tirfZyjJ9B2H5sfkF3eF9ohEvzmJfBbkc/"
      "7epGfd1qBZURvuSNkjdoYr9qwhq4l0A65S3f8TZHISoqpis65T3pl+7GBjX691DnoheWKPLFdUOZT1H7uqcSyXx+"
      "mwpYMhoCYm3G3JIpwMeZ6JDgoP5LGp7oZCgfgwIDAQAB",
      &key_bytes));
  EXPECT_EQ("abngifdbbinianamcmeckddbpejhahdl", GenerateId(key_bytes));
}

}  // namespace
}  // namespace id_util
}  // namespace crx_file
