// The operating mode, the flow characteristic and the configuration change bits.
// OperatingMode offers pressure and level only; the flow mode (2) is set by the
// device, and every flow item, FlowMode among them, is valid only in it.
#include "items/output/output.h"
#include "rules/unit_rules.h"

namespace items::output {

using namespace model;

namespace {

// There are only two entries, matched by the bound 1 in OperatingMode, so codes 0 and 1 are the
// only choices offered.
constexpr Entry kOperatingModeEntries[] = {
    {0, "|en|Pressure|de|Druck|fr|Pression|it|Pressione"},
    {1, "|en|Level|de|Füllstand|fr|Niveau|it|Livello"},
};

constexpr Entry kFlowModeEntries[] = {
    {0, "|en|Differential pres.|de|Differenzdruck|fr|Pression diff.|it|Pressione diff."},
    {1, "|en|Flow (square root)|de|Durchfluß (radiz.)|fr|Débit (racine)|it|Portata (radice)"},
};

// The same helper exists in characteristics.cpp and range_values.cpp. Each copy sits in its own
// unnamed namespace, so the names do not clash.
void flowModeValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::FlowModeCondition)); }

}  // namespace

// ---------------------------------------------------------------- OperatingMode

Var VarAttrs_OperatingMode(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|MEASURING MODE|de|BETRIEBSART|fr|TYPE DE MESURE|it|MODO OPERATIVO");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // The operating mode takes its own lock, rules::OperatingModeWriteLockRule, instead of the
    // general write lock.
    rules::OperatingModeWriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 1, kOperatingModeEntries);
    // These actions are listed by name to follow a write of the mode. They are the reset refresh,
    // the level and tank content units, the mainline display format, the simulation mode and
    // read_command50, each a string that must match its action exactly.
    PostWriteActions(Obj, {"GlobalBehavior_InvokeRefreshAfterReset", "update_LevelUnitLocal",
                           "update_TankContentUnitLocal", "read_DisplayMainlineFormat", "read_SimulationMode",
                           "read_command50"});
    return Obj;
}
QRV_OUTPUT_ALWAYS_VALID(OperatingMode)

// ---------------------------------------------------------------- FlowMode

Var VarAttrs_FlowMode(Kernel k, Model cm, Var& Obj) {
    // FlowMode is valid only in flow mode, yet the range values read it. flowPairValidity tests
    // flow mode first, so FlowMode is never consulted while it is invalid.
    flowModeValidity(k, Obj);
    Label(Obj, "|en|LINEAR/SQROOT|de|LINEAR/RADIZ.|fr|LINEAIRE/RACINE|it|LINEARE/RADICE");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 1, kFlowModeEntries);
    return Obj;
}

Var VarValidity_FlowMode(Kernel k, Model, Var& Obj) {
    flowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- ConfigurationChangeBits

Var VarAttrs_ConfigurationChangeBits(Kernel k, Model cm, Var& Obj) {
    // This is a one-byte unsigned value written under the ordinary lock, ranging from 0 to 255 and
    // shown with three digits.
    Validity(Obj, true);
    Label(Obj, "|en|CONFIG. BITS|de|KONFIG. BITS|fr|CONFIG. BITS|it|CONFIG. BITS");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    rules::WriteLockRule(k, cm, Obj);
    TypeUnsigned(Obj, 1);
    DisplayFormat(Obj, "3u");
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(255));
    return Obj;
}
QRV_OUTPUT_ALWAYS_VALID(ConfigurationChangeBits)

}  // namespace items::output
