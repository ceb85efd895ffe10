// The process connection: connection type, materials, gasket, fasteners, drain and
// vent valves, threads and remote seals. Every variable is an enumeration of device
// codes under the write lock; the negative side exists on a differential sensor
// only.
#include "items/pressure/pressure.h"

namespace items::pressure {

using namespace model;
using rules::ProcessConnectionList;

namespace {

// Codes start at 0 with None, whereas the other local lists start at 3, and its list below is the
// only one built with false.
constexpr model::Entry kNrOfRemoteSealsEntries[] = {
    {0, "|en|None|de|Keine|fr|Sans|it|Nessun"},
    {1, "|en|One|de|Eins|fr|Un|it|UNO"},
    {2, "|en|Two|de|Zwei|fr|Deux|it|Due"},
};

// Codes 3 to 16; some entries, such as NBR or EPDM, carry only an English text.
constexpr model::Entry kGasketEntries[] = {
    {3, "|en|FKM Viton|de|FKM Viton|fr|FPM Viton|it|FPM Viton"},
    {4, "|en|NBR"},
    {5, "|en|EPDM"},
    {6, "|en|Urethane|de|Urethan|fr|Urethane|it|Uretano"},
    {7, "|en|IIR"},
    {8, "|en|Kalrez|de|Kalrez|fr|Kalrez|it|Kalrez"},
    {9, "|en|FKM Viton Oxyg|de|FKM Viton Sauerst|fr|FKM Viton Oxyg|it|FKM Viton OSSIGENO"},
    {10, "|en|CR"},
    {11, "|en|MVQ"},
    {12, "|en|PTFE Glass|de|PTFE Glas|fr|PTFE Verre|it|PTFE Glass"},
    {13, "|en|PTFE Graphite|de|PTFE Graphit|fr|PTFE Graphite|it|PTFE Grafite"},
    {14, "|en|PTFE Oxygen|de|PTFE f. Sauerstoff|fr|PTFE Oxygène|it|PTFE per ossigeno"},
    {15, "|en|Copper|de|Kupfer|fr|Cuivre|it|Rame"},
    {16, "|en|Copper f. Oxygen|de|Kupfer f. Sauerst.|fr|Cuivre p. Oxygène|it|Rame per Ossigeno"},
};

// Connection types, codes 3 to 7, from oval flange to remote seal; only ProcessConnectionModel
// uses them.
constexpr model::Entry kConnectionModelEntries[] = {
    {3, "|en|Oval Flange|de|Ovalflansch|fr|Type bride Ovale|it|Flangia ovale"},
    {4, "|en|Thread female|de|Gewinde female|fr|Filetage femelle|it|Filetto femmina"},
    {5, "|en|Thread male|de|Gewinde male|fr|Filetage male|it|Filetto maschio"},
    {6, "|en|Flange|de|Flansch|fr|Connection proc.|it|Flangia"},
    {7, "|en|Remote Seal|de|Druckmittler|fr|Séparateur|it|Remote Seal"},
};

// Drain and vent materials, codes 3 to 5, with texts in all four languages.
constexpr model::Entry kDrainVentMaterialEntries[] = {
    {3, "|en|Carbon steel|de|Stahl|fr|Acier|it|Carbon steel"},
    {4, "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St."},
    {5, "|en|Alloy C|de|Alloy C|fr|Alloy C|it|Alloy C"},
};

constexpr model::Entry kDrainVentPositionEntries[] = {
    {3, "|en|Standard|de|Standard|fr|Standard|it|Standard"},
    {4, "|en|Side|de|Seitlich|fr|Coté|it|Side"},
};

// The thread sizes have English text only, as do the mounting threads below.
constexpr model::Entry kThreadEntries[] = {
    {3, "|en|1/4-18NPT"},
    {4, "|en|RC1/4"},
    {5, "|en|G1/2A"},
    {6, "|en|G1A"},
    {7, "|en|G1 1/2A"},
    {8, "|en|1/2MNPT 1/4FNPT"},
    {9, "|en|1/2MNPT"},
};

constexpr model::Entry kMountingThreadEntries[] = {
    {3, "|en|M10"},
    {4, "|en|M12"},
    {5, "|en|7/16UNF"},
};

// Fill fluids, codes 3 to 7, used only by ProcessRemoteSealFillFluid.
constexpr model::Entry kFillFluidEntries[] = {
    {3, "|en|Silicon oil|de|Silikonöl|fr|Huile silicone|it|Olio Siliconico"},
    {4, "|en|Mineral oil|de|Mineralöl|fr|Huile minérale|it|Olio vegetale"},
    {5, "|en|Inert oil|de|Inertes Öl|fr|Huile inerte|it|Olio inerte"},
    {6, "|en|High temp. Oil|de|Hochtemperaturöl|fr|Huile haute temp.|it|OLIO ALTA TEMP."},
    {7, "|en|Vegetable oil|de|Pflanzenöl|fr|Huile végétale|it|Olio vegetale"},
};

// The lists of one variable each; all but the number of remote seals follow the
// common prefix.
const ProcessConnectionList kNrOfRemoteSeals{false, kNrOfRemoteSealsEntries};
// Each list pairs the prefix flag with one local entry array and is passed by reference into
// connectionVariable or negativeSideVariable. The material, fastener and diaphragm tables come
// from the rules and are passed directly instead.
const ProcessConnectionList kGasket{true, kGasketEntries};
const ProcessConnectionList kConnectionModel{true, kConnectionModelEntries};
const ProcessConnectionList kDrainVentMaterial{true, kDrainVentMaterialEntries};
const ProcessConnectionList kDrainVentPosition{true, kDrainVentPositionEntries};
const ProcessConnectionList kThread{true, kThreadEntries};
const ProcessConnectionList kMountingThread{true, kMountingThreadEntries};
const ProcessConnectionList kFillFluid{true, kFillFluidEntries};

// The negative side of the connection is valid on a differential sensor alone.
void negativeSideValidity(const Kernel& k, Var& Obj) {
    // Shared by the attribute and validity procedures of all three negative-side variables, so a
    // change here moves them together.
    ValidityIf(k, Obj, Cond(rules::DifferentialSensorCondition));
}

// Label, class and handling, common to every process-connection variable.
void head(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // Sets neither validity nor type: callers set validity before calling and the enumeration type
    // after.
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // Every process-connection variable, on either side, is writable only under the write-lock
    // rule.
    rules::WriteLockRule(k, cm, Obj);
}

// An always-valid variable with its list.
void connectionVariable(const Kernel& k, const Model& cm, Var& Obj, std::string_view label,
                        const ProcessConnectionList& list) {
    // Validity is set before head and the enumeration; the VarValidity_ procedures of these
    // variables repeat the same true.
    Validity(Obj, true);
    head(k, cm, Obj, label);
    // The list decides the choices; lists built with true get the common prefix, and the seal
    // count does not.
    rules::ProcessConnectionEnumeration(Obj, list);
}

// A variable of the negative side with its list.
void negativeSideVariable(const Kernel& k, const Model& cm, Var& Obj, std::string_view label,
                          const ProcessConnectionList& list) {
    // Follows the same order as connectionVariable, but validity depends on the
    // differential-sensor condition.
    negativeSideValidity(k, Obj);
    head(k, cm, Obj, label);
    rules::ProcessConnectionEnumeration(Obj, list);
}

}  // namespace

// ---------------------------------------------------------------- ProcessFlangeGasketMaterial

Var VarAttrs_ProcessFlangeGasketMaterial(Kernel k, Model cm, Var& Obj) {
    connectionVariable(k, cm, Obj, "|en|SEAL TYPE|de|MAT. DICHTUNG|fr|MATÉRIAU JOINT|it|MAT. GUARNIZ.", kGasket);
    return Obj;
}

// The validity procedures of the always-valid variables here just set true; Kernel and Model are
// unused.
Var VarValidity_ProcessFlangeGasketMaterial(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionModel

Var VarAttrs_ProcessConnectionModel(Kernel k, Model cm, Var& Obj) {
    connectionVariable(k, cm, Obj, "|en|PROC.CONN.TYPE|de|TYP ANSCHLUSS|fr|RACCORD PROCESS|it|TIPO CONNESSIONE", kConnectionModel);
    return Obj;
}

Var VarValidity_ProcessConnectionModel(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionMaterialPositive

Var VarAttrs_ProcessConnectionMaterialPositive(Kernel k, Model cm, Var& Obj) {
    // The positive side uses the shared material table from the rules instead of a local list, and
    // is always valid.
    connectionVariable(k, cm, Obj, "|en|MAT.PROC.CONN. +|de|MAT. ANSCHL. +|fr|MATÉRIAU COTE +|it|MAT.CONN.PROC.+", rules::ProcessMaterialTable);
    return Obj;
}

Var VarValidity_ProcessConnectionMaterialPositive(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionMaterialNegative

Var VarAttrs_ProcessConnectionMaterialNegative(Kernel k, Model cm, Var& Obj) {
    // Uses the same shared table as the positive side; only validity differs, valid on a
    // differential sensor alone.
    negativeSideVariable(k, cm, Obj, "|en|MAT.PROC.CONN. -|de|MAT. ANSCHL. -|fr|MATÉRIAU COTE -|it|MAT.CONN.PROC.-", rules::ProcessMaterialTable);
    return Obj;
}

// Must repeat negativeSideValidity as the attribute procedure does, or the two would disagree.
Var VarValidity_ProcessConnectionMaterialNegative(Kernel k, Model, Var& Obj) {
    negativeSideValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionBoltsMaterial

Var VarAttrs_ProcessConnectionBoltsMaterial(Kernel k, Model cm, Var& Obj) {
    // Bolts and nuts share one fastener table from the rules, so both offer the same choices.
    connectionVariable(k, cm, Obj, "|en|BOLTS MATERIAL|de|MAT. SCHRAUBEN|fr|MATERIAU DES VIS|it|BOLTS MATERIAL", rules::FastenerMaterialTable);
    return Obj;
}

Var VarValidity_ProcessConnectionBoltsMaterial(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionNutsMaterial

Var VarAttrs_ProcessConnectionNutsMaterial(Kernel k, Model cm, Var& Obj) {
    connectionVariable(k, cm, Obj, "|en|NUTS MATERIAL|de|MAT. MUTTERN|fr|MATERIAU ECROUS|it|MATER. DADI", rules::FastenerMaterialTable);
    return Obj;
}

Var VarValidity_ProcessConnectionNutsMaterial(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionDrainVentMaterial

Var VarAttrs_ProcessConnectionDrainVentMaterial(Kernel k, Model cm, Var& Obj) {
    // Drain and vent material and position are always valid, even where the negative side is not.
    connectionVariable(k, cm, Obj, "|en|DRAIN VENT MAT.|de|MAT.ENTL.VENT.|fr|MATERIAU PURGES|it|MAT. VALV. DREN.", kDrainVentMaterial);
    return Obj;
}

Var VarValidity_ProcessConnectionDrainVentMaterial(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionDrainVentPosition

Var VarAttrs_ProcessConnectionDrainVentPosition(Kernel k, Model cm, Var& Obj) {
    connectionVariable(k, cm, Obj, "|en|DRAIN VENT POS.|de|POS.ENTL.VENT.|fr|POSITION PURGES|it|POS. VALV. DREN.", kDrainVentPosition);
    return Obj;
}

Var VarValidity_ProcessConnectionDrainVentPosition(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionThread

Var VarAttrs_ProcessConnectionThread(Kernel k, Model cm, Var& Obj) {
    // Process thread from kThread, codes 3 to 9.
    connectionVariable(k, cm, Obj, "|en|THREAD PROCESS|de|PROZESS GEWINDE|fr|FILETAGE PROCESS|it|FILETTO", kThread);
    return Obj;
}

Var VarValidity_ProcessConnectionThread(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionMountingThread

Var VarAttrs_ProcessConnectionMountingThread(Kernel k, Model cm, Var& Obj) {
    // Mounting thread from kMountingThread, codes 3 to 5.
    connectionVariable(k, cm, Obj, "|en|MOUNTING THREAD|de|MONTAGE GEWINDE|fr|FILET MONTAGE|it|MONT. FILETTO", kMountingThread);
    return Obj;
}

Var VarValidity_ProcessConnectionMountingThread(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionNrOffRemoteSeals

Var VarAttrs_ProcessConnectionNrOffRemoteSeals(Kernel k, Model cm, Var& Obj) {
    // The only variable using kNrOfRemoteSeals; the second seal's variables do not depend on this
    // count but on the differential-sensor condition.
    connectionVariable(k, cm, Obj, "|en|NR OF CHEM SEAL|de|ANZ.DRUCKMITTLER|fr|NBRE SEPARATEURS|it|NR. SEPARATORI", kNrOfRemoteSeals);
    return Obj;
}

Var VarValidity_ProcessConnectionNrOffRemoteSeals(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionRemoteseal1Type

Var VarAttrs_ProcessConnectionRemoteseal1Type(Kernel k, Model cm, Var& Obj) {
    // Built from head rather than connectionVariable because its type comes from
    // RemoteSealTypeEnumeration with form Seal1, not from a list; it is always valid.
    Validity(Obj, true);
    head(k, cm, Obj, "|en|REMOTE SEAL +|de|DRUCKMITT. TYP +|fr|SEPARATEUR +|it|TIPO SEP. LATO +");
    rules::RemoteSealTypeEnumeration(Obj, rules::RemoteSealForm::Seal1);
    return Obj;
}

Var VarValidity_ProcessConnectionRemoteseal1Type(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionRemoteseal2Type

Var VarAttrs_ProcessConnectionRemoteseal2Type(Kernel k, Model cm, Var& Obj) {
    negativeSideValidity(k, Obj);
    head(k, cm, Obj, "|en|REMOTE SEAL -|de|DRUCKMITT. TYP -|fr|SEPARATEUR -|it|TIPO SEP. LATO -");
    // Uses the Seal2 form together with the negative-side validity above; the first seal uses
    // Seal1 and is always valid.
    rules::RemoteSealTypeEnumeration(Obj, rules::RemoteSealForm::Seal2);
    return Obj;
}

Var VarValidity_ProcessConnectionRemoteseal2Type(Kernel k, Model, Var& Obj) {
    // Matches the condition set in the attribute procedure.
    negativeSideValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- ProcessRemoteseal1DiaphragmMaterial

Var VarAttrs_ProcessRemoteseal1DiaphragmMaterial(Kernel k, Model cm, Var& Obj) {
    // Both diaphragm materials use one shared table; the + side is always valid.
    connectionVariable(k, cm, Obj, "|en|DIAPHRAG.MAT. +|de|MAT. MEMBRAN +|fr|MATERIAU MEMBR.+|it|MAT. MEMBRANA +", rules::DiaphragmMaterialTable);
    return Obj;
}

Var VarValidity_ProcessRemoteseal1DiaphragmMaterial(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessRemoteseal2DiaphragmMaterial

Var VarAttrs_ProcessRemoteseal2DiaphragmMaterial(Kernel k, Model cm, Var& Obj) {
    // The - side uses the same table but is valid only on a differential sensor.
    negativeSideVariable(k, cm, Obj, "|en|DIAPHRAG.MAT. -|de|MAT. MEMBRAN -|fr|MATERIAU MEMB.-|it|MAT. MEMBRANA -", rules::DiaphragmMaterialTable);
    return Obj;
}

Var VarValidity_ProcessRemoteseal2DiaphragmMaterial(Kernel k, Model, Var& Obj) {
    negativeSideValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- ProcessRemoteSealFillFluid

Var VarAttrs_ProcessRemoteSealFillFluid(Kernel k, Model cm, Var& Obj) {
    // A single fill-fluid variable, always valid, with no + or - pair.
    connectionVariable(k, cm, Obj, "|en|FILL FLUID|de|FÜLLFL.DRUCKMITT|fr|HUILE REMPLIS.|it|LIQUIDO RIEMP.", kFillFluid);
    return Obj;
}

// Same true validity as the attribute procedure; Kernel and Model are unused.
Var VarValidity_ProcessRemoteSealFillFluid(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace items::pressure
