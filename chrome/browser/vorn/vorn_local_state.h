#ifndef CHROME_BROWSER_VORN_VORN_LOCAL_STATE_H_
#define CHROME_BROWSER_VORN_VORN_LOCAL_STATE_H_

#include <optional>
#include <string>

#include "base/values.h"

class PrefService;

namespace vorn {

// The browser's Local State, through which the product and the companion
// extension meet; null while the browser process has none (before start-up,
// after shutdown, in tests without one).
PrefService* LocalState();

// The string or list preference |key| of Local State; empty while there is
// no Local State.
std::string LocalStateString(const char* key);
const base::Value::List& LocalStateList(const char* key);

// A string preference that holds a JSON object, read without relaxations:
// the object, or nothing when there is no Local State, the text does not
// parse or its top level is not an object.
std::optional<base::Value::Dict> ReadJsonDictPref(const char* key);

// Stamps |request| with "at", the wall-clock milliseconds since the Unix
// epoch with their fraction, so that each request is a change and reaches
// the extension, and stores it as compact JSON in |key|. A request the
// writer refuses, or a missing Local State, drops it.
void WriteRequestRecord(const char* key, base::Value::Dict& request);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_LOCAL_STATE_H_
