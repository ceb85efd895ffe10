// The operator wizards run through the module against the reference host: the
// table editor, the data-memory control and its variable actions, and the pressure
// calibration and range wizards. Each case compares the exact builtin call
// sequence of the run; every case is also run with an abort at each of its
// aborting builtins, which must end the run right there (none of these bodies
// puts a method on the abort list). The lock check is run over every
// combination of the lock inputs, for every wizard that applies it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/method_runs.h"
#include "support/module_fixture.h"

namespace {

using plat::Variant;
using qrvtest::Inputs;
using qrvtest::json;
using ordered_json = nlohmann::ordered_json;
using refhost::MethodRunOptions;
using refhost::MethodRunRecord;
using refhost::ScriptedReply;
using Calls = std::vector<std::string>;

Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The access codes built into the module.
constexpr std::int32_t kUnlockCode1 = 100;
constexpr std::int32_t kServiceCode = 80573;
constexpr std::int32_t kUnlockCode3 = 56094;

// ---------------------------------------------------------------- texts, byte for byte
const std::string kLockHardware =
    "|en|HW Lock state is ON. Check Dip switch!"
    "|de|Hardwareverriegelung ist eingeschaltet. DIP Schalter prüfen!"
    "|fr|Appareil verrouillé. Vérifier la position du commutateur !"
    "|it|Blocco HW attivata. Verificare switch!";
const std::string kLockSoftware =
    "|en|Software Lock active!|de|Software-Verriegelung aktiv!|fr|Verrouillage de securité actif!"
    "|it|Software Lock active!|es|Software Lock active!|nl|Software Lock active!";
const std::string kLockSafety =
    "|en|Safety Lock active!|de|Sicherheits-Verriegelung aktiv!|fr|Verrouillage de securité actif!"
    "|it|Safety Lock active!|es|Safety Lock active!|nl|Safety Lock active!";
const std::string kLockDevice =
    "|en|Device lock active!|de|Geräte Verriegelung aktiv!|fr|Device lock active"
    "|it|Device lock active!|es|Device lock active!|nl|Device lock active!";
const std::string kErrorNotice = "Unexpected Error Command %{iCmd}";
const std::string kEditorTitle = "|en|TABLE EDITOR|de|TABELLENEDITOR|fr|ÉDITEUR TABLE|it|EDITOR DI TABELL";
const std::string kEditorOptions =
    "|en|Next Point;Last Input Point;Accept input table;Abort;Insert Point;Delete Point"
    "|de|Nächster Punkt;Vorheriger Punkt;Tabelle übernehmen;Abbrechen;Punkt einfügen;Punkt löschen"
    "|fr|Point suivant;Dernière entrée;Valider entrée;Interrompre;Insérer Point;Supprimer Point"
    "|it|Linea successiva;Ultimo val.imputato;Accetta tabell.dati;Interrompi;Insert Point;Delete Point";
const std::string kRecallixTitle = "|en|Recallix CONTROL|de|Recallix FUNKT.|fr|GESTION Recallix|it|CONTROL.Recallix";
const std::string kRecallixOptions =
    "|en|Abort;Recallix->Device;Device->Recallix|de|Abbrechen;Recallix->Gerät;Gerät->Recallix"
    "|fr|Interrompre;Recallix->App.;App.->Recallix|it|Interrompi;Recallix->STRUM.;STRUM.->Recallix";
const std::string kDownloading =
    "|en|C>Downloading - please wait W106 |de|C>Download läuft - bitte warten W106 "
    "|fr|C>Download en cours- attendre W106 |it|C>download in corso-attendere W106 "
    "|es|C>Descargando por favor, espere.. W106 |nl|C>download loopt even wachten aub W106 ";
const std::string kPressOk =
    "Press OK when pressure is stable|fr|Appuyer sur OK quand la pression est stable."
    "|de|OK drücken wenn Druck stabil beaufschlagt.|kt|aturyokuga annteisitara .b.OK.e.wo ositekudasai";
const std::string kAcceptOptions =
    "|en|Read new value;Abort;Confirm|de|Wert neu einlesen;Abbrechen;Uebernehmen"
    "|fr|Read new value;Interrompre;Confirmer|it|Read new value;Interrompi;Confirma";
const std::string kLowerRangeTitle =
    "|en|GET LRV\r\n>%{0} %{1}|de|MESSANFG NEHMEN\r\n>%{0} %{1}|fr|VALIDE.DÉBUT ÉCH\r\n>%{0} %{1}"
    "|it|CONFERM.INIZ.MIS\r\n>%{0} %{1}";
const std::string kUpperRangeTitle =
    "|en|GET URV\r\n>%{0} %{1}|de|MESSENDE NEHMEN\r\n>%{0} %{1}|fr|VALIDER FIN ÉCH.\r\n>%{0} %{1}"
    "|it|IMPOST. FINE MIS\r\n>%{0} %{1}";
const std::string kZeroTitle =
    "|en|POS.ZERO ADJUST\r\n>%{0} %{1}|de|LAGEKORREKTUR\r\n>%{0} %{1}|fr|CORRECT.POSITION\r\n>%{0} %{1}"
    "|it|IMP.ZERO POSIZ.\r\n>%{0} %{1}";
const std::string kHighTrim =
    "|en|HIGH SENSOR TRIM\r\nPRESSURE >%{0} %{1}|de|HIGH SENSOR TRIM\r\nDRUCK GEMESSEN >%{0} %{1}"
    "|fr|ÉTALON.CELL.100%\r\nPRESSION MESURÉE >%{0} %{1}|it|AGGIU.100% CELLA\r\nPRESSIONE >%{0} %{1}";
const std::string kLowTrim =
    "|en|LOW SENSOR TRIM\r\nPRESSURE >%{0} %{1}|de|LOW SENSOR TRIM\r\nDRUCK GEMESSEN >%{0} %{1}"
    "|fr|ÉTALONN.CELL.0%\r\nPRESSION MESURÉE >%{0} %{1}|it|AGGIU. 0% CELLA\r\nPRESSIONE\r\n >%{0} %{1}";

// Long texts appear in the call lists under these names.
const std::vector<std::pair<std::string, std::string>> kTextNames = {
    {kLockHardware, "<hw-lock>"},
    {kLockSoftware, "<sw-lock>"},
    {kLockSafety, "<safety-lock>"},
    {kLockDevice, "<device-lock>"},
    {kErrorNotice, "<error-notice>"},
    {kEditorTitle, "<editor-title>"},
    {kEditorOptions, "<editor-options>"},
    {kRecallixTitle, "<recallix-title>"},
    {kRecallixOptions, "<recallix-options>"},
    {kDownloading, "<downloading>"},
    {kPressOk, "<press-ok>"},
    {kAcceptOptions, "<accept-options>"},
    {kLowerRangeTitle, "<lrv-title>"},
    {kUpperRangeTitle, "<urv-title>"},
    {kZeroTitle, "<zero-title>"},
    {kHighTrim, "<high-trim>"},
    {kLowTrim, "<low-trim>"},
};

const std::set<std::string> kAbortingBuiltins = {
    "Acknowledge",      "Delay",         "DisplayResponseStatus", "GetDevVarValue", "GetLocalVarValue", "ProcessAbort",
    "SelectFromList",   "Send",          "SendCommand",           "SendCommandTrans", "VarId",
};

std::string argText(const json& a) {
    if (a.is_string()) {
        const std::string s = a.get<std::string>();
        for (const auto& [text, name] : kTextNames)
            if (s == text) return name;
        if (s == "DDLocalCharArray") return "cStatus";  // the only status array of these bodies
        return s;
    }
    return qrvtest::plainArg(a).dump();
}

// One builtin call as "Name(arg,arg)"; SetLocalVariables without its table (the
// tables are checked on their own), GetLocalVarValue without the local it takes by
// reference (the table handed over before it shows the value handed in, the
// assignment after it the value entered).
std::string step(const refhost::BuiltinCall& c) {
    if (c.builtin == "SetLocalVariables") return c.builtin;
    json args = json::parse(c.args.dump());
    if (c.builtin == "GetLocalVarValue") args.erase(2);
    std::string out = c.builtin + "(";
    for (std::size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + argText(args[i]);
    return out + ")";
}

Calls steps(const MethodRunRecord& r) {
    Calls out;
    for (const auto& c : r.calls) out.push_back(step(c));
    return out;
}

// The MethodLocals table handed over by the n-th SetLocalVariables of the run, in
// its key order.
ordered_json localsAt(const MethodRunRecord& r, std::size_t n) {
    for (const auto& c : r.calls)
        if (c.builtin == "SetLocalVariables" && n-- == 0) return c.locals;
    ADD_FAILURE() << "the run hands over fewer MethodLocals tables";
    return ordered_json();
}

// The calls up to and including the k-th aborting builtin (1-based), or nothing
// when the list has fewer.
std::optional<Calls> throughAbortingCall(const Calls& calls, std::size_t k) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string name = calls[i].substr(0, calls[i].find('('));
        if (kAbortingBuiltins.count(name) && --k == 0) return Calls(calls.begin(), calls.begin() + i + 1);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- expected steps
// The lock reads of the first `tests` lock tests: the first reads SWLock first,
// the later ones SwitchStatus first; each reads both halves of its Or.
Calls lockReads(int tests) {
    const Calls codeFirst = {"IntValue(SWLock)", "IntValue(SwitchStatus)", "IntValue(SilLockStatus)"};
    const Calls switchFirst = {"IntValue(SwitchStatus)", "IntValue(SWLock)", "IntValue(SilLockStatus)"};
    Calls out = codeFirst + codeFirst;
    for (int t = 2; t <= tests; ++t) out = out + switchFirst + switchFirst;
    return out;
}
const Calls kOpen = Calls{"SetAllRespCode(0)"} + lockReads(1);

Calls index(int parameter) { return {"IAssign(variable_array_index_1," + std::to_string(parameter) + ")"}; }
// A read of a device parameter by command 174 (no status array).
Calls read(int parameter) { return index(parameter) + Calls{"SendCommand(174)"}; }
// An exchange with the status array; a nonzero response code is displayed.
Calls exchange(int command, int parameter, int responseCode = 0) {
    Calls out = index(parameter) + Calls{"Send(" + std::to_string(command) + ",cStatus)"};
    if (responseCode != 0)
        out.push_back("DisplayResponseStatus(" + std::to_string(command) + "," + std::to_string(responseCode) + ")");
    return out;
}
// A write refused with `code`: the code shown, then the 2-second notice.
Calls refusedWrite(int parameter, int code) {
    return exchange(175, parameter, code) + Calls{"SetLocalVariables", "Delay(2,<error-notice>,0)"};
}

// The guards of the device-access actions.
const Calls kAccessPolicy = {"SetAllRespCode(0)", "SetDeviceStatus(255,0)", "SetXmtrAllRespCode(0)",
                             "SetXmtrDeviceStatus(255,0)"};

ScriptedReply code(int responseCode) {
    ScriptedReply r;
    r.responseCode = responseCode;
    return r;
}

struct Case {
    Case(std::string l, std::string m) : label(std::move(l)), method(std::move(m)) {}
    std::string label;
    std::string method;
    Inputs values;                      // host values over the baseline
    Inputs device;                      // the transmitter's store over the baseline
    std::vector<Variant> answers;       // dialog answers
    std::vector<std::pair<std::int32_t, ScriptedReply>> replies;
    Calls calls;                        // the expected builtin calls
    bool aborted = false;               // the run ends aborted (a cancelled dialog)
};

Variant integer(int v) { return qrvtest::intValue(v); }
Variant single(float v) { return Variant::single(v); }

// Every baseline value, also in the transmitter's store: the device is unlocked
// by unlock code 1, online, the table cursor on point 5.
const Inputs kBaseline = {
    {"SWLock", integer(kUnlockCode1)},
    {"SwitchStatus", integer(0)},
    {"SilLockStatus", integer(0)},
    {"isOnlineLocal", integer(1)},
    {"isDownloadActive", integer(0)},
    {"LinearisationTableIndex", integer(5)},
    {"LinearizationTablePostEdit", integer(0)},
    {"DatHandling", integer(0)},
    {"DatHandling_LOCAL", integer(0)},
    {"__QRV__INVOKEFUNCTIONID", integer(0)},
    {"OperatingMode", integer(0)},
    {"DisplayMainlineFormat", integer(0)},
    {"Pressure1AfterDamping", single(1.5f)},
    {"Pressure1Unit", integer(7)},
    {"Pressure1UpperCalWritten", single(2.5f)},
    {"Pressure1LowerCalWritten", single(0.25f)},
    {"AcceptPressureLowerRangeValue", integer(0)},
    {"AcceptPressureUpperRangeValue", integer(0)},
    {"Pressure1AcceptZeroInstallOffset", integer(0)},
};

class WizardBodies : public qrvtest::ModuleFixture {
protected:
    void baseline() override {
        for (const auto& [name, v] : kBaseline) {
            host().setValue(name, v);
            host().setDeviceValue(name, v);
        }
    }
    // A host of its own for the next run: nothing a run changed carries over.
    void fresh() {
        releaseHost();
        SetUp();
    }

    // The VarId the host answers: the 1-based position among the registered variables.
    std::int32_t varId(const std::string& name) {
        std::int32_t n = 0;
        for (const auto& item : host().items()) {
            if (item.kind != 0) continue;
            ++n;
            if (item.name == name) return n;
        }
        ADD_FAILURE() << name << " is no registered variable";
        return 0;
    }
    // The Ids of the calibration prompts: the pressure, its unit and the unset element.
    std::string pressureIds() {
        return "[" + std::to_string(varId("Pressure1AfterDamping")) + "," + std::to_string(varId("Pressure1Unit")) +
               ",0]";
    }

    MethodRunRecord run(const Case& c, std::optional<std::size_t> abortAt = std::nullopt) {
        fresh();
        for (const auto& [name, v] : c.values) host().setValue(name, v);
        for (const auto& [name, v] : c.device) host().setDeviceValue(name, v);
        MethodRunOptions o;
        o.answers = c.answers;
        o.replies = c.replies;
        o.abortAt = abortAt;
        MethodRunRecord r = host().runMethod(c.method, o);
        EXPECT_FALSE(r.request.error) << r.request.error->description;
        return r;
    }

    // Runs every case: its exact calls; then an abort at each aborting builtin of
    // those calls ends the run right after that builtin (so no later step, no
    // commit) and runs no abort method.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.method + ": " + c.label);
            MethodRunRecord r = run(c);
            EXPECT_EQ(steps(r), c.calls);
            EXPECT_EQ(r.aborted, c.aborted);
            EXPECT_TRUE(r.abortRuns.empty());
            for (std::size_t k = 1;; ++k) {
                std::optional<Calls> head = throughAbortingCall(c.calls, k);
                if (!head) break;
                SCOPED_TRACE("abort at aborting builtin " + std::to_string(k));
                MethodRunRecord a = run(c, k);
                EXPECT_EQ(steps(a), *head);
                EXPECT_TRUE(a.aborted);
                EXPECT_TRUE(a.abortRuns.empty());
            }
        }
    }

    // The committed value of `name` after the run (nothing when the run left it).
    static std::optional<Variant> committed(const MethodRunRecord& r, const std::string& name) {
        for (const auto& [n, v] : r.values)
            if (n == name) return v;
        return std::nullopt;
    }
};

// ================================================================ table editor

const Calls kEditorHead = kOpen + Calls{"SetLocalVariables", "SelectFromList(<editor-title>,0,<editor-options>)"};
// The cursor read and assigned to itself, before every choice is acted on.
Calls cursorRead(int cursor) {
    return read(89) + Calls{"IntValue(LinearisationTableIndex)",
                            "AssignInt(LinearisationTableIndex," + std::to_string(cursor) + ")"};
}
// A cursor move: the test read, the cursor read again, the new position assigned.
Calls cursorMove(int to) {
    return {"IntValue(LinearisationTableIndex)", "IntValue(LinearisationTableIndex)",
            "AssignInt(LinearisationTableIndex," + std::to_string(to) + ")"};
}
Calls editCommand(int command) { return {"AssignInt(LinearizationTablePostEdit," + std::to_string(command) + ")"}; }

Case editor(std::string label, int cursor, std::vector<Variant> answers, Calls tail,
            std::vector<std::pair<std::int32_t, ScriptedReply>> replies = {}) {
    Case c{std::move(label), "method_LinearizationTablePostEdit"};
    c.device = {{"LinearisationTableIndex", integer(cursor)}};
    c.answers = std::move(answers);
    c.replies = std::move(replies);
    c.calls = kEditorHead + std::move(tail);
    return c;
}

TEST_F(WizardBodies, TableEditorMovesTheCursorOrSendsTheEditCommand) {
    std::vector<Case> cases = {
        editor("NextPoint", 5, {integer(0)}, cursorRead(5) + cursorMove(6) + exchange(175, 89)),
        editor("NextPointBeforeTheLast", 31, {integer(0)}, cursorRead(31) + cursorMove(32) + exchange(175, 89)),
        editor("NextPointAtTheLastSendsNothing", 32, {integer(0)},
               cursorRead(32) + Calls{"IntValue(LinearisationTableIndex)"}),
        editor("LastInputPoint", 5, {integer(1)}, cursorRead(5) + cursorMove(4) + exchange(175, 89)),
        editor("LastInputPointAfterTheFirst", 2, {integer(1)}, cursorRead(2) + cursorMove(1) + exchange(175, 89)),
        editor("LastInputPointAtTheFirstSendsNothing", 1, {integer(1)},
               cursorRead(1) + Calls{"IntValue(LinearisationTableIndex)"}),
        editor("AcceptInputTable", 5, {integer(2)}, cursorRead(5) + editCommand(2) + exchange(175, 224)),
        editor("Abort", 5, {integer(3)}, cursorRead(5) + editCommand(3) + exchange(175, 224)),
        editor("InsertPoint", 32, {integer(4)}, cursorRead(32) + editCommand(4) + exchange(175, 224)),
        editor("DeletePoint", 1, {integer(5)}, cursorRead(1) + editCommand(5) + exchange(175, 224)),
        editor("RefusedCursorWrite", 5, {integer(0)}, cursorRead(5) + cursorMove(6) + refusedWrite(89, 16),
               {{175, code(16)}}),
        editor("BusyOnCursorWrite", 7, {integer(1)}, cursorRead(7) + cursorMove(6) + refusedWrite(89, 32),
               {{175, code(32)}}),
        editor("RefusedEditCommand", 5, {integer(2)}, cursorRead(5) + editCommand(2) + refusedWrite(224, 65),
               {{175, code(65)}}),
        // A refused cursor read is not examined: the run goes on with the value the host holds.
        editor("RefusedCursorRead", 5, {integer(0)}, cursorRead(5) + cursorMove(6) + exchange(175, 89),
               {{174, code(2)}}),
    };
    Case cancel = editor("Cancelled", 5, {}, {});
    cancel.aborted = true;
    cases.push_back(cancel);
    check(cases);
}

TEST_F(WizardBodies, TableEditorWritesTheCursorAndTheCommandToTheDevice) {
    run(editor("", 5, {integer(0)}, {}));
    EXPECT_EQ(host().deviceValue("LinearisationTableIndex").toDouble(), 6);

    run(editor("", 9, {integer(5)}, {}));
    EXPECT_EQ(host().deviceValue("LinearizationTablePostEdit").toDouble(), 5);
    EXPECT_EQ(host().deviceValue("LinearisationTableIndex").toDouble(), 9);
}

TEST_F(WizardBodies, RefusedWriteShowsTheCodeThenTheNoticeWithCommand175) {
    // The table editor and the data-memory control show the same notice.
    const std::vector<Case> cases = {
        editor("", 5, {integer(0)}, {}, {{175, code(16)}}),
        [] {
            Case c{"", "method_DatHandling"};
            c.answers = {integer(1)};
            c.replies = {{175, code(16)}};
            return c;
        }(),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        MethodRunRecord r = run(c);
        ASSERT_GE(r.calls.size(), 3u);
        const auto& display = r.calls[r.calls.size() - 3];
        EXPECT_EQ(step(display), "DisplayResponseStatus(175,16)");
        EXPECT_TRUE(display.shown.has_value());
        // The table handed over right before the notice holds iCmd 175, the notice shows it.
        const auto& handOver = r.calls[r.calls.size() - 2];
        ASSERT_EQ(handOver.builtin, "SetLocalVariables");
        EXPECT_EQ(handOver.locals["iCmd"], 175);
        const auto& notice = r.calls.back();
        EXPECT_EQ(step(notice), "Delay(2,<error-notice>,0)");
        EXPECT_EQ(notice.shown, "Unexpected Error Command 175");
        // Earlier tables hold iCmd 0: it is set right before the notice.
        EXPECT_EQ(localsAt(r, 0)["iCmd"], 0);
    }
}

// ================================================================ data memory

const Calls kRecallixHead = kOpen + Calls{"SetLocalVariables", "SelectFromList(<recallix-title>,0,<recallix-options>)"};
Calls readBack(int parameter, const std::string& variable, int value) {
    return read(parameter) +
           Calls{"IntValue(" + variable + ")", "AssignInt(" + variable + "," + std::to_string(value) + ")"};
}

Case recallix(std::string label, std::vector<Variant> answers, Calls tail,
              std::vector<std::pair<std::int32_t, ScriptedReply>> replies = {}) {
    Case c{std::move(label), "method_DatHandling"};
    c.answers = std::move(answers);
    c.replies = std::move(replies);
    c.calls = kRecallixHead + std::move(tail);
    // The device reports a configuration of its own after a transfer from the memory.
    c.device = {{"OperatingMode", integer(1)}, {"DisplayMainlineFormat", integer(3)}, {"SWLock", Variant::long_(kServiceCode)}};
    return c;
}

Case action(std::string label, std::string method, Inputs values, Inputs device, Calls calls) {
    Case c{std::move(label), std::move(method)};
    c.values = std::move(values);
    c.device = std::move(device);
    c.calls = std::move(calls);
    return c;
}

TEST_F(WizardBodies, DataMemoryControlAndItsActions) {
    const Calls start = Calls{"AssignInt(DatHandling,1)"} + exchange(175, 238);
    const Calls wait = {"SetLocalVariables", "Delay(8,<downloading>,0)"};
    std::vector<Case> cases = {
        recallix("MemoryToDeviceReadsBack", {integer(1)},
                 start + wait + readBack(142, "OperatingMode", 1) + Calls{"SendCommand(50)"} +
                     readBack(15, "DisplayMainlineFormat", 3) + readBack(255, "SilLockStatus", 0) +
                     readBack(156, "SWLock", kServiceCode) + readBack(159, "SwitchStatus", 0)),
        recallix("DeviceToMemoryReadsNothing", {integer(2)},
                 Calls{"AssignInt(DatHandling,2)"} + exchange(175, 238) + wait),
        recallix("AbortSendsNothing", {integer(0)}, {}),
        recallix("RefusedTransferSkipsTheWait", {integer(1)}, Calls{"AssignInt(DatHandling,1)"} + refusedWrite(238, 7),
                 {{175, code(7)}}),
        // Response codes of the read-backs are not examined.
        recallix("RefusedReadBacksGoOn", {integer(1)},
                 start + wait + readBack(142, "OperatingMode", 0) + Calls{"SendCommand(50)"} +
                     readBack(15, "DisplayMainlineFormat", 0) + readBack(255, "SilLockStatus", 0) +
                     readBack(156, "SWLock", kUnlockCode1) + readBack(159, "SwitchStatus", 0),
                 {{174, code(2)}, {174, code(2)}, {174, code(2)}, {174, code(2)}, {174, code(2)}}),

        action("Online", "read_DatHandling", {}, {},
               kAccessPolicy + Calls{"IVarValue(isOnlineLocal)", "IVarValue(isDownloadActive)"} + read(238)),
        action("Offline", "read_DatHandling", {{"isOnlineLocal", integer(0)}}, {},
               kAccessPolicy + Calls{"IVarValue(isOnlineLocal)"}),
        action("Downloading", "read_DatHandling", {{"isDownloadActive", integer(1)}}, {},
               kAccessPolicy + Calls{"IVarValue(isOnlineLocal)", "IVarValue(isDownloadActive)"}),
        action("Online", "read_RecallixAvailable", {}, {},
               kAccessPolicy + Calls{"IVarValue(isOnlineLocal)", "IVarValue(isDownloadActive)"} + read(237)),
        action("Offline", "read_RecallixAvailable", {{"isOnlineLocal", integer(0)}}, {},
               kAccessPolicy + Calls{"IVarValue(isOnlineLocal)"}),
        action("Downloading", "read_RecallixAvailable", {{"isDownloadActive", integer(2)}}, {},
               kAccessPolicy + Calls{"IVarValue(isOnlineLocal)", "IVarValue(isDownloadActive)"}),

        action("CopiesTheCommand", "post_write_DatHandling", {{"DatHandling", integer(2)}}, {},
               {"VAssign(DatHandling_LOCAL,DatHandling)", "SaveValues()"}),

        action("Idle", "post_read_RecallixAvailable", {}, {}, {"IVarValue(DatHandling_LOCAL)"}),
        action("StillPending", "post_read_RecallixAvailable", {{"DatHandling_LOCAL", integer(1)}},
               {{"DatHandling", integer(1)}},
               Calls{"IVarValue(DatHandling_LOCAL)"} + read(238) + Calls{"SaveValues()", "IVarValue(DatHandling)"}),
        action("Done", "post_read_RecallixAvailable", {{"DatHandling_LOCAL", integer(2)}, {"DatHandling", integer(2)}},
               {{"DatHandling", integer(0)}},
               Calls{"IVarValue(DatHandling_LOCAL)"} + read(238) +
                   Calls{"SaveValues()", "IVarValue(DatHandling)", "IAssign(DatHandling_LOCAL,0)",
                         "IAssign(__QRV__INVOKEFUNCTIONID,-2)", "SaveValues()"}),
    };
    Case cancel = recallix("Cancelled", {}, {});
    cancel.aborted = true;
    cases.push_back(cancel);
    check(cases);
}

TEST_F(WizardBodies, DataMemoryTransferStates) {
    // The control writes the chosen transfer into the device's DatHandling.
    run(recallix("", {integer(2)}, {}));
    EXPECT_EQ(host().deviceValue("DatHandling").toDouble(), 2);

    // The post-write action copies the command into the host-side twin.
    MethodRunRecord copy = run(action("", "post_write_DatHandling", {{"DatHandling", integer(2)}}, {}, {}));
    ASSERT_TRUE(committed(copy, "DatHandling_LOCAL").has_value());
    EXPECT_EQ(committed(copy, "DatHandling_LOCAL")->toDouble(), 2);

    // Pending: the device's command is read and committed, the twin stays.
    MethodRunRecord pending = run(action("", "post_read_RecallixAvailable", {{"DatHandling_LOCAL", integer(1)}},
                                         {{"DatHandling", integer(1)}}, {}));
    EXPECT_FALSE(committed(pending, "DatHandling_LOCAL").has_value());
    EXPECT_FALSE(committed(pending, "__QRV__INVOKEFUNCTIONID").has_value());
    EXPECT_EQ(host().value("DatHandling_LOCAL").toDouble(), 1);

    // Done: the twin is cleared and the host asked for a refresh.
    MethodRunRecord done = run(action("", "post_read_RecallixAvailable", {{"DatHandling_LOCAL", integer(1)},
                                                                           {"DatHandling", integer(1)}},
                                      {{"DatHandling", integer(0)}}, {}));
    ASSERT_TRUE(committed(done, "DatHandling_LOCAL").has_value());
    EXPECT_EQ(committed(done, "DatHandling_LOCAL")->toDouble(), 0);
    ASSERT_TRUE(committed(done, "__QRV__INVOKEFUNCTIONID").has_value());
    EXPECT_EQ(committed(done, "__QRV__INVOKEFUNCTIONID")->toDouble(), -2);
    EXPECT_EQ(host().value("DatHandling").toDouble(), 0);
}

// ================================================================ calibration wizards

struct AcceptWizard {
    const char* method;
    const char* title;       // its name in the call lists
    const char* accept;      // the accept variable
    int written;
    std::vector<int> readBack;
};
const std::vector<AcceptWizard> kAcceptWizards = {
    {"method_AcceptPressureLowerRangeValue", "<lrv-title>", "AcceptPressureLowerRangeValue", 1020, {1022, 1023}},
    {"method_AcceptPressureUpperRangeValue", "<urv-title>", "AcceptPressureUpperRangeValue", 1021, {1022, 1023}},
    {"method_Pressure1AcceptZeroInstallOffset", "<zero-title>", "Pressure1AcceptZeroInstallOffset", 148, {76}},
};

struct TrimWizard {
    const char* method;
    const char* text;  // its name in the call lists
    const char* trim;  // the trim variable
    float current;     // its baseline value
    int written;
};
const std::vector<TrimWizard> kTrimWizards = {
    {"method_Pressure1UpperCalWritten", "<high-trim>", "Pressure1UpperCalWritten", 2.5f, 74},
    {"method_Pressure1LowerCalWritten", "<low-trim>", "Pressure1LowerCalWritten", 0.25f, 72},
};

const Calls kStablePressure = {"GetLanguageText(<press-ok>)", "SetLocalVariables",
                               "Acknowledge(Press OK when pressure is stable,0)"};

TEST_F(WizardBodies, AcceptWizardsLoopUntilTheOperatorLeaves) {
    const std::string ids = pressureIds();
    const Calls varIds = {"VarId(Pressure1AfterDamping)", "VarId(Pressure1Unit)"};
    std::vector<Case> cases;
    for (const AcceptWizard& w : kAcceptWizards) {
        const Calls prompt = varIds + Calls{"SetLocalVariables", std::string("SelectFromList(") + w.title + "," + ids +
                                                                     ",<accept-options>)"};
        // One pass of the loop: the prompt, then the pressure read; a response code is shown.
        auto pass = [&](int responseCode = 0) { return prompt + exchange(174, 86, responseCode); };
        auto confirm = [&](int writeCode = 0) {
            Calls out = Calls{std::string("AssignInt(") + w.accept + ",1)"} + exchange(175, w.written, writeCode);
            for (int p : w.readBack) out = out + exchange(174, p);
            return out;
        };
        auto make = [&](std::string label, std::vector<Variant> answers, Calls tail,
                        std::vector<std::pair<std::int32_t, ScriptedReply>> replies = {}) {
            Case c{std::move(label), w.method};
            c.answers = std::move(answers);
            c.replies = std::move(replies);
            c.calls = kOpen + kStablePressure + std::move(tail);
            return c;
        };
        cases.push_back(make("Confirm", {integer(2)}, pass() + confirm()));
        cases.push_back(make("ReadTwiceThenConfirm", {integer(0), integer(0), integer(2)},
                             pass() + pass() + pass() + confirm()));
        cases.push_back(make("Abort", {integer(1)}, pass()));
        cases.push_back(make("ReadThenAbort", {integer(0), integer(1)}, pass() + pass()));
        cases.push_back(make("RefusedPressureReadInTheLoop", {integer(0), integer(2)}, pass(5) + pass() + confirm(),
                             {{174, code(5)}}));
        cases.push_back(make("RefusedWriteStillReadsBack", {integer(2)}, pass() + confirm(16), {{175, code(16)}}));
        Case cancel = make("CancelledAfterReads", {integer(0)}, pass() + prompt);
        cancel.aborted = true;
        cases.push_back(cancel);
    }
    check(cases);
}

TEST_F(WizardBodies, TrimWizardsWriteTheEnteredValue) {
    const std::string ids = pressureIds();
    std::vector<Case> cases;
    for (const TrimWizard& w : kTrimWizards) {
        const std::string trim = w.trim;
        auto head = [&](int readCode = 0) {
            return kOpen + kStablePressure +
                   Calls{"VarId(Pressure1AfterDamping)", "VarId(Pressure1Unit)", "FloatValue(" + trim + ")"} +
                   exchange(174, 86, readCode) + Calls{"SetLocalVariables"};
        };
        const Calls entry = {std::string("GetLocalVarValue(") + w.text + "," + ids + ")"};
        Case entered{"Entered", w.method};
        entered.answers = {Variant::dbl(3.75)};
        entered.calls = head() + entry + Calls{"AssignFloat(" + trim + ",3.75)"} + exchange(175, w.written);
        cases.push_back(entered);

        Case refused{"RefusedWrite", w.method};
        refused.answers = {Variant::dbl(-1.5)};
        refused.replies = {{175, code(9)}};
        refused.calls = head() + entry + Calls{"AssignFloat(" + trim + ",-1.5)"} + exchange(175, w.written, 9);
        cases.push_back(refused);

        Case refusedRead{"RefusedPressureRead", w.method};
        refusedRead.answers = {Variant::dbl(1.0)};
        refusedRead.replies = {{174, code(5)}};
        refusedRead.calls = head(5) + entry + Calls{"AssignFloat(" + trim + ",1.0)"} + exchange(175, w.written);
        cases.push_back(refusedRead);

        Case cancel{"Cancelled", w.method};
        cancel.calls = head() + entry;
        cancel.aborted = true;
        cases.push_back(cancel);
    }
    check(cases);
    // The entry starts from the current trim value: the local handed to it, and the
    // table handed over before it, hold that value; a cancelled entry leaves it.
    for (const TrimWizard& w : kTrimWizards) {
        SCOPED_TRACE(w.method);
        MethodRunRecord r = run(Case{"", w.method});
        EXPECT_EQ(localsAt(r, 1)["fval"], w.current);
        ASSERT_EQ(r.calls.back().builtin, "GetLocalVarValue");
        EXPECT_EQ(r.calls.back().args[2], w.current);
        EXPECT_EQ(host().value(w.trim).toDouble(), w.current);
    }
}

TEST_F(WizardBodies, TrimEntryThatDoesNotSucceedAssignsNothing) {
    // Run as an abort method, a cancelled entry does not end the body through the
    // abort test; its result -1 ends the body with nothing assigned or sent.
    for (const TrimWizard& w : kTrimWizards) {
        SCOPED_TRACE(w.method);
        fresh();
        MethodRunOptions o;
        o.inAbort = plat::kTrue;
        MethodRunRecord r = host().runMethod(w.method, o);
        ASSERT_FALSE(r.request.error);
        ASSERT_FALSE(r.calls.empty());
        EXPECT_EQ(r.calls.back().builtin, "GetLocalVarValue");
        EXPECT_EQ(r.calls.back().result, -1);
        EXPECT_TRUE(r.aborted);
    }
}

TEST_F(WizardBodies, CancelledChoiceInAnAbortMethodRunActsOnNothing) {
    // Run as an abort method, a cancelled selection does not end the body; its
    // result -1 is no option: the table editor reads the cursor and stops, the
    // data-memory control sends nothing, the accept wizard leaves its loop after
    // the pressure read without confirming.
    const std::string ids = pressureIds();
    const std::vector<std::pair<std::string, Calls>> runs = {
        {"method_LinearizationTablePostEdit", kEditorHead + cursorRead(5)},
        {"method_DatHandling", kRecallixHead},
        {"method_Pressure1AcceptZeroInstallOffset",
         kOpen + kStablePressure +
             Calls{"VarId(Pressure1AfterDamping)", "VarId(Pressure1Unit)", "SetLocalVariables",
                   "SelectFromList(<zero-title>," + ids + ",<accept-options>)"} +
             exchange(174, 86)},
    };
    for (const auto& [method, calls] : runs) {
        SCOPED_TRACE(method);
        fresh();
        MethodRunOptions o;
        o.inAbort = plat::kTrue;
        MethodRunRecord r = host().runMethod(method, o);
        ASSERT_FALSE(r.request.error);
        EXPECT_EQ(steps(r), calls);
        EXPECT_TRUE(r.aborted);
    }
}

TEST_F(WizardBodies, AbortMethodRunGoesOnPastAnAbortedPrompt) {
    // With InAbort True, an abort reported by the first prompt does not end the
    // body: the accept wizard goes on to its prompt loop and confirms.
    const AcceptWizard& w = kAcceptWizards[0];
    MethodRunOptions o;
    o.inAbort = plat::kTrue;
    o.abortAt = 1;
    o.answers = {integer(2)};
    MethodRunRecord r = host().runMethod(w.method, o);
    ASSERT_FALSE(r.request.error);
    EXPECT_TRUE(r.aborted);
    const Calls got = steps(r);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "Send(174,cStatus)");  // the last read-back ran
    EXPECT_NE(std::find(got.begin(), got.end(), "AssignInt(AcceptPressureLowerRangeValue,1)"), got.end());
}

TEST_F(WizardBodies, PromptsShowThePressureThroughTheVarIdArray) {
    const std::int32_t pressure = varId("Pressure1AfterDamping");
    const std::int32_t unit = varId("Pressure1Unit");
    const json ids = json::array({pressure, unit, 0});
    const std::vector<std::pair<std::string, std::vector<Variant>>> runs = {
        {"method_AcceptPressureLowerRangeValue", {integer(1)}},
        {"method_Pressure1LowerCalWritten", {Variant::dbl(1.0)}},
    };
    for (const auto& [method, answers] : runs) {
        SCOPED_TRACE(method);
        fresh();
        MethodRunOptions o;
        o.answers = answers;
        MethodRunRecord r = host().runMethod(method, o);
        ASSERT_FALSE(r.request.error);
        // Before the first prompt no element is set; before the second both are.
        EXPECT_EQ(localsAt(r, 0)["lvarid"], json::array({0, 0, 0}));
        EXPECT_EQ(localsAt(r, 1)["lvarid"], ids);
        const refhost::BuiltinCall* prompt = nullptr;
        for (const auto& c : r.calls)
            if (c.builtin == "SelectFromList" || c.builtin == "GetLocalVarValue") prompt = &c;
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(json::parse(prompt->args.dump())[1], ids);
        ASSERT_TRUE(prompt->shown.has_value());
        EXPECT_NE(prompt->shown->find(">1.5 7"), std::string::npos) << *prompt->shown;
    }
}

TEST_F(WizardBodies, MethodLocalsListTheLocalsInDeclarationOrder) {
    const std::vector<std::string> accept = {"iSelect", "iConfirm", "iAbort", "iReadValue", "lvarid",
                                             "cStatus", "cDisp_string1", "iSlen1"};
    const std::vector<std::string> trim = {"fval", "iResult", "lvarid", "cStatus", "cDisp_string1", "iSlen1"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> methods = {
        {"method_LinearizationTablePostEdit", {"iSelect", "iIndex", "iCmd", "cStatus"}},
        {"method_DatHandling", {"cStatus", "iCmd", "iSelect"}},
        {"method_AcceptPressureLowerRangeValue", accept},
        {"method_AcceptPressureUpperRangeValue", accept},
        {"method_Pressure1AcceptZeroInstallOffset", accept},
        {"method_Pressure1UpperCalWritten", trim},
        {"method_Pressure1LowerCalWritten", trim},
    };
    for (const auto& [method, keys] : methods) {
        SCOPED_TRACE(method);
        fresh();
        MethodRunRecord r = host().runMethod(method, {});
        const ordered_json table = localsAt(r, 0);
        std::vector<std::string> got;
        for (const auto& [key, value] : table.items()) got.push_back(key);
        EXPECT_EQ(got, keys);
    }
    // The calibration wizards start from their initial values.
    fresh();
    MethodRunRecord a = host().runMethod("method_AcceptPressureUpperRangeValue", {});
    EXPECT_EQ(localsAt(a, 0),
              ordered_json::parse(R"({"iSelect":0,"iConfirm":2,"iAbort":1,"iReadValue":0,"lvarid":[0,0,0],"cStatus":"",)"
                          R"("cDisp_string1":"Press OK when pressure is stable","iSlen1":60})"));
}

// ================================================================ lock check

struct LockCase {
    Variant swLock;
    int switchStatus;
    int silLock;
    const char* message;  // nullptr: the wizard opens
    int testsRead;        // lock tests evaluated
};

// Every combination of the lock inputs: the code in SWLock (unlock code 1, the
// service code, unlock code 3, none), SwitchStatus and SilLockStatus 0, 1, 2.
std::vector<LockCase> lockCases() {
    std::vector<LockCase> out;
    const Variant opening[] = {integer(kUnlockCode1), Variant::long_(kServiceCode)};
    const Variant closed[] = {Variant::long_(kUnlockCode3), integer(0)};
    for (const Variant& code : opening) {
        out.push_back({code, 0, 0, nullptr, 1});
        out.push_back({code, 0, 1, "<safety-lock>", 4});
        out.push_back({code, 0, 2, "<device-lock>", 4});
        out.push_back({code, 1, 0, "<hw-lock>", 2});
        out.push_back({code, 1, 1, "<device-lock>", 4});
        out.push_back({code, 1, 2, "<device-lock>", 4});
        out.push_back({code, 2, 0, "<device-lock>", 4});
        out.push_back({code, 2, 1, "<device-lock>", 4});
        out.push_back({code, 2, 2, "<device-lock>", 4});
    }
    for (const Variant& code : closed) {
        out.push_back({code, 0, 0, "<sw-lock>", 3});
        out.push_back({code, 0, 1, "<device-lock>", 4});
        out.push_back({code, 0, 2, "<device-lock>", 4});
        out.push_back({code, 1, 0, "<device-lock>", 4});
        out.push_back({code, 1, 1, "<device-lock>", 4});
        out.push_back({code, 1, 2, "<device-lock>", 4});
        out.push_back({code, 2, 0, "<device-lock>", 4});
        out.push_back({code, 2, 1, "<device-lock>", 4});
        out.push_back({code, 2, 2, "<device-lock>", 4});
    }
    return out;
}

// The first step of each wizard past the lock check.
const std::vector<std::pair<std::string, std::string>> kLockedWizards = {
    {"method_LinearizationTablePostEdit", "SetLocalVariables"},
    {"method_DatHandling", "SetLocalVariables"},
    {"method_AcceptPressureLowerRangeValue", "GetLanguageText(<press-ok>)"},
    {"method_AcceptPressureUpperRangeValue", "GetLanguageText(<press-ok>)"},
    {"method_Pressure1AcceptZeroInstallOffset", "GetLanguageText(<press-ok>)"},
    {"method_Pressure1UpperCalWritten", "GetLanguageText(<press-ok>)"},
    {"method_Pressure1LowerCalWritten", "GetLanguageText(<press-ok>)"},
};

TEST_F(WizardBodies, LockCheckOpensOnlyAnUnlockedDeviceElseShowsOneMessage) {
    for (const auto& [method, firstStep] : kLockedWizards) {
        for (const LockCase& l : lockCases()) {
            SCOPED_TRACE(method + ": SWLock " + l.swLock.toText() + ", SwitchStatus " +
                         std::to_string(l.switchStatus) + ", SilLockStatus " + std::to_string(l.silLock));
            Case c{"", method};
            c.values = {{"SWLock", l.swLock}, {"SwitchStatus", integer(l.switchStatus)},
                        {"SilLockStatus", integer(l.silLock)}};
            MethodRunRecord r = run(c);
            Calls got = steps(r);
            const Calls head = Calls{"SetAllRespCode(0)"} + lockReads(l.testsRead);
            ASSERT_GE(got.size(), head.size());
            EXPECT_EQ(Calls(got.begin(), got.begin() + head.size()), head);
            if (l.message) {
                // Exactly one message, after its MethodLocals table, and nothing else.
                const Calls message = {"SetLocalVariables", std::string("Acknowledge(") + l.message + ",0)"};
                EXPECT_EQ(got, head + message);
                EXPECT_FALSE(r.aborted);
            } else {
                ASSERT_GT(got.size(), head.size());
                EXPECT_EQ(got[head.size()], firstStep);
            }
        }
    }
}

TEST_F(WizardBodies, LockMessagesAreShownInTheHostLanguage) {
    Case c{"", "method_DatHandling"};
    c.values = {{"SWLock", integer(0)}};
    MethodRunRecord r = run(c);
    EXPECT_EQ(r.calls.back().shown, "Software Lock active!");
    fresh();
    host().setLanguage("de");
    host().setValue("SwitchStatus", integer(1));
    MethodRunRecord de = host().runMethod("method_Pressure1UpperCalWritten", {});
    EXPECT_EQ(de.calls.back().shown, "Hardwareverriegelung ist eingeschaltet. DIP Schalter prüfen!");
}

// ================================================================ host errors

TEST_F(WizardBodies, AHostErrorAtAnyCallEndsTheRunAndLeaksNothing) {
    const std::vector<Case> mainPaths = {
        editor("", 5, {integer(0)}, {}, {{175, code(16)}}),
        recallix("", {integer(1)}, {}),
        action("", "read_DatHandling", {}, {}, {}),
        action("", "read_RecallixAvailable", {}, {}, {}),
        action("", "post_write_DatHandling", {}, {}, {}),
        action("", "post_read_RecallixAvailable", {{"DatHandling_LOCAL", integer(1)}}, {}, {}),
        [] {
            Case c{"", "method_AcceptPressureLowerRangeValue"};
            c.answers = {integer(0), integer(2)};
            c.replies = {{174, code(5)}};
            return c;
        }(),
        [] {
            Case c{"", "method_AcceptPressureUpperRangeValue"};
            c.answers = {integer(2)};
            return c;
        }(),
        [] {
            Case c{"", "method_Pressure1AcceptZeroInstallOffset"};
            c.answers = {integer(2)};
            c.replies = {{175, code(16)}};
            return c;
        }(),
        [] {
            Case c{"", "method_Pressure1UpperCalWritten"};
            c.answers = {Variant::dbl(3.0)};
            return c;
        }(),
        [] {
            Case c{"", "method_Pressure1LowerCalWritten"};
            c.answers = {Variant::dbl(3.0)};
            return c;
        }(),
    };
    // Nothing is alive without a host: once the host of a run is gone, every
    // object the run created must be gone too.
    releaseHost();
    const std::size_t level = refhost::Host::liveObjects();
    for (const Case& c : mainPaths) {
        SCOPED_TRACE(c.method);
        bool succeeded = false;
        for (std::size_t n = 1; n < 2000 && !succeeded; ++n) {
            fresh();
            for (const auto& [name, v] : c.values) host().setValue(name, v);
            MethodRunOptions o;
            o.answers = c.answers;
            o.replies = c.replies;
            o.request.failAt = n;
            MethodRunRecord r = host().runMethod(c.method, o);
            releaseHost();
            EXPECT_EQ(refhost::Host::liveObjects(), level) << "failAt " << n;
            if (!r.request.error) {
                succeeded = true;
                EXPECT_GT(n, 1u);
                break;
            }
            EXPECT_EQ(r.request.error->code, plat::hr::E_FAIL) << "failAt " << n;
            EXPECT_NE(r.request.error->description.find("Injected fault at host call " + std::to_string(n)),
                      std::string::npos)
                << r.request.error->description;
        }
        EXPECT_TRUE(succeeded);
    }
}

// ================================================================ access codes of the deployment

constexpr const char* kTestCodes = "321,70001,40002,4321";

class WizardAccessCodes : public WizardBodies {
protected:
    // The test codes, only in a process that runs nothing but these tests (the
    // module resolves its codes once per process).
    void chooseAccessCodes() override {
        if (onlyThisSuiteRuns())
            ::setenv("ZRN52_ACCESS_CODES", kTestCodes, 1);
        else
            ::unsetenv("ZRN52_ACCESS_CODES");
    }
    void TearDown() override {
        WizardBodies::TearDown();
        ::unsetenv("ZRN52_ACCESS_CODES");
    }
    static bool onlyThisSuiteRuns() {
        const auto* unit = ::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit->total_test_suite_count(); ++i) {
            const auto* suite = unit->GetTestSuite(i);
            if (suite->test_to_run_count() > 0 && std::string(suite->name()) != "WizardAccessCodes") return false;
        }
        return true;
    }
    // The first lock test holds: the wizard goes on past it, no lock message is shown.
    bool opens(const std::string& method, Variant swLock) {
        Case c{"", method};
        c.values = {{"SWLock", std::move(swLock)}};
        MethodRunRecord r = run(c);
        for (const std::string& s : steps(r))
            if (s.find("-lock>") != std::string::npos) return false;
        return true;
    }
};

TEST_F(WizardAccessCodes, TheLockCheckComparesWithTheDeploymentsCodes) {
    if (opens("method_DatHandling", integer(kUnlockCode1)))
        GTEST_SKIP() << "the module of this process resolved its access codes before this test set its own; run "
                        "this test in a process of its own (ctest does)";
    for (const auto& [method, firstStep] : kLockedWizards) {
        SCOPED_TRACE(method);
        EXPECT_TRUE(opens(method, integer(321)));
        EXPECT_TRUE(opens(method, Variant::long_(70001)));
        EXPECT_FALSE(opens(method, Variant::long_(kServiceCode)));
        EXPECT_FALSE(opens(method, Variant::long_(40002)));
    }
}

}  // namespace
