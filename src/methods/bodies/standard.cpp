// The HART common-practice methods: the loop test, which forces the loop current
// to a fixed value with command 40, the abort methods that return the loop to
// normal, and the warning notice.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/host.h"
#include "methods/bodies/bodies.h"
#include "methods/bodies/command_status.h"
#include "model/resolve.h"
#include "model/variable.h"

namespace methods {
namespace {

// ---------------------------------------------------------------- texts
constexpr std::string_view kRemoveFromAutomatic =
    "WARN-Loop should be removed from automatic control"
    "|fr|ATTENTION- Sortir la boucle du mode automatique"
    "|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd"
    "|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
constexpr std::string_view kChooseOutputLevel =
    "Choose analog output level"
    "|fr|Choisir le niveau de sortie analogique"
    "|de|Wert Analogausgang wählen"
    "|kt|anarogusyuturyoku reberuwo senntakusitekudasai";
constexpr std::string_view kOutputLevelOptions =
    "4mA;20mA;Other;End"
    "|fr|4mA;20mA;Autre;Fin"
    "|de|4mA;20mA;Anderer Wert;Ende"
    "|kt|4.b.mA;20mA;.e.sonota;syuuryou";
constexpr std::string_view kOutput = "Output|fr|Sortie|de|Ausgang|kt|syuturyoku";
constexpr std::string_view kOutputFixed =
    "Fld dev output is fixed at %0 mA"
    "|fr|La sortie de l'instrument est fixée à %0 mA"
    "|de|Ausgang Feldgerät fest auf %0 mA"
    "|kt|fwi-rudodebaisuno syuturyokuwo %0 .b.mA.e.ni koteisiteimasu";
constexpr std::string_view kReturningOutput =
    "Returning fld dev to original output"
    "|fr|Rétablissement signal de sortie originel"
    "|de|Feldgerät zurück zu Original Ausgang"
    "|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu";
constexpr std::string_view kReturnToAutomatic =
    "NOTE-Loop may be returned to automatic control"
    "|fr|NOTA- La boucle peut être remise en mode automatique"
    "|de|HINWEIS- Autom. Steuerg ev. wieder einschalten"
    "|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";
constexpr std::string_view kRemoveBeforeSending =
    "WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
    "sending."
    "|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre."
    "|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder "
    "einschalten."
    "|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo "
    "syuuryousitara ru-puwo o-tokonntoro-runi modositekudasai.";

// ---------------------------------------------------------------- command 40
// enter_exit_fixed_pv_current_mode
constexpr std::int32_t kFixedCurrentCommand = 40;
// Response codes of command 40 that only warn: "Value was too high", "Value was too low".
constexpr std::int32_t kValueTooHigh = 3;
constexpr std::int32_t kValueTooLow = 4;

// The option list's choices, 0-based.
constexpr std::int32_t kChoose4mA = 0;
constexpr std::int32_t kChoose20mA = 1;
constexpr std::int32_t kChooseOther = 2;
constexpr std::int32_t kChooseEnd = 3;

// ---------------------------------------------------------------- analog-value lookup
// The name the lookup yields when the loop-current variable cannot be resolved.
constexpr std::string_view kNoVariable = "!Nothing!";

// Where a lookup stands in the common-practice method source: its line, the
// column of the array element and the column of the member.
struct LookupSite {
    int line;
    int elementColumn;
    int memberColumn;
};
constexpr LookupSite kAt4mA{64, 79, 85};
constexpr LookupSite kAt20mA{68, 79, 85};
constexpr LookupSite kAtOtherValue{73, 103, 109};
constexpr LookupSite kAtFixedNotice{107, 84, 90};
constexpr LookupSite kAtLeaveFixed{435, 63, 69};

void report(Run& r, int line, int column, std::string_view tail) {
    model::ReportResolution(r.componentModel(), {model::source::C2, line, column}, tail);
}

// The analog-value lookup: the name of the variable behind
// dynamic_variables[1].ANALOG_VALUE (the primary variable's loop current), resolved
// afresh, or "!Nothing!" after at most one message.
std::string AnalogValue(Run& r, const LookupSite& at) {
    Kernel& k = r.kernel();
    auto ref = model::NewRef("dynamic_variables", host::ItemKind::ITEM_ARRAY);
    plat::Ptr<host::IDDItemArray> array = k->LookupItemArray(ref);
    if (!array) return std::string(kNoVariable);
    plat::Variant index = plat::Variant::integer(1);
    plat::Ptr<host::IDDItem> element = k->LookupElement(array, index);
    if (!element) return std::string(kNoVariable);

    if (element->get_Id()->get_Kind() != host::ItemKind::COLLECTION) {
        report(r, at.line, at.elementColumn, model::tail::MustBeCollections);
        return std::string(kNoVariable);
    }
    plat::Ptr<host::IDDMemberCollection> collection = element->get_AsCollection();
    plat::Variant memberName = plat::Variant::string("ANALOG_VALUE");
    plat::Ptr<host::IDDItem> member = k->LookupMember(collection, memberName);
    if (!member) {
        report(r, at.line, at.memberColumn, model::tail::Nothing);
        return std::string(kNoVariable);
    }
    // The member's Id is asked for the kind test and again for the name.
    if (member->get_Id()->get_Kind() != host::ItemKind::VARIABLE) {
        report(r, at.line, at.memberColumn, model::tail::MustBeVariableCapital);
        return std::string(kNoVariable);
    }
    return member->get_Id()->get_Name();
}

// After the response text of a code that ends the loop test: the last-error notice
// for 2 seconds, then the method aborts.
void AbortLoopTest(Run& r, const CharArray& buffer) {
    LastErrorNotice(r, buffer, 2);
    r.ProcessAbort();
}

// A body that shows one notice: `buffer` of `size` characters, slen := `length`,
// the notice acknowledged.
void ShowNotice(Run& r, std::int32_t size, std::int32_t length, std::string_view notice) {
    auto disp_string1 = r.Chars("disp_string1", size);
    auto& slen1 = r.Long("slen1");
    r.start();
    slen1 = length;
    r.LanguageText(disp_string1, notice);
    r.Acknowledge(disp_string1, kNoIds);
}

}  // namespace

QRV_BODY(loop_test) {
    auto status = r.Chars("status", host::StatusByte::kLength);
    auto& choice = r.Long("choice");
    auto var_id = r.Longs("var_id", 1);
    auto& use_abort_method = r.Long("use_abort_method");
    auto disp_string1 = r.Chars("disp_string1", 60);
    auto disp_string2 = r.Chars("disp_string2", 60);
    auto& slen1 = r.Long("slen1");
    auto& slen2 = r.Long("slen2");
    r.start();
    slen1 = 60;
    slen2 = 60;

    r.LanguageText(disp_string1, kRemoveFromAutomatic);
    r.Acknowledge(disp_string1, kNoIds);
    r.AddAbortMethod("return_to_normal");

    r.SetAllRespCode(Ignore);
    r.SetDeviceStatus(0xFF, Ignore);
    r.SetXmtrDeviceStatus(0xFF, Ignore);
    r.SetXmtrAllRespCode(Ignore);
    use_abort_method = 0;

    // The operator leaves the test with "End", which aborts the method.
    do {
        r.LanguageText(disp_string1, kChooseOutputLevel);
        r.LanguageText(disp_string2, kOutputLevelOptions);
        choice = r.SelectFromList(disp_string1, kNoIds, disp_string2);

        switch (choice) {
            case kChoose4mA: r.AssignFloat(AnalogValue(r, kAt4mA), 4); break;
            case kChoose20mA: r.AssignFloat(AnalogValue(r, kAt20mA), 20); break;
            case kChooseOther:
                r.LanguageText(disp_string1, kOutput);
                r.GetDevVarValue(disp_string1, kNoIds, AnalogValue(r, kAtOtherValue));
                break;
            default: r.ProcessAbort(); break;
        }

        r.Send(kFixedCurrentCommand, status);

        // Until the device first took a fixed current, the abort method only shows
        // a notice; from then on it returns the output to normal.
        if (use_abort_method == 0) {
            const std::int32_t code = ResponseCode(status);
            if (code != 0 && code != kValueTooHigh && code != kValueTooLow) {
                r.DisplayResponseStatus(kFixedCurrentCommand, ResponseCode(status));
                AbortLoopTest(r, disp_string1);
            }
            if (ResponseCode(status) == 0) {
                r.RemoveAbortMethod("return_to_normal");
                r.AddAbortMethod("leave_fixed_current_mode");
                use_abort_method = 1;
            }
        }

        if (ResponseCode(status) != 0) {
            r.DisplayResponseStatus(kFixedCurrentCommand, ResponseCode(status));
            const std::int32_t code = ResponseCode(status);
            if (code != kValueTooHigh && code != kValueTooLow) AbortLoopTest(r, disp_string1);
        } else {
            const std::string loopCurrent = AnalogValue(r, kAtFixedNotice);
            var_id[0] = r.VarId(loopCurrent);
            r.LanguageText(disp_string1, kOutputFixed);
            r.Acknowledge(disp_string1, var_id);
        }
    } while (choice < kChooseEnd);

    r.ProcessAbort();
}

QRV_BODY(leave_fixed_current_mode) {
    auto status = r.Chars("status", host::StatusByte::kLength);
    [[maybe_unused]] auto var_id = r.Longs("var_id", 1);
    auto disp_string1 = r.Chars("disp_string1", 60);
    auto& slen1 = r.Long("slen1");
    r.start();
    slen1 = 60;

    // 0 mA: the value with which command 40 leaves fixed current mode.
    r.AssignFloat(AnalogValue(r, kAtLeaveFixed), 0);
    IgnoreResponsesPolicy(r);

    for (int pass = 1;; ++pass) {
        r.LanguageText(disp_string1, kReturningOutput);
        r.Delay(3, disp_string1, kNoIds);
        r.Send(kFixedCurrentCommand, status);
        if (ResponseCode(status) != 0) r.DisplayResponseStatus(kFixedCurrentCommand, ResponseCode(status));
        if (ResponseCode(status) == 0) break;
        if (pass == kMaxDevicePasses) {
            // The device never left fixed current mode: give up rather than hang.
            LastErrorNotice(r, disp_string1, 2);
            r.end();
        }
    }

    r.LanguageText(disp_string1, kReturnToAutomatic);
    r.Acknowledge(disp_string1, kNoIds);
}

QRV_BODY(return_to_normal) { ShowNotice(r, 60, 60, kReturnToAutomatic); }

QRV_BODY(warning_message) { ShowNotice(r, 126, 125, kRemoveBeforeSending); }

namespace {
constexpr BodyEntry kStandardBodies[] = {
    QRV_BODY_ENTRY(loop_test),
    QRV_BODY_ENTRY(leave_fixed_current_mode),
    QRV_BODY_ENTRY(return_to_normal),
    QRV_BODY_ENTRY(warning_message),
};
}  // namespace

std::span<const BodyEntry> standardBodies() { return kStandardBodies; }

}  // namespace methods
