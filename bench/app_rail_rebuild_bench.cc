// A rebuild of the app rail against its floor, measured in the same run:
// the least work that gives the same icons, written bare in bench/icon_floor.h
// (base64 through OpenSSL, libpng's row reader, a two-pass Lanczos-3 to 24 by
// 24). Every rebuild decodes and resizes every icon again, so the goal is a
// ratio of at most 1.2 and a cost that grows linearly with the number of apps.

#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/base64.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "bench/icon_floor.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_view.h"
#include "chrome/browser/vorn/test/vorn_app_rail_test_api.h"
#include "chrome/browser/vorn/vorn_app_rail.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/codec/png_codec.h"
#include "ui/views/widget/widget.h"

namespace {

constexpr int kIconSide = 256;

// A 256 by 256 icon with gradients and a per-icon pattern, so that PNG
// compression has real work to undo.
std::string MakePng(int seed) {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(kIconSide, kIconSide);
  for (int y = 0; y < kIconSide; ++y) {
    for (int x = 0; x < kIconSide; ++x) {
      const unsigned r = (x + seed * 7) & 0xFF;
      const unsigned g = (y * 3 + seed) & 0xFF;
      const unsigned b = ((x ^ y) + seed * 13) & 0xFF;
      *bitmap.getAddr32(x, y) = SkPreMultiplyColor(SkColorSetARGB(0xFF, r, g, b));
    }
  }
  const auto png = gfx::PNGCodec::EncodeBGRASkBitmap(bitmap, false);
  return std::string(png->begin(), png->end());
}

struct Icons {
  std::vector<std::string> png;       // raw bytes
  std::vector<std::string> data_url;  // as the extension writes them
};

const Icons& GetIcons(int count) {
  static Icons icons;
  while (static_cast<int>(icons.png.size()) < count) {
    std::string png = MakePng(static_cast<int>(icons.png.size()));
    icons.data_url.push_back("data:image/png;base64," + base::Base64Encode(png));
    icons.png.push_back(std::move(png));
  }
  return icons;
}

base::Value::List AppsList(int count, int variant) {
  const Icons& icons = GetIcons(count);
  base::Value::List apps;
  for (int i = 0; i < count; ++i) {
    base::Value::Dict app;
    app.Set("id", "app" + std::to_string(i));
    app.Set("name", "App " + std::to_string(i));
    app.Set("icon", icons.data_url[i]);
    // Only makes the two lists differ, so each write is a change.
    app.Set("url", "https://v" + std::to_string(variant) + ".example/" + std::to_string(i));
    apps.Append(std::move(app));
  }
  return apps;
}

// What a rebuild cannot avoid: base64, PNG decoding and the resize of
// every icon, with no project code.
void DecodeAndResize(int count) {
  const Icons& icons = GetIcons(count);
  std::string bytes;
  std::vector<uint32_t> pixels;
  uint32_t icon[24 * 24];
  for (int i = 0; i < count; ++i) {
    if (!icon_floor::IconFromBase64(std::string_view(icons.data_url[i]).substr(22), &bytes, &pixels,
                                    icon, 24)) {
      abort();
    }
    benchmark::DoNotOptimize(icon);
  }
}

void BM_AppRailRebuild(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  base::test::TaskEnvironment task_environment;
  ScopedTestingLocalState local_state;
  TestingProfile profile;
  std::unique_ptr<views::Widget> window = BrowserView::CreateBrowserWindow(
      Browser::Create(Browser::CreateParams(&profile, true)), gfx::Rect(0, 0, 800, 600));
  const base::Value::List lists[2] = {AppsList(count, 0), AppsList(count, 1)};
  GetIcons(count);

  using Clock = std::chrono::steady_clock;
  Clock::duration rebuild_total{};
  Clock::duration floor_total{};
  int variant = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    // The rail's preference observer rebuilds inside the write.
    local_state.Get()->SetList(vorn::kSidebarApps, lists[variant].Clone());
    rebuild_total += Clock::now() - start;
    variant ^= 1;

    state.PauseTiming();
    const auto floor_start = Clock::now();
    DecodeAndResize(count);
    floor_total += Clock::now() - floor_start;
    state.ResumeTiming();
  }
  auto* rail =
      static_cast<BrowserView*>(window->GetContentsView())->multi_contents_view()->vorn_app_rail();
  if (static_cast<int>(vorn::VornAppRailTestApi(rail).app_buttons().size()) != count)
    state.SkipWithError("the rail did not build every app");
  const double iterations = static_cast<double>(state.iterations());
  const double rebuild_ms =
      std::chrono::duration<double, std::milli>(rebuild_total).count() / iterations;
  const double floor_ms =
      std::chrono::duration<double, std::milli>(floor_total).count() / iterations;
  state.counters["rebuild_ms"] = rebuild_ms;
  state.counters["floor_ms"] = floor_ms;
  state.counters["ratio"] = floor_ms > 0 ? rebuild_ms / floor_ms : 0;
  state.counters["rebuild_us_per_app"] = rebuild_ms * 1000 / count;
  state.counters["floor_us_per_app"] = floor_ms * 1000 / count;
}

BENCHMARK(BM_AppRailRebuild)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
