// The missing-API-keys infobar is shown only when asked for.

#ifndef CHROME_BROWSER_VORN_VORN_API_KEYS_INFOBAR_H_
#define CHROME_BROWSER_VORN_VORN_API_KEYS_INFOBAR_H_

namespace vorn {

// Its presence counts; a value is ignored.
inline constexpr char kShowApiKeysInfobarSwitch[] = "vorn-show-api-keys-infobar";

// Whether the running browser process was started with the switch. A later
// launch handed to the running browser does not change the answer.
bool IsApiKeysInfobarRequested();

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_API_KEYS_INFOBAR_H_
