// The transmitter-information page and its sub-pages: HART data, transmitter data,
// process connection and sensor data, each online and offline.
#include "menus/procedures.h"
#include "menus/shared_runs.h"

namespace menus {
namespace {

// One label for the online and offline transmitter-information pages.
constexpr std::string_view kLabel_varTransmitterInfo_Menu =
    "|en|TRANSMITTER INFO|de|TRANSMITTERINFO|fr|INFO TRANSMETTEUR|it|INFO TRASMETT.";
// Single-entry runs, so the HART data and process connection pages can depend on AllParameters.
// Transmitter data and sensor data are named directly and need none.
constexpr Step kHartDataPage[] = {M("Sub_pardHartData")};
constexpr Step kProcessConnectionPage[] = {M("Sub_pardProcessConnection")};
// Without AllParameters the page shows only transmitter data and sensor data. The offline table
// keeps the same order and conditions with the _OFFLINE names.
constexpr Step kItems_varTransmitterInfo_Menu[] = {
    If(AllParameters, run(kHartDataPage)),
    M("Sub_pardTransmitterData"),
    If(AllParameters, run(kProcessConnectionPage)),
    M("Sub_pardSensorData"),
};
constexpr Step kHartDataPageOffline[] = {M("Sub_pardHartData_OFFLINE")};
constexpr Step kProcessConnectionPageOffline[] = {M("Sub_pardProcessConnection_OFFLINE")};
constexpr Step kItems_varTransmitterInfo_Menu_OFFLINE[] = {
    If(AllParameters, run(kHartDataPageOffline)),
    M("Sub_pardTransmitterData_OFFLINE"),
    If(AllParameters, run(kProcessConnectionPageOffline)),
    M("Sub_pardSensorData_OFFLINE"),
};

// ---------------------------------------------------------------- HART data
constexpr std::string_view kLabel_Sub_pardHartData = "|en|HART DATA|de|HART PARAMETER|fr|PARAMETRES HART|it|DATI HART";

// The secondary to fourth variable codes cannot be changed while the locking
// sequence holds them.
constexpr Step kVariableCodesReadOnly[] = {
    V("SecondaryVariableCode", RO), V("SecondaryVariable"),
    V("TertiaryVariableCode", RO),  V("TertiaryVariable"),
    V("QuaternaryVariableCode", RO), V("QuaternaryVariable"),
};
// Counterpart of kVariableCodesReadOnly: the same six entries in the same order, none flagged. In
// the RO run only the three code entries carry the flag, and the variables themselves stay
// unflagged in both runs.
constexpr Step kVariableCodes[] = {
    V("SecondaryVariableCode"), V("SecondaryVariable"),  V("TertiaryVariableCode"),
    V("TertiaryVariable"),      V("QuaternaryVariableCode"), V("QuaternaryVariable"),
};

// Everything after the manufacturer id on the HART page. Its last entry uses
// kVariableCodesReadOnly when SilSequenceHoldsVariableCodes holds and kVariableCodes otherwise.
// PrimaryVariableCode is never flagged here; only the secondary to fourth codes are.
constexpr Step kHartDataAll[] = {
    V("PollingAddress"),
    V("DeviceType"),
    V("DeviceRevision"),
    V("DeviceNameString"),
    V("BurstMode"),
    V("BurstCommand"),
    V("NrOfPreambles"),
    V("message"),
    V("date"),
    V("PrimaryVariableCode"),
    V("PrimaryVariable"),
    If(SilSequenceHoldsVariableCodes, run(kVariableCodesReadOnly), run(kVariableCodes)),
};
// tag and descriptor carry the DV flag on this page. The transmitter data page lists the same two
// variables without it.
constexpr Step kItems_Sub_pardHartData[] = {
    V("tag", DV),
    V("descriptor", DV),
    V("DeviceManufacturerId"),
    If(AllParameters, run(kHartDataAll)),
};

// Offline twin of kHartDataAll with BurstMode, BurstCommand and NrOfPreambles flagged RO. The
// other entries and the variable-code choice are unchanged.
constexpr Step kHartDataAllOffline[] = {
    V("PollingAddress"),
    V("DeviceType"),
    V("DeviceRevision"),
    V("DeviceNameString"),
    V("BurstMode", RO),
    V("BurstCommand", RO),
    V("NrOfPreambles", RO),
    V("message"),
    V("date"),
    V("PrimaryVariableCode"),
    V("PrimaryVariable"),
    If(SilSequenceHoldsVariableCodes, run(kVariableCodesReadOnly), run(kVariableCodes)),
};
// The same three leading entries as online. Only the AllParameters run differs.
constexpr Step kItems_Sub_pardHartData_OFFLINE[] = {
    V("tag", DV),
    V("descriptor", DV),
    V("DeviceManufacturerId"),
    If(AllParameters, run(kHartDataAllOffline)),
};

// ---------------------------------------------------------------- transmitter data
constexpr std::string_view kLabel_Sub_pardTransmitterData =
    "|en|TRANSMITTER DATA|de|TRANSMITTERDATEN|fr|DONNÉES TRANSMET.|it|DATI TRASMETTITORE";
// Electronic serial number, listed after the device serial number under AllParameters in both
// tables.
constexpr Step kElectronicSerialNumber[] = {V("ElectronicSerialNumber")};
// Revisions, configuration counter and the three temperature-3 entries, shared unchanged by the
// online and offline tables.
constexpr Step kRevisionsAndElectronics[] = {
    V("HardwareRevision"),     V("SoftwareRevision"),     V("ConfigurationCounter"),
    V("MeasuredTemperature3"), V("Temperature3LowLimit"), V("Temperature3HighLimit"),
};
constexpr Step kItems_Sub_pardTransmitterData[] = {
    V("DeviceSerialNumber"),
    If(AllParameters, run(kElectronicSerialNumber)),
    V("tag"),
    V("LongTag"),
    V("descriptor"),
    V("DeviceOrderCode"),
    If(AllParameters, run(kRevisionsAndElectronics)),
    V("SwitchStatus"),
};
// Offline flags DeviceSerialNumber and DeviceOrderCode RO. Everything else matches the online
// table.
constexpr Step kItems_Sub_pardTransmitterData_OFFLINE[] = {
    V("DeviceSerialNumber", RO),
    If(AllParameters, run(kElectronicSerialNumber)),
    V("tag"),
    V("LongTag"),
    V("descriptor"),
    V("DeviceOrderCode", RO),
    If(AllParameters, run(kRevisionsAndElectronics)),
    V("SwitchStatus"),
};

// ---------------------------------------------------------------- process connection
constexpr std::string_view kLabel_Sub_pardProcessConnection =
    "|en|PROCESS CONNECTION|de|PROZESSANSCHLUSS|fr|RACCORDEM.PROCESS|it|CONNESS. PROCESSO";
// Seventeen process-connection entries. Under If(AllParameters, ...) the page lists either all of
// them or none.
constexpr Step kProcessConnection[] = {
    V("ProcessConnectionPressureHighLimit"),
    V("ProcessConnectionModel"),
    V("ProcessConnectionMaterialPositive"),
    V("ProcessConnectionMaterialNegative"),
    V("ProcessFlangeGasketMaterial"),
    V("ProcessConnectionBoltsMaterial"),
    V("ProcessConnectionNutsMaterial"),
    V("ProcessConnectionDrainVentMaterial"),
    V("ProcessConnectionDrainVentPosition"),
    V("ProcessConnectionThread"),
    V("ProcessConnectionMountingThread"),
    V("ProcessConnectionRemoteseal1Type"),
    V("ProcessConnectionRemoteseal2Type"),
    V("ProcessRemoteseal1DiaphragmMaterial"),
    V("ProcessRemoteseal2DiaphragmMaterial"),
    V("ProcessConnectionNrOffRemoteSeals"),
    V("ProcessRemoteSealFillFluid"),
};
// The offline builder below passes this same table, so the online and offline process connection
// pages list identical entries.
constexpr Step kItems_Sub_pardProcessConnection[] = {If(AllParameters, run(kProcessConnection))};

// ---------------------------------------------------------------- sensor data
constexpr std::string_view kLabel_Sub_pardSensorData =
    "|en|SENSOR DATA|de|SENSORDATEN|fr|DONNEES CELLULE|it|DATI SENSORE";
// Seven sensor details that follow the pressure limits and minimum span under AllParameters.
constexpr Step kSensorDetails[] = {
    V("SensorSerialNumber"),         V("SensorMeasurementType"),       V("SensorDiaphragmMaterial"),
    V("SensorFillFluid"),            V("Temperature1SensorLowLimit"),  V("Temperature1SensorHighLimit"),
    V("SensorHardwareRevision"),
};
// The two pressure limits and MinSpan are always listed. The offline builder passes this table as
// well, so the offline sensor page does not flag these entries.
constexpr Step kItems_Sub_pardSensorData[] = {
    V("Pressure1SensorLowLimit"),
    V("Pressure1SensorHighLimit"),
    V("MinSpan"),
    If(AllParameters, run(kSensorDetails)),
};

}  // namespace

// Each pair of builders shares its label. For process connection and sensor data the pair shares
// the item table too.
Menu MenuAttrs_varTransmitterInfo_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varTransmitterInfo_Menu, kItems_varTransmitterInfo_Menu);
}
Menu MenuAttrs_varTransmitterInfo_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varTransmitterInfo_Menu, kItems_varTransmitterInfo_Menu_OFFLINE);
}
Menu MenuAttrs_Sub_pardHartData(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardHartData, kItems_Sub_pardHartData);
}
Menu MenuAttrs_Sub_pardHartData_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardHartData, kItems_Sub_pardHartData_OFFLINE);
}
Menu MenuAttrs_Sub_pardTransmitterData(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardTransmitterData, kItems_Sub_pardTransmitterData);
}
Menu MenuAttrs_Sub_pardTransmitterData_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardTransmitterData, kItems_Sub_pardTransmitterData_OFFLINE);
}
Menu MenuAttrs_Sub_pardProcessConnection(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardProcessConnection, kItems_Sub_pardProcessConnection);
}
Menu MenuAttrs_Sub_pardProcessConnection_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardProcessConnection, kItems_Sub_pardProcessConnection);
}
Menu MenuAttrs_Sub_pardSensorData(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSensorData, kItems_Sub_pardSensorData);
}
Menu MenuAttrs_Sub_pardSensorData_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSensorData, kItems_Sub_pardSensorData);
}

}  // namespace menus
