#ifndef CHROME_BROWSER_UI_COLOR_CHROME_COLOR_MIXERS_H_
#define CHROME_BROWSER_UI_COLOR_CHROME_COLOR_MIXERS_H_

// Adds the chrome layer's colours to every theme's colour provider. Safe to
// call more than once: only the first call adds them.
void AddChromeColorMixers();

#endif  // CHROME_BROWSER_UI_COLOR_CHROME_COLOR_MIXERS_H_
