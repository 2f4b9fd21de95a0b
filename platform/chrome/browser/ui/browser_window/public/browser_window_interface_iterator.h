#ifndef CHROME_BROWSER_UI_BROWSER_WINDOW_PUBLIC_BROWSER_WINDOW_INTERFACE_ITERATOR_H_
#define CHROME_BROWSER_UI_BROWSER_WINDOW_PUBLIC_BROWSER_WINDOW_INTERFACE_ITERATOR_H_

#include "base/functional/function_ref.h"

class BrowserWindowInterface;

// Calls |on_browser| for each browser window open when the walk starts, in
// the order the windows were created, until a call returns false. A window
// closed during the walk is not visited afterwards; one opened during it is
// not visited at all.
void ForEachCurrentBrowserWindowInterfaceOrderedByCreation(
    base::FunctionRef<bool(BrowserWindowInterface*)> on_browser);

#endif  // CHROME_BROWSER_UI_BROWSER_WINDOW_PUBLIC_BROWSER_WINDOW_INTERFACE_ITERATOR_H_
