/*
 * Decides quick-setup and sensor-type conditions and the service write-lock flags by testing
 * device variables through a Kernel with Eq, Or, And and Select, and holds the code tables that
 * enumerated variables are built from. Each condition is a chain of early returns, so a test
 * placed after a failing one is never evaluated. The handling rule first calls ClearHandling on
 * the variable and then applies the Access chosen by ServiceWriteLockAccess. The
 * process-connection lists keep only their own entries, and a three-entry prefix is shared and
 * placed ahead of them at enumeration time. largestValue and RemoteSealTypeEnumeration both rely
 * on each list's values running without gaps from the end of that prefix.
 */
#include "rules/pressure_rules.h"

#include "rules/access_codes.h"
#include "rules/write_lock.h"

namespace rules {

using model::And;
using model::Eq;
using model::Or;
using Access = model::Access;

// ---------------------------------------------------------------- quick setup

EasyConfiguration EasyConfigurationState(const Kernel& k) {
    // Any mode but 1 ends here, so ConfigurationType is not tested. Example: OperatingMode 0 or 2
    // gives NotLevelMode whatever ConfigurationType holds.
    if (!Eq("OperatingMode", 1)(k)) return EasyConfiguration::NotLevelMode;
    // Two configuration types count as quick setup. Example: OperatingMode 1 with
    // ConfigurationType 2 gives Easy, while ConfigurationType 3 gives NotEasy.
    return Or(Eq("ConfigurationType", 1), Eq("ConfigurationType", 2))(k) ? EasyConfiguration::Easy
                                                                          : EasyConfiguration::NotEasy;
}

// True only for Easy. NotLevelMode and NotEasy both give false, so a caller that must tell those
// two apart has to use EasyConfigurationState.
bool EasyConfigurationCondition(const Kernel& k) { return EasyConfigurationState(k) == EasyConfiguration::Easy; }

// Repeats the tests of EasyConfigurationState rather than calling it, so that further can be
// joined in the same And as the ConfigurationType test.
bool EasyConfigurationConditionAnd(const Kernel& k, const model::Cond& further) {
    // Example: OperatingMode 0 gives false without evaluating further; OperatingMode 1,
    // ConfigurationType 1 and further false also give false.
    if (!Eq("OperatingMode", 1)(k)) return false;
    // The further operand is read whatever the two ConfigurationType readings give.
    return And(Or(Eq("ConfigurationType", 1), Eq("ConfigurationType", 2)), further)(k);
}

// ---------------------------------------------------------------- sensor type

bool DifferentialSensorCondition(const Kernel& k) { return Eq("SensorMeasurementType", 1)(k); }

// ---------------------------------------------------------------- service write lock

Access ServiceWriteLockAccess(const Kernel& k) {
    // Locked by the SIL lock or the hardware switch: read only.
    if (Or(Eq("SilLockStatus_DIAG", 1), Eq("SwitchStatus_DIAG", 1))(k)) return Access::Read;

    // Only the service code unlocks; the other unlock codes leave it read only.
    if (!Eq("SWLock", ServiceCode())(k)) return Access::Read;

    // The SIL step shared by modes 0 and 2 and by level mode with configuration 1. While
    // SilSequenceActiveCondition holds, the variable stays read only; otherwise it is writable.
    // The lambda captures k by reference and is only called inside this function.
    auto silStep = [&k] { return SilSequenceActiveCondition(k) ? Access::Read : Access::ReadWrite; };
    // Select gives the OperatingMode value once, so every case below works from the same reading.
    switch (model::Select(k, "OperatingMode")) {
        case 0: return silStep();
        case 2: return silStep();
        // In level mode only ConfigurationType 1 goes through the SIL step, and every other type,
        // including quick-setup type 2, is writable without it. Example: mode 1, type 2 and an
        // active SIL sequence give ReadWrite, while type 1 with the same sequence gives Read.
        case 1:
            if (Eq("ConfigurationType", 1)(k)) return silStep();
            return Access::ReadWrite;
        default:
            // An operating mode the rule does not know: neither flag.
            return Access::None;
    }
}

// The flags are recomputed from k on every call, so they follow the current variable values rather
// than any earlier result.
void ServiceWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    // ClearHandling runs before SetAccess, so the rule's flags are the last ones applied to Obj.
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, ServiceWriteLockAccess(k));
}

// ---------------------------------------------------------------- confirm or abort

namespace {

// Abort is value 0 and Confirm is value 1. Each text holds one section per language tag.
constexpr model::Entry kConfirmEntries[] = {
    {0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
    {1, "|en|Confirm|de|Uebernehmen|fr|Confirmer|it|Confirma"},
};

}  // namespace

// Exposes the internal array as a read-only span, so the header can declare it without the array's
// size.
const std::span<const model::Entry> ConfirmTable = kConfirmEntries;

// By the header's account, the two 1 arguments are the size and the largest value. The largest
// value must match the last entry of kConfirmEntries, so adding an entry means raising it.
void ConfirmTableEnumeration(Var& Obj) { model::TypeEnum(Obj, 1, 1, ConfirmTable); }

// ---------------------------------------------------------------- process connection

namespace {

// The three entries that every prefixed list is shown after, holding values 0 to 2. The own
// entries of a prefixed list start at 3 to continue them.
constexpr model::Entry kProcessConnectionPrefix[] = {
    {0, "|en|Not used|de|Nicht benutzt|fr|Non utililisé|it|Non usato"},
    {1, "|en|Unknown|de|Unbekannt|fr|Non défini|it|Sconosciuto"},
    {2, "|en|Special|de|Spezial|fr|Spécial|it|Speciale"},
};

// Values run from 3 to 15 without gaps, as largestValue and the ascending enumeration order
// require. Some texts carry only the English section.
constexpr model::Entry kProcessMaterialEntries[] = {
    {3, "|en|Carbon steel|de|Stahl|fr|Acier|it|Carbon steel"},
    {4, "|en|304 St. St.|de|304 St. rostfrei|fr|304|it|304 St. St."},
    {5, "|en|316 St. St.|de|316 St. rostfrei|fr|316|it|316 St. St."},
    {6, "|en|Alloy C|de|Alloy C|fr|Alloy C|it|Alloy C"},
    {7, "|en|Monel|de|Monel|fr|Monel|it|Monel"},
    {8, "|en|Tantalum|de|Tantal|fr|Tantale|it|Tantalio"},
    {9, "|en|Titanium|de|Titan|fr|Titane|it|Titanio"},
    {10, "|en|PTFE|de|PTFE (Teflon)|fr|PTFE|it|PTFE"},
    {11, "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St."},
    {12, "|en|PVC"},
    {13, "|en|Inconel|de|Inconel|fr|Inconel|it|Inconel"},
    {14, "|en|ECTFE"},
    {15, "|en|PVDF"},
};

// Values 3 to 8, six entries after the prefix.
constexpr model::Entry kDiaphragmMaterialEntries[] = {
    {3, "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St."},
    {4, "|en|Alloy C 276|de|Alloy C 276|fr|Alloy C 276|it|Alloy C 276"},
    {5, "|en|Monel|de|Monel|fr|Monel|it|Monel"},
    {6, "|en|Tantalum|de|Tantal|fr|Tantale|it|Tantalio"},
    {7, "|en|316L Gold-Rhodium|de|316L Gold-Rhodium|fr|316L Gold-Rhodium|it|316L Gold-Rhodium"},
    {8, "|en|316L PTFE-Foil|de|316L PTFE-Foile|fr|316L PTFE-Foil|it|316L Riv. PTFE"},
};

// Values 3 and 4 only, giving a largest value of 4.
constexpr model::Entry kFastenerMaterialEntries[] = {
    {3, "|en|Carbon steel|de|Stahl|fr|Acier|it|Carbon steel"},
    {4, "|en|A2 70 St. St.|de|A2 70 rostfrei|fr|A2 70 St. St.|it|A2 70 St. St."},
};

// Values 3 to 73 without gaps. RemoteSealTypeEnumeration finds a text by subtracting 3 from a
// value, so a gap or a reordering here would fetch another entry's text.
constexpr model::Entry kRemoteSealTypeEntries[] = {
    {3, "|en|ISO228 G1/2A"},
    {4, "|en|ISO0228 G1A"},
    {5, "|en|ISO0228 G1 1/2A"},
    {6, "|en|ISO0228 G2A"},
    {7, "|en|ANSI 1''MNPT"},
    {8, "|en|ANSI 1 1/2''MNPT"},
    {9, "|en|ANSI 2''MNPT"},
    {10, "|en|DN25 PN10-40 B1"},
    {11, "|en|DN25 PN64-160 E"},
    {12, "|en|DN25 PN250 E"},
    {13, "|en|DN25 PN400 E"},
    {14, "|en|DN32 PN25/40 B1"},
    {15, "|en|DN40 PN25/40 B1"},
    {16, "|en|DN50 PN10/40 B1"},
    {17, "|en|DN50 PN25/40 A"},
    {18, "|en|DN50 PN64 B1"},
    {19, "|en|DN50 PN100/160 E"},
    {20, "|en|DN50 PN250 E"},
    {21, "|en|DN50 PN400 E"},
    {22, "|en|DN80 PN25/40 A"},
    {23, "|en|DN80 PN10/40 B1"},
    {24, "|en|DN80 PN100 B1"},
    {25, "|en|DN100 PN10/16 A"},
    {26, "|en|DN100 PN25/40 A"},
    {27, "|en|DN100 PN25/40 B1"},
    {28, "|en|DN100 PN100 B1"},
    {29, "|en|1'' 150LBS RF"},
    {30, "|en|1'' 300LBS RF"},
    {31, "|en|1'' 400/600 LBS RF"},
    {32, "|en|1'' 900/1500 LBS RF"},
    {33, "|en|1'' 2500LBS RF"},
    {34, "|en|1 1/2'' 150LBS RF"},
    {35, "|en|1 1/2'' 300LBS RF"},
    {36, "|en|2'' 150LBS RF"},
    {37, "|en|2'' 300LBS RF"},
    {38, "|en|2'' 400/600LBS RF"},
    {39, "|en|2'' 900/1500 LBS RF"},
    {40, "|en|2'' 2500 LBS RF"},
    {41, "|en|3'' 150LBS RF"},
    {42, "|en|3'' 300LBS RF"},
    {43, "|en|4'' 150LBS RF"},
    {44, "|en|4'' 300LBS RF"},
    {45, "|en|10K 50A RF"},
    {46, "|en|10K 80A RF"},
    {47, "|en|10K 100A RF"},
    {48, "|en|Separ G1/2A PN40|de|Trenner G1/2A PN40|fr|Separ G1/2A PN40|it|Separ G1/2A PN40"},
    {49, "|en|Separ G1/2A PN160|de|Trenner G1/2A PN160|fr|Separ G1/2A PN160|it|Separ G1/2A PN160"},
    {50, "|en|Separ 1/2MNPT PN40|de|Trenn 1/2MNPT PN40|fr|Separ 1/2MNPT PN40|it|Separ 1/2MNPT PN40"},
    {51, "|en|Separ 1/2MNPT PN160|de|Trenn 1/2MNPT PN160|fr|Separ 1/2MNPT PN160|it|Separ 1/2MNPT PN160"},
    {52, "|en|Separ G1/2B PN40|de|Trenner G1/2B PN40|fr|Separ G1/2B PN40|it|Separ G1/2B PN40"},
    {53, "|en|Separ 1/2FNPT PN40|de|Trenn 1/2FNPT PN40|fr|Separ 1/2FNPT PN40|it|Separ 1/2FNPT PN40"},
    {54, "|en|1/2'' NPT Off line"},
    {55, "|en|1'' NPT Off line"},
    {56, "|en|Cell DN50 PN16-400|de|Zelle DN50 PN16-400|fr|Cell DN50 PN16-400|it|Cella DN50 PN16-400"},
    {57, "|en|Cell DN80 PN16-400|de|Zelle DN80 PN16-400|fr|Cell DN80 PN16-400|it|Cella DN80 PN16-400"},
    {58, "|en|Cell DN100PN16-400|de|Zelle DN100PN16-400|fr|Cell DN100PN16-400|it|Cella DN100PN16-400"},
    {59, "|en|Cell 2''150-2500LBS|de|Zelle2''150-2500LBS|fr|Cell 2''150-2500LBS|it|Cella2''150-2500LBS"},
    {60, "|en|Cell 3''150-2500LBS|de|Zelle3''150-2500LBS|fr|Cell 3''150-2500LBS|it|Cella3''150-2500LBS"},
    {61, "|en|Cell 4''150-2500LBS|de|Zelle4''150-2500LBS|fr|Cell 4''150-2500LBS|it|Cella4''150-2500LBS"},
    {62, "|en|TriClamp1''DN25-38|de|TriClamp1''DN25-38|fr|TriClamp1''DN25-38|it|TriClamp1''DN25-38"},
    {63, "|en|TriClamp2''DN40-51|de|TriClamp2''DN40-51|fr|TriClamp2''DN40-51|it|TriClamp2''DN40-51"},
    {64, "|en|TriClamp3''DN70-76|de|TriClamp3''DN70-76|fr|TriClamp3''DN70-76|it|TriClamp3''DN70-76"},
    {65, "|en|PipeTriClamp1''DN25|de|RohrTriClamp1''DN25|fr|PipeTriClamp1''DN25|it|PipeTriClamp1''DN25"},
    {66, "|en|PipeTriClamp1 1/2''|de|RohrTriClamp1 1/2''|fr|PipeTriClamp1 1/2''|it|PipeTriClamp1 1/2''"},
    {67, "|en|PipeTriClamp2''DN51|de|RohrTriClamp2''DN51|fr|PipeTriClamp2''DN51|it|PipeTriClamp2''DN51"},
    {68, "|en|VarivPipeDN40-162|de|VarivRohrDN40-162|fr|VarivPipeDN40-162|it|VarivPipeDN40-162"},
    {69, "|en|DRD65mm PN25"},
    {70, "|en|SanTankSpud Tub2''|de|SanTankSpud Tub2''|fr|SanTankSpud Tub2''|it|SanTankSpud Tub2''"},
    {71, "|en|DIN11851DN50PN25"},
    {72, "|en|DIN11851DN65PN25"},
    {73, "|en|DIN11851DN80PN25"},
};

}  // namespace

// Shared by the four lists below. It is not copied into them; it is only added ahead of them when
// an enumeration is built.
const std::span<const model::Entry> ProcessConnectionPrefix = kProcessConnectionPrefix;

// Every shared list is prefixed, so each one's own values start at 3.
const ProcessConnectionList ProcessMaterialTable{true, kProcessMaterialEntries};
const ProcessConnectionList DiaphragmMaterialTable{true, kDiaphragmMaterialEntries};
const ProcessConnectionList FastenerMaterialTable{true, kFastenerMaterialEntries};
const ProcessConnectionList RemoteSealTypeTable{true, kRemoteSealTypeEntries};

// Derives the top value from counts, not from the stored values.
std::int32_t ProcessConnectionList::largestValue() const {
    const auto own = static_cast<std::int32_t>(entries.size());
    // Prefix size plus own count minus one. Examples: ProcessMaterialTable 3 + 13 - 1 = 15,
    // DiaphragmMaterialTable 3 + 6 - 1 = 8, FastenerMaterialTable 3 + 2 - 1 = 4,
    // RemoteSealTypeTable 3 + 71 - 1 = 73. An unprefixed list with no entries gives -1.
    return (prefixed ? static_cast<std::int32_t>(ProcessConnectionPrefix.size()) : 0) + own - 1;
}

// Seal1 keeps every value. Seal2 swaps the three pairs below and passes any other value through.
// Each swap is its own inverse, so applying Seal2 twice returns the input.
std::int32_t RemoteSealTextSource(RemoteSealForm form, std::int32_t value) {
    if (form == RemoteSealForm::Seal1) return value;
    switch (value) {
        // Example: in Seal2, 50 gives 53 and 53 gives 50, while 57 is in no pair and stays 57.
        case 50: return 53;
        case 53: return 50;
        case 54: return 55;
        case 55: return 54;
        case 56: return 58;
        case 58: return 56;
        default: return value;
    }
}

// Writes the header with the list's largest value, then the prefix entries 0 to 2, then the own
// entries. The entries reach the variable in ascending order as long as the list's values follow
// the prefix.
void ProcessConnectionEnumeration(Var& Obj, const ProcessConnectionList& list) {
    model::EnumHead(Obj, 1, list.largestValue());
    if (list.prefixed) model::AddEntries(Obj, ProcessConnectionPrefix);
    model::AddEntries(Obj, list.entries);
}

// Builds the same header and prefix as ProcessConnectionEnumeration for RemoteSealTypeTable, but a
// value may carry another entry's text.
void RemoteSealTypeEnumeration(Var& Obj, RemoteSealForm form) {
    const ProcessConnectionList& list = RemoteSealTypeTable;
    model::EnumHead(Obj, 1, list.largestValue());
    model::AddEntries(Obj, ProcessConnectionPrefix);
    // first is 3, the value of the first own entry, and turns a value back into an index.
    const auto first = static_cast<std::int32_t>(ProcessConnectionPrefix.size());
    for (const model::Entry& e : list.entries) {
        // Example: in Seal2, value 50 gives source 53 and index 53 - 3 = 50, so value 50 is listed
        // with the text stored under 53. In Seal1 the source equals e.value and each entry keeps
        // its own text.
        const std::int32_t source = RemoteSealTextSource(form, e.value);
        const model::Entry entry{e.value, list.entries[static_cast<std::size_t>(source - first)].description};
        // Entries are added one at a time, which keeps the own entries in table order after the
        // prefix.
        model::AddEntries(Obj, {entry});
    }
}

}  // namespace rules
