// The address bar formats the URL on every keystroke. A chrome URL is shown
// as its vorn alias, which costs a copy of the URL with the scheme replaced
// and the format of that copy. The floor, measured in the same run, is that
// least work done bare: the URL library's copy of the chrome URL with the
// vorn scheme, plus the platform's format of an https URL of the same length
// (a URL the display rule does not touch). Reported: the ratio to that floor,
// and to the https format alone (goal: at most 2.2).

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "chrome/common/chrome_content_client.h"
#include "components/url_formatter/url_formatter.h"
#include "content/common/url_schemes.h"
#include "url/gurl.h"

namespace {

constexpr double kGoalRatio = 2.2;

void RegisterSchemesOnce() {
  static bool registered = [] {
    static ChromeContentClient client;
    content::SetContentClient(&client);
    content::RegisterContentSchemes();
    return true;
  }();
  (void)registered;
}

// A chrome URL and an https URL whose specs have the same length, with a
// path of |path_length| characters.
std::pair<GURL, GURL> MakeURLs(int path_length) {
  std::string path = "/passwords";
  while (static_cast<int>(path.size()) < path_length)
    path += "/section";
  path.resize(static_cast<size_t>(path_length));
  const GURL chrome_url("chrome://settings" + path + "?search=abc");
  // "https://" is one character shorter than "chrome://".
  const GURL https_url("https://settingss" + path + "?search=abc");
  return {chrome_url, https_url};
}

std::u16string Format(const GURL& url) {
  base::OffsetAdjuster::Adjustments adjustments;
  return url_formatter::FormatUrlWithAdjustments(url, url_formatter::kFormatUrlOmitDefaults,
                                                 base::UnescapeRule::SPACES, nullptr, nullptr,
                                                 &adjustments);
}

void BM_FormatHttpsURL(benchmark::State& state) {
  RegisterSchemesOnce();
  const GURL url = MakeURLs(static_cast<int>(state.range(0))).second;
  for (auto _ : state)
    benchmark::DoNotOptimize(Format(url));
}

void BM_FormatChromeURL(benchmark::State& state) {
  RegisterSchemesOnce();
  const GURL url = MakeURLs(static_cast<int>(state.range(0))).first;
  for (auto _ : state)
    benchmark::DoNotOptimize(Format(url));
}

// Both kinds in alternation, timed separately, so the ratio comes from one
// run under the same conditions.
void BM_ChromeToHttpsRatio(benchmark::State& state) {
  RegisterSchemesOnce();
  const auto [chrome_url, https_url] = MakeURLs(static_cast<int>(state.range(0)));
  if (chrome_url.spec().size() != https_url.spec().size()) {
    state.SkipWithError("the two URLs differ in length");
    return;
  }
  constexpr int kBatch = 64;
  GURL::Replacements vorn_scheme;
  vorn_scheme.SetSchemeStr("vorn");
  std::chrono::nanoseconds chrome_time{0};
  std::chrono::nanoseconds https_time{0};
  std::chrono::nanoseconds copy_time{0};
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i)
      benchmark::DoNotOptimize(Format(https_url));
    const auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i)
      benchmark::DoNotOptimize(chrome_url.ReplaceComponents(vorn_scheme));
    const auto t2 = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i)
      benchmark::DoNotOptimize(Format(chrome_url));
    const auto t3 = std::chrono::steady_clock::now();
    https_time += t1 - t0;
    copy_time += t2 - t1;
    chrome_time += t3 - t2;
  }
  auto per = [](std::chrono::nanoseconds a, std::chrono::nanoseconds b) {
    return b.count() > 0 ? static_cast<double>(a.count()) / static_cast<double>(b.count()) : 0.0;
  };
  const double ratio = per(chrome_time, https_time);
  state.counters["spec_length"] = static_cast<double>(chrome_url.spec().size());
  state.counters["chrome_over_floor"] = per(chrome_time, https_time + copy_time);
  state.counters["chrome_over_https"] = ratio;
  state.counters["goal"] = kGoalRatio;
  state.counters["within_goal"] = ratio <= kGoalRatio ? 1 : 0;
}

BENCHMARK(BM_FormatHttpsURL)->Arg(16)->Arg(128)->Arg(1024);
BENCHMARK(BM_FormatChromeURL)->Arg(16)->Arg(128)->Arg(1024);
BENCHMARK(BM_ChromeToHttpsRatio)->Arg(16)->Arg(128)->Arg(1024);

}  // namespace

BENCHMARK_MAIN();
