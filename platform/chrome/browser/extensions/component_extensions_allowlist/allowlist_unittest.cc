/*
 * Checks the allow-list from outside: listed ids pass without a log message, others are refused
 * with exactly one error, and that error obeys the minimum log level. The ids are written out
 * again here, so a change to the table shows up as a failure.
 */
#include "chrome/browser/extensions/component_extensions_allowlist/allowlist.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/logging.h"
#include "base/test/scoped_log_capture.h"

namespace extensions {
namespace {

TEST(ComponentExtensionsAllowlistTest, EveryListedIdIsAllowedQuietly) {
  const char* const kListed[] = {
      "admccjkmockfdflocgggjfgdacdodkdf", "dopehphockekfopobbegdgfcdpgoalbn",
      "gcgachbpjjonjloecffgdajegokngglh", "gjjabgpgjpampikjhjpfhneeoapjbjaf",
      "glbjnfimcajjenihimblfaponejbkoph", "hejfefaejbacaldempbfhnjlknekjbja",
      "kabpfonokkamggpgbldambnmkliehlbh", "kbglekiebdohdafflpmiejhbfdmjdbbe",
      "kfgdcmdikpmgdjhgfpbfgkomboamacbb", "mhjfbmdgcfjbbpaeojofohoefgiehjai",
      "nmmhkkegccagdldgiimedpiccmgmieda",
  };
  // One capture spans the whole loop, so a message for any listed id fails the test.
  base::test::ScopedLogCapture log;
  for (const char* id : kListed)
    EXPECT_TRUE(IsComponentExtensionAllowlisted(id)) << id;
  EXPECT_TRUE(log.entries().empty());
}

TEST(ComponentExtensionsAllowlistTest, OtherIdsAreRefusedWithAnError) {
  // These aim at the edges of the search: both ends of the table, and near misses around one
  // entry. The NUL case gives its length, 33, because a plain C string would stop at the NUL and
  // equal the listed 32-character id.
  const std::string kRefused[] = {
      "",
      "a",
      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",                // before the first entry
      "pppppppppppppppppppppppppppppppp",                // after the last entry
      "dopehphockekfopobbegdgfcdpgoalb",                 // a prefix of an entry
      "dopehphockekfopobbegdgfcdpgoalbnx",               // an entry with more after it
      "DOPEHPHOCKEKFOPOBBEGDGFCDPGOALBN",                // case matters
      std::string("dopehphockekfopobbegdgfcdpgoalbn\0", 33),  // a trailing NUL byte
  };
  for (const std::string& id : kRefused) {
    // A new capture for each id, so the expected list holds just that id's message.
    base::test::ScopedLogCapture log;
    EXPECT_FALSE(IsComponentExtensionAllowlisted(id)) << id;
    EXPECT_EQ(std::vector<std::string>{"Component extension with id " + id +
                                       " not in allowlist and is not being loaded as a result."},
              log.MessagesAt(logging::LOGGING_ERROR));
  }
}

TEST(ComponentExtensionsAllowlistTest, NoMessageWhenTheLogLevelHidesErrors) {
  logging::LogSeverity previous = logging::GetMinLogLevel();
  logging::SetMinLogLevel(logging::LOGGING_FATAL);
  base::test::ScopedLogCapture log;
  EXPECT_FALSE(IsComponentExtensionAllowlisted("pppppppppppppppppppppppppppppppp"));
  // The level is global to the process, so it is put back for later tests.
  logging::SetMinLogLevel(previous);
  EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace extensions
