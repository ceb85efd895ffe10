#pragma once
// The rules, predicates and code tables of the pressure, temperature and sensor
// data: the quick-setup condition, the differential-sensor condition, the service
// write-lock rule, the confirm-or-abort enumeration and the process-connection
// lists.
//
// Every test reads its variable afresh through Kernel; a nested test reads only
// when reached; both operands of an or and an and are read.
#include <cstdint>
#include <span>

#include "model/variable.h"

namespace rules {

using model::Kernel;
using model::Model;
using model::Var;

// ---------------------------------------------------------------- quick setup

// Where the quick-setup test ends: OperatingMode is not 1 (nothing more read), or
// ConfigurationType (read twice, compared with 1 and with 2) is one of the two
// quick-setup configurations, or it is neither.
enum class EasyConfiguration { NotLevelMode, Easy, NotEasy };
EasyConfiguration EasyConfigurationState(const Kernel& k);

// OperatingMode == 1, then (ConfigurationType == 1 or ConfigurationType == 2).
bool EasyConfigurationCondition(const Kernel& k);
// The same nested test with a further operand joined to the inner or by an and:
// OperatingMode == 1, then ((ConfigurationType == 1 or == 2) and further). The
// further operand is read after both ConfigurationType readings, whatever they
// give; it is not read when OperatingMode is not 1.
bool EasyConfigurationConditionAnd(const Kernel& k, const model::Cond& further);

// ---------------------------------------------------------------- sensor type

// SensorMeasurementType == 1, the differential sensor (one read).
bool DifferentialSensorCondition(const Kernel& k);

// ---------------------------------------------------------------- service write lock

// The write-lock rule that only the service code unlocks. SilLockStatus_DIAG and
// SwitchStatus_DIAG (both read): either 1 gives READ. SWLock (read once) not the
// service code gives READ. OperatingMode (read once) 0 or 2: the SIL step; 1:
// ConfigurationType == 1 leads to the SIL step, any other value gives READ and
// WRITE; any other mode gives neither flag. SIL step: a running SIL sequence gives
// READ, otherwise READ and WRITE.
model::Access ServiceWriteLockAccess(const Kernel& k);
// The whole handling group: ClearHandling, then the rule's flags.
void ServiceWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

// ---------------------------------------------------------------- confirm or abort

// 0 Abort, 1 Confirm, each with help "".
extern const std::span<const model::Entry> ConfirmTable;
// The enumeration of a confirm-or-abort variable on the type object the variable
// holds: ENUMERATED, size 1, largest value 1, then the two entries.
void ConfirmTableEnumeration(Var& Obj);

// ---------------------------------------------------------------- process connection

// The three entries that open every process-connection list but one (values 0 to 2).
extern const std::span<const model::Entry> ProcessConnectionPrefix;

// A process-connection list: its own entries, after the prefix where it has one
// (their values then continue at 3).
struct ProcessConnectionList {
    bool prefixed;
    std::span<const model::Entry> entries;

    std::int32_t largestValue() const;
};

// The shared lists.
extern const ProcessConnectionList ProcessMaterialTable;    // values 0 to 15
extern const ProcessConnectionList DiaphragmMaterialTable;  // values 0 to 8
extern const ProcessConnectionList FastenerMaterialTable;   // values 0 to 4
extern const ProcessConnectionList RemoteSealTypeTable;     // values 0 to 73, remote-seal 1 form

// The remote-seal 2 form of RemoteSealTypeTable: the same values, with the texts of
// 50 and 53, 54 and 55, 56 and 58 exchanged.
enum class RemoteSealForm { Seal1, Seal2 };
// The value whose text of RemoteSealTypeTable stands under `value` in `form`.
std::int32_t RemoteSealTextSource(RemoteSealForm form, std::int32_t value);

// Installs a list on the type object the variable holds: ENUMERATED, size 1, the
// list's largest value, then the prefix (where the list has it) and the list's own
// entries in ascending value order, each a new entry with help "".
void ProcessConnectionEnumeration(Var& Obj, const ProcessConnectionList& list);
// The same for RemoteSealTypeTable in one of its forms.
void RemoteSealTypeEnumeration(Var& Obj, RemoteSealForm form);

}  // namespace rules
