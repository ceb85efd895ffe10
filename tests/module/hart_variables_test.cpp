// The HART area's variables through the module, as the reference host sees them:
// the exact host-call sequences of the attribute model, texts byte for byte,
// limits with their automation types, enumerations and bit enumerations, borrowed
// entry texts and the validity procedures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/codes.h"
#include "plat/platform.h"
#include "refhost/host.h"
#include "refhost/objects.h"
#include "support/module_fixture.h"

namespace {

using plat::Variant;
using plat::VarType;
using refhost::Host;
using refhost::RequestRecord;

// The default service code (the deployment may override the access codes through
// the environment; these tests clear that setting before the module loads).
constexpr std::int32_t kServiceCode = 80573;
// Written to SWLock as an access code that the user-text rule and SilLock_local's validity treat
// differently from kServiceCode.
constexpr std::int32_t kUnlockCode1 = 100;

// The 82 variables of the area.
const std::vector<std::string> kHartVariableNames = {
    "tag", "message", "descriptor", "date", "final_assembly_number", "device_id", "manufacturer_id",
    "device_type", "universal_revision", "software_revision", "hardware_revision", "transmitter_revision",
    "request_preambles", "response_preambles", "polling_address", "private_label_distributor", "response_code",
    "write_protect", "transmitter_variable_code_1", "transmitter_variable_code_2", "transmitter_variable_code_3",
    "transmitter_variable_code_4", "burst_mode_select", "burst_command_number", "variable_array_index_1",
    "variable_array_index_dynamic", "SilLock_local", "SilLockStatus_DIAGNOSTIC", "is_SilPasswordStart",
    "device_status", "comm_status", "device_flags", "xmtr_specific_status_0", "xmtr_specific_status_1",
    "xmtr_specific_status_2", "xmtr_specific_status_3", "xmtr_specific_status_4", "xmtr_specific_status_5",
    "xmtr_specific_status_6", "xmtr_specific_status_7", "xmtr_specific_status_8", "xmtr_specific_status_9",
    "xmtr_specific_status_10", "xmtr_specific_status_11", "xmtr_specific_status_12", "xmtr_specific_status_13",
    "xmtr_specific_status_14", "xmtr_specific_status_15", "xmtr_specific_status_16", "company_identification_code",
    "write_protect_code", "flag_assignment", "physical_signaling_codes", "transfer_function_code",
    "burst_mode_control_code", "physical_signaling_code", "output_transfer_function", "KyrDeviceType",
    "KyrDeviceNameLong", "KyrDeviceNameShort", "KyrDeviceVersion", "MetaDeviceType", "RecallixEventIDs",
    "RecallixResetIDs", "RecallixDownloadIDs", "__QRV__abort_process", "__QRV__DTM_is_online",
    "__QRV__InterfaceVersion", "__QRV__DynAvailTime", "__QRV__StaticAvailTime", "__QRV__RefreshOnConnect",
    "__QRV__INVOKEFUNCTIONID", "isOnlineLocal", "isDownloadActive", "RESETING_LOCAL", "isUploadActive",
    "isOnlineFirst", "PrintActivate", "QRVsingleStorage___DTMvisibility", "parDisplayHidden", "dummy_float",
    "dummy_unit",
};

// ---------------------------------------------------------------- expected traces

using Calls = std::vector<std::string>;

// Appends b to a and returns a, so expected traces can be built group by group, brace lists
// included.
Calls& operator+=(Calls& a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Renders a string the way the trace prints it. A quote or backslash gets a backslash before it,
// CR and LF become \r and \n, and every other byte, multi-byte text included, passes through
// unchanged; a"b, for example, becomes "a\"b" inside outer quotes.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\r') {
            out += "\\r";
            continue;
        }
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Class group: the set cleared, then each flag set on the set read anew.
Calls ClassCalls(std::initializer_list<int> flags) {
    // ClassCalls({12, 10}) gives one get_Class, put_Flag(0..12, 0) for all 13 flags, then
    // get_Class with put_Flag(12, -1) and get_Class with put_Flag(10, -1): 18 calls. -1 is how the
    // trace prints true.
    Calls c = {"IDDVariable.get_Class()"};
    for (int i = 0; i < 13; ++i) c.push_back("IDDVariableClassSet.put_Flag(" + std::to_string(i) + ", 0)");
    for (int f : flags) {
        c.push_back("IDDVariable.get_Class()");
        c.push_back("IDDVariableClassSet.put_Flag(" + std::to_string(f) + ", -1)");
    }
    return c;
}

// Both handling indexes are written false before any rule sets one. Index 0 is the write flag and
// index 1 the read flag, as writeFlag and readFlag read them.
Calls ClearHandlingCalls() { return {"IDDVariable.put_Handling(0, 0)", "IDDVariable.put_Handling(1, 0)"}; }

// One variable read.
Calls ReadCalls(const std::string& name) {
    // A read takes four calls: a new reference initialised with kind 0 under the quoted name, a
    // kernel lookup that prints the name unquoted, and the value read.
    return {"new DDItemRef", "IDDItemRef.Init(" + Quoted(name) + ", 0)", "IKernel.LookupVariable(" + name + ")",
            "IDDVariable.get_Value()"};
}

// A setting on the type object the variable holds.
Calls TypeCall(const std::string& call) { return {"IDDVariable.get_Type()", "IDDTypeInfo." + call}; }

// One own enumeration entry.
Calls EntryCalls(int value, const std::string& description, const std::string& help = "") {
    // An own entry takes six calls. The variable's type object is fetched again just before the
    // entry is attached, and an absent help is still written, as an empty string.
    return {"new DDEnumEntry",
            "IDDEnumEntry.put_Value(" + std::to_string(value) + ")",
            "IDDEnumEntry.put_Description(" + Quoted(description) + ")",
            "IDDEnumEntry.put_Help(" + Quoted(help) + ")",
            "IDDVariable.get_Type()",
            "IDDTypeInfo.putref_EnumEntry(" + std::to_string(value) + ", DDEnumEntry)"};
}

// ---------------------------------------------------------------- texts

const std::string kTagLabel = "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE|it|DEFINIZ. MISURA";
// Compared byte for byte through Quoted inside the traced put_Help call, so a change to any single
// character breaks the exact-sequence test.
const std::string kTagHelp =
    "Tag- Text that is associated with the Field Device installation. This text can be used by the user in any "
    "way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant "
    "drawing, or on a Control System. This variable is also used as a type of data link layer address handle."
    "|fr|Référence- Texte associé à l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il "
    "est recommandé de l'utiliser pour faire référence à un plan d'installation ou à un système de régulation. "
    "Cette variable est également utilisée comme pointeur de type d'adresse au niveau de la couche liaison de "
    "données.|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldgerätes. Die Verwendung ist "
    "frei. Eine empfohlene Verwendung ist die für die eindeutige Kennzeichnung als Instrumentkennzeichen für das "
    "Feldgerät: in Zeichnungen oder im Prozeßleitsystem Diese Variable wird auch verwendet als Adresse zur "
    "Datenverknüpfung.|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha "
    "yu-za-no ziyuuni tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo "
    "siyousimasu: purannto dumennmataha konntoro-rusisutemuni siyousareteiruraberu. mata konohyouziha "
    "de-tarinnkureiya-no adoresukannrinimo siyousiteimasu.";
const std::string kResponseCodeHelp =
    "Command Specific Response Code- Data that is returned in the Field Device response, that indicates the "
    "relative success of the Command sent in the Host request. This information may relate to the Data of the "
    "Host request or to the command itself.|fr|Code de réponse propre à la commande- Information contenue dans "
    "la réponse de l'instrument indiquant le succès relatif de la commande contenue dans la requête de l'hôte. "
    "Cette information peut se rapporter aux données de la requête de l'hôte ou à la commande elle-même.|de|"
    "Befehlspezifischer Antwortcode- Daten, die in der Antwort des Feldgerätes enthalten sind. Dies zeigt den "
    "Erfolg der vom Abfragemedium gestellten Anforderung. Die Daten können sich auf die Anforderung beziehen, "
    "oder auf den Befehl selbst.";

// ---------------------------------------------------------------- fixture

refhost::RequestOptions Traced(bool trace = true) {
    // Tracing defaults to on, and passing false turns the trace option off for that request.
    refhost::RequestOptions o;
    o.trace = trace;
    return o;
}

// Entry texts as the host holds them. Defaulted equality lets whole vectors be compared, and the
// printer below makes failures readable.
struct EntryView {
    std::int32_t value;
    std::string description;
    std::string help;
    friend bool operator==(const EntryView&, const EntryView&) = default;
};
std::ostream& operator<<(std::ostream& os, const EntryView& e) {
    return os << "{" << e.value << ", \"" << e.description << "\", \"" << e.help << "\"}";
}

// The automation type is part of equality, so Integer 253 and Long 253 count as different limits.
struct LimitView {
    VarType type;
    double value;
    friend bool operator==(const LimitView&, const LimitView&) = default;
};
std::ostream& operator<<(std::ostream& os, const LimitView& l) {
    return os << plat::varTypeName(l.type) << " " << l.value;
}

class HartVariables : public qrvtest::ModuleFixture {
protected:
    // Records a non-fatal failure with the host's error description but still returns the record,
    // so a test can go on checking what was set.
    RequestRecord compute(const std::string& name, bool trace = true) {
        RequestRecord r = host().compute(name, Traced(trace));
        EXPECT_TRUE(r.ok()) << name << ": " << (r.error ? r.error->description : "");
        return r;
    }
    // Like compute, but asks for the validity operation instead of the attributes.
    RequestRecord validity(const std::string& name) {
        RequestRecord r = host().compute(name, Traced(), refhost::Operation::Validity);
        EXPECT_TRUE(r.ok()) << name << ": " << (r.error ? r.error->description : "");
        return r;
    }

    // Throws instead of returning null, so a missing item fails the test with an exception rather
    // than a crash.
    const refhost::VariableObj::Data& var(const std::string& name) {
        auto* v = host().itemAs<refhost::VariableObj>(name);
        if (!v) throw std::runtime_error("no variable " + name);
        return v->data();
    }
    // Resolves the type object the variable holds now, which may be a new one installed by
    // putref_Type.
    const refhost::TypeInfoObj::Data& type(const std::string& name) {
        auto* t = refhost::implOf<refhost::TypeInfoObj>(var(name).type);
        if (!t) throw std::runtime_error("no type object for " + name);
        return t->data();
    }
    // The flags of the variable's class set that are true.
    std::vector<std::int32_t> classes(const std::string& name) { return var(name).classSet->data().flags.setFlags(); }
    // READ and WRITE flags as the host holds them (nullopt: never written).
    std::optional<bool> readFlag(const std::string& name) { return var(name).handling.flags[1]; }
    // Index 0 is the write flag, the one that put_Handling(0, -1) sets.
    std::optional<bool> writeFlag(const std::string& name) { return var(name).handling.flags[0]; }

    // Entries come in the order the type object holds them. A description or help that was never
    // written shows as <unset>, so it cannot be mistaken for an empty text.
    std::vector<EntryView> entries(const std::string& name) {
        std::vector<EntryView> out;
        for (auto& [value, entry] : type(name).enumEntries) {
            auto* e = refhost::implOf<refhost::EnumEntryObj>(entry);
            out.push_back({value, e->data().description.value_or("<unset>"), e->data().help.value_or("<unset>")});
        }
        return out;
    }
    // Only the limit stored at index 0 counts; nullopt when there is none.
    std::optional<LimitView> limit(const std::vector<std::pair<std::int32_t, Variant>>& limits) {
        for (auto& [index, v] : limits)
            if (index == 0) return LimitView{v.type(), v.toDouble()};
        return std::nullopt;
    }
    // An absent or null list gives no actions.
    std::vector<refhost::RefInfo> actions(const std::optional<plat::Ptr<host::IDDItemRefList>>& list) {
        std::vector<refhost::RefInfo> out;
        if (!list || !*list) return out;
        auto* l = refhost::implOf<refhost::ItemRefListObj>(*list);
        for (auto& ref : l->data().entries) out.push_back(*refhost::refInfo(ref));
        return out;
    }

    // The class flags set true, in the order set.
    static std::vector<std::int32_t> classOrder(const Calls& calls) {
        std::vector<std::int32_t> out;
        const std::string prefix = "IDDVariableClassSet.put_Flag(";
        for (const std::string& c : calls)
            if (c.rfind(prefix, 0) == 0 && c.ends_with(", -1)")) out.push_back(std::stoi(c.substr(prefix.size())));
        return out;
    }
    // Counts exact matches of a whole traced call.
    static std::size_t count(const Calls& calls, const std::string& call) {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }
};

// ================================================================ exact host-call sequences

TEST_F(HartVariables, TagMakesExactlyTheseHostCalls) {
    // The SIL lock is set, so the write-lock rule ends after its first two reads.
    set("SilLockStatus_DIAG", 1);
    set("SwitchStatus_DIAG", 0);
    // Help comes before the label and class 8 is the only flag set. After the handling is cleared,
    // the rule reads its two inputs and sets only the read flag.
    RequestRecord r = compute("tag");

    Calls expected = {"IDDVariable.put_Help(" + Quoted(kTagHelp) + ")", "IDDVariable.put_Label(" + Quoted(kTagLabel) + ")"};
    expected += ClassCalls({8});
    expected += TypeCall("put_TypeCode(8)");
    expected += TypeCall("put_Size(8)");
    expected += ClearHandlingCalls();
    expected += ReadCalls("SilLockStatus_DIAG");
    expected += ReadCalls("SwitchStatus_DIAG");
    // Index 1 is the read flag; the write flag stays as cleared.
    expected += {"IDDVariable.put_Handling(1, -1)"};
    EXPECT_EQ(r.calls, expected);

    EXPECT_EQ(var("tag").label, kTagLabel);
    EXPECT_EQ(var("tag").help, kTagHelp);
    EXPECT_EQ(type("tag").typeCode, host::TypeCode::PACKED_ASCII);
    EXPECT_EQ(type("tag").size, 8);
    // The attribute procedure of tag leaves the validity unset.
    EXPECT_FALSE(var("tag").validity.has_value());
}

TEST_F(HartVariables, ResponseCodeMakesExactlyTheseHostCalls) {
    // response_code has no label, no handling group and no reads. Its class flags are set with 12
    // first, then 10.
    RequestRecord r = compute("response_code");

    Calls expected = {"IDDVariable.put_Help(" + Quoted(kResponseCodeHelp) + ")"};
    expected += ClassCalls({12, 10});
    expected += TypeCall("put_TypeCode(4)");
    expected += TypeCall("put_Size(1)");
    // The maximum enum value is 0, with a single entry of value 0.
    expected += TypeCall("put_MaxEnumValue(0)");
    expected += EntryCalls(0, "Success|fr|Succès|de|Erfolg|kt|seikou");
    EXPECT_EQ(r.calls, expected);
    EXPECT_TRUE(r.reads.empty());
    EXPECT_FALSE(var("response_code").label.has_value());
    EXPECT_FALSE(var("response_code").handling.touched());
}

// ================================================================ validity procedures

TEST_F(HartVariables, ValidityProceduresLeaveSetOrClearTheValidityAsEachVariableHasIt) {
    // These are the variables whose validity procedure writes a fixed value before reading it
    // back. Every other variable of the area except SilLock_local only reads.
    const std::map<std::string, std::optional<plat::VBool>> constant = {
        {"SilLockStatus_DIAGNOSTIC", plat::kTrue}, {"is_SilPasswordStart", plat::kTrue},
        {"__QRV__INVOKEFUNCTIONID", plat::kTrue},  {"RESETING_LOCAL", plat::kTrue},
        {"isOnlineFirst", plat::kTrue},            {"dummy_float", plat::kTrue},
        {"parDisplayHidden", plat::kFalse},
    };
    for (const std::string& name : kHartVariableNames) {
        if (name == "SilLock_local") continue;  // conditional, below
        SCOPED_TRACE(name);
        // The host object carries false before: an untouched validity answers it.
        refhost::VariableObj* obj = host().itemAs<refhost::VariableObj>(name);
        ASSERT_NE(obj, nullptr);
        // Preset to false, so a variable that writes nothing shows that its answer came from the
        // object's own validity.
        obj->put_Validity(plat::kFalse);

        RequestRecord r = validity(name);
        auto it = constant.find(name);
        if (it == constant.end()) {
            EXPECT_EQ(r.calls, Calls({"IDDVariable.get_Validity()"}));
            EXPECT_EQ(r.validity, plat::kFalse);
        } else {
            // The written value is printed the way the trace prints a VBool, -1 for true and 0 for
            // false, and the answer then equals the written value.
            EXPECT_EQ(r.calls, Calls({"IDDVariable.put_Validity(" + std::to_string(*it->second) + ")",
                                      "IDDVariable.get_Validity()"}));
            EXPECT_EQ(r.validity, it->second);
        }
    }
}

// Only variables with a validity of their own write it in the attribute procedure, and they do so
// as the first call: false for parDisplayHidden, true for dummy_float.
TEST_F(HartVariables, AttributeProceduresSetAValidityOnlyWhereTheVariableHasOne) {
    for (const char* name : {"tag", "device_status", "company_identification_code", "KyrDeviceType"}) {
        SCOPED_TRACE(name);
        RequestRecord r = compute(name);
        EXPECT_EQ(count(r.calls, "IDDVariable.put_Validity(-1)") + count(r.calls, "IDDVariable.put_Validity(0)"), 0u);
    }
    RequestRecord hidden = compute("parDisplayHidden");
    ASSERT_FALSE(hidden.calls.empty());
    EXPECT_EQ(hidden.calls.front(), "IDDVariable.put_Validity(0)");
    EXPECT_EQ(var("parDisplayHidden").validity, plat::kFalse);
    RequestRecord dummy = compute("dummy_float");
    EXPECT_EQ(dummy.calls.front(), "IDDVariable.put_Validity(-1)");
}

// One access situation for SilLock_local's validity, with the answer expected.
struct SilValidityCase {
    const char* what;
    std::int32_t swLock;
    int printActivate;
    std::optional<int> inversion;  // nullopt: not expected to be read
    bool valid;
};

TEST_F(HartVariables, SilLockLocalIsInvalidOnlyWithServiceAccessAndInvertedInput) {
    // Only the service code and a non-zero PrintActivate give access; kUnlockCode1 does not.
    const SilValidityCase cases[] = {
        {"service code, inverted input", kServiceCode, 0, 1, false},
        {"service code, plain input", kServiceCode, 0, 0, true},
        {"print switch, inverted input", 0, 1, 1, false},
        {"print switch above 1, inverted input", 0, 5, 1, false},
        {"no access: input not read", 0, 0, std::nullopt, true},
        {"unlock code 1 is no service access", kUnlockCode1, 0, std::nullopt, true},
    };
    // The cases share one module state, so each case writes all three inputs before asking.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set("SWLock", Variant::long_(c.swLock));
        set("PrintActivate", c.printActivate);
        set("Pressure1InputInversion", c.inversion.value_or(1));
        RequestRecord r = validity("SilLock_local");
        std::vector<std::string> reads = {"SWLock", "PrintActivate"};
        // The inversion input is read only in the cases with the service code or a non-zero
        // PrintActivate, and always after SWLock and PrintActivate.
        if (c.inversion) reads.push_back("Pressure1InputInversion");
        EXPECT_EQ(r.reads, reads);
        // The variable is invalid only where access was given and the input is inverted.
        EXPECT_EQ(r.validity, plat::toVBool(c.valid));
        // Set true first, then the computed value.
        EXPECT_EQ(count(r.calls, "IDDVariable.put_Validity(-1)") + count(r.calls, "IDDVariable.put_Validity(0)"), 2u);
        EXPECT_EQ(r.calls.front(), "IDDVariable.put_Validity(-1)");
    }
}

// ================================================================ borrowed entry texts

TEST_F(HartVariables, BorrowedTextsAreReadFromTheCarrierWhenTheBorrowerComesFirst) {
    // Nothing has been computed yet: the host computes each carrier on first use.
    compute("manufacturer_id");
    compute("write_protect");
    compute("output_transfer_function");
    // manufacturer_id holds one entry, 17, whose text matches entry 17 of the company code table
    // tested further down.
    EXPECT_EQ(entries("manufacturer_id"), (std::vector<EntryView>{{17, "Veltrane|kt|.b.Veltrane.e.", ""}}));
    EXPECT_EQ(entries("write_protect").at(1), (EntryView{1, "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.", ""}));
    EXPECT_EQ(entries("output_transfer_function").at(0), (EntryView{0, "Linear|fr|Linéaire|de|Linear|kt|rinia", ""}));
}

// Carriers first, then the borrowers: the texts must equal those read when the borrower came
// first.
TEST_F(HartVariables, BorrowedTextsAreTheSameWhenTheCarrierComesFirst) {
    compute("burst_mode_control_code");
    compute("physical_signaling_codes");
    compute("flag_assignment");
    compute("burst_mode_select");
    compute("physical_signaling_code");
    compute("device_flags");
    // Six entries with values 0, 1 and 250 to 253, each with an empty help.
    EXPECT_EQ(entries("burst_mode_select"), (std::vector<EntryView>{
                                                {0, "Off|fr|Arrêt|de|Aus|kt|.b.Off.e.", ""},
                                                {1, "On|fr|Marche|de|Ein|kt|.b.On.e.", ""},
                                                {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", ""},
                                                {251, "None|fr|Néant|de|Kein|kt|nasi", ""},
                                                {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", ""},
                                                {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""},
                                            }));
    EXPECT_EQ(entries("physical_signaling_code").at(2), (EntryView{2, "RS-485|fr|RS 485|kt|.b.RS-485.e.", ""}));
    auto& bits = type("device_flags").bitEnumEntries;
    ASSERT_EQ(bits.size(), 3u);
    // bits[1] is the second bit entry of device_flags in stored order.
    auto* bit2 = refhost::implOf<refhost::BitEnumEntryObj>(bits[1].second);
    EXPECT_EQ(bit2->data().description,
              "Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung benöt.|kt|"
              "komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto");
}

TEST_F(HartVariables, EachBorrowedEntryLooksItsCarrierUpAfreshAfterSettingItsValue) {
    RequestRecord r = compute("write_protect");
    // Six lookups of the carrier in one request: each borrowed entry looks it up again rather than
    // reusing an earlier result.
    EXPECT_EQ(count(r.calls, "IKernel.LookupVariable(write_protect_code)"), 6u);
    // The borrowed read sits between the entry's Value and its Description.
    Calls borrowed = {"new DDEnumEntry",
                      "IDDEnumEntry.put_Value(250)",
                      "new DDItemRef",
                      "IDDItemRef.Init(\"write_protect_code\", 0)",
                      "IKernel.LookupVariable(write_protect_code)",
                      "IDDVariable.get_AsItem()",
                      "IDDItem.get_AsVariable()",
                      "IDDVariable.get_Type()",
                      "IDDTypeInfo.get_EnumEntry(250)",
                      "IDDEnumEntry.get_Description()",
                      "IDDEnumEntry.put_Description(\"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai\")",
                      "IDDEnumEntry.put_Help(\"\")",
                      "IDDVariable.get_Type()",
                      "IDDTypeInfo.putref_EnumEntry(250, DDEnumEntry)"};
    // std::search finds the fourteen calls as one contiguous run, so no other call may come
    // between them.
    auto at = std::search(r.calls.begin(), r.calls.end(), borrowed.begin(), borrowed.end());
    EXPECT_NE(at, r.calls.end()) << "borrowed entry 250 not built in the prescribed order";
}

TEST_F(HartVariables, BorrowedTextsFollowTheCarrierAsTheHostHoldsItNow) {
    compute("write_protect_code");
    // The host's own text changes (e.g. another language pack): nothing is cached.
    auto entry = var("write_protect_code").type->get_EnumEntry(1);
    ASSERT_TRUE(entry);
    entry->put_Description("Protected");
    compute("write_protect");
    // The borrower shows the changed text, so it reads the carrier at request time.
    EXPECT_EQ(entries("write_protect").at(1).description, "Protected");
}

TEST_F(HartVariables, AMissingCarrierEntryEndsTheRequestAndKeepsWhatWasSetBefore) {
    compute("transfer_function_code");
    // The host has lost the carrier's entries: the borrowed read finds no entry 0.
    host().itemAs<refhost::VariableObj>("transfer_function_code")->giveFreshType();
    RequestRecord r = host().compute("output_transfer_function", Traced());
    EXPECT_FALSE(r.ok());
    // No entry was attached, yet the class, label and maximum enum value set earlier stay.
    // Handling, which follows the type group for this variable, was never reached.
    EXPECT_TRUE(entries("output_transfer_function").empty());
    EXPECT_EQ(classes("output_transfer_function"), (std::vector<std::int32_t>{8}));
    EXPECT_EQ(var("output_transfer_function").label, "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu");
    EXPECT_EQ(type("output_transfer_function").maxEnumValue, 241);
    EXPECT_FALSE(var("output_transfer_function").handling.touched());
}

// ================================================================ one variable per group, full attribute set

TEST_F(HartVariables, FinalAssemblyNumberHasItsFullAttributeSet) {
    // final_assembly_number has class 8 and no handling. Its maximum is 16777215 as a Long, which
    // is 2^24 − 1, the largest value of its 3-byte size.
    RequestRecord r = compute("final_assembly_number");
    const auto& v = var("final_assembly_number");
    EXPECT_EQ(v.label, "Final asmbly num|fr|Numéro ens final|de|Werknummer|kt|seizoubanngou");
    EXPECT_EQ(v.help,
              "Final Assembly Number- Number that is used for identification purposes, and is associated with the "
              "overall Field Device.|fr|Numéro d'ensemble final- Numéro d'identification associé à l'ensemble de "
              "l'instrument.|de|Werknummer- Nummer die eindeutig das komplette Feldgerät identifiziert.|kt|"
              "seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu.");
    EXPECT_EQ(classes("final_assembly_number"), (std::vector<std::int32_t>{8}));
    EXPECT_FALSE(v.handling.touched());
    const auto& t = type("final_assembly_number");
    EXPECT_EQ(t.typeCode, host::TypeCode::UNSIGNED_INTEGER);
    EXPECT_EQ(t.size, 3);
    EXPECT_EQ(t.scalingFactor, Variant::integer(1));
    EXPECT_EQ(t.arithmeticOption, 0);
    EXPECT_EQ(t.displayFormat, "%G");
    EXPECT_EQ(t.editFormat, "8u");
    EXPECT_TRUE(t.minValues.empty());
    ASSERT_EQ(t.maxValues.size(), 1u);
    EXPECT_EQ(t.maxValues[0].second, Variant::long_(16777215));
    // An UNSIGNED_INTEGER keeps the host's type object; the edit format follows the limit.
    EXPECT_EQ(count(r.calls, "IDDVariable.putref_Type(DDTypeInfo)"), 0u);
    Calls tail = {"IDDVariable.get_Type()", "IDDTypeInfo.put_MaxValue(0, Long 16777215)", "IDDVariable.get_Type()",
                  "IDDTypeInfo.put_EditFormat(\"8u\")"};
    // Comparing reverse iterators checks that these four calls are the last four of the trace.
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), r.calls.rbegin()));
}

TEST_F(HartVariables, BurstCommandNumberOffersOptionsOneToThreeAndIsWriteOnly) {
    // burst_command_number sets only class 7 and a maximum of 3. Its three entries, 1 to 3, each
    // carry a help text as well as a description.
    RequestRecord r = compute("burst_command_number");
    EXPECT_EQ(var("burst_command_number").label, "Burst option|fr|Option rafale|de|Burst-Option|kt|ba-suto opusyonn");
    EXPECT_EQ(classes("burst_command_number"), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(type("burst_command_number").maxEnumValue, 3);
    EXPECT_EQ(entries("burst_command_number"),
              (std::vector<EntryView>{
                  {1, "PV|fr|Variable principale|de|Hauptvariable|kt|.b.PV.e.",
                   "Primary Variable|fr|Variable primaire|de|Hauptvariable|kt|itizihennsuu"},
                  {2, "% range/current|fr|% échelle & courant|de|% Meßspanne/Strom|kt|% rennzi/dennryuu",
                   "Percent of Range of the Primary Variable and Analog Output 1 Current|fr|Pourcentage d'étendue de "
                   "mesure de la variable primaire et courant de la sortie analogique 1.|de|Prozent der Meßspanne der "
                   "Hauptvariablen und Strom Analogausgang 1|kt|itizihennsuuno rennzino pa-senntooyobi "
                   "anarogusyuturyoku 1 dennryuu"},
                  {3, "Process vars/crnt|fr|Var proc/courant|de|Proz.variab/Strom|kt|purosesu bariaburu/dennryuu",
                   "All Dynamic Process Variables and Analog Output 1 Current|fr|Toutes les variables de procédé "
                   "dynamiques et courant de la sortie analogique 1.|de|Alle dynamischen Prozeßvariablen und Strom "
                   "Analogausg. 1|kt|subeteno dainamiltuku purosesu bariaburuoyobi anarogusyuturyoku 1 dennryuu."},
              }));
    // The read flag is written false and the write flag true.
    EXPECT_EQ(readFlag("burst_command_number"), false);
    EXPECT_EQ(writeFlag("burst_command_number"), true);
    // Handling is the last group.
    Calls tail = {"IDDVariable.put_Handling(0, 0)", "IDDVariable.put_Handling(1, 0)", "IDDVariable.put_Handling(0, -1)"};
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), r.calls.rbegin()));
}

// The position of the handling group among the others, per variable.
TEST_F(HartVariables, GroupOrderPlacesHandlingWhereEachVariableHasIt) {
    struct Case {
        const char* name;
        std::vector<std::string> groups;  // first call of each group, in order
    };
    // Each list names the groups in the order their first call appears. A group a variable lacks
    // is simply absent; output_transfer_function, for example, has no help group.
    const Case cases[] = {
        {"polling_address", {"put_Help", "put_Label", "put_Handling", "get_Class", "get_Type"}},
        {"response_preambles", {"put_Help", "put_Label", "get_Class", "get_Type", "put_Handling"}},
        {"burst_mode_select", {"put_Help", "put_Label", "get_Class", "put_Handling", "get_Type"}},
        {"device_id", {"put_Help", "put_Label", "put_Handling", "get_Class", "get_Type"}},
        {"output_transfer_function", {"get_Class", "put_Label", "get_Type", "put_Handling"}},
        {"physical_signaling_code", {"put_Help", "put_Label", "put_Handling", "get_Class", "get_Type"}},
        {"MetaDeviceType", {"put_Label", "get_Type", "get_Class", "put_Handling"}},
        {"PrintActivate", {"put_Label", "get_Class", "put_Handling", "putref_Type"}},
        {"isOnlineFirst", {"put_Validity", "get_Class", "put_Label", "putref_Type"}},
        {"transmitter_variable_code_2", {"put_Help", "get_Type", "get_Class"}},
        {"variable_array_index_1", {"put_Label", "putref_Type", "get_Class"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RequestRecord r = compute(c.name);
        // The order in which the group markers first appear on the variable object.
        std::vector<std::string> seen;
        for (const std::string& call : r.calls) {
            if (call.rfind("IDDVariable.", 0) != 0) continue;
            // 12 is the length of "IDDVariable.", so "IDDVariable.put_Handling(0, 0)" gives
            // put_Handling.
            std::string op = call.substr(12, call.find('(') - 12);
            // Calls outside the listed groups, such as get_Value, are ignored, and only the first
            // call of each group counts.
            if (std::find(c.groups.begin(), c.groups.end(), op) == c.groups.end()) continue;
            if (std::find(seen.begin(), seen.end(), op) == seen.end()) seen.push_back(op);
        }
        EXPECT_EQ(seen, c.groups);
    }
}

TEST_F(HartVariables, SilLockLocalHasItsFullAttributeSet) {
    set("SwitchStatus", 0);
    set("SilModeAllowed", 1);
    set("SWLock", 0);
    set("PrintActivate", 0);
    // SWLock 0 and PrintActivate 0 give no access, so the validity is true. Both validity inputs
    // are read before the two inputs the handling reads.
    RequestRecord r = compute("SilLock_local");
    EXPECT_EQ(r.reads, (std::vector<std::string>{"SWLock", "PrintActivate", "SwitchStatus", "SilModeAllowed"}));
    const auto& v = var("SilLock_local");
    EXPECT_EQ(v.validity, plat::kTrue);
    EXPECT_EQ(v.label, "|en|SAFETY LOCK|de|SICH.VERRIEGEL.|fr|VERROU SURETE|it|BLOCCO SICUR.");
    EXPECT_FALSE(v.help.has_value());
    EXPECT_EQ(classes("SilLock_local"), (std::vector<std::int32_t>{12}));
    EXPECT_EQ(readFlag("SilLock_local"), true);
    EXPECT_EQ(writeFlag("SilLock_local"), true);
    EXPECT_EQ(type("SilLock_local").typeCode, host::TypeCode::ENUMERATED);
    EXPECT_EQ(type("SilLock_local").maxEnumValue, 1);
    EXPECT_EQ(entries("SilLock_local"), (std::vector<EntryView>{
                                            {0, "|en|Lock|de|Verriegeln|fr|Verrouiller|it|Bloccato", ""},
                                            {1, "|en|Unlock|de|Entriegeln|fr|Deverrouiller|it|Sbloccato", ""},
                                        }));
    // The post-edit list holds one method reference and is written as the last call; no post-read
    // list is set.
    EXPECT_EQ(actions(v.postEdit), (std::vector<refhost::RefInfo>{{"sync_SilLock", host::ItemKind::METHOD}}));
    EXPECT_FALSE(v.postRead.has_value());
    ASSERT_FALSE(r.calls.empty());
    EXPECT_EQ(r.calls.back(), "IDDVariable.putref_PostEditActions(DDItemRefList)");
}

TEST_F(HartVariables, SilLockLocalHandlingReadsBothInputsAlways) {
    struct Case {
        int switchStatus, silModeAllowed;
        bool write;
    };
    // Writing is allowed only for switch 0 with SIL mode allowed 1. Reading stays true in every
    // case, and all four inputs are read each time.
    for (const Case& c : {Case{0, 1, true}, Case{1, 1, false}, Case{0, 0, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "switch " << c.switchStatus << ", SIL mode " << c.silModeAllowed);
        set("SWLock", 0);
        set("PrintActivate", 0);
        set("SwitchStatus", c.switchStatus);
        set("SilModeAllowed", c.silModeAllowed);
        RequestRecord r = compute("SilLock_local");
        EXPECT_EQ(r.reads, (std::vector<std::string>{"SWLock", "PrintActivate", "SwitchStatus", "SilModeAllowed"}));
        EXPECT_EQ(readFlag("SilLock_local"), true);
        EXPECT_EQ(writeFlag("SilLock_local"), c.write);
    }
}

TEST_F(HartVariables, SilLockStatusDiagnosticAndSilPasswordStartCopy) {
    RequestRecord diag = compute("SilLockStatus_DIAGNOSTIC");
    // Class flags are set in the order 2 then 9. The variable is read-only and has two entries of
    // its own.
    EXPECT_EQ(classOrder(diag.calls), (std::vector<std::int32_t>{2, 9}));
    EXPECT_EQ(var("SilLockStatus_DIAGNOSTIC").label,
              "|en|SAFETY LOCKSTATE|de|SICH.VERR.STATUS|fr|ETAT VER.SURETE|it|STATO BLOCCO SEC");
    EXPECT_EQ(classes("SilLockStatus_DIAGNOSTIC"), (std::vector<std::int32_t>{2, 9}));
    EXPECT_EQ(readFlag("SilLockStatus_DIAGNOSTIC"), true);
    EXPECT_EQ(writeFlag("SilLockStatus_DIAGNOSTIC"), false);
    EXPECT_EQ(entries("SilLockStatus_DIAGNOSTIC"), (std::vector<EntryView>{
                                                       {0, "|en|Unlocked|de|Entriegelt|fr|Deverrouillé|it|Sbloccato", ""},
                                                       {1, "|en|Locked|de|Verriegelt|fr|Verrouillé|it|Bloccato", ""},
                                                   }));

    RequestRecord r = compute("is_SilPasswordStart");
    // The label equals the variable's own name. The type object is kept and configured in place.
    EXPECT_EQ(var("is_SilPasswordStart").label, "is_SilPasswordStart");
    EXPECT_FALSE(var("is_SilPasswordStart").handling.touched());
    EXPECT_EQ(type("is_SilPasswordStart").typeCode, host::TypeCode::UNSIGNED_INTEGER);
    EXPECT_EQ(type("is_SilPasswordStart").size, 2);
    EXPECT_EQ(type("is_SilPasswordStart").displayFormat, "%G");
    EXPECT_EQ(count(r.calls, "IDDVariable.putref_Type(DDTypeInfo)"), 0u);
}

TEST_F(HartVariables, UserTextsFollowTheWriteLockRuleAlike) {
    struct Case {
        const char* what;
        int silLock;
        std::int32_t swLock;
        int mode;
        bool read, write;
        std::size_t reads;
    };
    // Read counts show how far the rule got. A set SIL lock ends after 2 reads, read-only. No
    // unlock code ends after 5. kUnlockCode1 with operating mode 3 ends after 6 with neither flag.
    // The service code in mode 0 reads 7 and allows both.
    const Case cases[] = {
        {"SIL lock", 1, 0, 0, true, false, 2},
        {"no unlock code", 0, 0, 0, true, false, 5},
        {"unknown operating mode", 0, kUnlockCode1, 3, false, false, 6},
        {"service code, pressure mode, SIL mode not allowed", 0, kServiceCode, 0, true, true, 7},
    };
    // The four user texts share one rule, so each case must give the same reads and flags for all
    // of them.
    for (const char* name : {"tag", "message", "descriptor", "date"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name << ": " << c.what);
            set("SilLockStatus_DIAG", c.silLock);
            set("SwitchStatus_DIAG", 0);
            set("SWLock", Variant::long_(c.swLock));
            set("OperatingMode", c.mode);
            set("SilModeAllowed_DIAG", 0);
            RequestRecord r = compute(name);
            EXPECT_EQ(r.reads.size(), c.reads);
            EXPECT_EQ(readFlag(name), c.read);
            EXPECT_EQ(writeFlag(name), c.write);
        }
    }
}

// ================================================================ limits and automation types

TEST_F(HartVariables, LimitsKeepTheirAutomationTypes) {
    struct Case {
        const char* name;
        std::optional<LimitView> min, max;
    };
    // Limits differ in automation type: Long for final_assembly_number, Integer for the revisions,
    // preambles and polling address. transmitter_revision has 21 as both minimum and maximum, and
    // three variables have no limit at index 0.
    const Case cases[] = {
        {"final_assembly_number", std::nullopt, LimitView{VarType::Long, 16777215}},
        {"universal_revision", std::nullopt, LimitView{VarType::Integer, 253}},
        {"software_revision", std::nullopt, LimitView{VarType::Integer, 253}},
        {"transmitter_revision", LimitView{VarType::Integer, 21}, LimitView{VarType::Integer, 21}},
        {"request_preambles", LimitView{VarType::Integer, 2}, LimitView{VarType::Integer, 20}},
        {"polling_address", std::nullopt, LimitView{VarType::Integer, 15}},
        {"hardware_revision", std::nullopt, std::nullopt},
        {"device_id", std::nullopt, std::nullopt},
        {"response_preambles", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        compute(c.name);
        const auto& t = type(c.name);
        EXPECT_EQ(limit(t.minValues), c.min);
        EXPECT_EQ(limit(t.maxValues), c.max);
        EXPECT_EQ(t.scalingFactor, Variant::integer(1));
        EXPECT_EQ(t.displayFormat, "%G");
    }
}

TEST_F(HartVariables, IntegerAndFloatVariablesInstallANewTypeWithTheDefaultBlock) {
    // Each of these builds exactly one new type object and installs it with putref_Type, unlike
    // the unsigned variables that keep the host's.
    for (const char* name : {"variable_array_index_1", "PrintActivate", "RESETING_LOCAL", "dummy_float"}) {
        SCOPED_TRACE(name);
        RequestRecord r = compute(name);
        EXPECT_EQ(count(r.calls, "new DDTypeInfo"), 1u);
        EXPECT_EQ(count(r.calls, "IDDVariable.putref_Type(DDTypeInfo)"), 1u);
        const auto& t = type(name);
        const bool isFloat = std::string(name) == "dummy_float";
        EXPECT_EQ(t.typeCode, isFloat ? host::TypeCode::FLOAT : host::TypeCode::INTEGER);
        // The float gets no size and the integers do; variable_array_index_1 gets 2.
        EXPECT_EQ(t.size.has_value(), !isFloat);
        EXPECT_EQ(t.scalingFactor, Variant::integer(1));
        EXPECT_EQ(t.displayFormat, "%G");
        EXPECT_EQ(t.editFormat, "%G");
        EXPECT_EQ(t.arithmeticOption, 0);
    }
    // dummy_float's label is written as an empty string, and the variable is read-only.
    EXPECT_EQ(type("variable_array_index_1").size, 2);
    EXPECT_EQ(var("dummy_float").label, "");
    EXPECT_EQ(readFlag("dummy_float"), true);
    EXPECT_EQ(writeFlag("dummy_float"), false);
}

// ================================================================ enumerations and index types

TEST_F(HartVariables, IdentityEnumerationsCarryTheIdentityCodes) {
    compute("device_type");
    compute("private_label_distributor");
    // device_type has a single entry, 52, which is also its maximum, plus one post-read method.
    EXPECT_EQ(type("device_type").maxEnumValue, 52);
    EXPECT_EQ(entries("device_type"), (std::vector<EntryView>{{52, "NivomarS", ""}}));
    EXPECT_EQ(actions(var("device_type").postRead),
              (std::vector<refhost::RefInfo>{{"post_read_device_type", host::ItemKind::METHOD}}));
    EXPECT_EQ(type("private_label_distributor").maxEnumValue, 17);
    EXPECT_EQ(entries("private_label_distributor"), (std::vector<EntryView>{{17, "Veltrane|kt|.b.Veltrane.e.", ""}}));
    compute("KyrDeviceType");
    EXPECT_EQ(var("KyrDeviceType").label, "M17D52");
}

// Each request builds its own post-read list: the two lists are different objects with equal
// contents.
TEST_F(HartVariables, EachComputationHandsANewActionList) {
    compute("device_type");
    auto first = *var("device_type").postRead;
    compute("device_type");
    auto second = *var("device_type").postRead;
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(actions(first), actions(second));
}

TEST_F(HartVariables, IndexTypesListTheElementIndexesOfTheirItemArray) {
    struct Case {
        const char* name;
        const char* array;
        std::vector<std::int16_t> indexes;  // the array's element indexes, in its order
    };
    const Case cases[] = {
        {"transmitter_variable_code_2", "transmitter_variables", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"variable_array_index_dynamic", "variable_array_val_dynamic", {86, 255, 159, 261}},
    };
    // The index type holds the item array, looked up once. Its index values follow the array's
    // element order, not numeric order: 86, 255, 159, 261.
    for (const auto& [name, array, indexes] : cases) {
        SCOPED_TRACE(name);
        RequestRecord r = compute(name);
        EXPECT_EQ(count(r.calls, std::string("IKernel.LookupItemArray(") + array + ")"), 1u);
        const auto& t = type(name);
        EXPECT_EQ(t.typeCode, host::TypeCode::INDEX);
        ASSERT_TRUE(t.indexedItemArray.has_value());
        EXPECT_EQ(refhost::hostObjectOf(t.indexedItemArray->get()),
                  static_cast<refhost::HostObject*>(host().itemAs<refhost::ItemArrayObj>(array)));
        // The element indexes of the array as the host holds it, in its order.
        std::vector<Variant> expected;
        const auto& elements = host().itemAs<refhost::ItemArrayObj>(array)->data().elements;
        // A missing or null element list leaves expected empty.
        if (elements && *elements)
            for (auto& e : refhost::implOf<refhost::ElementListObj>(*elements)->data().entries)
                expected.push_back(Variant::integer(*refhost::implOf<refhost::ArrayElementObj>(e)->data().index));
        ASSERT_TRUE(t.indexValues.has_value());
        const auto& values = refhost::implOf<refhost::IndexValueListObj>(*t.indexValues)->data().values;
        EXPECT_EQ(values, expected);
        std::vector<Variant> literal;
        for (std::int16_t i : indexes) literal.push_back(Variant::integer(i));
        // The values are checked against both the host's array and a literal list, so a change on
        // either side shows.
        EXPECT_EQ(values, literal);
    }
    EXPECT_EQ(type("transmitter_variable_code_2").size, 1);
    EXPECT_EQ(type("variable_array_index_dynamic").size, 2);
}

TEST_F(HartVariables, CodeTableCarriersHoldTheirTableAndNothingElse) {
    compute("company_identification_code");
    const auto& t = type("company_identification_code");
    EXPECT_EQ(t.maxEnumValue, 253);
    auto e = entries("company_identification_code");
    // 79 entries. Positions 0 to 73 hold values 1 to 74, position 74 jumps to 100, and the last,
    // position 78, is 253, which is also the maximum enum value.
    ASSERT_EQ(e.size(), 79u);
    EXPECT_EQ(e.front(), (EntryView{1, "Manufacturer 1|kt|.b.Manufacturer 1.e.", ""}));
    EXPECT_EQ(e.at(16), (EntryView{17, "Veltrane|kt|.b.Veltrane.e.", ""}));
    EXPECT_EQ(e.at(73), (EntryView{74, "Manufacturer 74|kt|.b.Manufacturer 74.e.", ""}));
    EXPECT_EQ(e.at(74), (EntryView{100, "Manufacturer 100|kt|.b.Manufacturer 100.e.", ""}));
    EXPECT_EQ(e.at(78), (EntryView{253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""}));

    // All six carriers set class 12 and nothing else: no label, help, handling or validity, and no
    // reads. The class is their final group.
    for (const char* name : {"company_identification_code", "write_protect_code", "flag_assignment",
                             "physical_signaling_codes", "transfer_function_code", "burst_mode_control_code"}) {
        SCOPED_TRACE(name);
        RequestRecord r = compute(name);
        EXPECT_EQ(classes(name), (std::vector<std::int32_t>{12}));
        EXPECT_FALSE(var(name).label.has_value());
        EXPECT_FALSE(var(name).help.has_value());
        EXPECT_FALSE(var(name).handling.touched());
        EXPECT_FALSE(var(name).validity.has_value());
        EXPECT_TRUE(r.reads.empty());
        // The class is the last group.
        EXPECT_EQ(r.calls.back(), "IDDVariableClassSet.put_Flag(12, -1)");
    }
    // An entry's help is kept where the carrier has one, as for entry 5 of transfer_function_code
    // and entry 0 of write_protect_code.
    EXPECT_EQ(entries("transfer_function_code").at(5), (EntryView{5, "Square|fr|Carré|de|Quadrat", "Square"}));
    EXPECT_EQ(entries("write_protect_code").at(0),
              (EntryView{0, "No|fr|Non|de|Nein|kt|.b.No.e.",
                         "Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgesch.|kt|"
                         "kakikomikinnsini naltuteimasenn"}));
}

TEST_F(HartVariables, OutputTransferFunctionAddsItsEntriesInTheirOwnOrder) {
    compute("output_transfer_function");
    EXPECT_EQ(type("output_transfer_function").maxEnumValue, 241);
    // Entries are attached in their own order, 241 before 240, and entries() shows that order. 241
    // is also the maximum.
    EXPECT_EQ(entries("output_transfer_function"), (std::vector<EntryView>{
                                                        {0, "Linear|fr|Linéaire|de|Linear|kt|rinia", ""},
                                                        {1, "Square root    |049radiziend  ", ""},
                                                        {241, "Level linear   |049Fuellst. linear", ""},
                                                        {240, "Level hor. cyl.|049Fuellst. zyl. l.", ""},
                                                    }));
    EXPECT_EQ(classes("output_transfer_function"), (std::vector<std::int32_t>{8}));
    EXPECT_EQ(readFlag("output_transfer_function"), true);
    EXPECT_FALSE(var("output_transfer_function").help.has_value());
}

TEST_F(HartVariables, HostLocalsKeepTheirEntryOrderAndTexts) {
    compute("__QRV__InterfaceVersion");
    // The type keeps the order in which entries were added: 252 first, then 0 and 1.
    EXPECT_EQ(entries("__QRV__InterfaceVersion"),
              (std::vector<EntryView>{{252, "unknown", ""}, {0, "Frame IDL", ""}, {1, "FDT 1.2", ""}}));
    compute("__QRV__RefreshOnConnect");
    EXPECT_EQ(entries("__QRV__RefreshOnConnect"), (std::vector<EntryView>{
                                                       {1, "Refresh Data Set|de|Datensatz Aktualisieren", ""},
                                                       {0, "No Refresh|de|keine Aktualisierung ", ""},
                                                   }));
    // The CR LF line breaks inside the help are handed over unchanged.
    EXPECT_EQ(var("__QRV__RefreshOnConnect").help,
              "Sets the behavior for the connect.\r\n"
              "If refresh is switched off, data that was loaded from the device in a previous session is not loaded "
              "from the device again. Update of the data is then dependend only from the refresh intervalls.\r\n"
              "If refresh is switched on, all data will be loaded from the device.|de|Legt das Verhalten während "
              "eines Verbindungsaufbaus fest.\r\n"
              "Wird die Aktualisierung ausgeschaltet, werden die zuletzt gelesenen Daten weiter verwendet. Die "
              "Aktualiserung der Daten ist dann abhängig von der Einstellung der Aktualisierungsintervalle.\r\n"
              "Wird die Aktualisierung eingeschaltet, werden alle benötigten Daten direkt vom Gerät neu geladen.");
    compute("RecallixEventIDs");
    auto events = entries("RecallixEventIDs");
    // 22 entries, starting at value 4, each stored as given, trailing spaces included.
    ASSERT_EQ(events.size(), 22u);
    EXPECT_EQ(events.front().value, 4);
    EXPECT_EQ(events.at(1).description,
              "|en|RESET PERFORMED   |de|RESET DURCHGEFÜHRT   |fr|RESET EFFECTUE :   |it|ESEGUITO RESET    ");
    EXPECT_EQ(type("RecallixEventIDs").size, 2);
    compute("__QRV__StaticAvailTime");
    EXPECT_EQ(type("__QRV__StaticAvailTime").size, 2);
    // The last entry of __QRV__StaticAvailTime has the value 3600.
    EXPECT_EQ(entries("__QRV__StaticAvailTime").back(), (EntryView{3600, "after 60 min|de|nach 60 Min.", ""}));
    compute("isOnlineLocal");
    EXPECT_EQ(entries("isOnlineLocal"), (std::vector<EntryView>{{0, "No", ""}, {1, "Yes", ""}}));
    EXPECT_EQ(readFlag("isOnlineLocal"), true);
    EXPECT_EQ(writeFlag("isOnlineLocal"), true);
    compute("__QRV__DTM_is_online");
    // __QRV__DTM_is_online gets no label, and isOnlineFirst gets no handling.
    EXPECT_FALSE(var("__QRV__DTM_is_online").label.has_value());
    compute("isOnlineFirst");
    EXPECT_FALSE(var("isOnlineFirst").handling.touched());
}

// ================================================================ bit enumerations

struct BitView {
    std::int32_t value;
    std::string description;
    std::vector<std::int32_t> statusClasses;
    std::vector<std::tuple<std::int32_t, bool, bool>> outputs;  // kind, manual, bad
    bool hasStatus;
};

// bits also checks what every bit entry must hold: a value equal to its key, an empty help, and a
// functional class and action list that are present but null.
class HartBitEnumerations : public HartVariables {
protected:
    std::vector<BitView> bits(const std::string& name) {
        std::vector<BitView> out;
        for (auto& [value, entry] : type(name).bitEnumEntries) {
            const auto& d = refhost::implOf<refhost::BitEnumEntryObj>(entry)->data();
            BitView b{value, d.description.value_or("<unset>"), {}, {}, false};
            EXPECT_EQ(d.value, value);
            EXPECT_EQ(d.help, "");
            EXPECT_TRUE(d.functionalClass.has_value() && !*d.functionalClass);
            EXPECT_TRUE(d.actions.has_value() && !*d.actions);
            // An entry may carry no status object; then hasStatus stays false and both lists stay
            // empty.
            if (d.status && *d.status) {
                b.hasStatus = true;
                const auto& s = refhost::implOf<refhost::BitEnumStatusObj>(*d.status)->data();
                b.statusClasses = s.statusClasses.setFlags();
                if (s.outputClasses && *s.outputClasses)
                    for (auto& oc : refhost::implOf<refhost::OutputClassListObj>(*s.outputClasses)->data().entries) {
                        const auto& o = refhost::implOf<refhost::OutputClassObj>(oc)->data();
                        // flags[0] is the manual flag and flags[1] the bad flag, in the tuple's
                        // order.
                        b.outputs.emplace_back(*o.kind, *o.flags.flags[0], *o.flags.flags[1]);
                    }
            }
            out.push_back(b);
        }
        return out;
    }
};

TEST_F(HartBitEnumerations, DeviceStatusClassifiesEveryBit) {
    RequestRecord r = compute("device_status");
    EXPECT_EQ(var("device_status").label, "Device status|de|Gerätestatus");
    // Class flags are set in the order 7, 9, 10. The label comes first in the trace and the help
    // second.
    EXPECT_EQ(classOrder(r.calls), (std::vector<std::int32_t>{7, 9, 10}));
    EXPECT_EQ(readFlag("device_status"), true);
    EXPECT_EQ(type("device_status").typeCode, host::TypeCode::BIT_ENUMERATED);
    EXPECT_EQ(type("device_status").size, 1);
    EXPECT_EQ(type("device_status").maxBitEnumValue, 128);
    ASSERT_GE(r.calls.size(), 2u);
    EXPECT_EQ(r.calls[0], "IDDVariable.put_Label(\"Device status|de|Gerätestatus\")");
    EXPECT_EQ(r.calls[1].rfind("IDDVariable.put_Help(\"Field Device Status- ", 0), 0u);

    using host::OutputKind::AnalogOutput;
    using host::OutputKind::DynamicVariable;
    auto b = bits("device_status");
    // Eight bits. The first four carry output classes and no status class; the last four carry
    // status classes and no output class, and bit 6 has two of them, 5 and 15.
    ASSERT_EQ(b.size(), 8u);
    const std::vector<std::tuple<std::int32_t, bool, bool>> bad0 = {{DynamicVariable, false, true}};
    const std::vector<std::tuple<std::int32_t, bool, bool>> bad2 = {{AnalogOutput, false, true}};
    const std::vector<std::tuple<std::int32_t, bool, bool>> manual2 = {{AnalogOutput, true, false}};
    EXPECT_EQ(b[0].outputs, bad0);
    EXPECT_EQ(b[1].outputs, bad0);
    EXPECT_EQ(b[2].outputs, bad2);
    EXPECT_EQ(b[3].outputs, manual2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(b[i].statusClasses.empty());
    EXPECT_EQ(b[4].statusClasses, (std::vector<std::int32_t>{13}));
    EXPECT_EQ(b[5].statusClasses, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(b[6].statusClasses, (std::vector<std::int32_t>{5, 15}));
    EXPECT_EQ(b[7].statusClasses, (std::vector<std::int32_t>{13}));
    for (int i = 4; i < 8; ++i) EXPECT_TRUE(b[i].outputs.empty());
    EXPECT_EQ(b[6].description,
              "A modification has been made to the configuration of the field device|fr|La configuration a "
              "changé|de|Feldgerät Konfiguration wurde verändert");
    // MISC before IGNORE_IN_TEMPORARY_MASTER on bit 64.
    Calls bit64 = {"IDDBitEnumEntry.get_Status()", "IDDBitEnumStatus.put_StatusClass(5, -1)",
                   "IDDBitEnumEntry.get_Status()", "IDDBitEnumStatus.put_StatusClass(15, -1)"};
    // The four calls must be contiguous, so class 5 is set before class 15 on that bit.
    EXPECT_NE(std::search(r.calls.begin(), r.calls.end(), bit64.begin(), bit64.end()), r.calls.end());
}

TEST_F(HartBitEnumerations, CommStatusHasNoLabelNoHandlingAndFiveBits) {
    compute("comm_status");
    EXPECT_FALSE(var("comm_status").label.has_value());
    EXPECT_FALSE(var("comm_status").handling.touched());
    // Five bits, 2, 8, 16, 32 and 64, each with status classes 0 and 9. The largest, 64, is the
    // maximum bit value.
    EXPECT_EQ(type("comm_status").maxBitEnumValue, 64);
    auto b = bits("comm_status");
    std::vector<std::int32_t> values;
    for (auto& x : b) {
        values.push_back(x.value);
        EXPECT_EQ(x.statusClasses, (std::vector<std::int32_t>{0, 9}));
        EXPECT_TRUE(x.outputs.empty());
    }
    EXPECT_EQ(values, (std::vector<std::int32_t>{2, 8, 16, 32, 64}));
    EXPECT_EQ(b.back().description, "Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl");
}

TEST_F(HartBitEnumerations, DeviceFlagsBorrowTheirTextsAndCarryNoStatus) {
    RequestRecord r = compute("device_flags");
    // Three lookups of flag_assignment, one for each bit; the bits carry no status object.
    EXPECT_EQ(count(r.calls, "IKernel.LookupVariable(flag_assignment)"), 3u);
    auto b = bits("device_flags");
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].description, "Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu");
    EXPECT_EQ(b[2].description,
              "Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu");
    for (auto& x : b) EXPECT_FALSE(x.hasStatus);
    EXPECT_EQ(type("device_flags").maxBitEnumValue, 4);
    EXPECT_EQ(classes("device_flags"), (std::vector<std::int32_t>{7}));
}

// 17 status bytes of 8 bits give 136 bits, and the class counts 46 + 21 + 63 + 6 add up to 136.
// The 6 bits with an empty description are exactly the 6 of class 15.
TEST_F(HartBitEnumerations, TransmitterStatusBytesHaveEightClassifiedBitsEach) {
    std::map<std::int32_t, int> classCount;
    int empty = 0;
    for (int i = 0; i <= 16; ++i) {
        const std::string name = "xmtr_specific_status_" + std::to_string(i);
        SCOPED_TRACE(name);
        RequestRecord r = compute(name);
        // Every byte sets its class flags in the order 8, 10, 9.
        EXPECT_EQ(classOrder(r.calls), (std::vector<std::int32_t>{8, 10, 9}));
        EXPECT_EQ(readFlag(name), true);
        EXPECT_EQ(type(name).maxBitEnumValue, 128);
        auto b = bits(name);
        ASSERT_EQ(b.size(), 8u);
        for (std::size_t p = 0; p < 8; ++p) {
            // Bit p has the value 1 << p, so the eight bits run 1, 2, 4 and so on up to 128, the
            // maximum bit value.
            EXPECT_EQ(b[p].value, 1 << p);
            ASSERT_EQ(b[p].statusClasses.size(), 1u);
            EXPECT_TRUE(b[p].outputs.empty());
            ++classCount[b[p].statusClasses[0]];
            if (b[p].description.empty()) {
                ++empty;
                EXPECT_EQ(b[p].statusClasses[0], host::StatusClass::IGNORE_IN_TEMPORARY_MASTER);
            }
        }
    }
    EXPECT_EQ(empty, 6);
    EXPECT_EQ(classCount, (std::map<std::int32_t, int>{{0, 46}, {1, 21}, {5, 63}, {15, 6}}));
}

TEST_F(HartBitEnumerations, TransmitterStatusTextsAreHandedOverCharacterForCharacter) {
    // Texts must arrive character for character, including trailing spaces, doubled apostrophes
    // and language markers.
    compute("xmtr_specific_status_6");
    EXPECT_EQ(var("xmtr_specific_status_6").label, "Status group 15|fr|Groupe états 15|de|Zustandsgruppe 15|kt|sute-tasu guru-pu15");
    EXPECT_EQ(var("xmtr_specific_status_6").help,
              "Field Device Specific Status Byte 15- Data that has Field Device status information relating to: "
              "failures / warnings / status of process's.|fr|Octet d'état d'instrument 15- Octet contenant des "
              "informations d'état relatives à des défaillances / des avertissements / des procédés.|de|"
              "Feldgerätspezifischer Zustand Byte 15- Daten über feldgerätespezifische Informationen wie: Ausfall / "
              "Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 15 - kosyou / keikoku / "
              "purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.");
    auto g15 = bits("xmtr_specific_status_6");
    EXPECT_EQ(g15[0].description, "");
    EXPECT_EQ(g15[1].description, "Fld dev stat15-2|fr|Etat instr 15-2|de|Feldg. Stat.15-2|kt|fwi-rudodebaisu sute-tasu15-2");
    compute("xmtr_specific_status_13");
    EXPECT_EQ(bits("xmtr_specific_status_13")[7].description,
              "Fld dev stat22-8|fr|Etat instr 22-8|de|Feldg. Stat.22-8|kt|fwi-rudodebaisu sute-tasu22-8");

    compute("xmtr_specific_status_0");
    auto g1 = bits("xmtr_specific_status_0");
    EXPECT_EQ(var("xmtr_specific_status_0").label, "Status group 1|fr|Groupe états 1|de|Zustandsgruppe 1|kt|sute-tasu guru-pu1");
    EXPECT_EQ(g1[7].description,
              "|en|B>Checksum Error in Totalizer EEPROM A132 |de|B>Checksummenfehler im Summenzähler - EEPROM A132 "
              "|fr|B>Checksum Error dans le totalisateur EEPROM A132 |it|B>Checksum Error nel Totalizzatore EEPROM "
              "A132 |es|B >Error Checksum en el totalizador EEPROM A132 |nl|B>Checksum Error in Totaalteller EEPROM "
              "A132 ");
    EXPECT_NE(g1[5].description.find("|fr|B>Err. ''checksum'' dans l'EEPROM : segm. Fabricant A121 "), std::string::npos);

    compute("xmtr_specific_status_1");
    auto g2 = bits("xmtr_specific_status_1");
    // Two bits of one byte may share the same text.
    EXPECT_EQ(g2[6].description, g2[7].description);
    EXPECT_NE(g2[3].description.find("|nl|B> Elektronica fout A744 "), std::string::npos);

    compute("xmtr_specific_status_5");
    auto g6 = bits("xmtr_specific_status_5");
    compute("xmtr_specific_status_4");
    auto g5 = bits("xmtr_specific_status_4");
    // Bits 0 to 3 of xmtr_specific_status_5 share the text of bit 6 of xmtr_specific_status_4.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(g6[p].description, g5[6].description);
    EXPECT_EQ(g6[7].statusClasses, (std::vector<std::int32_t>{host::StatusClass::SOFTWARE}));
    EXPECT_EQ(g6[6].statusClasses, (std::vector<std::int32_t>{host::StatusClass::HARDWARE}));

    compute("xmtr_specific_status_16");
    auto g25 = bits("xmtr_specific_status_16");
    EXPECT_EQ(g25[0].description,
              "|en|C>Linearizations curve not monoton W602 |de|C>Linearisierungs - Kurve nicht monoton   W602 |fr|C>"
              "Linéarisation : courbe non monotone W602 |it|C>Linearizzazione con curva non monot. W602 |es|C>"
              "Linealizaciones curva no monótona W602 |nl|C>Linearisatie curve niet gelijkmatig W602 ");
    // Bits 4 to 7 of the last byte have empty descriptions.
    for (int p = 4; p < 8; ++p) EXPECT_EQ(g25[p].description, "");
}

// ================================================================ the whole area

TEST_F(HartVariables, EveryVariableComputesInTheDefaultStateWithoutMessages) {
    // Every variable must compute in the default state without messages, and the type operation
    // must then succeed too. The host collects no diagnostics over the whole run.
    for (const std::string& name : kHartVariableNames) {
        SCOPED_TRACE(name);
        // Tracing is off here; only the outcome and its messages are checked.
        RequestRecord r = compute(name, false);
        EXPECT_TRUE(r.messages.empty());
        RequestRecord again = host().compute(name, {}, refhost::Operation::VarType);
        EXPECT_TRUE(again.ok());
    }
    EXPECT_TRUE(host().diagnostics().empty());
}

}  // namespace
