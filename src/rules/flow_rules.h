#pragma once
// The code table and the display-format rule of the flow totalizers.
#include <string_view>

#include "model/variable.h"

namespace rules {

using model::Kernel;

// What a totalizer does while the flow is negative: count up, count down or stop.
// The enumeration of Totalizer1Mode and Totalizer2Mode (size 1, largest value 2).
inline constexpr model::Entry NegativeFlowModeTable[] = {
    {0, "|en|Inc. on neg. flow|de|Neg.flow: aufw.|fr|Déb.nég.: inc|it|Port.neg.: anum."},
    {1, "|en|Dec. on neg. flow|de|Neg.flow: abw.|fr|Déb.nég.: déc|it|Port.neg.: dec."},
    {2, "|en|Stop on neg. flow|de|Neg.flow: stop|fr|Déb.nég.: stop|it|Port.neg.: stop"},
};

// The display (and edit) format of a totalizer reading. FlowType is read once;
// for a flow type 0 to 3 the totalizer's unit variable (`unitVariable`,
// Totalizer1Unit or Totalizer2Unit) is read once and its code chooses the
// number of decimals that fits the unit; a code the flow type's unit list does
// not hold gives "%G". Any other flow type gives ".7f" without reading the unit.
std::string_view TotalizerDisplayFormat(const Kernel& k, std::string_view unitVariable);

}  // namespace rules
