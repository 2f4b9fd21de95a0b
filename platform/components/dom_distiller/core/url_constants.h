// Copyright The Vorn Authors.

#ifndef COMPONENTS_DOM_DISTILLER_CORE_URL_CONSTANTS_H_
#define COMPONENTS_DOM_DISTILLER_CORE_URL_CONSTANTS_H_

namespace dom_distiller {

inline constexpr char kDomDistillerScheme[] = "chrome-distiller";

}  // namespace dom_distiller

#endif  // COMPONENTS_DOM_DISTILLER_CORE_URL_CONSTANTS_H_
