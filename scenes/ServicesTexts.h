// The texts of the consent dialog and the house adverts in every language.
#pragma once
#include "data/LocalizeText.h"

namespace scene::texts {

extern const InterfaceText policyTitle, policyText, policyAccept, policyYes, policyLink;
extern const InterfaceText adTag, adText, adRewardText, adBannerText;

}  // namespace scene::texts
