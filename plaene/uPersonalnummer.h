#pragma once

#include "uGehalteneWoche.h"
#include "uPlanablage.h"

// A personnel number changed in the staff list: what the plan file keeps
// under the old one (absences, contracts, the blocks of kept weeks, their
// targets and credits) goes to the new one in one transaction, so that nothing is left
// behind under a number nobody has any more. `neu` also carries the names
// as they are after the change.
//
// Refused, with the reason as the message (EFehler), when the plan file
// already keeps absences, contracts or kept weeks under the new number (they would be
// mixed with his), and with the plan file's own error when it cannot be
// written. The same number is nothing to do.
void PersonalnummerAendern(TPlanablage &ablage, const TPlanPerson &alt, const TPlanPerson &neu);
