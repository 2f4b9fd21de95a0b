// Copyright The Vorn Authors.

#ifndef COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_H_
#define COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_H_

#include <string>

// What a search engine is: its name, keyword and search address.
struct TemplateURLData {
  std::u16string short_name;
  std::u16string keyword;
  // The search address with "{searchTerms}" where the query goes.
  std::string url;
  // Non-zero for the built-in "@" engines (bookmarks, tabs, AI mode...).
  int starter_pack_id = 0;
};

class TemplateURL {
 public:
  explicit TemplateURL(TemplateURLData data);
  TemplateURL(const TemplateURL&) = delete;
  TemplateURL& operator=(const TemplateURL&) = delete;
  ~TemplateURL();

  const TemplateURLData& data() const { return data_; }
  const std::u16string& short_name() const { return data_.short_name; }
  const std::u16string& keyword() const { return data_.keyword; }
  const std::string& url() const { return data_.url; }
  int starter_pack_id() const { return data_.starter_pack_id; }

 private:
  TemplateURLData data_;
};

#endif  // COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_H_
