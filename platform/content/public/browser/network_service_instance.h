#ifndef CONTENT_PUBLIC_BROWSER_NETWORK_SERVICE_INSTANCE_H_
#define CONTENT_PUBLIC_BROWSER_NETWORK_SERVICE_INSTANCE_H_

namespace network::mojom {
class NetworkService;
}

namespace content {

// The browser's network service, created on first use (and again after it
// went away), after which the content browser client's
// OnNetworkServiceCreated runs. UI thread only. The service runs on the UI
// thread's sequence; calls into it are posted there and never awaited.
network::mojom::NetworkService* GetNetworkService();

// Ends the network service, as a crash of its process would: its contexts
// disconnect, calls still on their way are dropped and its throttling rules
// are gone. The next GetNetworkService() starts a new service. UI thread
// only.
void ShutDownNetworkService();

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_NETWORK_SERVICE_INSTANCE_H_
