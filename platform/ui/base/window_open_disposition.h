#ifndef UI_BASE_WINDOW_OPEN_DISPOSITION_H_
#define UI_BASE_WINDOW_OPEN_DISPOSITION_H_

#include "ui/base/mojom/window_open_disposition.mojom.h"

using WindowOpenDisposition = ui::mojom::WindowOpenDisposition;

#endif  // UI_BASE_WINDOW_OPEN_DISPOSITION_H_
