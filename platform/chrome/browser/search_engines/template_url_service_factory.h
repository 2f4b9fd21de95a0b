// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_FACTORY_H_
#define CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_FACTORY_H_

class Profile;
class TemplateURLService;

class TemplateURLServiceFactory {
 public:
  // The profile's service, made on first use; an off-the-record profile
  // shares its original profile's. Null for a null profile.
  static TemplateURLService* GetForProfile(Profile* profile);
};

#endif  // CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_FACTORY_H_
