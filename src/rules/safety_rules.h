#pragma once
// The rules and code tables of the safety locking, alarm and data-memory items:
// the diagnostic code list, the confirmation enumeration of the SIL sequence, the
// handling rules of the SIL start-code entry and of the reset-code entries, the
// condition under which the SIL confirmation code can be entered, and the
// data-memory condition and transfer list.
//
// Every test reads its variable afresh through Kernel; a nested test reads only
// when reached; both operands of an or and an and are read.
#include <cstdint>

#include "model/variable.h"

namespace rules {

using model::Kernel;
using model::Model;
using model::Var;

// ---------------------------------------------------------------- diagnostic codes

// The alarm and diagnostic codes with their texts, in ascending code order: 0 (no
// error) and 71 numbered codes. Each text holds an English, German, French and
// Italian section; a numbered code's section is the message, a blank, the code
// letter (A alarm, W warning, E error), the three-digit code and a blank.
extern const model::Entry DiagnosticCodeTable[72];
// The size and largest value of the enumerations that carry the table.
inline constexpr std::int16_t kDiagnosticCodeSize = 2;
inline constexpr std::int32_t kDiagnosticCodeMax = 801;

// ---------------------------------------------------------------- shared enumerations

// 0 Invalid, 1 Valid: the enumeration of the SIL confirmation variables.
inline constexpr model::Entry ValidityStateTable[] = {
    {0, "|en|Invalid|de|Ungültig|fr|Invalide|it|Invalid"},
    {1, "|en|Valid|de|Gültig|fr|Valide|it|Valid"},
};

// 0 No, 1 Yes, with language tags (unlike PlainNoYesTable).
inline constexpr model::Entry NoYesTable[] = {
    {0, "|en|No|de|Nein|fr|Non|it|No"},
    {1, "|en|Yes|de|Ja|fr|Oui|it|Si"},
};

// The directions of a data-memory transfer (MaxEnumValue 2).
inline constexpr model::Entry DataMemoryTransferTable[] = {
    {0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
    {1, "|en|Recallix->Device|de|Recallix->Gerät|fr|Recallix->App.|it|Recallix->STRUM."},
    {2, "|en|Device->Recallix|de|Gerät->Recallix|fr|App.->Recallix|it|STRUM.->Recallix"},
};

// ---------------------------------------------------------------- conditions

// The data memory is present: RecallixAvailable == 1 (one read).
bool DataMemoryCondition(const Kernel& k);

// The SIL confirmation code can be entered: the SIL lock command is 0, the device
// reports itself SIL-unlocked, the SIL start code is in place, the six common
// confirmations hold, and so do the confirmations of the present operating mode
// (read once: 2 flow, 0 pressure, 1 level with ConfigurationType 1; any other
// mode fails). The tests are nested: the first that fails ends the evaluation.
bool SilConfirmationCondition(const Kernel& k);

// ---------------------------------------------------------------- handling rules

// The SIL start-code entry: StatusLocking (one read) 0, the hardware lock, gives
// READ; any other value READ and WRITE.
model::Access SilStartLocalWriteLockAccess(const Kernel& k);
// The whole handling group: ClearHandling, then the rule's flags.
void SilStartLocalWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

// The reset-code entries: StatusLocking read three times and compared with 3, 4
// and 5 (the unlocked states); any of them gives READ and WRITE, every other value
// READ.
model::Access ResetCodeWriteLockAccess(const Kernel& k);
void ResetCodeWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

}  // namespace rules
