// Copyright The Vorn Authors.

#ifndef COMPONENTS_OMNIBOX_BROWSER_AIM_ELIGIBILITY_SERVICE_H_
#define COMPONENTS_OMNIBOX_BROWSER_AIM_ELIGIBILITY_SERVICE_H_

// Whether the profile may use the AI mode. The platform learns it from its
// server; the stand-in has none, so a profile is not eligible unless told.
class AimEligibilityService {
 public:
  AimEligibilityService() = default;
  AimEligibilityService(const AimEligibilityService&) = delete;
  AimEligibilityService& operator=(const AimEligibilityService&) = delete;
  virtual ~AimEligibilityService() = default;

  virtual bool IsAimEligible() const { return eligible_; }
  void set_eligible(bool eligible) { eligible_ = eligible; }

 private:
  bool eligible_ = false;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AIM_ELIGIBILITY_SERVICE_H_
