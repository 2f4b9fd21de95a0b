#ifndef CHROME_BROWSER_VORN_VORN_LIMITER_H_
#define CHROME_BROWSER_VORN_VORN_LIMITER_H_

class PrefRegistrySimple;

namespace vorn {

inline constexpr char kLimitsRamEnabled[] = "vorn.limits.ram_enabled";
inline constexpr char kLimitsRamMb[] = "vorn.limits.ram_mb";
inline constexpr char kLimitsCpuEnabled[] = "vorn.limits.cpu_enabled";
inline constexpr char kLimitsCpuPercent[] = "vorn.limits.cpu_percent";
inline constexpr char kLimitsNetworkEnabled[] = "vorn.limits.network_enabled";
inline constexpr char kLimitsNetworkKbps[] = "vorn.limits.network_kbps";
inline constexpr char kLimitsStatus[] = "vorn.limits.status";

// Declares the seven "vorn.limits." keys of Local State, in their order.
void RegisterLimiterPrefs(PrefRegistrySimple* registry);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_LIMITER_H_
