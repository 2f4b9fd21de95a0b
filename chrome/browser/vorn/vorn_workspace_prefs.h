#ifndef CHROME_BROWSER_VORN_VORN_WORKSPACE_PREFS_H_
#define CHROME_BROWSER_VORN_VORN_WORKSPACE_PREFS_H_

class PrefRegistrySimple;

namespace vorn {

inline constexpr char kWorkspaces[] = "vorn.workspaces";
inline constexpr char kWorkspaceRequest[] = "vorn.workspace_request";

// Declares "vorn.workspaces" and "vorn.workspace_request" in Local State.
void RegisterWorkspacePrefs(PrefRegistrySimple* registry);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_WORKSPACE_PREFS_H_
