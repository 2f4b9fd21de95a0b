#ifndef CONTENT_PUBLIC_COMMON_CONTENT_CLIENT_H_
#define CONTENT_PUBLIC_COMMON_CONTENT_CLIENT_H_

#include <string>
#include <vector>

namespace content {

class ContentBrowserClient;
class ContentClient;

// Sets the embedder's client; null before the embedder starts content.
void SetContentClient(ContentClient* client);
ContentClient* GetContentClient();

// Puts |browser_client| into the current content client and returns the one
// it replaces. There must be a content client.
ContentBrowserClient* SetBrowserClientForTesting(ContentBrowserClient* browser_client);

// The embedder's view of content: one per process, with a part for each
// process type. Only the browser part exists here.
class ContentClient {
 public:
  ContentClient();
  ContentClient(const ContentClient&) = delete;
  ContentClient& operator=(const ContentClient&) = delete;
  virtual ~ContentClient();

  ContentBrowserClient* browser() { return browser_; }

  // The embedder's additions to the URL scheme lists, asked for once per
  // process at start-up (every process type, before any URL is parsed).
  struct Schemes {
    Schemes();
    Schemes(const Schemes&);
    Schemes& operator=(const Schemes&);
    ~Schemes();

    // Registered as standard schemes with a host and no port or user
    // information, in this order.
    std::vector<std::string> standard_schemes;
    std::vector<std::string> referrer_schemes;
    std::vector<std::string> savable_schemes;
    std::vector<std::string> service_worker_schemes;
    std::vector<std::string> local_schemes;
    std::vector<std::string> no_access_schemes;
    std::vector<std::string> cors_enabled_schemes;
    std::vector<std::string> csp_bypassing_schemes;
    std::vector<std::string> secure_schemes;
    std::vector<std::string> empty_document_schemes;
  };
  virtual void AddAdditionalSchemes(Schemes* schemes) {}

 private:
  friend ContentBrowserClient* SetBrowserClientForTesting(ContentBrowserClient* browser_client);
  friend void InitializeContentClient(ContentClient* client,
                                      ContentBrowserClient* browser_client);
  ContentBrowserClient* browser_ = nullptr;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_COMMON_CONTENT_CLIENT_H_
