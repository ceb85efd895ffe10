/*
 * Combines the rule conditions into the named validity tests that the validity procedures use.
 * Each test reads its variables through Kernel when it is called, and each writable test puts its
 * specific condition before DeviceWritableCondition, so && skips the write check when the first
 * fails.
 */
#include "methods/validity.h"

#include "rules/method_rules.h"
#include "rules/output_rules.h"
#include "rules/safety_rules.h"
#include "rules/write_lock.h"

namespace methods {

using model::Eq;
using model::Or;

bool DeviceWritable(const Kernel& k) { return rules::DeviceWritableCondition(k); }

bool PressureModeWritable(const Kernel& k) {
    return rules::PressureModeCondition(k) && rules::DeviceWritableCondition(k);
}

bool DataMemoryWritable(const Kernel& k) { return rules::DataMemoryCondition(k) && rules::DeviceWritableCondition(k); }

bool ServiceWritable(const Kernel& k) { return rules::ServiceAccessCondition(k) && rules::DeviceWritableCondition(k); }

bool EditorTableWritable(const Kernel& k) {
    return rules::EditorTableMethodCondition(k) && rules::DeviceWritableCondition(k);
}

bool SilModeAllowedValid(const Kernel& k) {
    // With OperatingMode other than 1, ConfigurationType is never read. For example, OperatingMode
    // 1 with ConfigurationType 2 passes, while 1 with 3 fails.
    if (!Eq("OperatingMode", 1)(k)) return false;
    return Or(Eq("ConfigurationType", 0), Eq("ConfigurationType", 2))(k);
}

bool DtmVisibilityValid(const Kernel& k) { return Eq("QRVsingleStorage___DTMvisibility", 1)(k); }

}  // namespace methods
