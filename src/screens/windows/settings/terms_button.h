#pragma once

#include "plugins/utils/abstract_views.h"

namespace yarl {

enum class Terms { PrivacyPolicy, TermsOfUse };

/// Opens a legal text in the browser, or raises the alert when it cannot be reached.
class TermsButton : public Kitwork::Extensions::AbstractButtonView {
 public:
  Terms term = Terms::PrivacyPolicy;

  void OnButtonClicked() override;
};

}  // namespace yarl
