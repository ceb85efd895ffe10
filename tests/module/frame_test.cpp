// The server frame through the module's entry points: identity, class factories,
// unloading, self-registration, the registration lists and the dispatch of
// requests by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/component.h"
#include "qrv/server_ids.h"
#include "refhost/host.h"

namespace {

using plat::Ptr;
using refhost::Host;
using refhost::ItemInfo;
namespace kind = host::ItemKind;

// ---------------------------------------------------------------- identity

class Identity : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the module is loaded before info asks it
    // for an object; info must stay declared after module.
    plat::Module module{QRV_MODULE_PATH};
    // Each test gets a fresh fixture, and with it its own module handle and its own
    // kernel-information object made through the module's class factory.
    Ptr<host::IKernelInformation> info =
        plat::createFromModule<host::IKernelInformation>(module, qrv::CLSID_KernelInformation);
};

// Every expected answer is a fixed string compared exactly, down to the leading space of the
// version text; only ServerPath is worked out at run time.
TEST_F(Identity, AnswersTheDeviceConstants) {
    EXPECT_EQ(info->get_ManufacturerName(), "Veltrane");
    EXPECT_EQ(info->get_DeviceName(), "Nivomar S / ZRN 52 / V02.10.xx");
    EXPECT_EQ(info->get_DeviceDescription(), "Level (Hydrostatic)");
    EXPECT_EQ(info->get_ExternalHelpFile(), "");
    EXPECT_EQ(info->get_ServerName(), "QRVPressLevel.dll");
    EXPECT_EQ(info->get_GetLocalVersion(), " 1.4.188.39");
    // ServerPath must equal the directory part of the path the module was loaded from; a load path
    // of dir/sub/mod.so, for example, gives dir/sub.
    EXPECT_EQ(info->get_ServerPath(), std::filesystem::path(QRV_MODULE_PATH).parent_path().string());
    // Negative, zero, small and large indexes all answer 0, so the extension-menu answer does not
    // depend on its argument.
    for (std::int32_t i : {-5, 0, 1, 99}) EXPECT_EQ(info->get_ExtMenuEntry(i), 0);
}

TEST_F(Identity, StandardMenuEntries) {
    // Ids 1 to 12 map to fixed names, and 4 and 5 share one. Ids 7 to 10 answer an empty string.
    // Every id outside 1..12 (0, -1, 13 and both 32-bit extremes) also answers an empty string
    // rather than failing.
    const std::pair<std::int32_t, const char*> table[] = {
        {1, "upload_variables"},      {2, "menu_Print_Offline"}, {3, "menu_Print_Online"},
        {4, "menuObserveTrend"},      {5, "menuObserveTrend"},   {6, "__QRV__status_display"},
        {7, ""},                      {8, ""},                   {9, ""},
        {10, ""},                     {11, "menu_Simulation"},   {12, "__QRV__connection_menu"},
        {0, ""},                      {-1, ""},                  {13, ""},
        {INT32_MIN, ""},              {INT32_MAX, ""},
    };
    // Streaming id into the expectation names the failing row in the test output.
    for (auto [id, name] : table) EXPECT_EQ(info->get_StdMenuEntry(id), name) << id;
}

// GetExtMenuDescription takes its last three arguments by reference, and for every index tried the
// call must leave them exactly as passed.
TEST_F(Identity, ExtMenuDescriptionLeavesItsArgumentsAlone) {
    for (std::int32_t index : {0, 1, -3}) {
        // The values differ from any zero or empty default, so any write by the call would show.
        std::int32_t app = 77;
        std::string name = "keep", description = "me too";
        info->GetExtMenuDescription(index, app, name, description);
        EXPECT_EQ(app, 77);
        EXPECT_EQ(name, "keep");
        EXPECT_EQ(description, "me too");
    }
}

// Two calls must yield two distinct picture objects with identical pixels. The manufacturer icon
// is 32 by 32 and has no transparent pixel.
TEST_F(Identity, IconsAreNewPicturesOfTheRightShape) {
    auto a = info->get_DeviceIcon(), b = info->get_DeviceIcon();
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->Pixels(), b->Pixels());
    EXPECT_EQ(a->Width(), 48);
    EXPECT_EQ(a->BitsPerPixel(), 24);
    EXPECT_EQ(a->Type(), plat::IPicture::kTypeIcon);
    auto m = info->get_ManufacturerIcon();
    EXPECT_EQ(m->Width(), 32);
    EXPECT_EQ(m->Height(), 32);
    // Each transparency flag of the manufacturer icon is checked, not just a sample.
    for (bool clear : m->Transparency()) EXPECT_FALSE(clear);
}

// Dispatch ids follow the names array from 1: ManufacturerIcon is 1, DeviceName 4, StdMenuEntry 7,
// GetExtMenuDescription 9 and GetLocalVersion 12. The Invoke calls below use these positions.
TEST_F(Identity, LateBindingReachesEveryOperation) {
    auto disp = info.query<plat::IDispatch>();
    const char* names[] = {"ManufacturerIcon", "ManufacturerName", "DeviceIcon",   "DeviceName",
                           "DeviceDescription", "ExternalHelpFile", "StdMenuEntry", "ExtMenuEntry",
                           "GetExtMenuDescription", "ServerPath",   "ServerName",   "GetLocalVersion"};
    // The bound 12 is the length of names, so each name maps to its position plus one.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(disp->GetIDOfName(names[i]), i + 1) << names[i];
    EXPECT_EQ(disp->GetIDOfName("devicename"), 4);  // automation names ignore case
    // An unknown name throws plat::Error instead of returning an id.
    EXPECT_THROW(disp->GetIDOfName("NoSuchOperation"), plat::Error);

    // Id 7 is StdMenuEntry. Passing the long 11 must give the same name as row 11 of the menu
    // table above.
    std::vector<plat::Variant> args{plat::Variant::long_(11)};
    EXPECT_EQ(disp->Invoke(7, plat::dispatch::PropertyGet, args).asString(), "menu_Simulation");
    std::vector<plat::Variant> none;
    // Id 4 takes no argument and answers the same device name as the early-bound property.
    EXPECT_EQ(disp->Invoke(4, plat::dispatch::PropertyGet, none).asString(), "Nivomar S / ZRN 52 / V02.10.xx");
    // Id 1 is ManufacturerIcon. It comes back as an object variant that still answers IPicture
    // with the 32-pixel width seen early bound.
    auto icon = disp->Invoke(1, plat::dispatch::PropertyGet, none);
    EXPECT_EQ(icon.asObject().query<plat::IPicture>()->Width(), 32);
    // Id 9 is GetExtMenuDescription with its four arguments. Elements 1 and 2 keep their values
    // after the call, matching the early-bound test that leaves its by-reference arguments alone.
    std::vector<plat::Variant> inout{plat::Variant::long_(0), plat::Variant::long_(5), plat::Variant::string("n"),
                                     plat::Variant::string("d")};
    disp->Invoke(9, plat::dispatch::Method, inout);
    EXPECT_TRUE(inout[1] == plat::Variant::long_(5));
    EXPECT_TRUE(inout[2] == plat::Variant::string("n"));
    // A string where StdMenuEntry expects a long throws, and so does an id outside 1..12.
    std::vector<plat::Variant> wrong{plat::Variant::string("x")};
    EXPECT_THROW(disp->Invoke(7, plat::dispatch::PropertyGet, wrong), plat::Error);
    EXPECT_THROW(disp->Invoke(99, plat::dispatch::Method, none), plat::Error);
}

// The data model's default interface, which has no operations of its own.
struct IDefault : plat::IUnknown {
    // Only the IID is needed, because tryQuery below asks the data model for this interface by it.
    static constexpr plat::Guid IID = qrv::IID__DDDataModel;
};

// getClassObject reports refusals as result codes; the factory's CreateInstance reports them by
// throwing.
TEST(ClassFactory, AnswersBothClassesAndRefusesOthers) {
    plat::Module module(QRV_MODULE_PATH);
    // The pointer is preset to a non-null value, so the check below proves that a refused request
    // writes null into the out parameter.
    void* out = reinterpret_cast<void*>(1);
    // A class id the module does not serve is refused with CLASS_E_CLASSNOTAVAILABLE.
    EXPECT_EQ(module.getClassObject(plat::Guid::parse("01234567-89AB-CDEF-0123-456789ABCDEF"),
                                    plat::IClassFactory::IID, &out),
              plat::hr::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
    // A null out pointer gives E_POINTER even for a class the module does serve.
    EXPECT_EQ(module.getClassObject(qrv::CLSID_DDDataModel, plat::IClassFactory::IID, nullptr), plat::hr::E_POINTER);

    auto model = plat::createFromModule<host::IDDDataModel>(module, qrv::CLSID_DDDataModel);
    // The data model answers IDispatch, IUnknown and its default interface, but not the
    // kernel-information interface of the other class.
    EXPECT_TRUE(model.tryQuery<plat::IDispatch>());
    EXPECT_TRUE(model.tryQuery<plat::IUnknown>());
    EXPECT_TRUE(model.tryQuery<IDefault>());
    EXPECT_FALSE(model.tryQuery<host::IKernelInformation>());
    auto factory = module.classFactory(qrv::CLSID_KernelInformation);
    // The kernel-information factory refuses to make an object for the data model's interface, and
    // throws.
    EXPECT_THROW(factory->CreateInstance(host::IDDDataModel::IID), plat::Error);
    // Each CreateInstance call yields a separate object.
    auto a = factory->CreateInstance(host::IKernelInformation::IID);
    auto b = factory->CreateInstance(host::IKernelInformation::IID);
    EXPECT_NE(a.get(), b.get());
}

// canUnloadNow follows live objects and server locks across the whole module, not the references
// held by a single pointer.
TEST(ClassFactory, CanUnloadNowFollowsInstancesAndLocks) {
    plat::Module module(QRV_MODULE_PATH);
    EXPECT_TRUE(module.canUnloadNow());
    {
        auto model = plat::createFromModule<host::IDDDataModel>(module, qrv::CLSID_DDDataModel);
        EXPECT_FALSE(module.canUnloadNow());
        // The copy keeps the object alive after the original pointer is cleared, so unloading
        // stays refused until both leave the scope.
        auto copy = model;
        model = nullptr;
        EXPECT_FALSE(module.canUnloadNow());
    }
    EXPECT_TRUE(module.canUnloadNow());
    {
        auto factory = module.classFactory(qrv::CLSID_KernelInformation);
        // LockServer(true) keeps the module loaded even after the factory object itself is
        // released.
        factory->LockServer(true);
        factory = nullptr;
        EXPECT_FALSE(module.canUnloadNow());
        // The unlock goes through a second factory object, which shows that the lock count belongs
        // to the module and not to one factory.
        module.classFactory(qrv::CLSID_KernelInformation)->LockServer(false);
    }
    EXPECT_TRUE(module.canUnloadNow());
}

// ---------------------------------------------------------------- self-registration

TEST(SelfRegistration, RegistersAndRemovesExactlyItsEntries) {
    plat::Module module(QRV_MODULE_PATH);
    // The store file is named after the process id, so concurrent runs of this test use separate
    // files.
    auto store = std::filesystem::temp_directory_path() / ("qrv_reg_" + std::to_string(::getpid()));
    // A file left from an earlier run is removed first; std::filesystem::remove just returns false
    // when the file is absent.
    std::filesystem::remove(store);
    {
        // A foreign key is saved before registering, so the unregistration check can prove that
        // the module removes only its own entries.
        plat::RegistrationStore other(store.string());
        other.set("CLSID\\{00000000-0000-0000-0000-000000000001}", "", "someone else's");
        other.save();
    }
    // Every registerServer and unregisterServer call after this writes to the temporary store
    // until the path is changed again.
    plat::setRegistrationStorePath(store.string());
    ASSERT_EQ(module.registerServer(), plat::hr::S_OK);
    {
        plat::RegistrationStore s(store.string());
        const std::string kiKey = "CLSID\\" + qrv::CLSID_KernelInformation.toString();
        const std::string dmKey = "CLSID\\" + qrv::CLSID_DDDataModel.toString();
        // The InprocServer32 default value is the canonical module path, so symlinks and relative
        // parts of QRV_MODULE_PATH are resolved.
        const std::string modulePath = std::filesystem::canonical(QRV_MODULE_PATH).string();
        EXPECT_EQ(s.get(kiKey + "\\InprocServer32", ""), modulePath);
        EXPECT_EQ(s.get(kiKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
        EXPECT_EQ(s.get(kiKey + "\\ProgID", ""), "QRVPressLevel.KernelInformation");
        EXPECT_EQ(s.get(dmKey + "\\ProgID", ""), "QRVPressLevel.DDDataModel");
        // The data model's class points at the module's type library, which is registered under
        // version 1.0.
        EXPECT_EQ(s.get(dmKey + "\\TypeLib", ""), qrv::LIBID_QRVPressLevel.toString());
        EXPECT_EQ(s.get("QRVPressLevel.DDDataModel\\CLSID", ""), qrv::CLSID_DDDataModel.toString());
        EXPECT_EQ(s.get("TypeLib\\" + qrv::LIBID_QRVPressLevel.toString() + "\\1.0", ""), "QRVPressLevel");
        EXPECT_TRUE(s.hasKey("Interface\\" + qrv::IID__DDDataModel.toString()));
        EXPECT_TRUE(s.hasKey("Interface\\" + qrv::IID__KernelInformation.toString()));
        // The host's own interfaces belong to the host's type library.
        EXPECT_FALSE(s.hasKey("Interface\\" + host::IDDDataModel::IID.toString()));
    }
    // After unregistering, only the foreign key written above remains. Every key the module added,
    // including the ProgID, TypeLib and Interface keys, is gone.
    ASSERT_EQ(module.unregisterServer(), plat::hr::S_OK);
    {
        plat::RegistrationStore s(store.string());
        EXPECT_EQ(s.keys(), std::vector<std::string>{"CLSID\\{00000000-0000-0000-0000-000000000001}"});
    }
    // A relative store path makes registration fail with a result other than S_OK.
    plat::setRegistrationStorePath("relative/path");
    EXPECT_NE(module.registerServer(), plat::hr::S_OK);
    // The global store path is moved off the temporary file before the file is deleted.
    plat::setRegistrationStorePath("");
    std::filesystem::remove(store);
}

// ---------------------------------------------------------------- registration

class Registered : public ::testing::Test {
protected:
    // Every test of this fixture starts from a fully registered module. A failed registration
    // stops the test and prints the host's error description.
    void SetUp() override {
        host.loadModule(QRV_MODULE_PATH);
        auto r = host.registerAll();
        ASSERT_TRUE(r.ok()) << r.error->description;
    }
    // This keeps the order of host.items(), which is the order of registration, so front and back
    // are the first and last item registered of that kind.
    std::vector<ItemInfo> itemsOfKind(std::int32_t k) const {
        std::vector<ItemInfo> out;
        for (auto& i : host.items())
            if (i.kind == k) out.push_back(i);
        return out;
    }
    Host host;
};

// For each kind, the count and the first and last names pin down both how many items there are and
// the order they were registered in.
TEST_F(Registered, EveryKindInDeclarationOrder) {
    struct Expect {
        std::int32_t kind;
        std::size_t count;
        const char* first;
        const char* last;
    };
    const Expect table[] = {
        {kind::VARIABLE, 566, "KyrDeviceType", "__QRV__DTM_is_online"},
        {kind::COMMAND, 30, "read_unique_identifier", "write_index_parameter_1"},
        {kind::MENU, 81, "root_menu", "NE107_Diagnosis_DTM_MENU_OFFLINE"},
        {kind::METHOD, 87, "__QRV__ResetCCFMethod", "__QRV__init_unit_table"},
        {kind::REFRESH, 117, "FlowType_to_TotUnits", "PSTQ_refresh"},
        {kind::UNIT, 12, "DENSITY_UNIT", "VIRTUAL_VOLUME_UNIT"},
        {kind::ITEM_ARRAY, 9, "ParamLookupByIndices", "YValue_00_00_com"},
        {kind::COLLECTION, 22, "RecallixVariables", "LinearisationVariables_00_00"},
    };
    for (const auto& e : table) {
        auto items = itemsOfKind(e.kind);
        ASSERT_EQ(items.size(), e.count) << e.kind;
        EXPECT_EQ(items.front().name, e.first);
        EXPECT_EQ(items.back().name, e.last);
    }
    // REFRESH and UNIT are counted together as 129 (117 + 12); in all, 566 + 30 + 81 + 87 + 129 +
    // 9 + 22 = 924 items.
    EXPECT_EQ(host.items().size(), 566u + 30 + 81 + 87 + 129 + 9 + 22);
    // No item of the EDIT_DISPLAY kind is registered.
    EXPECT_TRUE(itemsOfKind(kind::EDIT_DISPLAY).empty());
    auto menus = itemsOfKind(kind::MENU);
    // The menus at positions 61, 64 and 67 carry the names that StdMenuEntry answers for ids 1, 11
    // and 12.
    EXPECT_EQ(menus[61].name, "upload_variables");
    EXPECT_EQ(menus[64].name, "menu_Simulation");
    EXPECT_EQ(menus[67].name, "__QRV__connection_menu");
}

TEST_F(Registered, CommandAndRelationListsFollowTheRegistration) {
    auto commands = host.commandList();
    ASSERT_EQ(commands.size(), 30u);
    // The command list holds exactly the COMMAND items, in the same order as the item list.
    EXPECT_EQ(commands, itemsOfKind(kind::COMMAND));
    auto relations = host.relationList();
    // The relation list mixes both relation kinds in registration order. Refresh relations sit at
    // 0 to 73, the 12 units at 74 to 85, and refresh relations again at 86 to 128, which makes 74
    // + 43 = 117 refresh entries.
    ASSERT_EQ(relations.size(), 129u);
    EXPECT_EQ(relations[73], (ItemInfo{"MODE_UNIT_REFRESH", kind::REFRESH}));
    EXPECT_EQ(relations[74], (ItemInfo{"DENSITY_UNIT", kind::UNIT}));
    EXPECT_EQ(relations[85], (ItemInfo{"VIRTUAL_VOLUME_UNIT", kind::UNIT}));
    EXPECT_EQ(relations[86], (ItemInfo{"UnitsToMeasuredValue", kind::REFRESH}));
    for (std::size_t i = 0; i < relations.size(); ++i)
        EXPECT_EQ(relations[i].kind, (i >= 74 && i <= 85) ? kind::UNIT : kind::REFRESH) << i;
}

// Registration does not skip what is already registered. A second registerAll doubles every list:
// 30 commands become 60 and 129 relations become 258.
TEST_F(Registered, RepeatedRegistrationRegistersEverythingAgain) {
    const auto before = host.items().size();
    ASSERT_TRUE(host.registerAll().ok());
    EXPECT_EQ(host.items().size(), 2 * before);
    EXPECT_EQ(host.commandList().size(), 60u);
    EXPECT_EQ(host.relationList().size(), 258u);
}

TEST_F(Registered, EditDisplayRegistrationTouchesNothing) {
    // With tracing on, the edit-display initialisation must reach the host zero times and leave
    // the command list as SetUp made it.
    auto record = host.run("InitEditDisplays", [&] {
        host.dataModel()->InitEditDisplays(host.componentModel(), host.commandListObject(),
                                           host.relationListObject());
    }, {.trace = true});
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.callCount, 0u);
    EXPECT_EQ(host.commandList().size(), 30u);
}

// Without registerAll, only InitCommands runs, so the trace starts with the first command.
TEST(Registration, OneItemIsSevenHostCallsInOrder) {
    Host host;
    host.loadModule(QRV_MODULE_PATH);
    auto cm = host.componentModel();
    auto commands = host.run("InitCommands", [&] {
        host.dataModel()->InitCommands(cm, host.commandListObject(), host.relationListObject());
    }, {.trace = true});
    ASSERT_TRUE(commands.ok());
    ASSERT_GE(commands.calls.size(), 7u);
    // This copies the first seven traced calls, the sequence for read_unique_identifier up to its
    // collection add.
    const std::vector<std::string> first(commands.calls.begin(), commands.calls.begin() + 7);
    const std::vector<std::string> expected = {
        "new DDHartCommand",
        "new DDItemRef",
        "IDDItemRef.Init(\"read_unique_identifier\", 1)",
        "IDDItemRefList.Add(DDItemRef(read_unique_identifier, 1), 0, 0)",
        "IDDHartCommand.putref_Id(DDItemRef(read_unique_identifier, 1))",
        "IDDHartCommand.get_AsItem()",
        "IComponentModel.get_Items()",
    };
    EXPECT_EQ(first, expected);
    // 30 commands of 8 calls each must give exactly 240 calls, with nothing extra before or after.
    EXPECT_EQ(commands.calls.size(), 30u * 8);  // the eighth call: IDDItemCollection.Add
    // rfind with position 0 returns 0 only when the call starts with the prefix.
    EXPECT_EQ(commands.calls[7].rfind("IDDItemCollection.Add(", 0), 0u) << commands.calls[7];

    auto variables = host.run("InitVariables", [&] {
        host.dataModel()->InitVariables(cm, host.commandListObject(), host.relationListObject());
    }, {.trace = true});
    // 566 variables of 7 calls each give 3962 calls.
    EXPECT_EQ(variables.calls.size(), 566u * 7);  // no list append for variables
    // For a variable the reference is initialised with kind 0, and the fourth call is putref_Id
    // where a command had its list Add.
    EXPECT_EQ(variables.calls[2], "IDDItemRef.Init(\"KyrDeviceType\", 0)");
    EXPECT_EQ(variables.calls[3], "IDDVariable.putref_Id(DDItemRef(KyrDeviceType, 0))");
}

// ---------------------------------------------------------------- dispatch

TEST_F(Registered, NamesThatMatchNoItemOfTheKindRunNothing) {
    // Each pair is a registered item and the name it is asked under. The asked name differs in
    // case or by a trailing space, is empty, or belongs to another item or kind, so no procedure
    // may run.
    const std::pair<std::string, std::string> cases[] = {
        {"FlowMax", "flowmax"},          {"FlowMax", "FlowMax "},        {"FlowMax", ""},
        {"FlowMax", "loop_test"},        {"FlowMax", "root_menu"},       {"read_pv", "READ_PV"},
        {"read_pv", "FlowMax"},          {"DENSITY_UNIT", "FLOWMAX_REFRESH"}, {"FLOWMAX_REFRESH", "DENSITY_UNIT"},
        {"dynamic_variables", "DTMData"}, {"DTMData", "dynamic_variables"}, {"root_menu", "ROOT_MENU"},
        {"loop_test", "Loop_Test"},
    };
    for (const auto& [item, asked] : cases) {
        // The init-captures copy both strings into the lambda that host.run executes.
        auto record = host.run("wrong name", [&, item = item, asked = asked] {
            auto k = host.kernel();
            auto cm = host.componentModel();
            std::string name = asked;
            auto* obj = host.item(item);
            ASSERT_NE(obj, nullptr) << item;
            // The item's view is wrapped as IUnknown and then queried for the interface that
            // matches its kind.
            auto unknown = plat::Ptr<plat::IUnknown>(static_cast<plat::IUnknown*>(obj->itemView()));
            auto dm = host.dataModel();
            switch (obj->itemKind()) {
                case kind::VARIABLE: {
                    auto v = unknown.query<host::IDDVariable>();
                    // A second pointer to the same object lets the test check that the call
                    // returns exactly the object passed in.
                    auto same = v;
                    EXPECT_EQ(dm->ComputeVarAttrs(k, cm, name, v).get(), same.get());
                    EXPECT_EQ(dm->ComputeVarType(k, cm, name, v).get(), same.get());
                    break;
                }
                case kind::COMMAND: {
                    auto c = unknown.query<host::IDDHartCommand>();
                    auto same = c;
                    EXPECT_EQ(dm->ComputeCmdAttrs(k, cm, name, c).get(), same.get());
                    break;
                }
                case kind::MENU: {
                    auto m = unknown.query<host::IDDMenu>();
                    EXPECT_EQ(dm->ComputeMenuAttrs(k, cm, name, m).get(), m.get());
                    break;
                }
                case kind::METHOD: {
                    auto m = unknown.query<host::IDDMethod>();
                    EXPECT_EQ(dm->ComputeMethodAttrs(k, cm, name, m).get(), m.get());
                    plat::VBool inAbort = plat::kFalse;
                    // The method body runs as well; any host call it made would show in callCount.
                    dm->ExecuteMethodBody(k, cm, name, m, inAbort);
                    break;
                }
                case kind::REFRESH: {
                    auto r = unknown.query<host::IDDRefreshRelation>();
                    EXPECT_EQ(dm->ComputeRefreshSpecifier(k, cm, name, r).get(), r.get());
                    break;
                }
                case kind::UNIT: {
                    auto u = unknown.query<host::IDDUnitRelation>();
                    EXPECT_EQ(dm->ComputeUnitSpecifier(k, cm, name, u).get(), u.get());
                    break;
                }
                case kind::ITEM_ARRAY: {
                    auto a = unknown.query<host::IDDItemArray>();
                    EXPECT_EQ(dm->ComputeArrayAttrs(k, cm, name, a).get(), a.get());
                    break;
                }
                case kind::COLLECTION: {
                    auto c = unknown.query<host::IDDMemberCollection>();
                    EXPECT_EQ(dm->ComputeCollectionAttrs(k, cm, name, c).get(), c.get());
                    break;
                }
            }
        }, {.trace = true});
        ASSERT_TRUE(record.ok()) << asked;
        // Zero traced calls shows that no dispatch reached the host when the name did not match.
        EXPECT_EQ(record.callCount, 0u) << item << " asked as \"" << asked << "\"";
    }
}

// The names passed match no item, yet each validity call returns the flag the object holds, for
// true and for false alike.
TEST_F(Registered, ValidityOperationsAnswerTheFlagObjHolds) {
    for (plat::VBool held : {plat::kTrue, plat::kFalse}) {
        auto record = host.run("validity", [&] {
            auto k = host.kernel();
            auto cm = host.componentModel();
            auto v = plat::Ptr<plat::IUnknown>(static_cast<plat::IUnknown*>(host.item("KyrDeviceType")->itemView()))
                         .query<host::IDDVariable>();
            v->put_Validity(held);
            std::string unknown = "no_such_variable";
            EXPECT_EQ(host.dataModel()->ComputeVarValidity(k, cm, unknown, v), held);
            auto m = plat::Ptr<plat::IUnknown>(static_cast<plat::IUnknown*>(host.item("loop_test")->itemView()))
                         .query<host::IDDMethod>();
            m->put_Validity(held);
            std::string none = "";
            EXPECT_EQ(host.dataModel()->ComputeMethodValidity(k, cm, none, m), held);
        });
        EXPECT_TRUE(record.ok());
    }
}

// A null variable pointer makes the call fail, with OBJECT_NOT_SET as the recorded error code.
TEST_F(Registered, ValidityWithoutAnObjectFailsTheCall) {
    auto record = host.run("validity of nothing", [&] {
        Ptr<host::IDDVariable> none;
        std::string name = "FlowMax";
        host.dataModel()->ComputeVarValidity(host.kernel(), host.componentModel(), name, none);
    });
    ASSERT_FALSE(record.ok());
    EXPECT_EQ(record.error->code, plat::hr::OBJECT_NOT_SET);
}

// For any name, including an empty one and names of other kinds, both operations return the object
// passed in and make no host call.
TEST_F(Registered, EditDisplaysAndWriteAsOneAnswerObjUntouched) {
    auto record = host.run("untouched", [&] {
        auto obj = plat::Ptr<plat::IUnknown>(static_cast<plat::IUnknown*>(host.item("FlowMax")->itemView()));
        auto same = obj;
        for (std::string name : {"", "FlowMax", "loop_test", "root_menu"}) {
            EXPECT_EQ(host.dataModel()->ComputeEditDisplayAttrs(host.kernel(), host.componentModel(), name, obj).get(),
                      same.get());
            EXPECT_EQ(
                host.dataModel()->ComputeWriteAsOneSpecifier(host.kernel(), host.componentModel(), name, obj).get(),
                same.get());
            EXPECT_EQ(obj.get(), same.get());
        }
    }, {.trace = true});
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.callCount, 0u);
}

// Each call returns a distinct collection, and both are empty.
TEST(DataModel, CompilerAttributesAreNewEmptyCollections) {
    Host host;
    host.loadModule(QRV_MODULE_PATH);
    auto a = host.dataModel()->GetCompilerAttrs();
    auto b = host.dataModel()->GetCompilerAttrs();
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->Count(), 0);
    EXPECT_EQ(b->Count(), 0);
}

// Dispatch ids on the data model start at 0 with GetCompilerAttrs; InitVariables is 1 and
// ComputeVarValidity is 22.
TEST(DataModel, LateBindingCarriesObjectsAndByReferenceArguments) {
    Host host;
    host.loadModule(QRV_MODULE_PATH);
    auto disp = host.dataModel().query<plat::IDispatch>();
    EXPECT_EQ(disp->GetIDOfName("GetCompilerAttrs"), 0);
    EXPECT_EQ(disp->GetIDOfName("InitVariables"), 1);
    EXPECT_EQ(disp->GetIDOfName("ComputeVarValidity"), 22);
    // InitCommands is reached by name, with its three objects passed as object variants, and it
    // registers the same 30 commands as the early-bound call.
    auto record = host.run("late InitCommands", [&] {
        std::vector<plat::Variant> args{plat::Variant::object(host.componentModel()),
                                        plat::Variant::object(host.commandListObject()),
                                        plat::Variant::object(host.relationListObject())};
        disp->Invoke(disp->GetIDOfName("InitCommands"), plat::dispatch::Method, args);
    });
    ASSERT_TRUE(record.ok()) << record.error->description;
    EXPECT_EQ(host.commandList().size(), 30u);
    // The fourth argument is a null object, so id 22 fails, and through dispatch that failure is
    // thrown.
    std::vector<plat::Variant> args{plat::Variant::object(host.kernel()), plat::Variant::object(host.componentModel()),
                                    plat::Variant::string("no_such_item"), plat::Variant::object(plat::Ptr<plat::IUnknown>())};
    EXPECT_THROW(disp->Invoke(22, plat::dispatch::Method, args), plat::Error);  // no object to read validity from
    // A single long where InitVariables takes three objects throws.
    std::vector<plat::Variant> bad{plat::Variant::long_(1)};
    EXPECT_THROW(disp->Invoke(1, plat::dispatch::Method, bad), plat::Error);
}

// ---------------------------------------------------------------- faults and references

TEST(Faults, EveryFailedHostCallDuringRegistrationReachesTheCaller) {
    // A first clean run counts the host calls that registration makes. Each later run fails
    // exactly one of them, call n, and registration must stop there, report failure and leave no
    // host object alive.
    std::size_t total = 0;
    {
        Host host;
        host.loadModule(QRV_MODULE_PATH);
        auto r = host.registerAll();
        ASSERT_TRUE(r.ok());
        total = r.callCount;
    }
    // The count must exceed 6000; variables alone take 566 × 7 = 3962 calls and commands 240.
    ASSERT_GT(total, 6000u);
    for (std::size_t n = 1; n <= total; ++n) {
        {
            Host host;
            host.loadModule(QRV_MODULE_PATH);
            // failAt = n makes the nth host call fail, and callCount == n shows that no further
            // call was made after it.
            auto r = host.registerAll({.failAt = n});
            ASSERT_FALSE(r.ok()) << "call " << n;
            EXPECT_EQ(r.callCount, n);
        }
        // This is checked after the host's scope ends, so every host object created before the
        // failed call must have been released by then.
        ASSERT_EQ(Host::liveObjects(), 0u) << "a host object outlived its host after a fault at call " << n;
    }
}

// Registering and computing every item, then destroying the host, must leave no host object alive,
// so the module keeps no reference beyond a call.
TEST(References, TheComponentKeepsNoHostObject) {
    {
        Host host;
        host.loadModule(QRV_MODULE_PATH);
        ASSERT_TRUE(host.registerAll().ok());
        for (const auto& item : host.items()) host.compute(item.name);
    }
    EXPECT_EQ(Host::liveObjects(), 0u);
}

}  // namespace
